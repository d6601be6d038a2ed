#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/InputPlace.h"
#include "cube/CaseNames.h"
#include "cube/CaseShares.h"
#include "sheet/CaseCollection.h"
#include "sheet/Output.h"
#include "sheet/SheetOptions.h"

namespace seqshift::sheet {

// A cuber's sheet: a cell a case, each with the case's picture as its set's
// algorithm shows it, its name, how likely it is and every sequence of the
// input that solves it, with the turns to make around it. Cases come in
// their set's order (see CaseCollection); everything is held until Write,
// as a later sequence may solve the first case. A sheet that a failure cuts
// short, running out of memory while its cells are drawn included, is
// closed with a notice of it, from memory set aside at the start.
class CasesSheet {
 public:
  // `names` must outlive this; `notes` hears what the sheet says of its
  // input (see CaseCollection), and what is not in the set asked.
  CasesSheet(const SheetOptions& options, const cube::CaseNames& names, Notes notes);

  // Gathers `text` into its case's cell, with `label`.
  void Add(std::string_view text, const InputPlace& place, std::string_view label) {
    collection_.Add(text, place, label);
  }
  // Starts a section of the file (see CaseCollection::Section).
  void Section(std::string_view heading) { collection_.Section(heading); }
  // Writes the whole document. Running out of memory on the way closes what
  // was written as WriteCutShort does, and throws std::runtime_error.
  void Write(Output& out);
  // Writes what was gathered, as far as memory allows, and a note that the
  // sheet stopped early, `why`.
  void WriteCutShort(Output& out, std::string_view why);

 private:
  void WriteCells(Output& out);
  // The end of a sheet cut short, made in the room set aside for it.
  void WriteCutShortEnd(Output& out, std::string_view why);

  cube::DiagramStyle style_;
  Notes notes_;
  CaseCollection collection_;
  cube::CaseShares shares_;
  // Made at the start, so that a sheet cut short can always be whole: the
  // document's start, and room for its end.
  std::string start_;
  std::string ending_;
  bool started_ = false;   // start_ is written
  bool gridOpen_ = false;  // and the grid after it
};

}  // namespace seqshift::sheet
