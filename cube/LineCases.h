#pragma once

#include <string>
#include <string_view>

#include "calc/ListingLine.h"
#include "cube/CaseDiagram.h"
#include "cube/CaseNames.h"
#include "cube/MoveCounts.h"

namespace seqshift::cube {

// The name a line's case goes by, in its picture's title and the window's
// tool tip: the line's sequence, cut past 100 bytes at a character boundary
// and ended with "…", so a huge line costs no more than a short one.
std::string ShortName(std::string_view sequence);

// The four counts as cubers quote them, one format for every place that
// shows them: "HTM 7 · STM 7 · QTM 8 · ETM 7" on one row, or on two rows,
// "HTM 7 · STM 7" and "QTM 8 · ETM 7", where room is narrow.
enum class CountRows { One, Two };
std::string MoveCountsText(const MoveCounts& counts, CountRows rows = CountRows::One);

// Makes everything shown beside the picture of a listing line's case, for
// both programs: the picture, titled with the line's short name, and the
// counts. Turning or mirroring a sequence renames its moves and keeps their
// kinds and sizes, so a sequence's counts are counted on its first line and
// kept for its other three.
class LineCases {
 public:
  explicit LineCases(DiagramStyle style = {}) : style_(std::move(style)) {}

  // Appends the picture of the case `line` solves; `line.tree` must be set.
  // With `name`, also sets it to the case's name (see UseNames), from the
  // same walk over the tree.
  void AppendPicture(std::string& out, const ListingLine& line, std::string* name = nullptr) const;
  // The counts of `line`'s moves; `line.tree` must be set.
  const MoveCounts& Counts(const ListingLine& line);

  // Names cases from `names`, which must outlive this.
  void UseNames(const CaseNames* names) { names_ = names; }

 private:
  // The name of the case `algorithm` solves, under the style's stage (or
  // the stage it is named under), with the turns that make it the named
  // case as its name's algorithm solves it: "PLL T, U' before, U2 after";
  // empty when it has none.
  std::string NameOf(const Permutation& algorithm) const;

  DiagramStyle style_;
  const CaseNames* names_ = nullptr;
  MoveCounts counts_;  // of the sequence whose lines are being made
};

}  // namespace seqshift::cube
