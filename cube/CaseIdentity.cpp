#include "cube/CaseIdentity.h"

#include <array>

#include "cube/CaseState.h"
#include "cube/LayerTurns.h"

namespace seqshift::cube {

namespace {

constexpr std::string_view kFaceLetters = "URFDLB";

// The case, as a facelet string of the colours the stage shows.
std::string MaskedCase(const CaseState& state, Stage stage) {
  std::string colours(kFacelets, '-');
  for (std::size_t place = 0; place < kFacelets; ++place) {
    const Facelet sticker = state.StickerAt(static_cast<Facelet>(place));
    if (Shows(stage, sticker))
      colours[place] = kFaceLetters[static_cast<std::size_t>(FaceOf(sticker))];
  }
  return colours;
}

}  // namespace

CaseIdentity IdentifyCase(const Permutation& algorithm, Stage stage) {
  static const std::array<Permutation, 4> uTurns = [] {
    std::array<Permutation, 4> turns;
    for (int quarters = 1; quarters < 4; ++quarters) {
      turns[static_cast<std::size_t>(quarters)] =
          LayerQuarter(notation::Layer::U, 1).Power(quarters);
    }
    return turns;
  }();
  static const std::array<Permutation, 4> yTurns = [] {
    std::array<Permutation, 4> turns;
    for (int quarters = 1; quarters < 4; ++quarters) {
      turns[static_cast<std::size_t>(quarters)] =
          LayersQuarter(notation::Layer::U, 1, 3).Power(quarters);
    }
    return turns;
  }();
  CaseIdentity best;
  for (int y = 0; y < 4; ++y) {
    for (int before = 0; before < 4; ++before) {
      for (int after = 0; after < 4; ++after) {
        Permutation variant = yTurns[static_cast<std::size_t>(y)];
        variant.Follow(uTurns[static_cast<std::size_t>(before)]);
        variant.Follow(algorithm);
        variant.Follow(uTurns[static_cast<std::size_t>(after)]);
        variant.Follow(yTurns[static_cast<std::size_t>((4 - y) % 4)]);
        std::string key = MaskedCase(CaseState::OfPermutation(variant), stage);
        if (best.key.empty() || key < best.key) best = {std::move(key), before, after, y};
      }
    }
  }
  return best;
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
