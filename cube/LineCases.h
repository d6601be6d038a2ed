#pragma once

#include <string>
#include <string_view>

#include "calc/ListingLine.h"
#include "cube/CaseDiagram.h"
#include "cube/CaseNames.h"
#include "cube/MoveCounts.h"
#include "cube/SequenceCase.h"

namespace seqshift::cube {

// The name a line's case goes by, in its picture's title and the window's
// tool tip: the line's sequence (and a case's name in the picture), cut past
// 100 bytes at a character boundary
// and ended with "…", so a huge line costs no more than a short one.
std::string ShortName(std::string_view sequence);

// The four counts as cubers quote them, one format for every place that
// shows them: "HTM 7 · STM 7 · QTM 8 · ETM 7" on one row, or on two rows,
// "HTM 7 · STM 7" and "QTM 8 · ETM 7", where room is narrow.
enum class CountRows { One, Two };
std::string MoveCountsText(const MoveCounts& counts, CountRows rows = CountRows::One);

// What is known of the case a listing line solves, once names are used:
// the name it goes by and that name with the turns the line makes around
// the name's algorithm ("(U') PLL T (U2)", "F2L 3 · BR"), both empty when
// it has none; the U turn its picture's arrows leave for after them; and the
// stage it is told under.
struct LineCase {
  std::string name;
  std::string withTurns;
  // "then U" and the like when the picture's arrows leave a U turn for
  // after them (see ArrowsThenTurn), else ""; that turn in quarters.
  std::string then;
  int thenTurn = 0;
  Stage stage = Stage::Full;
  // Whether the line does on the cube what its sequence's first line does
  // seen from the line's side. Not so in the plain reading for a sequence
  // with a rotation or a wide move, whose letters it turns as plain letters.
  bool seenTurned = true;
};

// What a caption says of a line's case: its name with its turns and the U
// turn its arrows leave, ", " between ("(U') PLL T, then U"), or "".
std::string CaseCaption(const LineCase& found);

// Makes everything shown beside the picture of a listing line's case, for
// both programs: the picture, titled with the line's short name (and its
// case's name, when names are used), and the counts. Turning or mirroring a
// sequence renames its moves and keeps their kinds and sizes, so a
// sequence's counts are counted on its first line and kept for its other
// three.
class LineCases {
 public:
  explicit LineCases(DiagramStyle style = {}) : style_(std::move(style)) {}

  // Appends the picture of the case `line` solves; `line.tree` must be set.
  // With names in use and `found`, also tells what it found of the case,
  // from the same walk over the tree.
  void AppendPicture(std::string& out, const ListingLine& line, LineCase* found = nullptr);
  // The counts of `line`'s moves; `line.tree` must be set.
  const MoveCounts& Counts(const ListingLine& line);

  // Names cases from `names`, which must outlive this.
  void UseNames(const CaseNames* names) { names_ = names; }
  // Whether the lines given are each sequence's four listing lines in
  // order, each the first seen from a side turned by its index (as the full
  // reading lists them): then a sequence's moves are followed and its case
  // told once, on its first line, and turned for the others.
  void LinesAreTurns(bool turns) { linesAreTurns_ = turns; }

 private:
  // The case `algorithm` solves as line `line` of its sequence, under the
  // style's stage (or the stage it is named under), named when `names_`
  // name it.
  LineCase CaseOf(const Permutation& algorithm, const CaseState& state, std::size_t line);

  DiagramStyle style_;
  const CaseNames* names_ = nullptr;
  bool linesAreTurns_ = false;
  MoveCounts counts_;  // of the sequence whose lines are being made
  // The sequence's first line's moves, and its case (told once when lines
  // are turns).
  Permutation firstAlgorithm_;
  SequenceCase firstCase_;
};

}  // namespace seqshift::cube
