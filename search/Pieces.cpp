/*
 * Turns sticker permutations into moves of whole pieces between slots, and the stickers a stage
 * shows into small numbered looks, so that a search can turn the cube by table look-ups.
 * SlotMoveOf checks and converts a turn, the Looks constructor builds the tables, and Looks::Moved
 * combines the two slot by slot. KeyOf packs a state into the key that DistanceTable stores.
 * Twists rest on the sticker order in kSlotFacelets: a twist is a cyclic shift along a row.
 */
#include "search/Pieces.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace seqshift::search {

namespace {

using cube::Face;
using cube::Facelet;
using cube::FaceletOf;

constexpr Facelet F(Face face, int number) {
  return FaceletOf(face, number);
}

// Fills an edge's third place. It is no facelet, so a loop over a slot's stickers must stop at
// StickersOf.
constexpr Facelet kNone = 255;

// A row's position is its slot number, and corners must come first, as kCorners divides the two
// kinds. The stickers within a row must keep their turning sense, or SlotMoveOf would refuse real
// turns.
const std::array<std::array<Facelet, 3>, kSlots> kSlotFacelets{{
    {F(Face::U, 9), F(Face::R, 1), F(Face::F, 3)},  // URF
    {F(Face::U, 7), F(Face::F, 1), F(Face::L, 3)},  // UFL
    {F(Face::U, 1), F(Face::L, 1), F(Face::B, 3)},  // ULB
    {F(Face::U, 3), F(Face::B, 1), F(Face::R, 3)},  // UBR
    {F(Face::D, 3), F(Face::F, 9), F(Face::R, 7)},  // DFR
    {F(Face::D, 1), F(Face::L, 9), F(Face::F, 7)},  // DLF
    {F(Face::D, 7), F(Face::B, 9), F(Face::L, 7)},  // DBL
    {F(Face::D, 9), F(Face::R, 9), F(Face::B, 7)},  // DRB
    {F(Face::U, 6), F(Face::R, 2), kNone},          // UR
    {F(Face::U, 8), F(Face::F, 2), kNone},          // UF
    {F(Face::U, 4), F(Face::L, 2), kNone},          // UL
    {F(Face::U, 2), F(Face::B, 2), kNone},          // UB
    {F(Face::D, 6), F(Face::R, 8), kNone},          // DR
    {F(Face::D, 2), F(Face::F, 8), kNone},          // DF
    {F(Face::D, 4), F(Face::L, 8), kNone},          // DL
    {F(Face::D, 8), F(Face::B, 8), kNone},          // DB
    {F(Face::F, 6), F(Face::R, 4), kNone},          // FR
    {F(Face::F, 4), F(Face::L, 6), kNone},          // FL
    {F(Face::B, 6), F(Face::L, 4), kNone},          // BL
    {F(Face::B, 4), F(Face::R, 6), kNone},          // BR
}};

// Where each sticker of the cube is: its slot and index there.
constexpr std::size_t kNoSlot = kSlots;
struct Place {
  std::size_t slot = kNoSlot;
  std::size_t index = 0;
};
// The inverse of kSlotFacelets, built on first use. The six centres are in no row and so keep
// kNoSlot.
const std::array<Place, cube::kFacelets>& Places() {
  static const std::array<Place, cube::kFacelets> places = [] {
    std::array<Place, cube::kFacelets> made{};
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
      for (std::size_t index = 0; index < StickersOf(slot); ++index)
        made[kSlotFacelets[slot][index]] = {slot, index};
    }
    return made;
  }();
  return places;
}

}  // namespace

const std::array<Facelet, 3>& SlotFacelets(std::size_t slot) {
  return kSlotFacelets.at(slot);
}

SlotMove SlotMoveOf(const cube::Permutation& permutation) {
  // A centre is the fifth of its face's nine facelets, so this visits 4, 13, 22 and on to 49.
  for (Facelet centre = 4; centre < cube::kFacelets; centre += 9) {
    if (permutation.Destination(centre) != centre)
      throw std::logic_error("a slot move keeps the centres at home");
  }
  SlotMove move;
  std::array<bool, kSlots> filled{};
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    const std::size_t stickers = StickersOf(slot);
    // Where the first sticker lands gives both the new slot and the twist. For R, the U9 sticker
    // of URF goes to B1, index 1 of UBR, so from[UBR] is URF and twist[UBR] is 1.
    const Place first = Places()[permutation.Destination(kSlotFacelets[slot][0])];
    if (first.slot == kNoSlot || StickersOf(first.slot) != stickers || filled[first.slot])
      throw std::logic_error("a turn moves stickers as no piece moves");
    for (std::size_t index = 1; index < stickers; ++index) {
      // The other stickers must follow in the same cyclic order: in that example R1 goes to index
      // 2 and F3 to index 0. A corner turned inside out, or one split between slots, fails here.
      const Place next = Places()[permutation.Destination(kSlotFacelets[slot][index])];
      if (next.slot != first.slot || next.index != (first.index + index) % stickers)
        throw std::logic_error("a turn moves stickers as no piece moves");
    }
    filled[first.slot] = true;
    // Indexed by the slot arrived at, since Looks::Moved fills the new state one slot at a time.
    move.from[first.slot] = static_cast<std::uint8_t>(slot);
    move.twist[first.slot] = static_cast<std::uint8_t>(first.index);
  }
  return move;
}

Looks::Looks(const std::function<bool(cube::Facelet)>& shown) {
  // A look is the colours seen at the slot's stickers, in order, 6 for
  // one unseen; pieces of one kind are numbered by the looks they make.
  for (const bool corners : {true, false}) {
    const std::size_t first = corners ? 0 : kCorners;
    const std::size_t pieces = corners ? kCorners : kEdges;
    const std::size_t stickers = corners ? 3 : 2;
    // Begun afresh for each kind, so a look's number means one thing in a corner slot and another
    // in an edge slot. Either kind makes at most 24 looks (8 times 3, or 12 times 2), which fits
    // the tables and the 5 bits a slot has in a key.
    std::vector<std::array<int, 3>> seen;
    std::array<std::array<std::uint8_t, 3>, kEdges> lookOf{};  // [piece][twist]
    for (std::size_t piece = 0; piece < pieces; ++piece) {
      for (std::size_t twist = 0; twist < stickers; ++twist) {
        std::array<int, 3> look{6, 6, 6};
        for (std::size_t index = 0; index < stickers; ++index) {
          const Facelet home = kSlotFacelets[first + piece][index];
          // Stickers move on as in SlotMove: at twist 1 a corner's first sticker is seen at index
          // 1. With no sticker shown, the pieces of a kind all look like 6, 6, 6 and share look 0.
          if (shown(home)) look[(index + twist) % stickers] = static_cast<int>(cube::FaceOf(home));
        }
        auto known = std::find(seen.begin(), seen.end(), look);
        if (known == seen.end()) known = seen.insert(seen.end(), look);
        lookOf[piece][twist] = static_cast<std::uint8_t>(known - seen.begin());
      }
    }
    for (std::size_t piece = 0; piece < pieces; ++piece) {
      solved_[first + piece] = lookOf[piece][0];
      for (std::size_t twist = 0; twist < stickers; ++twist) {
        for (std::size_t by = 0; by < stickers; ++by) {
          const std::uint8_t look = lookOf[piece][twist];
          // Pieces that share a look write the same entry again, with the same value, because a
          // turned look depends on its colours alone.
          const std::uint8_t turned = lookOf[piece][(twist + by) % stickers];
          (corners ? cornerTurned_ : edgeTurned_)[by][look] = turned;
        }
      }
    }
  }
}

Looks::Key Looks::KeyOf(const State& state, std::uint32_t extra) {
  Key key;
  // Slots 0 to 11 take bits 0 to 59 of low, and slots 12 to 19 take bits 0 to 39 of high. Looks
  // are below 32, so neighbours don't overlap.
  for (std::size_t slot = 0; slot < 12; ++slot) key.low |= std::uint64_t{state[slot]} << (5 * slot);
  for (std::size_t slot = 12; slot < kSlots; ++slot)
    key.high |= std::uint64_t{state[slot]} << (5 * (slot - 12));
  // Takes bits 40 to 55 and leaves the top byte clear, where DistanceTable puts the distance; an
  // extra of 2^16 or more would spill into it.
  key.high |= std::uint64_t{extra} << 40;
  return key;
}

}  // namespace seqshift::search
