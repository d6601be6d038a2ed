#include "calc/Apostrophes.h"

namespace seqshift {

void CancelApostrophePairs(std::string& text) {
  std::size_t kept = 0;
  bool pendingApostrophe = false;
  for (const char c : text) {
    if (c == '\'') {
      pendingApostrophe = !pendingApostrophe;
      continue;
    }
    if (pendingApostrophe) text[kept++] = '\'';
    pendingApostrophe = false;
    text[kept++] = c;
  }
  if (pendingApostrophe) text[kept++] = '\'';
  text.resize(kept);
}

}  // namespace seqshift
