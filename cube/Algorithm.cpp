#include "cube/Algorithm.h"

#include "cube/AlgorithmWalk.h"
#include "cube/LayerTurns.h"

namespace seqshift::cube {

Permutation AlgorithmPermutation(const notation::Sequence& sequence) {
  return ExpandAlgorithm<Permutation>(
      sequence,
      [](const notation::Move& move) -> const Permutation& { return MovePermutation(move); });
}

}  // namespace seqshift::cube
