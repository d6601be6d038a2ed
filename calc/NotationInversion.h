#pragma once

#include "calc/NotationTree.h"

namespace seqshift::notation {

// The sequence that undoes `sequence`: its parts in reverse order, each
// undone. A move's amount is negated; a group keeps its amount and undoes its
// inside; [A, B] becomes [B, A] and [A: B] becomes [A: B'], both keeping their
// amounts.
Sequence InvertNotation(const Sequence& sequence);

}  // namespace seqshift::notation
