#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationTree.h"

namespace seqshift {

// One line of a listing as it is handed on: where it stands (0 the as-is
// line, 1 to 3 the 90, 180 and 270 lines), its inverse and its sequence,
// which ListingLineParts joins, and the line read as cube notation, when it
// was. The views, the tree and the problem last until the handler returns.
struct ListingLine {
  std::size_t index = 0;
  std::string_view inverse;
  std::string_view sequence;
  const notation::Sequence* tree = nullptr;
  // Why the line has no tree, when it was read as notation for its case and
  // is not notation.
  const notation::SyntaxProblem* problem = nullptr;
};

// The names of the four lines, by index, as sheets and options say them.
inline constexpr std::array<std::string_view, 4> kAngleNames{"as-is", "90", "180", "270"};

// Receives each line of a listing before the next is made.
using ListingLineHandler = std::function<void(const ListingLine& line)>;

}  // namespace seqshift
