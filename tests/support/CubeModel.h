#pragma once

#include <array>
#include <cstdint>

#include "calc/notation/NotationTree.h"

namespace seqshift::testing {

// A 3x3x3 cube as its 54 stickers, written for the tests from the geometry of
// the turns alone: each sticker is a cubie position in {-1, 0, 1}^3 (x to R, y
// to U, z to F) with the direction it faces, and a turn rotates the stickers
// of its layers a quarter about its axis. It shares nothing with the code
// under test but the tree it is given to apply.
class CubeModel {
 public:
  static constexpr int kStickers = 54;

  // The cube as it is: every sticker at home.
  CubeModel();

  // This, then `next`, in time order.
  CubeModel Then(const CubeModel& next) const;
  CubeModel Inverse() const;
  // `amount` times this, a negative amount undoing it.
  CubeModel Power(std::int64_t amount) const;

  // One quarter turn of `layer` in its clockwise direction (M as L, E as D, S
  // as F, x as R, y as U, z as F); `wide` adds the middle slice to a face.
  static CubeModel Quarter(notation::Layer layer, bool wide);
  // One quarter turn, as `face` turns, of its layers `first` to `last`
  // counted from it (1 the face, 3 the opposite face).
  static CubeModel FaceLayers(notation::Layer face, int first, int last);
  // The same permutation seen in a mirror across the plane through the
  // centre across `axis` (0: the M plane, between L and R; 2: the S plane).
  CubeModel Mirrored(int axis) const;
  // What `sequence` does to a cube.
  static CubeModel Apply(const notation::Sequence& sequence);

  // Where the sticker at each place goes, the places numbered as in the common
  // 54-character facelet string (U1..U9 R1..R9 F1..F9 D1..D9 L1..L9 B1..B9,
  // each face read row by row from outside: U with B at the top, D with F at
  // the top, the side faces with U at the top).
  std::array<int, kStickers> FaceletDestinations() const;

  // How many stickers leave their place.
  int MovedStickers() const;
  // Whether every sticker of the D and E layers stays where it is.
  bool KeepsFirstTwoLayers() const;

  bool operator==(const CubeModel&) const = default;

 private:
  // destination_[s]: where the sticker now at position s goes.
  std::array<std::uint8_t, kStickers> destination_{};
};

}  // namespace seqshift::testing
