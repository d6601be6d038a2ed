#pragma once

#include <string>

#include "calc/NotationTree.h"

namespace seqshift::notation {

// The canonical spelling of `sequence`: single spaces between parts, amounts
// as R, R', R2, R2' (a negative count keeps its prime after the number),
// slices in capitals, wide moves as they were written, and brackets with ", "
// and ": ". Parsing the result gives `sequence` back.
std::string RenderNotation(const Sequence& sequence);

}  // namespace seqshift::notation
