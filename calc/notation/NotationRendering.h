#pragma once

#include <string>

#include <vector>

#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationTree.h"

namespace seqshift::notation {

// Which way a tree is written: as it is, or as the sequence that undoes it
// (written straight from the tree, without making the undoing tree).
enum class Direction { Forward, Inverse };

// The canonical spelling of `sequence`, or of its inverse: single spaces between parts, amounts
// as R, R', R2, R2' (a negative count keeps its prime after the number),
// slices in capitals, wide moves as they were written, and brackets with ", "
// and ": ". Parsing the result gives `sequence` back. `sizeHint`, the length
// of the text the tree was read from, lets a long rendering be made without
// growing.
std::string RenderNotation(const Sequence& sequence, Direction direction = Direction::Forward,
                           std::size_t sizeHint = 0);
// The same, forward, with `comments` where they stand among its parts, each
// ended by a line break when parts follow it.
std::string RenderNotation(const Sequence& sequence, const std::vector<LineComment>& comments);

}  // namespace seqshift::notation
