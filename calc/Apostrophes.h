#pragma once

#include <cstddef>
#include <string>

namespace seqshift {

// One character through the deletion of "''" pairs, for a writer that
// compacts text as it reads it: an apostrophe waits in `pending` (1 while it
// waits) for its partner, and one still waiting is written out before the
// next other character. Apostrophes come at random in real input, so nothing
// branches on them: a waiting apostrophe is always written and kept only
// before another character. Writes land at `out` and the place after it,
// never ahead of a character still to be read when the writer reads the
// same text; returns where the next write goes.
constexpr char* CancelPairsStep(char* out, char c, std::size_t& pending) {
  const std::size_t isOther = c != '\'';
  *out = '\'';
  out += pending & isOther;
  *out = c;
  out += isOther;
  pending = (pending ^ 1) & (isOther ^ 1);
  return out;
}

// Writes out the apostrophe that still waits, if one does.
constexpr char* FlushPendingApostrophe(char* out, std::size_t pending) {
  *out = '\'';
  return out + pending;
}

// Deletes every "''" of `text`, scanning from the left and going on behind each
// deleted pair, so every run of k apostrophes becomes k mod 2 of them.
void CancelApostrophePairs(std::string& text);

}  // namespace seqshift
