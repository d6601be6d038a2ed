#include "cube/CaseState.h"

#include <algorithm>

#include "cube/Algorithm.h"
#include "cube/Regions.h"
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
    if (InFirstTwoLayers(static_cast<Facelet>(place)) && stickers_[place] != place) return false;
  }
  return true;
}

std::string_view CaseState::OpenSlot() const {
  // Each slot as its side faces, left to right seen from outside, its
  // corner's D facelet (D is read with F at the top) and its name.
  struct Slot {
    Face left;
    Face right;
    int dNumber;
    std::string_view name;
  };
  static constexpr std::array<Slot, 4> kSlots{{{Face::F, Face::R, 3, "FR"},
                                               {Face::R, Face::B, 9, "BR"},
                                               {Face::B, Face::L, 7, "BL"},
                                               {Face::L, Face::F, 1, "FL"}}};
  if (FirstTwoLayersSolved()) return {};
  for (const Slot& slot : kSlots) {
    const std::array<Facelet, 5> open{FaceletOf(slot.left, 6), FaceletOf(slot.right, 4),
                                      FaceletOf(slot.left, 9), FaceletOf(slot.right, 7),
                                      FaceletOf(Face::D, slot.dNumber)};
    bool restSolved = true;
    for (std::size_t place = 0; place < kFacelets && restSolved; ++place) {
      const bool inSlot = std::find(open.begin(), open.end(), place) != open.end();
      restSolved =
          !InFirstTwoLayers(static_cast<Facelet>(place)) || inSlot || stickers_[place] == place;
    }
    if (restSolved) return slot.name;
  }
  return {};
}

bool CaseState::LastLayerEdgesOriented() const {
  constexpr std::array<int, 4> kEdges = {2, 4, 6, 8};
  return std::all_of(kEdges.begin(), kEdges.end(),
                     [&](int number) { return ColourAt(FaceletOf(Face::U, number)) == Face::U; });
}

bool CaseState::LastLayerOriented() const {
  for (int number = 1; number <= 9; ++number) {
    if (ColourAt(FaceletOf(Face::U, number)) != Face::U) return false;
  }
  return true;
}

}  // namespace seqshift::cube
