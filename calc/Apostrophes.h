#pragma once

#include <string>

namespace seqshift {

// Deletes every "''" of `text`, scanning from the left and going on behind each
// deleted pair, so every run of k apostrophes becomes k mod 2 of them.
void CancelApostrophePairs(std::string& text);

}  // namespace seqshift
