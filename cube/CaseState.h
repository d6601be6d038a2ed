#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "calc/notation/NotationTree.h"
#include "cube/Facelets.h"
#include "cube/Permutation.h"

namespace seqshift::cube {

// The case an algorithm solves: the cube its inverse makes of a solved one,
// as algorithm sheets draw it, with the algorithm's net rotation taken out
// (an unmatched y or x' at its end, or the turn its slices give the
// centres), so that the case shows the pieces relative to the centres and
// every centre is at home.
class CaseState {
 public:
  static CaseState Of(const notation::Sequence& algorithm);
  // The case of an algorithm that does `permutation`.
  static CaseState OfPermutation(const Permutation& permutation);

  // The sticker at `place`, named by its home: its colour is its home face's.
  Facelet StickerAt(Facelet place) const { return stickers_[place]; }
  Face ColourAt(Facelet place) const { return FaceOf(stickers_[place]); }

  // Whether every sticker of the D and E layers is at home.
  bool FirstTwoLayersSolved() const;
  // Whether every sticker on the U face belongs there, so the last layer's
  // pieces need only moving.
  bool LastLayerOriented() const;
  // Whether the last layer's edges all have their U-colour sticker on top.
  bool LastLayerEdgesOriented() const;
  // Whether the D and E layers are solved but for one slot: the cross and
  // three slots at home, the fourth slot's corner and edge anywhere else.
  bool OneSlotOpen() const { return !OpenSlot().empty(); }
  // That slot, as cubers name it by its two side faces, front or back first
  // ("FR", "BR", "BL", "FL"), or "" when the case is not one slot open.
  std::string_view OpenSlot() const;

 private:
  std::array<Facelet, kFacelets> stickers_{};
};

}  // namespace seqshift::cube
