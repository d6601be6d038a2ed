#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cli/CaseShares.h"
#include "cli/CommandLine.h"
#include "cli/Lister.h"
#include "cli/OutputStream.h"
#include "cli/SequenceCase.h"
#include "cube/CaseNames.h"

namespace seqshift {

// The rows of a sheet gathered by the case each sequence solves: every
// case under a one-line heading (its name, how likely it is and how many
// sequences solve it), cases in the order they first come, and each row
// with the number of its case's group in data-group. Two sequences are
// in one group exactly when their first lines solve the same case under the
// stage (or, without one, under the stage the case is named under). The
// sequences that are not notation are one group of their own. Each sequence
// is held as text until Write, since a later sequence may join the first
// group, and listed only then.
class GroupedSheet {
 public:
  GroupedSheet(const CommandLine& commandLine, const EngineFactory& engineFactory,
               const cube::CaseNames& names, std::FILE* errors);

  // Gathers `text` into its case's group, with `label` on its row; `kind`
  // and `number` name it in a note ("line 3").
  void Add(std::string_view text, const char* kind, std::size_t number,
           std::string_view label = {});
  // Ends the groups gathered so far and starts a section of the file: its
  // sequences are gathered afresh under `heading`.
  void Section(std::string_view heading);
  // A cuber's note in the current section, shown under its heading.
  void Note(std::string_view note);
  // Lists what was gathered so far, sections, headings and rows, and
  // forgets it.
  void Write(OutputStream& out);
  // What Lister::CellsOfOpenRow says of the row Write was listing.
  std::size_t CellsOfOpenRow() const { return lister_.CellsOfOpenRow(); }

 private:
  struct Held {
    std::string text;
    std::string label;
    const char* kind;
    std::size_t number;
  };
  struct Group {
    std::string heading;      // the name, or what the group is
    std::string probability;  // of its case, when known
    std::vector<Held> sequences;
  };
  // A section of the file: its heading ("" before the first) and groups.
  struct FileSection {
    std::string heading;
    std::vector<std::string> notes;
    std::vector<Group> groups;
  };

  void Hold(std::string_view text, const char* kind, std::size_t number, std::string_view label);

  Lister lister_;
  CaseFinder finder_;
  const cube::CaseNames& names_;
  CaseShares shares_;
  sheet::Columns columns_;
  std::FILE* errors_;
  std::vector<FileSection> sections_ = std::vector<FileSection>(1);
  std::size_t held_ = 0;
  std::unordered_map<std::string, std::size_t> groupOf_;  // in the last section, by identity
  // Each unnamed case's number, from 1 as they first come, by identity.
  std::unordered_map<std::string, std::size_t> unnamedNumbers_;
};

}  // namespace seqshift
