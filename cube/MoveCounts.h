#pragma once

#include <cstdint>
#include <string>

#include "calc/notation/NotationTree.h"

namespace seqshift::cube {

// An algorithm's length in the four metrics cubers quote, counted over the
// moves as written out (groups repeated, commutators and conjugates
// expanded), without cancelling any:
//   HTM: a face turn of any amount 1, a slice 2, a rotation 0;
//   STM: a face or slice turn 1, a rotation 0;
//   QTM: a quarter 1 and a half turn 2, slices doubled, rotations 0;
//   ETM: every move and rotation 1.
// A wide move counts as one face turn. Counts too large for 64 bits stay at
// the largest value, kCountCeiling.
struct MoveCounts {
  std::uint64_t htm = 0;
  std::uint64_t stm = 0;
  std::uint64_t qtm = 0;
  std::uint64_t etm = 0;

  // As an algorithm's walk needs them: the counts of this, then `next`; an
  // undone algorithm has the same counts; repeats multiply them.
  void Follow(const MoveCounts& next);
  MoveCounts Inverse() const { return *this; }
  MoveCounts Power(std::int64_t count) const;

  bool operator==(const MoveCounts&) const = default;
};

inline constexpr std::uint64_t kCountCeiling = UINT64_MAX;

MoveCounts CountMoves(const notation::Sequence& sequence);

// One count as shown: "7", or "≥ 18446744073709551615" for a count that
// reached the ceiling, since the true count is that or more.
std::string CountText(std::uint64_t count);

}  // namespace seqshift::cube
