#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "calc/Reorientation.h"

namespace seqshift {
namespace {

using namespace std::string_literals;

struct Case {
  std::string text;
  std::array<std::string, 3> turned;  // 90, 180, 270
};

TEST(Reorientation, TurnsFacesAndSlicesAboutTheVerticalAxis) {
  const Case cases[] = {
      {"R U B' R B R2 U' R' F R F'",
       {"F U R' F R F2 U' F' L F L'", "L U F' L F L2 U' L' B L B'", "B U L' B L B2 U' B' R B R'"}},
      {"B F L R", {"R L B F", "F B R L", "L R F B"}},
      {"M' U M", {"S U S'", "M U M'", "S' U S"}},
      {"S M E", {"M S' E", "S' M' E", "M' S E"}},
      {"M2", {"S'2", "M'2", "S2"}},
      {"S2", {"M2", "S'2", "M'2"}},
      {"M''", {"S'", "M'", "S"}},
      {"R'' L'''", {"F B'", "L R'", "B F'"}},
      {"U2 D' E x y z", {"U2 D' E x y z", "U2 D' E x y z", "U2 D' E x y z"}},
      {"", {"", "", ""}},
      {"  R  ", {"  F  ", "  L  ", "  B  "}},
      // Lowercase letters, the input's own s and m included, stay as typed.
      {"s m r b", {"s m r b", "s m r b", "s m r b"}},
      {"<R>&", {"<F>&", "<L>&", "<B>&"}},
      // Bytes of multi-byte characters and NUL pass through.
      {"Rウ\0M"s, {"Fウ\0S'"s, "Lウ\0M'"s, "Bウ\0S"s}},
  };
  for (const Case& c : cases) {
    for (std::size_t t = 0; t < kTurns.size(); ++t) {
      EXPECT_EQ(ReorientSequence(c.text, kTurns[t]), c.turned[t]) << c.text;
    }
  }
}

// The listing turns one text a quarter at a time; that must give the same
// bytes as turning the original by 180 and 270, however primes pair up.
TEST(Reorientation, QuarterTurnsInARowEqualTheWholeTurn) {
  std::mt19937 random(11);
  const std::string alphabet = "BFLRMSUDEmsx'''2 \x80";
  for (int n = 0; n < 5000; ++n) {
    std::string text(random() % 12, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    std::string turned = text;
    for (const Turn turn : kTurns) {
      turned = ReorientSequence(turned, Turn::By90);
      ASSERT_EQ(turned, ReorientSequence(text, turn)) << text;
    }
  }
}

}  // namespace
}  // namespace seqshift
