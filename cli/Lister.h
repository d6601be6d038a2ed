#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/InputPlace.h"
#include "calc/ListingOptions.h"
#include "cli/CommandLine.h"
#include "cube/LineCases.h"
#include "cube/Permutation.h"
#include "regexp/RegExpEngine.h"
#include "regexp/VBScript_RegExp_55_TLB.h"

namespace seqshift {

// Where listings go: their bytes, and a one-line note on a sequence that was
// listed otherwise than asked.
class ListingSink {
 public:
  virtual ~ListingSink() = default;
  // One listing line, from its parts, and a line break.
  virtual void WriteLine(std::span<const std::string_view> parts) = 0;
  virtual void Note(std::string_view note) = 0;
};

// Lists sequences as the command line asked, with a regular-expression
// component of its own, set up as the window sets up its own: each line with
// its picture and its sheet's cell around it, when asked for; a sequence
// that is not full notation is listed the plain way, with a note. On a sheet
// of the plain reading, a turned line that is not the algorithm seen from
// its side (its rotations or wide moves turned as plain letters) is marked
// in its cell and noted; with names, so is a label that names another case.
class Lister {
 public:
  // With `names`, which must outlive this, each picture names its case, and
  // a sheet's labels are checked against the names.
  Lister(const CommandLine& commandLine, const EngineFactory& engineFactory,
         const cube::CaseNames* names = nullptr);

  // `place` names the sequence in a note: "line 3", "argument 2".
  // The plain listing re-orients `text` itself, so a long line is held once.
  // Running out of memory raises OutOfMemory, naming the sequence. On a
  // sheet, `label` stands on the sequence's row, and the row is one of group
  // `group` (from 1; 0 for none) of a sheet gathered by case.
  void List(std::string& text, const InputPlace& place, ListingSink& sink,
            std::string_view label = {}, std::size_t group = 0);

  // On a sheet, how many cells of its row the last sequence wrote before a
  // failure stopped it (0 when its row is whole or none began).
  std::size_t CellsOfOpenRow() const { return page_ ? cellsOfOpenRow_ : 0; }

 private:
  void WriteLine(const ListingLine& line, ListingSink& sink);
  // On a sheet of the plain reading: whether line `line` is the first one
  // seen from its side, as far as both are notation.
  bool SeenTurned(const ListingLine& line);
  // On a sheet: what is wrong with the label of the sequence whose first
  // line is `line`, or "".
  std::string LabelProblem(const ListingLine& line);

  ListingOptions options_;
  bool page_;
  sheet::Columns columns_;
  cube::LineCases cases_;
  std::unique_ptr<TRegExp> regExp_;
  // Made in the same room line after line: what goes before a listing line
  // (its cell, its picture) and after it, and on a sheet the line as text.
  std::string before_;
  std::string after_;
  std::string shownInverse_;
  std::string shownSequence_;
  std::size_t cellsOfOpenRow_ = 0;  // of the sequence listed last
  std::string_view label_;          // of the sequence being listed
  std::size_t group_ = 0;           // of the sequence being listed
  const cube::CaseNames* names_;
  std::optional<cube::Stage> stage_;  // that tells the labels' cases apart
  cube::LineCase lineCase_;           // of the line being written, when names are used
  // Of the sequence being listed on a plain sheet: its first line's moves,
  // when it is notation, and which lines are not those moves seen turned.
  std::optional<cube::Permutation> plainFirst_;
  std::array<bool, 4> untrue_{};
  std::string labelProblem_;
};

}  // namespace seqshift
