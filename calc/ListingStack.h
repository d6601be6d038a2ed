#pragma once

#include <cstddef>

namespace seqshift {

// The stack a listing needs at most. The notation reader and every walk over
// its tree recurse once a level, and brackets nest at most 1,000 deep, two
// tree levels each ("[A: B, C]"): the deepest texts of each kind take about
// 1.5 MiB in an optimized build, under 2 MiB in every mode, and the tests
// list them on a stack of this size. Sanitized builds take several times as
// much a frame.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SEQSHIFT_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(SEQSHIFT_ADDRESS_SANITIZER)
inline constexpr std::size_t kListingStackBytes = std::size_t{64} << 20;
#else
inline constexpr std::size_t kListingStackBytes = std::size_t{4} << 20;
#endif

}  // namespace seqshift
