#pragma once

#include "calc/notation/NotationTree.h"

namespace seqshift::notation {

// The one reading of a move that the cube's turns and the move counts share:
// which layers of which face it turns, as seen from that face (1 the face,
// 2 the middle slice, 3 the opposite face), and how far.
struct LayerRange {
  Layer face;  // one of R L U D F B
  int first;
  int last;
};
LayerRange RangeOf(const Move& move);

// The axis `layer` turns about: 0 for R-L (R, L, M, x), 1 for U-D (U, D, E,
// y), 2 for F-B (F, B, S, z). Moves of one axis commute.
int AxisOf(Layer layer);

// What a move is, by the layers it turns: all three (x, Rv, 3Rw) a rotation
// of the whole cube, the middle one alone (M, 2R) a slice, any other range a
// face turn (a face, its wide move, the opposite face, 2-3Rw).
enum class MoveKind { FaceTurn, Slice, Rotation };
inline MoveKind KindOf(const LayerRange& range) {
  if (range.first == 1 && range.last == 3) return MoveKind::Rotation;
  if (range.first == 2 && range.last == 2) return MoveKind::Slice;
  return MoveKind::FaceTurn;
}

}  // namespace seqshift::notation
