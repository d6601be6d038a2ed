#pragma once

#include <cstddef>
#include <vector>

#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationTree.h"

namespace seqshift::notation {

// How far a line is simplified: its moves alone, or its rotations taken to
// the end as well.
enum class SimplifyMode { Moves, Rotations };

// A bracket or group that would be longer than this written out stays a
// part of its own, simplified inside.
inline constexpr std::size_t kLongestSimplified = std::size_t{1} << 22;

// `sequence` as cubers simplify a line: the same on the cube as it is held
// (centres included), with no more moves (neither HTM nor ETM), and the same
// again when simplified again.
//
// Repeats, commutators and conjugates are written out first (past
// kLongestSimplified moves more, a part stays a part). Moves of one axis that
// follow each other (faces, slices, wide moves and rotations of that axis
// all commute) are one turn of each of its three layers: written with fewer
// moves where that can be done (fewest by ETM, then by HTM, never with an
// extra rotation), and kept as typed otherwise. What cancels goes, and the
// moves on either side of it meet. A pause stays where it stood, and no move
// merges across it.
//
// With SimplifyMode::Rotations every rotation is first taken to the end, the
// moves after it renamed for the cube as it was held before it ("y R" is
// "B y"), so that at most one rotation, the line's net rotation, is left at
// the end (a part that stays a part has the rotations before it made just
// before it).
Sequence Simplified(const Sequence& sequence, SimplifyMode mode);

// A line simplified, with its own comments (see ParseResult) where they
// stood: like a pause, a comment stays between the moves before it and
// those after it, and none merges across it.
struct SimplifiedLine {
  Sequence sequence;
  std::vector<LineComment> comments;
};
SimplifiedLine Simplified(const Sequence& sequence, const std::vector<LineComment>& comments,
                          SimplifyMode mode);

// An algorithm between moves to make before and after it, as cubers write
// it: those moves merged with the algorithm's own first (or last) moves of
// their axis where that makes fewer moves ("(U') U R" is "R", "R U2 (U2)" is
// "R", "y' y U R" is "U R"), as Simplified merges them; each side that does
// not merge stays as it was.
struct FoldedTurns {
  Sequence before;
  Sequence sequence;
  Sequence after;
  bool folded = false;  // whether either side merged
};
FoldedTurns Folded(const Sequence& before, const Sequence& sequence, const Sequence& after);

}  // namespace seqshift::notation
