#pragma once

#include <cstddef>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Lister.h"
#include "cli/OutputStream.h"
#include "cube/CaseNames.h"
#include "cube/CaseOdds.h"

namespace seqshift {

// The rows of a sheet gathered by the case each sequence solves: every
// case under a one-line heading (its name, how likely it is and how many
// sequences solve it), cases in the order they first come, and each row
// with the number of its case's group in data-group. Two sequences are
// in one group exactly when their first lines solve the same case under the
// stage (or, without one, under the stage the case is named under). The
// sequences that are not notation are one group of their own. Everything
// is held until Write, since a later sequence may join the first group.
class GroupedSheet {
 public:
  GroupedSheet(const CommandLine& commandLine, const EngineFactory& engineFactory,
               const cube::CaseNames& names, std::FILE* errors);

  // Lists `text`, as Lister::List does, into its case's group, with
  // `label` on its row.
  void Add(std::string& text, const char* kind, std::size_t number, std::string_view label = {});
  // Ends the groups gathered so far and starts a section of the file: its
  // sequences are gathered afresh under `heading`.
  void Section(std::string_view heading);
  // Writes what was gathered so far, sections, headings and rows, and
  // forgets it.
  void Write(OutputStream& out);

 private:
  struct Group {
    std::string heading;      // the name, or what the group is
    std::string probability;  // of its case, when known
    std::size_t sequences = 0;
    std::string rows;
  };

  Lister lister_;
  sheet::Columns columns_;
  std::FILE* errors_;
  // Holds the row just listed in its case's group.
  void Hold(std::string& row);
  void EndGroups();

  // How likely its case is, under the names of its stage's set.
  std::string ProbabilityOf(const cube::LineCase& found);

  const cube::CaseNames& names_;
  std::map<cube::Stage, std::optional<cube::CaseOdds>> odds_;  // counted when first needed
  std::vector<Group> groups_;
  std::size_t groupsBefore_ = 0;  // in the sections ended before
  std::size_t rowsHeld_ = 0;
  // The markup of the sections ended, in pieces, so rows are moved, not
  // copied.
  std::vector<std::string> ended_;
  std::unordered_map<std::string, std::size_t> groupOf_;  // by the case's identity
};

}  // namespace seqshift
