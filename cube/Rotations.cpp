#include "cube/Rotations.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "cube/CaseTurns.h"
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

std::string RotationMoves(const Permutation& rotation) {
  struct Named {
    std::string moves;
    Permutation made;
  };
  static const std::vector<Named> named = [] {
    // Every rotation is at most two moves of x, y and z: each word of one
    // move, then of two, the fewest quarters first, the first found kept.
    std::vector<Named> single;
    for (const int quarters : {1, 3, 2}) {
      const Permutation x = LayersQuarter(notation::Layer::R, 1, 3);
      const Permutation z = LayersQuarter(notation::Layer::F, 1, 3);
      const Permutation& y = YTurns()[1];
      for (const auto& [axis, turn] : {std::pair{'x', x}, std::pair{'y', y}, std::pair{'z', z}})
        single.push_back({QuarterTurns(axis, quarters), turn.Power(quarters)});
    }
    std::vector<Named> all{{"", Permutation()}};
    const auto add = [&](const std::string& moves, const Permutation& made) {
      for (const Named& known : all) {
        if (known.made == made) return;
      }
      all.push_back({moves, made});
    };
    for (const Named& one : single) add(one.moves, one.made);
    for (const Named& first : single) {
      for (const Named& second : single) {
        if (first.moves[0] != second.moves[0])
          add(first.moves + ' ' + second.moves, first.made.Then(second.made));
      }
    }
    if (all.size() != 24) throw std::logic_error("a cube is held in 24 ways");
    return all;
  }();
  for (const Named& each : named) {
    if (each.made == rotation) return each.moves;
  }
  throw std::invalid_argument("not a rotation of the whole cube");
}

}  // namespace seqshift::cube
