#pragma once

#include <cstddef>
#include <string>

namespace seqshift {

// Deletes every "''" of `text` from position `from` on, scanning from the left
// and going on behind each deleted pair, so every run of k apostrophes becomes
// k mod 2 of them.
void CancelApostrophePairs(std::string& text, std::size_t from = 0);

}  // namespace seqshift
