#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "cube/Facelets.h"
#include "cube/Permutation.h"

namespace seqshift::search {

// The cube as its 20 moving pieces in their slots, 8 corners then 12 edges,
// for a search that turns it millions of times a second. Slots are named
// as in the common facelet order: corners URF UFL ULB UBR DFR DLF DBL DRB,
// edges UR UF UL UB DR DF DL DB FR FL BL BR, each with its stickers in
// order, the U or D sticker (for the middle layer's edges the F or B one)
// first, the others clockwise.
inline constexpr std::size_t kCorners = 8;
inline constexpr std::size_t kEdges = 12;
inline constexpr std::size_t kSlots = kCorners + kEdges;

// The stickers of slot `slot`, 2 for an edge (the third is none).
const std::array<cube::Facelet, 3>& SlotFacelets(std::size_t slot);
inline constexpr std::size_t StickersOf(std::size_t slot) {
  return slot < kCorners ? 3 : 2;
}

// A turn that keeps the centres as pieces moving between slots: the piece
// in slot `from[s]` comes to slot s, its stickers turned on by `twist[s]`
// places (the sticker at index i of the old slot lands at index i + twist).
struct SlotMove {
  std::array<std::uint8_t, kSlots> from{};
  std::array<std::uint8_t, kSlots> twist{};
};

// The slot move of `permutation`, which must keep every centre at home and
// move stickers as pieces do. Throws std::logic_error otherwise.
SlotMove SlotMoveOf(const cube::Permutation& permutation);

// What a search sees of each piece: the colours of the stickers a stage
// shows, so that two pieces that look alike are alike to it. A slot holds
// a look, 0 to 23 (a piece at one of its twists; pieces and twists that
// look the same share one).
class Looks {
 public:
  using State = std::array<std::uint8_t, kSlots>;

  // `shown(home)` says whether the sticker at home `home` is seen.
  explicit Looks(const std::function<bool(cube::Facelet)>& shown);

  // The solved cube as it looks.
  const State& Solved() const { return solved_; }
  // The state after `move`.
  State Moved(const State& state, const SlotMove& move) const {
    State moved;
    for (std::size_t slot = 0; slot < kCorners; ++slot)
      moved[slot] = cornerTurned_[move.twist[slot]][state[move.from[slot]]];
    for (std::size_t slot = kCorners; slot < kSlots; ++slot)
      moved[slot] = edgeTurned_[move.twist[slot]][state[move.from[slot]]];
    return moved;
  }
  // A state as one 128-bit key, 5 bits a slot, with `extra` (below 2^16)
  // in the bits left.
  struct Key {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool operator==(const Key&) const = default;
  };
  static Key KeyOf(const State& state, std::uint32_t extra);

 private:
  State solved_{};
  // [twist][look]: the look turned on by twist places.
  std::array<std::array<std::uint8_t, 24>, 3> cornerTurned_{};
  std::array<std::array<std::uint8_t, 24>, 3> edgeTurned_{};  // twists 0 and 1
};

}  // namespace seqshift::search
