/*
 * Converts between a turn as the hands make it and the same turn seen from the centres, by
 * conjugating with the rotation the cube is held by; any turn of the centres is split off and
 * becomes part of the new holding.
 */
#include "search/Holding.h"

#include <stdexcept>

#include "cube/Rotations.h"

namespace seqshift::search {

using cube::Permutation;

std::size_t HoldingOf(const Permutation& rotation) {
  const auto& rotations = cube::WholeCubeRotations();
  for (std::size_t index = 0; index < rotations.size(); ++index) {
    if (rotations[index] == rotation) return index;
  }
  throw std::logic_error("a turn of the whole cube that is none of the 24");
}

std::pair<Permutation, std::size_t> SeenFromCentres(const Permutation& physical,
                                                    std::size_t holding) {
  const Permutation& held = cube::WholeCubeRotations()[holding];
  // Pieces X held as R and turned by P stand at X R P, which equals X S R with S = R P R-inverse.
  // If S turns the centres by T, T is taken off S and put before R, so the product is unchanged.
  const Permutation seen = held.Then(physical).Then(held.Inverse());
  const Permutation& turned = cube::NetRotation(seen);
  return {seen.Then(turned.Inverse()), HoldingOf(turned.Then(held))};
}

Permutation HeldAt(std::size_t holding, const Permutation& turn) {
  const Permutation& held = cube::WholeCubeRotations()[holding];
  return held.Inverse().Then(turn).Then(held);
}

}  // namespace seqshift::search
