#include "bench/SequenceInputs.h"

#include <array>
#include <cstdint>
#include <random>
#include <string_view>

namespace seqshift::bench {

std::string RandomSequence(std::size_t moves, bool withCjk) {
  constexpr std::string_view kLetters = "FBRLUDMSEfbrludmse";
  constexpr std::array<std::string_view, 5> kSuffixes{"", "'", "2", "2'", "''"};
  constexpr std::array<std::string_view, 4> kCjk{"手", "順", "ウ", "計"};
  std::mt19937 random(20261215);  // fixed: every run measures the same text
  std::string sequence;
  sequence.reserve(moves * 4);
  for (std::size_t i = 0; i < moves; ++i) {
    if (i != 0) sequence.push_back(' ');
    sequence.push_back(kLetters[random() % kLetters.size()]);
    sequence.append(kSuffixes[random() % kSuffixes.size()]);
    if (withCjk && i % 4 == 3) sequence.append(kCjk[random() % kCjk.size()]);
  }
  return sequence;
}

}  // namespace seqshift::bench
