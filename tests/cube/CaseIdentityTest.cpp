// The same case, up to the turns around it, as the tests' cube model finds it.
#include "tests/cube/ModelCases.h"

#include <gtest/gtest.h>

namespace seqshift {
namespace {

using namespace cubetest;

TEST(CaseIdentity, TheSameCaseUpToTheUTurnsAroundItAndTheSideItIsSeenFrom) {
  using cube::Stage;
  const std::set<int> lastLayer = Homes({"U 1-9", "RFLB 1-3"});
  const std::set<int> oll = Homes({"U 1-9"});
  const std::set<int> f2l = Homes({"D 1-9", "RFLB 4-9"});
  const std::string tPerm = "R U R' U' R' F R2 U' R' U' R U R' F'";
  struct Same {
    Stage stage;
    std::set<int> shown;
    std::vector<std::string> algorithms;
  };
  const Same same[] = {
      // A T permutation with every U turn before and after it.
      {Stage::Pll,
       lastLayer,
       {tPerm, "U " + tPerm, "U2 " + tPerm + " U'", "U' " + tPerm + " U2", tPerm + " U",
        "U (" + tPerm + ") U"}},
      // The four lines of one algorithm, and it written otherwise.
      {Stage::Oll,
       oll,
       {"R U R' U R U2 R'", "F U F' U F U2 F'", "L U L' U L U2 L'", "B U B' U B U2 B'",
        "R U R' U R U U' U' U' R'"}},
      // One insertion seen from each slot.
      {Stage::F2l, f2l, {"R U R'", "y R U R' y'", "L U L'", "y' R U R' y", "U' y R U R' y' U2"}},
  };
  for (const Same& cases : same) {
    SCOPED_TRACE(cube::StageName(cases.stage));
    const std::string key = Identity(cases.algorithms.front(), cases.stage).key;
    for (const std::string& algorithm : cases.algorithms) {
      SCOPED_TRACE(algorithm);
      const cube::CaseIdentity identity = Identity(algorithm, cases.stage);
      EXPECT_EQ(identity.key, key);
      // The key is the model's case of the algorithm with its adjustments.
      const std::string y = cube::QuarterTurns('y', identity.y);
      const std::string undone = ModelHolding(CubeModel::Apply(Parsed(algorithm))).Undone();
      const std::string adjusted = y + " " + cube::QuarterTurns('U', identity.before) + " (" +
                                   algorithm + ") " + undone + " " +
                                   cube::QuarterTurns('U', identity.after) + " " +
                                   cube::QuarterTurns('y', -identity.y);
      EXPECT_EQ(ModelMaskedCase(adjusted, cases.shown), key) << adjusted;
    }
  }
  // Different cases never meet.
  const std::pair<std::string, std::string> different[] = {
      {"R U R' U R U2 R'", "R U2 R' U' R U' R'"},       // Sune and Antisune
      {tPerm, "R U R' F' R U R' U' R' F R2 U' R' U'"},  // T and J
      {"R U R'", "R U' R'"},
  };
  for (const auto& [one, other] : different) {
    EXPECT_NE(Identity(one, Stage::Oll).key == Identity(other, Stage::Oll).key &&
                  Identity(one, Stage::Ll).key == Identity(other, Stage::Ll).key,
              true)
        << one << " / " << other;
    EXPECT_NE(Identity(one, Stage::Full).key, Identity(other, Stage::Full).key);
  }
  // An OLL does not care how the last layer is permuted: T and J are alike.
  EXPECT_EQ(Identity(tPerm, Stage::Oll).key, Identity("", Stage::Oll).key);
  EXPECT_EQ(cube::QuarterTurns('U', 3), "U'");
  EXPECT_EQ(cube::QuarterTurns('y', -1), "y'");
  EXPECT_EQ(cube::QuarterTurns('U', 4), "");
}

TEST(CaseIdentity, TheKeyIsTheSmallestMaskedCaseAsTheModelFindsIt) {
  using cube::Stage;
  const std::pair<Stage, std::set<int>> stages[] = {
      {Stage::Full, Homes({"URFDLB 1-9"})},        {Stage::F2l, Homes({"D 1-9", "RFLB 4-9"})},
      {Stage::Pll, Homes({"U 1-9", "RFLB 1-3"})},  {Stage::Oll, Homes({"U 1-9"})},
      {Stage::Coll, Homes({"U 1-9", "RFLB 1 3"})},
  };
  std::vector<std::string> algorithms = {
      "R U R' U' y", "x R' U R' D2 R U' R' D2 R2 x'", "M2 U M2 U2 M2 U M2",
      "R U R' F' R U R' U' R' F R2 U' R' U' x2", "r U R' U R U2 r'", "z' U R U' R'",
      // Last-layer cases with symmetries, found in many ways.
      "R U R' U R U' R' U R U2 R'", "x' R U' R' D R U R' D' R U R' D R U' R' D' x",
      "R U R' U' M' U R U' r'", "R U R' U R U2 R'", "", "R U R'"};
  testing::RandomNotation random(24);
  for (int i = 0; i < 12; ++i) algorithms.push_back(notation::RenderNotation(random.Tree(1)));
  for (const std::string& algorithm : algorithms) {
    SCOPED_TRACE(algorithm);
    for (const auto& [stage, shown] : stages) {
      const cube::CaseIdentity identity = Identity(algorithm, stage);
      const ModelIdentity model = ModelIdentityOf(algorithm, shown);
      EXPECT_EQ(identity.key, model.key) << cube::StageName(stage);
      EXPECT_EQ(identity.ways, model.ways) << cube::StageName(stage);
    }
  }
}

// The stickers of `algorithm`'s case that `shown` holds, as the cube is held
// (no rotation taken out), by the tests' model.
std::string ModelHeldMaskedCase(const std::string& algorithm, const std::set<int>& shown) {
  const std::array<int, 54> model = CubeModel::Apply(Parsed(algorithm)).FaceletDestinations();
  std::string colours(54, '-');
  for (std::size_t place = 0; place < 54; ++place) {
    if (shown.contains(model[place])) colours[place] = kFaces[model[place] / 9];
  }
  return colours;
}

TEST(CaseIdentity, AnMSliceTurnLeavesACmllCaseAsItWas) {
  // The model shows that cmll sees no M-slice turn: with one after it, an
  // algorithm leaves every sticker cmll shows where it was; and the key,
  // the name and the turns around the name stay.
  cube::CaseNames names;
  names.Read(cube::BuiltInNames());
  for (const testing::PublishedAlgorithm& published : testing::kCmllListTwo) {
    for (const char* slice : {"M", "M2", "M'"}) {
      const std::string turned = std::string(published.algorithm) + " " + slice;
      SCOPED_TRACE(turned);
      EXPECT_EQ(ModelHeldMaskedCase(turned, CmllShown()),
                ModelHeldMaskedCase(published.algorithm, CmllShown()));
      for (const cube::Stage stage : {cube::Stage::Cmll, cube::Stage::F2b}) {
        EXPECT_EQ(Identity(turned, stage).key, Identity(published.algorithm, stage).key);
      }
      const cube::Permutation done = cube::AlgorithmPermutation(Parsed(turned));
      const cube::CaseNames::Named* named =
          names.Find(cube::Stage::Cmll, cube::IdentifyCase(done, cube::Stage::Cmll));
      ASSERT_NE(named, nullptr);
      EXPECT_EQ(named->name, published.name);
      EXPECT_EQ(cube::TurnsAround(done, named->reference, cube::Stage::Cmll),
                cube::TurnsAround(cube::AlgorithmPermutation(Parsed(published.algorithm)),
                                  named->reference, cube::Stage::Cmll));
    }
  }
}

TEST(CaseIdentity, AListingsLinesAreItsCaseSeenFromTurnedSides) {
  using cube::Stage;
  std::vector<std::string> algorithms = {"R U R' U R U2 R'",
                                         "R U R' U' R' F R2 U' R' U' R U R' F'",
                                         "M2 U M2 U2 M2 U M2",
                                         "R U R'",
                                         "y' R' U2 R U R' U' R",
                                         "r U R' U R U2 r' x",
                                         "",
                                         "U"};
  testing::RandomNotation random(7);
  for (int i = 0; i < 40; ++i) algorithms.push_back(notation::RenderNotation(random.Tree(1)));
  for (const std::string& algorithm : algorithms) {
    SCOPED_TRACE(algorithm);
    for (const Stage stage : {Stage::Full, Stage::Oll, Stage::Pll, Stage::F2l, Stage::Coll}) {
      const cube::CaseIdentity first = Identity(algorithm, stage);
      for (const Turn turn : kTurns) {
        const cube::Permutation done =
            cube::AlgorithmPermutation(TurnedLine(algorithm, static_cast<int>(turn)));
        EXPECT_EQ(done, cube::SeenTurned(cube::AlgorithmPermutation(Parsed(algorithm)),
                                         static_cast<int>(turn)));
        EXPECT_EQ(cube::IdentifyCase(done, stage).key, first.key);
      }
    }
  }
}

}  // namespace
}  // namespace seqshift
