// Case names: the built-in sets and a user's files, and the turns a name
// says, checked on the tests' cube model.
#include "tests/cube/ModelCases.h"

#include <gtest/gtest.h>

namespace seqshift {
namespace {

using namespace cubetest;

std::string ModelKey(const std::string& algorithm, const std::set<int>& shown) {
  return ModelIdentityOf(algorithm, shown).key;
}

// The places of the D and E layers: the first two layers.
bool InFirstTwoLayers(int place) {
  return Homes({"D 1-9", "RFLB 4-9"}).contains(place);
}

// Whether the tests' model has `algorithm` solve a case of the named set:
// a PLL only moves the last layer's pieces and keeps the U colour on top,
// an OLL leaves the first two layers and turns some U sticker away, an F2L
// case has the cross and three slots solved and only one slot open.
bool ModelCaseIsOf(const std::string& set, const std::string& algorithm) {
  const std::array<int, 54> model = ModelCase(algorithm);
  std::set<int> wrong;  // places of the first two layers holding another sticker
  bool uColourOnTop = true;
  for (std::size_t at = 0; at < 54; ++at) {
    const int place = static_cast<int>(at);
    if (InFirstTwoLayers(place) && model[at] != place) wrong.insert(place);
    if (place < 9 && model[at] >= 9) uColourOnTop = false;
  }
  if (set == "pll") return wrong.empty() && uColourOnTop;
  if (set == "oll") return wrong.empty() && !uColourOnTop;
  if (set == "cmll") {
    // The two side blocks stay; the M slice between them is free.
    const std::set<int> blocks = Homes({"LR 4-9", "FDB 4 6 7 9", "D 1 3"});
    bool blocksKept = true;
    for (const int place : blocks)
      blocksKept = blocksKept && model[static_cast<std::size_t>(place)] == place;
    bool cornersSolved = true;
    for (const std::size_t corner : {0U, 2U, 6U, 8U})
      cornersSolved = cornersSolved && model[corner] == static_cast<int>(corner);
    return blocksKept && !cornersSolved;
  }
  if (set == "coll") {
    bool edgesOriented = true;
    for (const std::size_t edge : {1U, 3U, 5U, 7U})
      edgesOriented = edgesOriented && model[edge] < 9;
    return wrong.empty() && edgesOriented && !uColourOnTop;
  }
  const std::vector<std::string> slots[] = {{"F 6 9", "R 4 7", "D 3"},
                                            {"R 6 9", "B 4 7", "D 9"},
                                            {"B 6 9", "L 4 7", "D 7"},
                                            {"L 6 9", "F 4 7", "D 1"}};
  for (const std::vector<std::string>& slot : slots) {
    const std::set<int> open = Homes(slot);
    if (!wrong.empty() && std::includes(open.begin(), open.end(), wrong.begin(), wrong.end()))
      return true;
  }
  return false;
}

TEST(CaseNames, EachBuiltInSetHoldsEachOfItsCasesOnceOnTheModel) {
  cube::CaseNames names;
  names.Read(cube::BuiltInNames());
  struct Set {
    cube::Stage stage;
    std::set<int> shown;
    int cases;
  };
  const std::map<std::string, Set> sets = {
      {"pll", {cube::Stage::Pll, Homes({"U 1-9", "RFLB 1-3"}), 21}},
      {"oll", {cube::Stage::Oll, Homes({"U 1-9"}), 57}},
      {"f2l", {cube::Stage::F2l, Homes({"D 1-9", "RFLB 4-9"}), 41}},
      {"coll", {cube::Stage::Coll, Homes({"U 1-9", "RFLB 1 3"}), 40}},
      {"cmll", {cube::Stage::Cmll, CmllShown(), 42}},
  };
  std::map<std::string, std::set<std::string>> modelKeys;
  // Each reference algorithm, read from the names files' own lines.
  std::istringstream lines{std::string(cube::BuiltInNames())};
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with("#")) continue;
    SCOPED_TRACE(line);
    const std::string set = line.substr(0, line.find(':'));
    ASSERT_TRUE(sets.contains(set));
    const Set& of = sets.at(set);
    std::string name = line.substr(set.size() + 2, line.find('=') - set.size() - 2);
    name.erase(name.find_last_not_of(' ') + 1);
    const std::string algorithm = line.substr(line.find('=') + 2);
    EXPECT_TRUE(ModelCaseIsOf(set, algorithm));
    // No two names of a set share a case, by the model's own key.
    EXPECT_TRUE(modelKeys[set].insert(ModelKey(algorithm, of.shown)).second)
        << "a case named twice";
    const cube::CaseNames::Named* named = names.Find(of.stage, Identity(algorithm, of.stage));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->name, name);
    // A COLL case is an OLL case too, and named as one unless coll is asked;
    // a CMLL case only under cmll.
    if (set != "cmll") {
      EXPECT_EQ(cube::NamingStage(cube::AlgorithmPermutation(Parsed(algorithm))),
                set == "coll" ? cube::Stage::Oll : of.stage);
    }
  }
  for (const auto& [set, of] : sets) EXPECT_EQ(modelKeys[set].size(), of.cases) << set;
}

// The built-in names files' lines: stage, name and reference algorithm.
// y^c U^b (A) U^a y^-c as notation, the U turn after being of the layer
// under the U centre however A leaves the cube held.
std::string AroundAlgorithm(const std::string& algorithm, const cube::CaseTurns& turns) {
  const std::string undone = ModelHolding(CubeModel::Apply(Parsed(algorithm))).Undone();
  return cube::QuarterTurns('y', turns.y) + " " + cube::QuarterTurns('U', turns.before) + " (" +
         algorithm + ") " + undone + " " + cube::QuarterTurns('U', turns.after) + " " +
         cube::QuarterTurns('y', -turns.y);
}

int TurnsMade(int quarters) {
  return quarters % 4 != 0 ? 1 : 0;
}

TEST(CaseNames, ANamesTurnsAreTheOnesTheLineMakesAroundItsAlgorithm) {
  cube::CaseNames names;
  names.Read(cube::BuiltInNames());
  const std::map<std::string, std::pair<cube::Stage, std::set<int>>> sets = {
      {"pll", {cube::Stage::Pll, Homes({"U 1-9", "RFLB 1-3"})}},
      {"oll", {cube::Stage::Oll, Homes({"U 1-9"})}},
      {"f2l", {cube::Stage::F2l, Homes({"D 1-9", "RFLB 4-9"})}},
      {"coll", {cube::Stage::Coll, Homes({"U 1-9", "RFLB 1 3"})}},
      {"cmll", {cube::Stage::Cmll, CmllShown()}},
  };
  for (const BuiltInName& named : BuiltInNameLines()) {
    SCOPED_TRACE(named.name);
    const auto& [stage, shown] = sets.at(named.set);
    for (int way = 0; way < 64; ++way) {
      const cube::CaseTurns made{way / 4 % 4, way % 4, way / 16};
      // The side blocks are seen from either end, not from a side.
      if (named.set == "cmll" && made.y % 2 != 0) continue;
      const std::string line = AroundAlgorithm(named.algorithm, made);
      SCOPED_TRACE(line);
      const cube::Permutation done = cube::AlgorithmPermutation(Parsed(line));
      const cube::CaseNames::Named* found = names.Find(stage, cube::IdentifyCase(done, stage));
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->name, named.name);
      const std::optional<cube::CaseTurns> turns = cube::TurnsAround(done, found->reference, stage);
      ASSERT_TRUE(turns.has_value());
      // The line does on the stage's stickers what its turns around the
      // name's algorithm do, by the tests' model.
      EXPECT_EQ(ModelMaskedCase(line, shown),
                ModelMaskedCase(AroundAlgorithm(named.algorithm, *turns), shown));
      if (named.set == "f2l") {
        // The last layer does not matter: no turn after, and the y turn
        // only where the slot is another.
        EXPECT_EQ(turns->after, 0);
        EXPECT_EQ(turns->y == 0, made.y == 0);
      } else if (named.set == "cmll") {
        EXPECT_EQ(turns->y % 2, 0);
      } else {
        // The last layer alone moves: a y turn is U turns around it, and
        // no more turns than the line was made with.
        EXPECT_EQ(turns->y, 0);
        EXPECT_LE(TurnsMade(turns->before) + TurnsMade(turns->after),
                  TurnsMade(made.before + made.y) + TurnsMade(made.after - made.y));
      }
    }
  }
}

TEST(CaseNames, ACaseIsSaidAsCubersWriteIt) {
  cube::CaseNames names;
  names.Read(cube::BuiltInNames());
  const std::string tPerm = "R U R' U' R' F R2 U' R' U' R U R' F'";
  const std::pair<std::string, std::string> said[] = {
      {"U' R U R' U R U2 R'", "(U') OLL 27"},   {"R U R' U R U2 R'", "OLL 27"},
      {"R' U' R", "F2L 3 \u00B7 BR"},           {"F' U' F", "F2L 3 \u00B7 FR"},
      {"U " + tPerm + " U2", "(U) PLL T (U2)"}, {tPerm + " U'", "PLL T (U')"},
      {"y' R U R' y", "F2L 4 \u00B7 FL"},
  };
  for (const auto& [algorithm, words] : said) {
    SCOPED_TRACE(algorithm);
    const cube::Permutation done = cube::AlgorithmPermutation(Parsed(algorithm));
    const cube::Stage stage = cube::NamingStage(done);
    const cube::CaseNames::Named* named = names.Find(stage, cube::IdentifyCase(done, stage));
    ASSERT_NE(named, nullptr);
    const std::optional<cube::CaseTurns> turns = cube::TurnsAround(done, named->reference, stage);
    ASSERT_TRUE(turns.has_value());
    const std::string slot(stage == cube::Stage::F2l
                               ? cube::CaseState::OfPermutation(done).OpenSlot()
                               : std::string_view());
    EXPECT_EQ(cube::NameWithTurns(named->name, *turns, slot), words);
  }
  EXPECT_EQ(cube::NameWithTurns("Mine", {1, 3, 1}), "y (U) Mine (U') y'");
}

TEST(CaseNames, TheBuiltInNamesAgreeWithPublishedLists) {
  cube::CaseNames names;
  names.Read(cube::BuiltInNames());
  const auto expectNamed = [&](cube::Stage stage, const std::string& algorithm,
                               const std::string& name) {
    const cube::CaseNames::Named* named = names.Find(stage, Identity(algorithm, stage));
    ASSERT_NE(named, nullptr) << algorithm;
    EXPECT_EQ(named->name, name) << algorithm;
  };
  // Other published algorithms for the PLLs, with their AUF and from other
  // sides.
  const std::pair<const char*, const char*> known[] = {
      {"y2 M2 U' M U2 M' U' M2", "PLL Ub"},
      {"R U R' U R' U' R2 U' R' U R' U R", "PLL Ua"},
      {"R2 U2 R U2 R2 U2 R2 U2 R U2 R2", "PLL H"},
      {"M2 U2 M U' M2 U' M2 U' M", "PLL Z"},
      {"y R' D' R U' R' D R U2 R' D' R U' R' D R", "PLL Aa"},
      {"y' R' D' R U R' D R U R' D' R U2 R' D R", "PLL Ab"},
      {"R2 U R' U' y (R U R' U')2 R U R' y' R U' R2", "PLL E"},
      {"y2 R' U2 R' d' R' F' R2 U' R' U R' F R U' F", "PLL F"},
      {"y' R2 F2 R U2 R U2 R' F R U R' U' R' F R2", "PLL Gc"},
      {"y2 D' R U R' U' D R2 U' R U' R' U R' U R2", "PLL Gd"},
      {"U F' U' F R2 u R' U R U' R u' R2", "PLL Gb"},
      {"R2 u R' U R' U' R u' R2 y' R' U R", "PLL Ga"},
      {"x R2 F R F' R U2 r' U r U2 x'", "PLL Ja"},
      {"F' R U R' U' R' F R2 F U' R' U' R U F' R'", "PLL Na"},
      {"z D' R U' R2 D R' U D' R U' R2 D R' U z'", "PLL Nb"},
      {"R U R' F' R U2 R' U2 R' F R U R U2 R'", "PLL Ra"},
      {"R' U2 R U2 R' F R U R' U' R' F' R2", "PLL Rb"},
      {"R' U R' d' R' F' R2 U' R' U R' F R F", "PLL V"},
      {"U F R U' R' U' R U R' F' R U R' U' R' F R F' U'", "PLL Y"},
  };
  for (const auto& [algorithm, name] : known) expectNamed(cube::Stage::Pll, algorithm, name);
  for (const testing::PublishedAlgorithm& published : testing::kOllListOne)
    expectNamed(cube::Stage::Oll, published.algorithm, published.name);
  for (const testing::PublishedAlgorithm& published : testing::kOllListTwo)
    expectNamed(cube::Stage::Oll, published.algorithm, published.name);
  for (const testing::PublishedAlgorithm& published : testing::kF2lListOne)
    expectNamed(cube::Stage::F2l, published.algorithm, published.name);
  for (const testing::PublishedAlgorithm& published : testing::kF2lListTwo)
    expectNamed(cube::Stage::F2l, published.algorithm, published.name);
  for (const testing::PublishedAlgorithm& published : testing::kCollListOne)
    expectNamed(cube::Stage::Coll, published.algorithm, published.name);
  for (const testing::PublishedAlgorithm& published : testing::kCollListTwo)
    expectNamed(cube::Stage::Coll, published.algorithm, published.name);
  for (const testing::PublishedAlgorithm& published : testing::kCmllListOne)
    expectNamed(cube::Stage::Cmll, published.algorithm, published.name);
  for (const testing::PublishedAlgorithm& published : testing::kCmllListTwo)
    expectNamed(cube::Stage::Cmll, published.algorithm, published.name);
}

TEST(CaseNames, ALaterNameWinsAndAWrongFileAddsNothing) {
  const std::string tPerm = "R U R' U' R' F R2 U' R' U' R U R' F'";
  cube::CaseNames names;
  names.Read("pll: T = " + tPerm + "\noll: Sune = R U R' U R U2 R'\n");
  names.Read("pll: My T = U " + tPerm);
  const cube::CaseNames::Named* t = names.Find(cube::Stage::Pll, Identity(tPerm, cube::Stage::Pll));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name, "My T");
  EXPECT_THROW(names.Read("pll: Z = M' U M2 U M2 U M' U2 M2\npll: Bad = R ]"),
               cube::NamesFileError);
  EXPECT_EQ(names.Find(cube::Stage::Pll, Identity("M' U M2 U M2 U M' U2 M2", cube::Stage::Pll)),
            nullptr);
  // A name belongs to its stage.
  EXPECT_EQ(names.Find(cube::Stage::Pll, Identity("R U R' U R U2 R'", cube::Stage::Pll)), nullptr);
  EXPECT_NE(names.Find(cube::Stage::Oll, Identity("R U R' U R U2 R'", cube::Stage::Oll)), nullptr);
}

}  // namespace
}  // namespace seqshift
