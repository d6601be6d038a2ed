#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/CaseCollection.h"
#include "cli/CaseShares.h"
#include "cli/CommandLine.h"
#include "cube/CaseNames.h"

namespace seqshift {

// --export=DIR: a picture of each case the input solves (or of each case of
// the set asked), named by the case, and the cases' data: cases.json and
// cases.csv, and for trainers to import, cubedex.json (Cubedex) and
// algs.txt (Alg-Trainer). The sequences are gathered as a cases sheet
// gathers them, and the files written at the end.
class CaseExport {
 public:
  // `names` must outlive this.
  CaseExport(const CommandLine& commandLine, const cube::CaseNames& names);

  // Gathers `text` as CasesSheet::Add does.
  void Add(std::string_view text, const char* kind, std::size_t number, std::string_view label,
           std::FILE* errors);
  // Starts a section of the file: its heading is the subset of the cases
  // whose first algorithm stands in it.
  void Section(std::string_view heading) { collection_.Section(heading); }

  // What writing the files came to.
  struct Report {
    std::size_t files = 0;
    std::size_t written = 0;  // the others held their content already
    std::size_t failed = 0;   // each told on the error output
    // Memory ran out after these files: the others were not made.
    bool outOfMemory = false;
  };
  // Makes the directory if it is missing, removes what an earlier run
  // killed while writing left half written, and writes every file there,
  // each whole or not at all, and only when its content differs. A file
  // that cannot be written is told on `errors`, and the others are still
  // written. Running out of memory stops it, and the report says how far it
  // got. Throws std::system_error when the directory cannot be made.
  Report Write(std::FILE* errors);
  // The report as the one line the output gives: "wrote 5 of 5 files to
  // 'DIR' (0 unchanged, 0 failed)". Made in room set aside at the start, so
  // that a run out of memory can say it too.
  std::string_view ReportLine(const Report& report);

  // The file name of a case's picture, without its extension: its name
  // with every character a file name should not hold as '-' ("PLL-T",
  // "OLL-27"), or "case-N" for the Nth case when it has no name.
  static std::string PictureStem(std::string_view name, bool named, std::size_t number);

 private:
  void WriteFiles(Report& report, std::FILE* errors);

  std::filesystem::path directory_;
  CommandLine::PictureFormat format_;
  cube::DiagramStyle style_;
  CaseCollection collection_;
  CaseShares shares_;
  std::string quotedDirectory_;
  std::string reportLine_;
};

}  // namespace seqshift
