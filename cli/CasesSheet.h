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
// held until Write, as a later sequence may solve the first case.
class CasesSheet {
 public:
  // `names` must outlive this.
  CasesSheet(const CommandLine& commandLine, const cube::CaseNames& names);

  // Gathers `text` into its case's cell, with `label`; a text that is not
  // notation is noted on `errors`, named by `kind` and `number` ("line 3").
  void Add(std::string_view text, const char* kind, std::size_t number, std::string_view label,
           std::FILE* errors);
  // Writes the whole document.
  void Write(OutputStream& out);
  // Writes what was gathered and a note that the sheet stopped early, why.
  void WriteCutShort(OutputStream& out, std::string_view why);

 private:
  void WriteCells(OutputStream& out);

  CommandLine commandLine_;
  CaseCollection collection_;
  CaseShares shares_;
};

// The markup of one case's cell, as the sheet shows it.
void AppendShownCase(std::string& markup, const ShownCase& shown);

}  // namespace seqshift
