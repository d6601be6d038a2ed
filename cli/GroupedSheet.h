#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/InputPlace.h"
#include "cli/CommandLine.h"
#include "cli/Lister.h"
#include "cli/OutputStream.h"
#include "cube/CaseNames.h"
#include "cube/CaseShares.h"
#include "sheet/CaseCollection.h"

namespace seqshift {

// The rows of a sheet gathered by the case each sequence solves: in each
// section of the file, every case under a one-line heading (its name, how
// likely it is and how many sequences solve it), cases in the order they
// first come there, and each row with the number of its case's group in
// data-group. Two sequences are in one group exactly when their first
// lines solve the same case under the stage (or, without one, under the
// stage the case is named under); the sequences that are not notation are
// one group of their own. Each sequence is held as text until Write, since
// a later sequence may join the first group, and listed only then.
class GroupedSheet {
 public:
  // `names` must outlive this; `notes` hears what the sheet says of its
  // input as it is gathered.
  GroupedSheet(const CommandLine& commandLine, const EngineFactory& engineFactory,
               const cube::CaseNames& names, sheet::Notes notes);

  // Gathers `text` into its case's group, with `label` on its row.
  void Add(std::string_view text, const InputPlace& place, std::string_view label = {}) {
    cases_.Add(text, place, label);
  }
  // Ends the groups gathered so far and starts a section of the file: its
  // sequences are gathered afresh under `heading`.
  void Section(std::string_view heading) { cases_.Section(heading); }
  // A cuber's note in the current section, shown under its heading.
  void Note(std::string_view note) { cases_.Note(note); }
  // Lists every section, its headings and its rows, giving each row's text
  // back as it goes.
  void Write(OutputStream& out);
  // What Lister::CellsOfOpenRow says of the row Write was listing.
  std::size_t CellsOfOpenRow() const { return lister_.CellsOfOpenRow(); }

 private:
  Lister lister_;
  sheet::CaseCollection cases_;
  cube::CaseShares shares_;
  sheet::Columns columns_;
};

}  // namespace seqshift
