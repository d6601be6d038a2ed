#include "cube/CaseState.h"

#include <algorithm>

#include "cube/Algorithm.h"
#include "cube/Rotations.h"

namespace seqshift::cube {

CaseState CaseState::Of(const notation::Sequence& algorithm) {
  return OfPermutation(AlgorithmPermutation(algorithm));
}

CaseState CaseState::OfPermutation(const Permutation& permutation) {
  // The algorithm's net rotation, undone after it, leaves what it does to
  // the pieces relative to the centres.
  const Permutation pieces = permutation.Then(NetRotation(permutation).Inverse());
  // The inverse leaves at each place the sticker that the algorithm takes
  // from there to its home: the one whose home is where the place is sent.
  CaseState state;
  for (std::size_t place = 0; place < kFacelets; ++place) {
    state.stickers_[place] = pieces.Destination(static_cast<Facelet>(place));
  }
  return state;
}

bool CaseState::FirstTwoLayersSolved() const {
  for (std::size_t place = 0; place < kFacelets; ++place) {
    const Face face = FaceOf(static_cast<Facelet>(place));
    const bool topRow = place % 9 < 3;
    const bool lowerLayers = face == Face::D || (face != Face::U && !topRow);
    if (lowerLayers && stickers_[place] != place) return false;
  }
  return true;
}

bool CaseState::OneSlotOpen() const {
  // Each slot as its side faces, left to right seen from outside, and its
  // corner's D facelet (D is read with F at the top).
  struct Slot {
    Face left;
    Face right;
    int dNumber;
  };
  static constexpr std::array<Slot, 4> kSlots{
      {{Face::F, Face::R, 3}, {Face::R, Face::B, 9}, {Face::B, Face::L, 7}, {Face::L, Face::F, 1}}};
  if (FirstTwoLayersSolved()) return false;
  for (const Slot& slot : kSlots) {
    const std::array<Facelet, 5> open{FaceletOf(slot.left, 6), FaceletOf(slot.right, 4),
                                      FaceletOf(slot.left, 9), FaceletOf(slot.right, 7),
                                      FaceletOf(Face::D, slot.dNumber)};
    bool restSolved = true;
    for (std::size_t place = 0; place < kFacelets && restSolved; ++place) {
      const Face face = FaceOf(static_cast<Facelet>(place));
      const bool lowerLayers = face == Face::D || (face != Face::U && place % 9 >= 3);
      const bool inSlot = std::find(open.begin(), open.end(), place) != open.end();
      restSolved = !lowerLayers || inSlot || stickers_[place] == place;
    }
    if (restSolved) return true;
  }
  return false;
}

bool CaseState::LastLayerOriented() const {
  for (int number = 1; number <= 9; ++number) {
    if (ColourAt(FaceletOf(Face::U, number)) != Face::U) return false;
  }
  return true;
}

}  // namespace seqshift::cube
