#pragma once

#include <type_traits>

#include "calc/notation/NotationTree.h"

namespace seqshift::cube {

// What `sequence` comes to when each move comes to `ofMove(move)`: its parts
// one after another, groups repeated, commutators [A, B] as A B A' B' and
// conjugates [A: B] as A B A'. The one walk over a tree that the cube's
// permutation and the move counts share; `Value` has Follow (this, then
// another), Inverse and Power (a negative power undoes).
template <typename Value, typename OfMove>
Value ExpandAlgorithm(const notation::Sequence& sequence, const OfMove& ofMove) {
  using namespace notation;
  Value result;
  for (const Node& node : sequence) {
    VisitNode(node, [&](const auto& part) {
      using Part = std::decay_t<decltype(part)>;
      if constexpr (std::is_same_v<Part, Move>) {
        result.Follow(ofMove(part));
      } else if constexpr (std::is_same_v<Part, Group>) {
        result.Follow(ExpandAlgorithm<Value>(part.body, ofMove).Power(part.amount));
      } else if constexpr (std::is_same_v<Part, Commutator>) {
        const auto first = ExpandAlgorithm<Value>(part.first, ofMove);
        const auto second = ExpandAlgorithm<Value>(part.second, ofMove);
        Value commutator = first;
        commutator.Follow(second);
        commutator.Follow(first.Inverse());
        commutator.Follow(second.Inverse());
        result.Follow(commutator.Power(part.amount));
      } else if constexpr (std::is_same_v<Part, Conjugate>) {
        const auto setup = ExpandAlgorithm<Value>(part.setup, ofMove);
        Value conjugate = setup;
        conjugate.Follow(ExpandAlgorithm<Value>(part.body, ofMove));
        conjugate.Follow(setup.Inverse());
        result.Follow(conjugate.Power(part.amount));
      }
    });
  }
  return result;
}

}  // namespace seqshift::cube
