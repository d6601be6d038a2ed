#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "cube/Facelets.h"

namespace seqshift::cube {

// Where a turn of the cube sends each sticker: Destination(f) is the place
// the sticker at place f moves to.
class Permutation {
 public:
  // Nothing moves.
  Permutation();
  // The stickers of each cycle move one place along it: {a, b, c, d} sends
  // a to b, b to c, c to d and d to a.
  static Permutation FromCycles(std::initializer_list<std::initializer_list<Facelet>> cycles);

  Facelet Destination(Facelet facelet) const { return destination_[facelet]; }
  // This, then `next`.
  Permutation Then(const Permutation& next) const;
  // Becomes this, then `next`, which must be another permutation.
  void Follow(const Permutation& next);
  Permutation Inverse() const;
  // This `count` times; a negative count undoes it as often.
  Permutation Power(std::int64_t count) const;
  bool operator==(const Permutation&) const = default;

 private:
  std::array<Facelet, kFacelets> destination_;
};

}  // namespace seqshift::cube
