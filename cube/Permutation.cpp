#include "cube/Permutation.h"

namespace seqshift::cube {

Permutation::Permutation() {
  for (std::size_t f = 0; f < kFacelets; ++f) destination_[f] = static_cast<Facelet>(f);
}

Permutation Permutation::FromCycles(std::initializer_list<std::initializer_list<Facelet>> cycles) {
  Permutation permutation;
  for (const auto& cycle : cycles) {
    const Facelet* places = cycle.begin();
    for (std::size_t i = 0; i < cycle.size(); ++i) {
      permutation.destination_[places[i]] = places[(i + 1) % cycle.size()];
    }
  }
  return permutation;
}

Permutation Permutation::Then(const Permutation& next) const {
  Permutation both = *this;
  both.Follow(next);
  return both;
}

void Permutation::Follow(const Permutation& next) {
  // In place: each entry is read before it is written, and only its own.
  for (Facelet& destination : destination_) destination = next.destination_[destination];
}

Permutation Permutation::Inverse() const {
  Permutation inverse;
  for (std::size_t f = 0; f < kFacelets; ++f)
    inverse.destination_[destination_[f]] = static_cast<Facelet>(f);
  return inverse;
}

Permutation Permutation::Power(std::int64_t count) const {
  Permutation base = count < 0 ? Inverse() : *this;
  // By squaring: counts reach 10^9, nested.
  auto remaining =
      count < 0 ? -static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  Permutation result;
  while (remaining != 0) {
    if ((remaining & 1) != 0) result.Follow(base);
    base = base.Then(base);  // not in place: it reads what it writes
    remaining >>= 1;
  }
  return result;
}

}  // namespace seqshift::cube
