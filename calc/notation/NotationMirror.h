#pragma once

#include "calc/notation/NotationTree.h"

namespace seqshift::notation {

// The plane an algorithm is mirrored across: M, between L and R (the
// algorithm for the other hand), or S, between F and B.
enum class MirrorPlane { M, S };

// Turns `sequence` into its mirror image across `plane`, in place: the two
// faces on either side of the plane swap names, and every turn runs the other
// way, except the slice and the rotation that turn about the axis through the
// plane, whose reference face swaps too and so keep their direction (across
// M: M and x). Wide moves, layer prefixes and face-named rotations follow
// their faces; groups, commutators and conjugates keep their shape and
// amounts. Mirroring twice gives the sequence back.
void MirrorNotation(Sequence& sequence, MirrorPlane plane);

}  // namespace seqshift::notation
