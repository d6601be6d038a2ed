#pragma once

#include "calc/notation/NotationTree.h"
#include "cube/Permutation.h"

namespace seqshift::cube {

// A quarter turn of one layer of the cube, clockwise as seen from `face`:
// depth 1 is the face itself, 2 the middle slice, 3 the opposite face (so
// turning the other way round from its own side). `face` is one of R L U D
// F B.
const Permutation& LayerQuarter(notation::Layer face, int depth);

// A quarter turn of `face`'s layers `first` to `last` together, as seen from
// it: 1 to 1 is the face, 1 to 2 its wide move, 1 to 3 the whole cube.
Permutation LayersQuarter(notation::Layer face, int first, int last);

// What one move of the notation does, its amount included.
const Permutation& MovePermutation(const notation::Move& move);

}  // namespace seqshift::cube
