#include "calc/notation/NotationMirror.h"

#include <type_traits>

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

void Mirror(Sequence& sequence, const PlaneRules& rules) {
  for (Node& node : sequence) {
    VisitNode(node, [&rules](auto& part) {
      using Part = std::decay_t<decltype(part)>;
      if constexpr (std::is_same_v<Part, Move>) {
        if (part.layer == rules.slice || part.layer == rules.rotation) return;
        if (part.layer == rules.face) {
          part.layer = rules.opposite;
        } else if (part.layer == rules.opposite) {
          part.layer = rules.face;
        }
        part.amount = -part.amount;
      } else if constexpr (std::is_same_v<Part, Pause>) {
        return;
      } else if constexpr (std::is_same_v<Part, Group>) {
        Mirror(part.body, rules);
      } else if constexpr (std::is_same_v<Part, Commutator>) {
        Mirror(part.first, rules);
        Mirror(part.second, rules);
      } else {
        Mirror(part.setup, rules);
        Mirror(part.body, rules);
      }
    });
  }
}

}  // namespace

void MirrorNotation(Sequence& sequence, MirrorPlane plane) {
  Mirror(sequence, RulesFor(plane));
}

}  // namespace seqshift::notation
