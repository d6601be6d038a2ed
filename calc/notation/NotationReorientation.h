#pragma once

#include "calc/Reorientation.h"
#include "calc/notation/NotationTree.h"

namespace seqshift::notation {

// Renames `sequence` for the cube after the whole of it has made `turn`
// about the U-D axis (a y rotation for each quarter): the faces, wide moves and
// slices are renamed as the plain listing renames them (R to F, M to S
// reversed), and the rotations with their axes (x to z, z to x reversed).
// U, D, E, their wide moves and y stay. In place, because a copy of a large
// tree costs more than the renaming.
void ReorientNotation(Sequence& sequence, Turn turn);

}  // namespace seqshift::notation
