#include "cube/CaseIdentity.h"

#include <array>

#include "cube/CaseState.h"
#include "cube/LayerTurns.h"
#include "cube/Rotations.h"

namespace seqshift::cube {

namespace {

constexpr std::string_view kFaceLetters = "URFDLB";
constexpr std::size_t kPlaces = kFacelets;

// The quarter turns of one layer, or of the whole cube, 0 to 3 times.
std::array<Permutation, 4> Powers(const Permutation& quarter) {
  std::array<Permutation, 4> powers;
  for (int count = 1; count < 4; ++count)
    powers[static_cast<std::size_t>(count)] = quarter.Power(count);
  return powers;
}

}  // namespace

// Each variant y^c U^b A U^a y^-c, with the algorithm's net rotation R
// undone after it as every case is, leaves at place p the sticker
//   y^-c( U^a( Q( U^b( y^c(p) ) ) ) ),
// where Q is the algorithm with R undone: the U turn after it turns the
// layer of the U centre, however the algorithm leaves the cube held. The
// smallest masked case wins; a variant is dropped at its first letter above
// the best so far.
CaseIdentity IdentifyCase(const Permutation& algorithm, Stage stage) {
  static const std::array<Permutation, 4> uTurns = Powers(LayerQuarter(notation::Layer::U, 1));
  static const std::array<Permutation, 4> yTurns = Powers(LayersQuarter(notation::Layer::U, 1, 3));
  std::array<char, kPlaces> colourOf{};
  for (std::size_t sticker = 0; sticker < kPlaces; ++sticker) {
    const auto facelet = static_cast<Facelet>(sticker);
    colourOf[sticker] =
        Shows(stage, facelet) ? kFaceLetters[static_cast<std::size_t>(FaceOf(facelet))] : '-';
  }
  const Permutation& rotation = NetRotation(algorithm);
  const Permutation pieces = algorithm.Then(rotation.Inverse());
  std::array<Permutation, 4> inner;  // Q, then U^a
  for (std::size_t after = 0; after < 4; ++after) inner[after] = pieces.Then(uTurns[after]);
  std::array<char, kPlaces> best{};
  CaseIdentity identity;
  bool first = true;
  for (std::size_t y = 0; y < 4; ++y) {
    const Permutation& turn = yTurns[y];
    const Permutation& back = yTurns[(4 - y) % 4];
    for (std::size_t before = 0; before < 4; ++before) {
      for (std::size_t after = 0; after < 4; ++after) {
        bool better = first;
        std::size_t place = 0;
        for (; place < kPlaces; ++place) {
          const Facelet at = turn.Destination(static_cast<Facelet>(place));
          const char colour =
              colourOf[back.Destination(inner[after].Destination(uTurns[before].Destination(at)))];
          if (!better) {
            if (colour > best[place]) break;
            better = colour < best[place];
          }
          if (better) best[place] = colour;
        }
        if (better) {
          identity.before = static_cast<int>(before);
          identity.after = static_cast<int>(after);
          identity.y = static_cast<int>(y);
          first = false;
        }
      }
    }
  }
  identity.key.assign(best.begin(), best.end());
  return identity;
}

Stage NamingStage(const Permutation& algorithm) {
  const CaseState state = CaseState::OfPermutation(algorithm);
  if (state.FirstTwoLayersSolved()) return state.LastLayerOriented() ? Stage::Pll : Stage::Oll;
  return state.OneSlotOpen() ? Stage::F2l : Stage::Full;
}

std::string QuarterTurns(char face, int quarters) {
  switch ((quarters % 4 + 4) % 4) {
    case 1:
      return std::string(1, face);
    case 2:
      return std::string(1, face) + "2";
    case 3:
      return std::string(1, face) + "'";
    default:
      return "";
  }
}

}  // namespace seqshift::cube
