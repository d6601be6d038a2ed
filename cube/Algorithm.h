#pragma once

#include "calc/notation/NotationTree.h"
#include "cube/Permutation.h"

namespace seqshift::cube {

// What `sequence` does to the cube: its moves in order, groups repeated,
// commutators [A, B] as A B A' B', conjugates [A: B] as A B A'.
Permutation AlgorithmPermutation(const notation::Sequence& sequence);

}  // namespace seqshift::cube
