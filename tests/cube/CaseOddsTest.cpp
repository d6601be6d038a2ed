// How likely each case is, against the values cubers publish.
#include "tests/cube/ModelCases.h"

#include <gtest/gtest.h>

#include "cube/CaseOdds.h"

namespace seqshift {
namespace {

using namespace cubetest;

// The odds of each built-in case of `set`, by name, and of the solved state.
std::map<std::string, std::string> OddsOfSet(const std::string& set, std::size_t* states) {
  const cube::Stage stage = *cube::StageNamed(set);
  std::vector<std::pair<std::string, cube::Permutation>> cases;
  for (const BuiltInName& line : BuiltInNameLines()) {
    if (line.set == set)
      cases.emplace_back(line.name, cube::AlgorithmPermutation(Parsed(line.algorithm)));
  }
  std::vector<cube::Permutation> algorithms;
  for (const auto& [name, algorithm] : cases) algorithms.push_back(algorithm);
  const std::optional<cube::CaseOdds> odds = cube::CaseOdds::Count(stage, algorithms);
  EXPECT_TRUE(odds) << set;
  if (!odds) return {};
  *states = odds->States();
  std::map<std::string, std::string> byName;
  for (const auto& [name, algorithm] : cases) {
    const std::optional<cube::Fraction> share = odds->Of(cube::IdentifyCase(algorithm, stage).key);
    byName[name] = share ? share->Text() : "none";
  }
  const std::optional<cube::Fraction> solved =
      odds->Of(cube::IdentifyCase(cube::Permutation(), stage).key);
  byName["solved"] = solved ? solved->Text() : "none";
  return byName;
}

TEST(CaseOdds, PllAndOllCasesAreAsLikelyAsCubersCountThem) {
  std::size_t states = 0;
  const std::map<std::string, std::string> pll = OddsOfSet("pll", &states);
  EXPECT_EQ(states, 288U);
  for (const auto& [name, share] : pll) {
    SCOPED_TRACE(name);
    if (name == "PLL H" || name == "PLL Na" || name == "PLL Nb" || name == "solved") {
      EXPECT_EQ(share, "1/72");
    } else if (name == "PLL E" || name == "PLL Z") {
      EXPECT_EQ(share, "1/36");
    } else {
      EXPECT_EQ(share, "1/18");
    }
  }
  const std::map<std::string, std::string> oll = OddsOfSet("oll", &states);
  EXPECT_EQ(states, 216U);
  EXPECT_EQ(oll.size(), 58U);
  for (const auto& [name, share] : oll) {
    SCOPED_TRACE(name);
    if (name == "OLL 20" || name == "solved") {
      EXPECT_EQ(share, "1/216");
    } else if (name == "OLL 1" || name == "OLL 21" || name == "OLL 55" || name == "OLL 56" ||
               name == "OLL 57") {
      EXPECT_EQ(share, "1/108");
    } else {
      EXPECT_EQ(share, "1/54");
    }
  }
}

// Every state is one case's: the shares of a set's cases and of the solved
// state add up to one, but for the two COLL cases with the corners oriented
// (an adjacent and a diagonal swap, 16 and 4 of its 648 states), which the
// built-in COLL set does not name. An F2L case is met in one slot: both its
// pieces in the slot (1 state of 150), or at least one in the last layer,
// which a U turn moves (4 states).
TEST(CaseOdds, EachSetsSharesAddUpToOne) {
  const std::map<std::string, std::size_t> unnamed = {{"coll", 20}};
  for (const std::string set : {"pll", "oll", "f2l", "coll", "cmll"}) {
    SCOPED_TRACE(set);
    std::size_t states = 0;
    const std::map<std::string, std::string> odds = OddsOfSet(set, &states);
    std::size_t total = 0;
    for (const auto& [name, share] : odds) {
      const std::size_t slash = share.find('/');
      ASSERT_NE(slash, std::string::npos) << name << " " << share;
      total += std::stoul(share.substr(0, slash)) * (states / std::stoul(share.substr(slash + 1)));
    }
    EXPECT_EQ(total + (unnamed.contains(set) ? unnamed.at(set) : 0), states);
    if (set == "f2l") {
      EXPECT_EQ(states, 150U);
      for (const auto& [name, share] : odds)
        EXPECT_TRUE(share == "1/150" || share == "2/75") << name;
    }
  }
}

// A set whose algorithms scatter pieces the stage shows has too many states
// to count, and says so rather than running on.
TEST(CaseOdds, TooManyStatesAreNoneRatherThanALongCount) {
  const std::vector<cube::Permutation> scattering = {cube::AlgorithmPermutation(Parsed("R U F")),
                                                     cube::AlgorithmPermutation(Parsed("L D B'"))};
  EXPECT_FALSE(cube::CaseOdds::Count(cube::Stage::Full, scattering, 5'000));
}

}  // namespace
}  // namespace seqshift
