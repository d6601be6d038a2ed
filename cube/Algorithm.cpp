#include "cube/Algorithm.h"

#include <type_traits>

#include "cube/LayerTurns.h"

namespace seqshift::cube {

Permutation AlgorithmPermutation(const notation::Sequence& sequence) {
  using namespace notation;
  Permutation result;
  for (const Node& node : sequence) {
    const Permutation part = VisitNode(node, [](const auto& p) {
      using Part = std::decay_t<decltype(p)>;
      if constexpr (std::is_same_v<Part, Move>) {
        return MovePermutation(p);
      } else if constexpr (std::is_same_v<Part, Pause>) {
        return Permutation();
      } else if constexpr (std::is_same_v<Part, Group>) {
        return AlgorithmPermutation(p.body).Power(p.amount);
      } else if constexpr (std::is_same_v<Part, Commutator>) {
        const Permutation a = AlgorithmPermutation(p.first);
        const Permutation b = AlgorithmPermutation(p.second);
        return a.Then(b).Then(a.Inverse()).Then(b.Inverse()).Power(p.amount);
      } else {
        const Permutation setup = AlgorithmPermutation(p.setup);
        return setup.Then(AlgorithmPermutation(p.body)).Then(setup.Inverse()).Power(p.amount);
      }
    });
    result.Follow(part);
  }
  return result;
}

}  // namespace seqshift::cube
