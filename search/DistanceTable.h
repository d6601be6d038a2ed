#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/Pieces.h"

namespace seqshift::search {

// How far states are from a goal, for states near it: an open-addressed
// table of 128-bit keys (see Looks::KeyOf), 16 bytes a state, the distance
// in the key's top byte. It grows as it is filled, up to the states it may
// hold, and stays between three eighths and three quarters full, so that
// a look-up touches as little memory as may be.
class DistanceTable {
 public:
  using Key = Looks::Key;
  static constexpr int kAbsent = -1;

  // A table that holds at most `states` states.
  explicit DistanceTable(std::size_t states);

  // The distance kept for `key`, or kAbsent.
  int Find(const Key& key) const;
  // Keeps `distance` for `key` when it has none or a greater one; Full when
  // that needs a new place and the table holds all it may.
  enum class Kept { New, Lowered, Unchanged, Full };
  Kept Keep(const Key& key, int distance);

  // Starts bringing `key`'s place into the cache, for a Find or Keep soon.
  void Prefetch(const Key& key) const { __builtin_prefetch(&slots_[Home(key)]); }

  std::size_t Size() const { return size_; }
  std::size_t Bytes() const { return slots_.size() * sizeof(Key); }
  // Calls `visit(key, distance)` for each state kept, in no order; `visit`
  // must not keep any.
  template <typename Visit>
  void ForEach(const Visit& visit) const {
    for (const Key& slot : slots_) {
      if (slot.high != kEmpty) visit(Key{slot.low, slot.high & kKeyBits}, Distance(slot));
    }
  }

 private:
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  static constexpr std::uint64_t kKeyBits = (std::uint64_t{1} << 56) - 1;
  static int Distance(const Key& slot) { return static_cast<int>(slot.high >> 56); }
  std::size_t Home(const Key& key) const;
  void Grow();

  std::vector<Key> slots_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;  // before it grows
  std::size_t most_ = 0;      // states it may hold
};

}  // namespace seqshift::search
