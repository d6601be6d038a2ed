// The product's cube against the tests' own, which is written from the
// geometry of the turns: two models written differently must agree on every
// facelet.
#include <gtest/gtest.h>

#include <array>

#include "calc/notation/NotationRendering.h"
#include "cube/Algorithm.h"
#include "cube/LayerTurns.h"
#include "tests/support/CubeModel.h"
#include "tests/support/RandomNotation.h"

namespace seqshift {
namespace {

using notation::Layer;
using notation::LayerPrefix;
using notation::Move;
using notation::Sequence;
using notation::Spelling;
using testing::CubeModel;

std::array<int, 54> Destinations(const cube::Permutation& permutation) {
  std::array<int, 54> destinations{};
  for (std::size_t f = 0; f < destinations.size(); ++f) {
    destinations[f] = permutation.Destination(static_cast<cube::Facelet>(f));
  }
  return destinations;
}

TEST(CubeAgreement, EveryMoveAgreesWithTheTestsModel) {
  std::vector<Move> moves;
  for (int layer = 0; layer < 12; ++layer) {
    const Layer named = static_cast<Layer>(layer);
    for (const int amount : {1, -1, 2, -2, 3, 0, 5}) {
      moves.push_back({named, Spelling::Single, {}, amount});
      if (layer >= 6) continue;
      for (const Spelling spelling :
           {Spelling::WideW, Spelling::WideLowercase, Spelling::Rotation}) {
        moves.push_back({named, spelling, {}, amount});
      }
      for (int first = 1; first <= 3; ++first) {
        moves.push_back({named, Spelling::Single, LayerPrefix(first, first, false), amount});
        for (int last = first; last <= 3; ++last) {
          moves.push_back({named, Spelling::WideW, LayerPrefix(first, last, true), amount});
        }
      }
    }
  }
  for (const Move& move : moves) {
    const Sequence sequence{move};
    EXPECT_EQ(Destinations(cube::MovePermutation(move)),
              CubeModel::Apply(sequence).FaceletDestinations())
        << notation::RenderNotation(sequence);
  }
}

TEST(CubeAgreement, RandomTreesAgreeWithTheTestsModel) {
  testing::RandomNotation random(20261216);
  for (int i = 0; i < 400; ++i) {
    const Sequence tree = random.Tree(0);
    ASSERT_EQ(Destinations(cube::AlgorithmPermutation(tree)),
              CubeModel::Apply(tree).FaceletDestinations())
        << notation::RenderNotation(tree);
  }
}

}  // namespace
}  // namespace seqshift
