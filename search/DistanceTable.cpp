/*
 * Maps two-word keys to the smallest distance given for each, in one array probed slot by slot
 * from a hashed start. Keep adds a key or lowers its distance, growing the array when needed, and
 * Find follows the same path. Nothing is ever removed, so an empty slot ends a probe.
 */
#include "search/DistanceTable.h"

#include <bit>
#include <stdexcept>

namespace seqshift::search {

DistanceTable::DistanceTable(std::size_t states) : most_(states) {
  slots_.assign(1024, Key{0, kEmpty});
  mask_ = slots_.size() - 1;
  // At most three quarters fill, 768 of the first 1024, so a probe for an absent key meets an
  // empty slot and ends.
  capacity_ = slots_.size() / 4 * 3;
}

void DistanceTable::Grow() {
  std::vector<Key> old(slots_.size() * 2, Key{0, kEmpty});
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  capacity_ = slots_.size() / 4 * 3;
  for (const Key& slot : old) {
    if (slot.high == kEmpty) continue;
    // The distance in the top byte is masked off, since Find hashes the bare key.
    std::size_t at = Home(Key{slot.low, slot.high & kKeyBits});
    while (slots_[at].high != kEmpty) at = (at + 1) & mask_;
    slots_[at] = slot;
  }
}

std::size_t DistanceTable::Home(const Key& key) const {
  // A multiply-xorshift mix: the keys' low bits are the pieces of the U
  // layer, which differ least between near states.
  std::uint64_t mixed = key.low * 0x9E3779B97F4A7C15U ^ key.high * 0xC2B2AE3D27D4EB4FU;
  mixed ^= mixed >> 31;
  mixed *= 0x94D049BB133111EBU;
  mixed ^= mixed >> 29;
  return static_cast<std::size_t>(mixed) & mask_;
}

int DistanceTable::Find(const Key& key) const {
  for (std::size_t at = Home(key);; at = (at + 1) & mask_) {
    const Key& slot = slots_[at];
    if (slot.high == kEmpty) return kAbsent;
    if (slot.low == key.low && (slot.high & kKeyBits) == key.high) return Distance(slot);
  }
}

DistanceTable::Kept DistanceTable::Keep(const Key& key, int distance) {
  if (distance < 0 || distance > 254 || (key.high & ~kKeyBits) != 0)
    throw std::logic_error("a distance table keeps keys of 56 high bits and distances to 254");
  for (std::size_t at = Home(key);; at = (at + 1) & mask_) {
    Key& slot = slots_[at];
    if (slot.high == kEmpty) {
      // Only new keys are refused here; a full table still lowers distances it holds.
      if (size_ == most_) return Kept::Full;
      if (size_ == capacity_) {
        // Growing rehashes every key, so the place found is stale and the probe starts again.
        Grow();
        return Keep(key, distance);
      }
      slot = {key.low, key.high | std::uint64_t(distance) << 56};
      ++size_;
      return Kept::New;
    }
    if (slot.low == key.low && (slot.high & kKeyBits) == key.high) {
      if (Distance(slot) <= distance) return Kept::Unchanged;
      slot.high = key.high | std::uint64_t(distance) << 56;
      return Kept::Lowered;
    }
  }
}

}  // namespace seqshift::search
