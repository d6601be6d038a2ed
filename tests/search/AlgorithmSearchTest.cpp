// Finding algorithms, checked on the tests' own cube model: every result
// solves its case, the results are each once and shortest first, and a
// search misses nothing a brute-force enumeration on the model finds.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calc/notation/NotationRendering.h"
#include "cube/Algorithm.h"
#include "search/AlgorithmSearch.h"
#include "tests/cube/ModelCases.h"
#include "tests/support/CliUnderTest.h"
#include "tests/support/CubeModel.h"

namespace seqshift {
namespace {

using cube::Stage;
using cubetest::Homes;
using cubetest::ModelMaskedCase;
using cubetest::Parsed;
using notation::Layer;
using testing::CubeModel;

const std::vector<std::string> kFirstTwoLayers{"D 1-9", "RFLB 4-9"};

// What a search must leave solved, by the stickers' homes, as cubers say
// it: the stage's stickers, and the first two layers under a last-layer
// stage.
std::set<int> MustSolve(Stage stage) {
  std::vector<std::string> groups;
  switch (stage) {
    case Stage::Pll:
    case Stage::Ll:
      groups = {"U 1-9", "RFLB 1-3"};
      break;
    case Stage::Oll:
      groups = {"U 1-9"};
      break;
    case Stage::Ell:
      groups = {"U 2 4 5 6 8", "RFLB 2"};
      break;
    case Stage::F2l:
      return Homes(kFirstTwoLayers);
    case Stage::Cmll:
      return cubetest::CmllShown();
    case Stage::F2b:
      return Homes({"LR 4-9", "FDB 4 6 7 9", "D 1 3"});
    case Stage::Cross:
      return Homes({"D 2 4 6 8", "RFLB 8"});
    default:
      ADD_FAILURE() << "no stickers written for this stage";
      return {};
  }
  groups.insert(groups.end(), kFirstTwoLayers.begin(), kFirstTwoLayers.end());
  return Homes(groups);
}

// Whether `result`, as written, solves the case `input` solves: done after
// the input's inverse, it leaves every sticker of `shown` at home by the
// model; under cmll once the M slice is turned back.
bool ModelSolves(const std::string& input, const std::string& result, const std::set<int>& shown,
                 bool sliceFree) {
  const std::string solved = ModelMaskedCase("", shown);
  for (int m = 0; m < (sliceFree ? 4 : 1); ++m) {
    const std::string made =
        "((" + input + ")' " + result + " " + cube::QuarterTurns('M', m) + ")'";
    if (ModelMaskedCase(made, shown) == solved) return true;
  }
  return false;
}

std::vector<search::FoundAlgorithm> Search(Stage stage, const std::string& moves,
                                           const std::string& input, std::size_t count,
                                           std::optional<int> maxLength = std::nullopt,
                                           search::Metric metric = search::Metric::Htm,
                                           unsigned threads = search::DefaultThreads()) {
  search::SearchRequest request;
  request.threads = threads;
  request.stage = stage;
  request.moves = search::ParseMoveSet(moves);
  request.metric = metric;
  request.maxLength = maxLength;
  search::AlgorithmSearch searcher(request);
  std::vector<search::FoundAlgorithm> found;
  search::AlgorithmSearch::Callbacks callbacks;
  callbacks.found = [&](const search::FoundAlgorithm& each) {
    found.push_back(each);
    return found.size() < count;
  };
  const std::atomic<bool> stop{false};
  searcher.Run(cube::AlgorithmPermutation(Parsed(input)), callbacks, stop);
  return found;
}

struct Searched {
  Stage stage;
  std::string moves;
  std::string input;
  std::size_t count;
  std::uint64_t shortest;  // the first result's length
  search::Metric metric = search::Metric::Htm;
};

TEST(AlgorithmSearch, EveryResultSolvesItsCaseOnceShortestFirst) {
  const Searched table[] = {
      {Stage::Pll, "R,U,F", testing::kTPerm, 20, 14},
      {Stage::Pll, "R,U", "R U' R U R U R U' R' U' R2", 8, 11},  // Ua
      {Stage::Pll, "M,U", "M2 U M U2 M' U M2", 4, 11},           // a U perm by slices, 2 HTM each
      {Stage::Oll, "R,U,F", testing::kSune, 12, 7},
      {Stage::Oll, "r,R,U,F", "r U R' U' r' F R F'", 6, 8},  // wide moves
      {Stage::F2l, "R,U", "R U2 R' U' R U R'", 10, 7},
      {Stage::F2l, "R,U", "L' U' L", 6, 3},         // another slot: a y before
      {Stage::Oll, "R,U,D", testing::kSune, 6, 7},  // D turns at the ends
      {Stage::Cmll, "R,U,F", testing::kSune, 6, 7},
      {Stage::Cmll, "R,U,M", testing::kSune, 8, 7},
      {Stage::F2b, "R,U,r,M", "r U r' M2 U R' U' R", 6, 8},
      // Slices leave the U centre elsewhere: the turn after is of its layer.
      {Stage::Cross, "M,U,R", "M' U2 M", 12, 5},
      {Stage::Ell, "M,U", "M' U M U2 M' U M", 4, 11},
      {Stage::Ell, "M,U", "M' U M U2 M' U M", 4, 7, search::Metric::Stm},
      {Stage::Pll, "R,U", "R U' R U R U R U' R' U' R2", 3, 12, search::Metric::Qtm},
  };
  for (const Searched& each : table) {
    SCOPED_TRACE(each.input + " in " + each.moves);
    const std::vector<search::FoundAlgorithm> found =
        Search(each.stage, each.moves, each.input, each.count, std::nullopt, each.metric);
    ASSERT_EQ(found.size(), each.count);
    EXPECT_EQ(found.front().length, each.shortest);
    std::set<std::string> seen;
    std::uint64_t longest = 0;
    for (const search::FoundAlgorithm& result : found) {
      const std::string text = result.Text();
      EXPECT_TRUE(ModelSolves(each.input, text, MustSolve(each.stage),
                              each.stage == Stage::Cmll || each.stage == Stage::F2b))
          << text;
      EXPECT_GE(result.length, longest) << text;
      longest = result.length;
      EXPECT_TRUE(seen.insert(notation::RenderNotation(result.moves)).second) << text;
      // Its U turns stand apart: the moves neither begin nor end with one.
      if (!result.moves.empty()) {
        for (const notation::Node* end : {&result.moves.front(), &result.moves.back()}) {
          const auto* move = std::get_if<notation::Move>(end);
          ASSERT_NE(move, nullptr);
          EXPECT_NE(move->layer, notation::Layer::U) << text;
        }
      }
    }
  }
}

// Every algorithm of faces `faces` (no two of which commute) of at most
// `longest` moves that solves `input`'s case with U turns around it (and
// under f2l some y before it), by brute force on the model: each sequence
// with no two turns of one face in a row that neither begins nor ends with
// a U turn (those are its turns), tried after every y and U turn, and
// checked with every U turn after it.
std::set<std::string> BruteForce(Stage stage, const std::string& faces, const std::string& input,
                                 int longest) {
  const std::set<int> shown = MustSolve(stage);
  std::array<bool, 54> shownPlace{};
  for (const int home : shown) shownPlace[static_cast<std::size_t>(home)] = true;
  using Places = std::array<int, 54>;
  const auto then = [](const Places& done, const Places& next) {
    Places both{};
    for (std::size_t at = 0; at < 54; ++at) both[at] = next[static_cast<std::size_t>(done[at])];
    return both;
  };
  struct Turn {
    char face;
    int quarters;
    Places places;
  };
  std::vector<Turn> turns;
  for (const char face : faces) {
    const CubeModel quarter =
        CubeModel::Quarter(static_cast<Layer>(notation::kLayerNames.find(face)), false);
    for (const int quarters : {1, 2, 3})
      turns.push_back({face, quarters, quarter.Power(quarters).FaceletDestinations()});
  }
  // The U turns after, each with the y before undone, so that the cube is
  // compared as it was held.
  std::array<Places, 4> after{};
  const auto solved = [&](const Places& done) {
    for (const Places& turn : after) {
      bool all = true;
      for (const int home : shown) {
        const int place = turn[static_cast<std::size_t>(done[static_cast<std::size_t>(home)])];
        all = all && shownPlace[static_cast<std::size_t>(place)] && place / 9 == home / 9;
      }
      if (all) return true;
    }
    return false;
  };
  std::set<std::string> found;
  std::vector<const Turn*> path;
  std::string y;
  const std::function<void(const Places&, int)> walk = [&](const Places& done, int left) {
    if (!path.empty() && path.back()->face != 'U' && solved(done)) {
      std::string text = y;
      for (const Turn* turn : path) {
        if (!text.empty()) text += ' ';
        text += cube::QuarterTurns(turn->face, turn->quarters);
      }
      found.insert(text);
    }
    if (left == 0) return;
    for (const Turn& turn : turns) {
      if (!path.empty() ? path.back()->face == turn.face : turn.face == 'U') continue;
      path.push_back(&turn);
      walk(then(done, turn.places), left - 1);
      path.pop_back();
    }
  };
  for (int quarters = 0; quarters < (stage == Stage::F2l ? 4 : 1); ++quarters) {
    y = cube::QuarterTurns('y', quarters);
    for (int turn = 0; turn < 4; ++turn) {
      after[static_cast<std::size_t>(turn)] =
          CubeModel::Quarter(Layer::U, false)
              .Power(turn)
              .Then(CubeModel::Quarter(Layer::y, false).Power(-quarters))
              .FaceletDestinations();
    }
    for (int before = 0; before < 4; ++before) {
      walk(CubeModel::Apply(Parsed("(" + input + ")' " + y + " " + cube::QuarterTurns('U', before)))
               .FaceletDestinations(),
           longest);
    }
  }
  return found;
}

TEST(AlgorithmSearch, FindsTheSameInTheSameOrderOnAnyNumberOfThreads) {
  std::vector<std::vector<std::string>> texts;
  for (const unsigned threads : {1U, 2U, 5U}) {
    texts.emplace_back();
    for (const search::FoundAlgorithm& each :
         Search(Stage::Pll, "R,U,F", testing::kTPerm, 1000, 14, search::Metric::Htm, threads))
      texts.back().push_back(each.Text());
  }
  EXPECT_EQ(texts[0].size(), 18U);  // every T permutation of up to 14 moves
  EXPECT_EQ(texts[1], texts[0]);
  EXPECT_EQ(texts[2], texts[0]);
}

TEST(AlgorithmSearch, FindsEveryAlgorithmABruteForceFinds) {
  struct Enumerated {
    Stage stage;
    std::string faces;
    std::string input;
    int longest;
  };
  const Enumerated table[] = {
      {Stage::F2l, "RU", "R U R'", 11},       {Stage::F2l, "RU", "R U2 R' U' R U R'", 10},
      {Stage::F2l, "RU", "L' U' L", 10},  // done after a y
      {Stage::Oll, "RUF", testing::kSune, 8}, {Stage::Pll, "RU", "R U' R U R U R U' R' U' R2", 12},
  };
  for (const Enumerated& each : table) {
    SCOPED_TRACE(each.input + " in " + each.faces);
    std::string moves;
    for (const char face : each.faces)
      moves += moves.empty() ? std::string{face} : std::string{',', face};
    const std::vector<search::FoundAlgorithm> found =
        Search(each.stage, moves, each.input, std::size_t{1} << 30, each.longest);
    std::set<std::string> searched;
    for (const search::FoundAlgorithm& result : found) {
      std::string text = cube::QuarterTurns('y', result.y);
      if (!text.empty()) text += ' ';
      EXPECT_TRUE(searched.insert(text + notation::RenderNotation(result.moves)).second)
          << "found twice: " << result.Text();
    }
    const std::set<std::string> brute =
        BruteForce(each.stage, each.faces, each.input, each.longest);
    EXPECT_GT(brute.size(), 1U);
    EXPECT_EQ(searched, brute);
  }
}

}  // namespace
}  // namespace seqshift
