#include "bench/SequenceInputs.h"

#include <array>
#include <cstdint>
#include <iterator>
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

std::string RandomNotation(std::size_t moves) {
  constexpr std::array<std::string_view, 21> kMoves{"R",  "L",  "U",  "D", "F", "B", "Rw",
                                                    "Lw", "Uw", "Dw", "r", "l", "f", "b",
                                                    "M",  "E",  "S",  "x", "y", "z", "u"};
  constexpr std::array<std::string_view, 4> kAmounts{"", "'", "2", "2'"};
  constexpr std::size_t kChunk = 8;
  std::mt19937 random(20261215);
  std::string sequence;
  sequence.reserve(moves * 5);
  for (std::size_t i = 0; i < moves; ++i) {
    const std::size_t chunk = i / kChunk, place = i % kChunk;
    const bool inChunk = (chunk + 1) * kChunk <= moves;
    if (i != 0) sequence.append(inChunk && place == kChunk / 2 && chunk % 2 == 1 ? ", " : " ");
    if (inChunk && place == 0) sequence.push_back(chunk % 2 == 0 ? '(' : '[');
    sequence.append(kMoves[random() % kMoves.size()]);
    sequence.append(kAmounts[random() % kAmounts.size()]);
    if (inChunk && place == kChunk - 1) sequence.append(chunk % 2 == 0 ? ")2" : "]");
  }
  return sequence;
}

std::string AlgorithmSheetInput(std::size_t count) {
  static const char* const kAlgorithms[] = {
      "R U R' U R U2 R'",
      "R U R' U' R' F R2 U' R' U' R U R' F'",
      "F R U' R' U' R U R' F' R U R' U' R' F R F'",
      "M2 U M2 U2 M2 U M2",
      "R U' R U R U R U' R' U' R2",
      "x R' U R' D2 R U' R' D2 R2 x'",
      "r U R' U' r' F R F'",
      "F R U R' U' F'",
      "R U R' U' M' U R U' r'",
      "[R U R', D]",
      "y R U' R' U2 R U R'",
      "(R U R' U')3",
  };
  static const char* const kAdjustments[] = {"", "U ", "U' ", "U2 "};
  std::mt19937 random(20261216);
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    out += kAdjustments[random() % 4];
    out += kAlgorithms[random() % std::size(kAlgorithms)];
    out += '\n';
  }
  return out;
}

}  // namespace seqshift::bench
