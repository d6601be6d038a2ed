#pragma once

#include <array>
#include <string>
#include <string_view>

namespace seqshift {

// A turn of the whole cube about the U-D axis, in quarter turns.
enum class Turn { By90 = 1, By180 = 2, By270 = 3 };

inline constexpr std::array<Turn, 3> kTurns{Turn::By90, Turn::By180, Turn::By270};

// The same moves named as they are after the whole cube has made `turn`: each
// of B F L R M S becomes the face or slice that takes its place (a slice whose
// direction reverses gains a prime), then every "''" is deleted. Every other
// byte, the input's own lowercase s and m included, stays as it is.
std::string ReorientSequence(std::string_view text, Turn turn);

// The same, done to `text` itself: without a new allocation when its room
// holds the primes that slices gain, else into a string of the exact size.
void ReorientInPlace(std::string& text, Turn turn);

}  // namespace seqshift
