#include <gtest/gtest.h>

#include <string>

#include "calc/notation/NotationParser.h"
#include "cube/MoveCounts.h"

namespace seqshift {
namespace {

using cube::MoveCounts;

TEST(MoveCounts, KnownAlgorithmsCountAsCubersCountThem) {
  const std::pair<const char*, MoveCounts> cases[] = {
      {"", {0, 0, 0, 0}},
      {"R U R' U R U2 R'", {7, 7, 8, 7}},                 // Sune
      {"M2 U M2 U2 M2 U M2", {11, 7, 20, 7}},             // H permutation
      {"M' U M U2 M' U M", {11, 7, 12, 7}},               // Z-like slices
      {"x R' U R' D2 R U' R' D2 R2 x'", {9, 9, 12, 11}},  // A permutation, rotations
      {"r U R' U' r' F R F'", {8, 8, 8, 8}},              // wide moves count as one
      {"Rw U2 Rw' y2 Rv 3Rw x", {3, 3, 4, 7}},            // rotations count in ETM only
      {"2R 3R 2-3Rw 1-2Rw", {5, 4, 5, 4}},                // a slice, faces, wide moves
      {"(R U R' U')3", {12, 12, 12, 12}},                 // repeats
      {"[R, U]", {4, 4, 4, 4}},                           // R U R' U'
      {"[R: U2]2", {6, 6, 8, 6}},                         // (R U2 R')2
      {"[F: [R, U]]", {6, 6, 6, 6}},                      // F R U R' U' F'
      {"R2 . U4 // pause, a whole turn", {1, 1, 2, 2}},
  };
  for (const auto& [text, expected] : cases) {
    const notation::ParseResult parsed = notation::ParseNotation(text);
    ASSERT_FALSE(parsed.problem) << text;
    const MoveCounts counts = cube::CountMoves(parsed.sequence);
    EXPECT_EQ(counts.htm, expected.htm) << text;
    EXPECT_EQ(counts.stm, expected.stm) << text;
    EXPECT_EQ(counts.qtm, expected.qtm) << text;
    EXPECT_EQ(counts.etm, expected.etm) << text;
  }
}

TEST(MoveCounts, HugeRepeatsStayAtTheLargestCount) {
  const std::string text = "((((R)999999999)999999999)999999999)999999999";
  const notation::ParseResult parsed = notation::ParseNotation(text);
  ASSERT_FALSE(parsed.problem);
  EXPECT_EQ(cube::CountMoves(parsed.sequence).htm, UINT64_MAX);
  // Shown as the bound it is, not as an exact count.
  EXPECT_EQ(cube::CountText(UINT64_MAX), "\u2265 18446744073709551615");
  EXPECT_EQ(cube::CountText(UINT64_MAX - 1), "18446744073709551614");
  EXPECT_EQ(cube::CountText(0), "0");
}

}  // namespace
}  // namespace seqshift
