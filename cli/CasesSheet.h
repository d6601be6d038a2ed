#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/CaseCollection.h"
#include "cli/CaseShares.h"
#include "cli/CommandLine.h"
#include "cli/OutputStream.h"
#include "cli/ShownCases.h"
#include "cube/CaseNames.h"

namespace seqshift {

// A cuber's sheet (--layout=cases): a cell a case, each with the case's
// picture as its set's algorithm shows it, its name, how likely it is and
// every sequence of the input that solves it, with the turns to make around
// it. Cases come in their set's order (see CaseCollection); everything is
// held until Write, as a later sequence may solve the first case. A sheet
// that a failure cuts short, running out of memory while its cells are
// drawn included, is closed with a notice of it, from memory set aside at
// the start.
class CasesSheet {
 public:
  // `names` must outlive this.
  CasesSheet(const CommandLine& commandLine, const cube::CaseNames& names);

  // Gathers `text` into its case's cell, with `label`; a text that is not
  // notation is noted on `errors`, named by `kind` and `number` ("line 3").
  void Add(std::string_view text, const char* kind, std::size_t number, std::string_view label,
           std::FILE* errors);
  // Starts a section of the file (see CaseCollection::Section).
  void Section(std::string_view heading) { collection_.Section(heading); }
  // Writes the whole document; what is not in the set, if it was asked,
  // goes on `errors` too. Running out of memory on the way closes what was
  // written as WriteCutShort does, and goes on.
  void Write(OutputStream& out, std::FILE* errors);
  // Writes what was gathered, as far as memory allows, and a note that the
  // sheet stopped early, `why`.
  void WriteCutShort(OutputStream& out, std::string_view why);

 private:
  void WriteCells(OutputStream& out);
  // The end of a sheet cut short, made in the room set aside for it.
  void WriteCutShortEnd(OutputStream& out, std::string_view why);

  CommandLine commandLine_;
  CaseCollection collection_;
  CaseShares shares_;
  // Made at the start, so that a sheet cut short can always be whole: the
  // document's start, and room for its end.
  std::string start_;
  std::string ending_;
  bool started_ = false;   // start_ is written
  bool gridOpen_ = false;  // and the grid after it
};

// The markup of one case's cell, as the sheet shows it.
void AppendShownCase(std::string& markup, const ShownCase& shown);

}  // namespace seqshift
