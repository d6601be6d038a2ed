#pragma once

#include <array>
#include <cstdint>

#include "cube/Permutation.h"

namespace seqshift::cube {

// A count of clockwise quarter turns as 0 to 3: every turn repeats after
// four, so -1 is 3.
constexpr int Quarters(std::int64_t count) {
  return static_cast<int>((count % 4 + 4) % 4);
}

// The turns about the U-D axis and the M slice as permutations, each indexed
// by its clockwise quarter turns, 0 to 3: [Quarters(n)] is n quarter turns.
// The U layer, as cubers turn it before and after an algorithm.
const std::array<Permutation, 4>& UTurns();
// The whole cube about the U-D axis (y), as it is held.
const std::array<Permutation, 4>& YTurns();
// The slice between L and R, turned as L turns (M).
const std::array<Permutation, 4>& MTurns();

}  // namespace seqshift::cube
