#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "calc/InputPlace.h"
#include "cube/CaseNames.h"
#include "cube/CaseShares.h"
#include "sheet/CaseCollection.h"
#include "sheet/SheetOptions.h"

namespace seqshift::sheet {

// How an export draws its pictures.
enum class PictureFormat { Svg, Png };
// Draws `svg`, one of the case pictures, as a PNG image `width` pixels
// wide; throws std::runtime_error when it cannot.
using Rasterise = std::function<std::string(std::string_view svg, int width)>;

// Where an export goes and how its pictures are made: `rasterise` is needed
// for PNG pictures only.
struct ExportOptions {
  std::filesystem::path directory;
  PictureFormat format = PictureFormat::Svg;
  Rasterise rasterise;
};

// An export: a picture of each case the input solves (or of each case of
// the set asked), named by the case, and the cases' data: cases.json and
// cases.csv, and for trainers to import, cubedex.json (Cubedex) and
// algs.txt (Alg-Trainer). The sequences are gathered as a cases sheet
// gathers them, and the files written at the end.
class CaseExport {
 public:
  // `names` must outlive this; `notes` hears what the export says of its
  // input (see CaseCollection) and what is not in the set asked;
  // `failures`, why each file that cannot be written cannot be.
  CaseExport(const SheetOptions& options, ExportOptions where, const cube::CaseNames& names,
             Notes notes, Notes failures);

  // Gathers `text` as CasesSheet::Add does.
  void Add(std::string_view text, const InputPlace& place, std::string_view label) {
    collection_.Add(text, place, label);
  }
  // Starts a section of the file: its heading is the subset of the cases
  // whose first algorithm stands in it.
  void Section(std::string_view heading) { collection_.Section(heading); }

  // What writing the files came to.
  struct Report {
    std::size_t files = 0;
    std::size_t written = 0;  // the others held their content already
    std::size_t failed = 0;   // each told
    // Memory ran out after these files: the others were not made.
    bool outOfMemory = false;
  };
  // Makes the directory if it is missing, removes what an earlier run
  // killed while writing left half written, and writes every file there,
  // each whole or not at all, and only when its content differs. A file
  // that cannot be written is told, and the others are still written.
  // Running out of memory stops it, and the report says how far it got.
  // Throws std::system_error when the directory cannot be made ("cannot
  // make the directory 'DIR'").
  Report Write();
  // The report as the one line the output gives: "wrote 5 of 5 files to
  // 'DIR' (0 unchanged, 0 failed)". Made in room set aside at the start, so
  // that a run out of memory can say it too.
  std::string_view ReportLine(const Report& report);

 private:
  void WriteFiles(Report& report);

  ExportOptions where_;
  cube::DiagramStyle style_;
  Notes notes_;
  Notes failures_;
  CaseCollection collection_;
  cube::CaseShares shares_;
  std::string quotedDirectory_;
  std::string reportLine_;
};

}  // namespace seqshift::sheet
