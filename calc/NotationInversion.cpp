#include "calc/NotationInversion.h"

#include <type_traits>

namespace seqshift::notation {

namespace {

Node InvertNode(const Node& node) {
  return VisitNode(node, [](const auto& part) -> Node {
    using Part = std::decay_t<decltype(part)>;
    if constexpr (std::is_same_v<Part, Move>) {
      return Move{part.layer, part.spelling, -part.amount};
    } else if constexpr (std::is_same_v<Part, Group>) {
      return Group{InvertNotation(part.body), part.amount};
    } else if constexpr (std::is_same_v<Part, Commutator>) {
      return Commutator{part.second, part.first, part.amount};
    } else {
      return Conjugate{part.setup, InvertNotation(part.body), part.amount};
    }
  });
}

}  // namespace

Sequence InvertNotation(const Sequence& sequence) {
  Sequence inverse;
  inverse.reserve(sequence.size());
  // A range-for over std::ranges::reverse_view would say it shorter, but
  // clang 14 cannot compile libstdc++ 12's ranges.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto part = sequence.rbegin(); part != sequence.rend(); ++part) {
    inverse.push_back(InvertNode(*part));
  }
  return inverse;
}

}  // namespace seqshift::notation
