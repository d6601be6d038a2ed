#include "calc/Apostrophes.h"

namespace seqshift {

// Compacts in place without a branch per character: a pending apostrophe is
// written out before the next other character, and every write lands at or
// behind the character being read.
namespace {

// Whether `text` holds "''". Without an early exit the test runs many bytes
// a step, where a search stops at every apostrophe.
bool HasApostrophePair(std::string_view text) {
  if (text.size() < 2) return false;
  unsigned found = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    found |= unsigned{text[i] == '\''} & unsigned{text[i + 1] == '\''};
  }
  return found != 0;
}

}  // namespace

void CancelApostrophePairs(std::string& text) {
  // Most texts hold no pair at all: leave them untouched.
  if (!HasApostrophePair(text)) return;
  const std::size_t firstPair = text.find("''");
  char* const data = text.data();
  std::size_t kept = firstPair;
  std::size_t pending = 0;  // 1 while an apostrophe waits for its partner
  for (std::size_t i = firstPair; i < text.size(); ++i) {
    const char c = data[i];
    const std::size_t isOther = c != '\'';
    data[kept] = '\'';
    kept += pending & isOther;
    data[kept] = c;
    kept += isOther;
    pending = (pending ^ 1) & (isOther ^ 1);
  }
  data[kept] = '\'';  // a pair went, so there is room
  kept += pending;
  text.resize(kept);
}

}  // namespace seqshift
