#include "cube/Rotations.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "cube/LayerTurns.h"
#include "cube/Quarters.h"

namespace seqshift::cube {

const std::array<Permutation, 24>& WholeCubeRotations() {
  static const std::array<Permutation, 24> rotations = [] {
    const Permutation x = LayersQuarter(notation::Layer::R, 1, 3);
    const Permutation& y = YTurns()[1];
    // Everything x and y reach from the identity, breadth first.
    std::vector<Permutation> found{Permutation()};
    for (std::size_t next = 0; next < found.size(); ++next) {
      for (const Permutation& turn : {x, y}) {
        const Permutation reached = found[next].Then(turn);
        if (std::find(found.begin(), found.end(), reached) == found.end()) found.push_back(reached);
      }
    }
    if (found.size() != 24) throw std::logic_error("a cube is held in 24 ways");
    std::array<Permutation, 24> all;
    std::copy(found.begin(), found.end(), all.begin());
    return all;
  }();
  return rotations;
}

const Permutation& NetRotation(const Permutation& permutation) {
  for (const Permutation& rotation : WholeCubeRotations()) {
    bool centresAlike = true;
    for (int face = 0; face < kFaces && centresAlike; ++face) {
      const Facelet centre = FaceletOf(static_cast<Face>(face), 5);
      centresAlike = rotation.Destination(centre) == permutation.Destination(centre);
    }
    if (centresAlike) return rotation;
  }
  throw std::logic_error("the centres always move as the whole cube turns");
}

Permutation SeenTurned(const Permutation& permutation, int quarters) {
  const std::array<Permutation, 4>& y = YTurns();
  return y[static_cast<std::size_t>(Quarters(-quarters))]
      .Then(permutation)
      .Then(y[static_cast<std::size_t>(Quarters(quarters))]);
}

}  // namespace seqshift::cube
