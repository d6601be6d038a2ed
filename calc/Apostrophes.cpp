#include "calc/Apostrophes.h"

namespace seqshift {

// Compacts in place without a branch per character: a pending apostrophe is
// written out before the next other character, and every write lands at or
// behind the character being read.
void CancelApostrophePairs(std::string& text) {
  // Most texts hold no pair at all: leave them untouched.
  const std::size_t firstPair = text.find("''");
  if (firstPair == std::string::npos) return;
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
