#include "calc/notation/NotationMirror.h"

namespace seqshift::notation {

namespace {

struct PlaneRules {
  Layer face;  // the faces on either side of the plane, which swap names
  Layer opposite;
  Layer slice;     // the slice and the rotation about the plane's axis,
  Layer rotation;  // which keep their direction
};

constexpr PlaneRules RulesFor(MirrorPlane plane) {
  return plane == MirrorPlane::M ? PlaneRules{Layer::R, Layer::L, Layer::M, Layer::x}
                                 : PlaneRules{Layer::F, Layer::B, Layer::S, Layer::z};
}

}  // namespace

void MirrorNotation(Sequence& sequence, MirrorPlane plane) {
  const PlaneRules rules = RulesFor(plane);
  ForEachMove(sequence, [&rules](Move& move) {
    if (move.layer == rules.slice || move.layer == rules.rotation) return;
    if (move.layer == rules.face) {
      move.layer = rules.opposite;
    } else if (move.layer == rules.opposite) {
      move.layer = rules.face;
    }
    move.amount = -move.amount;
  });
}

}  // namespace seqshift::notation
