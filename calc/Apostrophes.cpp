#include "calc/Apostrophes.h"

namespace seqshift {

void CancelApostrophePairs(std::string& text) {
  // Most texts hold no pair at all: leave them untouched.
  const std::size_t firstPair = text.find("''");
  if (firstPair == std::string::npos) return;
  char* const data = text.data();
  char* out = data + firstPair;
  std::size_t pending = 0;
  for (std::size_t i = firstPair; i < text.size(); ++i)
    out = CancelPairsStep(out, data[i], pending);
  out = FlushPendingApostrophe(out, pending);  // a pair went, so there is room
  text.resize(static_cast<std::size_t>(out - data));
}

}  // namespace seqshift
