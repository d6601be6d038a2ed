#pragma once

#include <vector>

#include "cube/CaseState.h"

namespace seqshift::cube {

// Where the algorithm sends a piece of the U layer that it moves, by its U
// facelet: from where the piece is in the case to where it goes.
struct PieceMove {
  Facelet from;
  Facelet to;
};

// Where the algorithm of `state`, then `quarters` U turns, takes each
// last-layer piece it moves. For a case whose last layer is oriented.
std::vector<PieceMove> LastLayerMoves(const CaseState& state, int quarters);

// The U turn, 0 to 3 quarters, that the algorithm of `state` is best read as
// making after it moves the last layer's pieces, as cubers draw a
// permutation: the one that leaves the fewest pieces to move.
int TurnAfterLastLayerMoves(const CaseState& state);

}  // namespace seqshift::cube
