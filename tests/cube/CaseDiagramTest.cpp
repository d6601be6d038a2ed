// Pictures of known cases, checked sticker by sticker through data-facelet
// against the tests' own cube model.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/Utf8.h"
#include "calc/notation/NotationParser.h"
#include "calc/notation/NotationRendering.h"
#include "calc/notation/NotationReorientation.h"
#include "cube/Algorithm.h"
#include "cube/BuiltInNames.h"
#include "cube/CaseDiagram.h"
#include "cube/CaseIdentity.h"
#include "cube/CaseNames.h"
#include "cube/CaseState.h"
#include "cube/LineCases.h"
#include "cube/MarkupText.h"
#include "cube/Rotations.h"
#include "tests/cube/PublishedAlgorithms.h"
#include "tests/support/CubeModel.h"
#include "tests/support/MarkupCheck.h"
#include "tests/support/RandomNotation.h"

namespace seqshift {
namespace {

using notation::Layer;
using testing::CubeModel;

constexpr char kFaces[] = "URFDLB";

notation::Sequence Parsed(const std::string& text) {
  notation::ParseResult parsed = notation::ParseNotation(text);
  EXPECT_FALSE(parsed.problem) << text;
  return std::move(parsed.sequence);
}

// Listing line `turn` (0 to 3) of `algorithm` in the full reading: the
// algorithm renamed for the cube turned that many quarters about U-D.
notation::Sequence TurnedLine(const std::string& algorithm, int turn) {
  notation::Sequence line = Parsed(algorithm);
  if (turn > 0) notation::ReorientNotation(line, static_cast<Turn>(turn));
  return line;
}

// The way of holding the cube, x^a y^b z^c, that takes the centres where
// the algorithm takes them, by the tests' model.
struct Holding {
  int x = 0;
  int y = 0;
  int z = 0;
  CubeModel Model() const {
    return CubeModel::Quarter(Layer::x, false)
        .Power(x)
        .Then(CubeModel::Quarter(Layer::y, false).Power(y))
        .Then(CubeModel::Quarter(Layer::z, false).Power(z));
  }
  // The rotations that undo it, as notation.
  std::string Undone() const {
    return cube::QuarterTurns('z', -z) + " " + cube::QuarterTurns('y', -y) + " " +
           cube::QuarterTurns('x', -x);
  }
};

Holding ModelHolding(const CubeModel& done) {
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) {
      for (int c = 0; c < 4; ++c) {
        const Holding holding{a, b, c};
        const std::array<int, 54> sent = done.Then(holding.Model().Inverse()).FaceletDestinations();
        bool centresStay = true;
        for (std::size_t centre = 4; centre < 54; centre += 9) {
          centresStay = centresStay && sent[centre] == static_cast<int>(centre);
        }
        if (centresStay) return holding;
      }
    }
  }
  ADD_FAILURE() << "no way of holding the cube takes the centres where the algorithm does";
  return {};
}

// The case by the tests' model: the sticker (named by its home facelet) at
// each place after the inverse, once the algorithm's net rotation (the way
// of holding the cube that takes the centres where it takes them) is undone
// after it.
std::array<int, 54> ModelCase(const std::string& algorithm) {
  const CubeModel done = CubeModel::Apply(Parsed(algorithm));
  // The algorithm takes the sticker at a place to its home, where the place
  // is sent: that is the sticker the case has there.
  return done.Then(ModelHolding(done).Model().Inverse()).FaceletDestinations();
}

int FaceletNumber(const std::string& name) {
  return static_cast<int>(std::string(kFaces).find(name[0])) * 9 + (name[1] - '1');
}

struct Picture {
  std::map<int, char> stickers;  // facelet to the face its colour belongs to
  std::set<std::pair<int, int>> arrows;
  std::set<std::pair<int, int>> twoHeaded;
  std::string title;
};

Picture Read(const std::string& svg) {
  const cube::ColourScheme colours = cube::StandardColours();
  Picture picture;
  const std::regex sticker(R"re(<path data-facelet="([URFDLB][1-9])" fill="([^"]+)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), sticker);
       it != std::sregex_iterator(); ++it) {
    char face = '?';
    for (int f = 0; f < 6; ++f) {
      if (colours.colours[static_cast<std::size_t>(f)] == (*it)[2].str()) face = kFaces[f];
    }
    EXPECT_TRUE(picture.stickers.emplace(FaceletNumber((*it)[1].str()), face).second)
        << "drawn twice: " << (*it)[1];
  }
  const std::regex arrow(
      R"re(<g class="arrow" data-from="(U[1-9])" data-to="(U[1-9])"[^>]*>((?:<path[^>]*/>)+)</g>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), arrow); it != std::sregex_iterator();
       ++it) {
    const std::pair<int, int> ends{FaceletNumber((*it)[1].str()), FaceletNumber((*it)[2].str())};
    picture.arrows.insert(ends);
    const std::string parts = (*it)[3].str();
    const auto paths = std::count(parts.begin(), parts.end(), '<');
    if (paths == 3) picture.twoHeaded.insert(ends);
  }
  const std::smatch title = [&] {
    std::smatch match;
    std::regex_search(svg, match, std::regex("<title>([^<]*)</title>"));
    return match;
  }();
  picture.title = title.empty() ? "" : title[1].str();
  return picture;
}

std::string Svg(const std::string& algorithm, cube::DiagramView view = cube::DiagramView::Auto) {
  return cube::CaseDiagramSvg(cube::CaseState::Of(Parsed(algorithm)), algorithm,
                              {cube::StandardColours(), view, std::nullopt});
}

// Every sticker drawn has the colour the tests' model gives its place.
void ExpectStickersAsTheModelHasThem(const std::string& algorithm, const Picture& picture) {
  const std::array<int, 54> model = ModelCase(algorithm);
  for (const auto& [facelet, face] : picture.stickers) {
    EXPECT_EQ(face, kFaces[model[static_cast<std::size_t>(facelet)] / 9])
        << algorithm << ": facelet " << kFaces[facelet / 9] << facelet % 9 + 1;
  }
}

// The arrows the tests' model gives: each last-layer piece from its place in
// the case to the place the algorithm takes it, a swap as one arrow.
std::set<std::pair<int, int>> ModelArrows(const std::string& algorithm) {
  const std::array<int, 54> model = ModelCase(algorithm);
  std::set<std::pair<int, int>> arrows;
  for (int place = 0; place < 9; ++place) {
    const int home = model[static_cast<std::size_t>(place)];
    if (home == place) continue;
    const bool swap = model[static_cast<std::size_t>(home)] == place;
    if (!swap || place < home) arrows.insert({place, home});
  }
  return arrows;
}

constexpr int kLastLayerView = 21;  // the U face and the top rows around it
constexpr int kThreeFaceView = 27;

TEST(CaseDiagram, KnownCasesAreDrawnAsTheModelHasThem) {
  struct Case {
    const char* name;
    const char* algorithm;
    int stickers;
    int arrows;  // -1: none expected, the last layer is not only moved
  };
  const Case cases[] = {
      {"Sune", "R U R' U R U2 R'", kLastLayerView, -1},
      {"T permutation", "R U R' U' R' F R2 U' R' U' R U R' F'", kLastLayerView, 2},
      {"Y permutation", "F R U' R' U' R U R' F' R U R' U' R' F R F'", kLastLayerView, 2},
      {"H permutation", "M2 U M2 U2 M2 U M2", kLastLayerView, 2},
      {"U permutation", "R U' R U R U R U' R' U' R2", kLastLayerView, 3},
      {"A permutation, rotations", "x R' U R' D2 R U' R' D2 R2 x'", kLastLayerView, 3},
      {"OLL with wide moves", "r U R' U' r' F R F'", kLastLayerView, -1},
      {"F2L insertion", "R U R'", kThreeFaceView, -1},
      {"rotation left over", "U R U' R' y", kThreeFaceView, -1},
      {"nothing", "", kLastLayerView, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string svg = Svg(c.algorithm);
    const Picture picture = Read(svg);
    EXPECT_EQ(static_cast<int>(picture.stickers.size()), c.stickers);
    ExpectStickersAsTheModelHasThem(c.algorithm, picture);
    if (c.arrows >= 0) {
      EXPECT_EQ(picture.arrows, ModelArrows(c.algorithm));
      EXPECT_EQ(static_cast<int>(picture.arrows.size()), c.arrows);
    } else {
      EXPECT_TRUE(picture.arrows.empty());
    }
    EXPECT_EQ(picture.title, std::string("Case after the inverse of: ") + c.algorithm);
    EXPECT_LE(svg.size(), 4096U);
    EXPECT_EQ(svg.find('\n'), std::string::npos);
  }
}

TEST(CaseDiagram, SwapsAreOneArrowWithTwoHeads) {
  // T: the two right corners (U3, U9) and the side edges (U4, U6) swap.
  const Picture t = Read(Svg("R U R' U' R' F R2 U' R' U' R U R' F'"));
  const std::set<std::pair<int, int>> tSwaps{{2, 8}, {3, 5}};
  EXPECT_EQ(t.arrows, tSwaps);
  EXPECT_EQ(t.twoHeaded, tSwaps);
  // H: the opposite edges swap, front with back and left with right.
  const Picture h = Read(Svg("M2 U M2 U2 M2 U M2"));
  const std::set<std::pair<int, int>> hSwaps{{1, 7}, {3, 5}};
  EXPECT_EQ(h.twoHeaded, hSwaps);
  // A three-cycle has three single heads, each piece to its home.
  const Picture u = Read(Svg("R U' R U R U R U' R' U' R2"));
  EXPECT_TRUE(u.twoHeaded.empty());
  EXPECT_EQ(u.arrows.size(), 3U);
}

// How many last-layer pieces the tests' model has the algorithm move, and
// the longest cycle they move in.
std::pair<int, int> ModelMovedPieces(const std::string& algorithm) {
  const std::array<int, 54> model = ModelCase(algorithm);
  int moved = 0;
  int longest = 0;
  for (int place = 0; place < 9; ++place) {
    if (model[static_cast<std::size_t>(place)] == place) continue;
    ++moved;
    int length = 1;
    for (int at = model[static_cast<std::size_t>(place)]; at != place;
         at = model[static_cast<std::size_t>(at)])
      ++length;
    longest = std::max(longest, length);
  }
  return {moved, longest};
}

// Where each arrow head of a picture points.
std::vector<std::pair<double, double>> HeadTips(const std::string& svg) {
  std::vector<std::pair<double, double>> tips;
  const std::regex head(R"re(<path stroke-width="1" d="M([-\d.]+) ([-\d.]+)L)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), head); it != std::sregex_iterator();
       ++it) {
    tips.emplace_back(std::stod((*it)[1].str()), std::stod((*it)[2].str()));
  }
  return tips;
}

TEST(CaseDiagram, APllsArrowsAreItsOwnWhateverUTurnsItIsWrittenWith) {
  std::istringstream names{std::string(cube::BuiltInNames())};
  const std::map<std::string, int> thenTurns = {{"", 0}, {"U", 1}, {"U2", 2}, {"U'", 3}};
  for (std::string line; std::getline(names, line);) {
    if (!line.starts_with("pll:")) continue;
    const std::string pll = line.substr(line.find('=') + 2);
    // The PLL's own arrows: after the U turn that leaves the fewest pieces
    // moving, and of those the shortest cycles, then the fewest arrows.
    std::tuple<int, int, std::size_t> own{9, 9, 9};
    for (int turn = 0; turn < 4; ++turn) {
      const std::string pure = pll + " " + cube::QuarterTurns('U', turn);
      const auto [moved, longest] = ModelMovedPieces(pure);
      own = std::min(own, std::tuple{moved, longest, ModelArrows(pure).size()});
    }
    for (int before = 0; before < 4; ++before) {
      for (int after = 0; after < 4; ++after) {
        const std::string algorithm =
            cube::QuarterTurns('U', before) + " (" + pll + ") " + cube::QuarterTurns('U', after);
        SCOPED_TRACE(algorithm);
        const std::string svg = Svg(algorithm);
        const Picture picture = Read(svg);
        std::smatch then;
        std::regex_search(picture.title, then, std::regex("; the arrows, then (U2|U'|U)$"));
        const int thenTurn = thenTurns.at(then.empty() ? "" : then[1].str());
        // The arrows are the algorithm's moves before that turn, as the model
        // has them, and as few as any U turn after it leaves.
        const std::string before_turn = algorithm + " " + cube::QuarterTurns('U', -thenTurn);
        EXPECT_EQ(picture.arrows, ModelArrows(before_turn));
        const auto [moved, longest] = ModelMovedPieces(before_turn);
        EXPECT_EQ(std::tuple(moved, longest, picture.arrows.size()), own);
        // Every head can be told from every other: none closer than a third
        // of a sticker (30 units).
        const auto tips = HeadTips(svg);
        for (std::size_t i = 0; i < tips.size(); ++i) {
          for (std::size_t j = i + 1; j < tips.size(); ++j) {
            EXPECT_GE(std::hypot(tips[i].first - tips[j].first, tips[i].second - tips[j].second),
                      10.0);
          }
        }
      }
    }
  }
}

TEST(CaseDiagram, ARotationLeftAtTheEndIsTakenOut) {
  for (const char* rotation : {" y", " x'", " z2", " (y x)3"}) {
    const std::string base = "R U R' U R U2 R'";
    EXPECT_EQ(Read(Svg(base + rotation)).stickers, Read(Svg(base)).stickers) << rotation;
  }
}

// The twenty pieces that move, each as its facelets.
const std::vector<std::vector<std::string>> kPieces = {
    {"U9", "R1", "F3"}, {"U7", "F1", "L3"}, {"U1", "L1", "B3"}, {"U3", "B1", "R3"},
    {"D3", "F9", "R7"}, {"D1", "L9", "F7"}, {"D7", "B9", "L7"}, {"D9", "R9", "B7"},
    {"U8", "F2"},       {"U4", "L2"},       {"U2", "B2"},       {"U6", "R2"},
    {"D2", "F8"},       {"D4", "L8"},       {"D8", "B8"},       {"D6", "R8"},
    {"F6", "R4"},       {"F4", "L6"},       {"B6", "L4"},       {"B4", "R6"}};

std::string ViewOf(const std::string& svg) {
  std::smatch match;
  return std::regex_search(svg, match, std::regex(R"re(data-view="([a-z]+)")re")) ? match[1].str()
                                                                                  : "";
}

TEST(CaseDiagram, EveryPieceTheCaseMovesIsInView) {
  std::vector<std::string> algorithms = {"R U R'",
                                         "U' R U' R' U R U R'",
                                         "R U' R' U R U2 R' U R U' R'",
                                         "R2 U2 F R2 F' U2 R' U R'",
                                         "r U R' U R U2 r'",
                                         "R U R' U R U2 R'",
                                         "M2 U M2 U2 M2 U M2",
                                         "F R U R' U' F'",
                                         "R U R' U' R' F R2 U' R' U' R U R' F'",
                                         "x R' U R' D2 R U' R' D2 R2 x'",
                                         "R L F B",
                                         "R U R' U' D",
                                         "y' R' U2 R U R' U' R",
                                         "M' U M",
                                         "R U",
                                         ""};
  testing::RandomNotation random(31);
  for (int i = 0; i < 200; ++i) algorithms.push_back(notation::RenderNotation(random.Tree(1)));
  std::map<std::string, int> views;
  for (const std::string& algorithm : algorithms) {
    for (int turn = 0; turn < 4; ++turn) {
      const std::string text = notation::RenderNotation(TurnedLine(algorithm, turn));
      SCOPED_TRACE(text);
      const std::string svg = Svg(text);
      const Picture picture = Read(svg);
      const std::string view = ViewOf(svg);
      ++views[view];
      const std::array<int, 54> model = ModelCase(text);
      for (const std::vector<std::string>& piece : kPieces) {
        bool moved = false;
        bool drawn = false;
        for (const std::string& name : piece) {
          const int facelet = FaceletNumber(name);
          moved = moved || model[static_cast<std::size_t>(facelet)] != facelet;
          drawn = drawn || picture.stickers.contains(facelet);
        }
        EXPECT_TRUE(!moved || drawn) << view << " hides " << piece[0] << piece[1];
      }
      // A corner view draws the faces it names.
      if (view.size() == 3 && view != "net" && view != "top") {
        std::set<char> faces;
        for (const auto& sticker : picture.stickers) faces.insert(kFaces[sticker.first / 9]);
        std::set<char> named;
        for (const char c : view) named.insert(static_cast<char>(std::toupper(c)));
        EXPECT_EQ(faces, named);
      }
      ExpectStickersAsTheModelHasThem(text, picture);
    }
  }
  for (const std::string view : {"top", "ufr", "ufl", "ubl", "ubr", "net"})
    EXPECT_GT(views[view], 0) << view;
  // An insertion is seen from its slot's corner in every line.
  std::vector<std::string> slots;
  for (int turn = 0; turn < 4; ++turn) {
    slots.push_back(ViewOf(Svg(notation::RenderNotation(TurnedLine("U' R U' R' U R U R'", turn)))));
  }
  EXPECT_EQ(slots, (std::vector<std::string>{"ufr", "ufl", "ubl", "ubr"}));
  // A forced view is drawn whatever the case.
  EXPECT_EQ(ViewOf(Svg("R U R'", cube::DiagramView::Top)), "top");
  EXPECT_EQ(ViewOf(Svg("R U R' U R U2 R'", cube::DiagramView::Corner)).size(), 3U);
  EXPECT_EQ(ViewOf(Svg("R U R'", cube::DiagramView::Net)), "net");
  EXPECT_EQ(ViewOf(Svg("R L F B", cube::DiagramView::Corner)).size(), 3U);
}

TEST(CaseDiagram, TheNetShowsAllSixFaces) {
  for (const char* algorithm : {"R U R' U'", "x R' U R' D2 R U' R' D2 R2", "M' E S"}) {
    const std::string svg = Svg(algorithm, cube::DiagramView::Net);
    const Picture picture = Read(svg);
    EXPECT_EQ(picture.stickers.size(), 54U);
    ExpectStickersAsTheModelHasThem(algorithm, picture);
    EXPECT_LE(svg.size(), 4096U);
  }
}

// The stickers a stage shows, by their homes, as cubers' sheets draw them:
// "U 1-9" is U1 to U9, "RFLB 1 3" the 1st and 3rd of each side face.
std::set<int> Homes(const std::vector<std::string>& groups) {
  std::set<int> homes;
  for (const std::string& group : groups) {
    const std::size_t space = group.find(' ');
    std::set<int> numbers;
    for (std::size_t at = space + 1; at < group.size(); ++at) {
      if (group[at] == '-') {
        for (int n = group[at - 1] - '0'; n <= group[at + 1] - '0'; ++n) numbers.insert(n);
      } else if (group[at] != ' ') {
        numbers.insert(group[at] - '0');
      }
    }
    for (std::size_t face = 0; face < space; ++face) {
      for (const int n : numbers)
        homes.insert(FaceletNumber(std::string{group[face], '1'}) + n - 1);
    }
  }
  return homes;
}

TEST(CaseDiagram, AStageShowsTheStickersThatMatterAndGreysTheRest) {
  using cube::Stage;
  const std::vector<std::string> lastLayer = {"U 1-9", "RFLB 1-3"};
  const std::vector<std::string> blocks = {"LR 4-9", "F 4 6 7 9", "B 4 6 7 9", "D 1 3 4 6 7 9"};
  std::vector<std::string> cmll = {"U 1 3 7 9", "RFLB 1 3"};
  cmll.insert(cmll.end(), blocks.begin(), blocks.end());
  const std::vector<std::pair<Stage, std::set<int>>> stages = {
      {Stage::Full, Homes({"URFDLB 1-9"})},
      {Stage::Cross, Homes({"DRFLB 5", "D 2 4 6 8", "RFLB 8"})},
      {Stage::Fl, Homes({"D 1-9", "RFLB 5 7-9"})},
      {Stage::F2l, Homes({"D 1-9", "RFLB 4-9"})},
      {Stage::Ll, Homes(lastLayer)},
      {Stage::Pll, Homes(lastLayer)},
      {Stage::Zbll, Homes(lastLayer)},
      {Stage::Oll, Homes({"U 1-9"})},
      {Stage::Ocll, Homes({"U 1 3 5 7 9"})},
      {Stage::Coll, Homes({"U 1-9", "RFLB 1 3"})},
      {Stage::Cll, Homes({"U 1 3 5 7 9", "RFLB 1 3"})},
      {Stage::Ell, Homes({"U 2 4 5 6 8", "RFLB 2"})},
      {Stage::Cmll, Homes(cmll)},
      {Stage::F2b, Homes(blocks)},
  };
  const char* const algorithms[] = {"R U R' U R U2 R'",
                                    "R U R' U' R' F R2 U' R' U' R U R' F'",
                                    "R U R'",
                                    "F2",
                                    "U R U' R' U' F' U F",
                                    "M' U M U2"};
  for (const auto& [stage, homes] : stages) {
    const std::string name(cube::StageName(stage));
    SCOPED_TRACE(name);
    EXPECT_EQ(cube::StageNamed(name), stage);
    for (const std::string algorithm : algorithms) {
      SCOPED_TRACE(algorithm);
      cube::DiagramStyle style;
      style.stage = stage;
      const std::string svg =
          cube::CaseDiagramSvg(cube::CaseState::Of(Parsed(algorithm)), algorithm, style);
      EXPECT_NE(svg.find(" data-stage=\"" + name + "\">"), std::string::npos);
      const std::array<int, 54> model = ModelCase(algorithm);
      const Picture picture = Read(svg);
      for (const auto& [place, face] : picture.stickers) {
        const int home = model[static_cast<std::size_t>(place)];
        EXPECT_EQ(face, homes.contains(home) ? kFaces[home / 9] : '?') << "at " << place;
      }
      const bool whole =
          stage == Stage::Full || stage == Stage::Ll || stage == Stage::Pll || stage == Stage::Zbll;
      if (whole) {
        EXPECT_EQ(picture.arrows, Read(Svg(algorithm)).arrows);
      } else {
        EXPECT_TRUE(picture.arrows.empty());
      }
    }
  }
  EXPECT_FALSE(cube::StageNamed("OLL"));
  EXPECT_FALSE(cube::StageNamed(""));
  // Without a stage, today's picture, with no data-stage.
  EXPECT_EQ(Svg("R U R'").find("data-stage"), std::string::npos);
}

// The case the tests' model gives `algorithm`, as the colours of the
// stickers in `shown`, '-' elsewhere.
std::string ModelMaskedCase(const std::string& algorithm, const std::set<int>& shown) {
  const std::array<int, 54> model = ModelCase(algorithm);
  std::string colours(54, '-');
  for (std::size_t place = 0; place < 54; ++place) {
    if (shown.contains(model[place])) colours[place] = kFaces[model[place] / 9];
  }
  return colours;
}

cube::CaseIdentity Identity(const std::string& algorithm, cube::Stage stage) {
  return cube::IdentifyCase(cube::AlgorithmPermutation(Parsed(algorithm)), stage);
}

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

// The key by the tests' model alone, the long way: the smallest masked case
// of all 64 variants y^c U^b A U^a y^-c, each applied to the model.
// The key and every way of making it (bit 16 y + 4 before + after).
struct ModelIdentity {
  std::string key;
  std::uint64_t ways = 0;
};

ModelIdentity ModelIdentityOf(const std::string& algorithm, const std::set<int>& shown) {
  // The U turn after the algorithm turns the last layer, the layer of the U
  // centre, however the algorithm leaves the cube held.
  const std::string undone = ModelHolding(CubeModel::Apply(Parsed(algorithm))).Undone();
  ModelIdentity smallest;
  for (int y = 0; y < 4; ++y) {
    for (int before = 0; before < 4; ++before) {
      for (int after = 0; after < 4; ++after) {
        const std::string variant = cube::QuarterTurns('y', y) + " " +
                                    cube::QuarterTurns('U', before) + " (" + algorithm + ") " +
                                    undone + " " + cube::QuarterTurns('U', after) + " " +
                                    cube::QuarterTurns('y', -y);
        const std::string key = ModelMaskedCase(variant, shown);
        const std::uint64_t way = std::uint64_t{1} << (16 * y + 4 * before + after);
        if (smallest.key.empty() || key < smallest.key) {
          smallest = {key, way};
        } else if (key == smallest.key) {
          smallest.ways |= way;
        }
      }
    }
  }
  return smallest;
}

std::string ModelKey(const std::string& algorithm, const std::set<int>& shown) {
  return ModelIdentityOf(algorithm, shown).key;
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

// What cmll shows: the last layer's corners in full and the side blocks.
std::set<int> CmllShown() {
  return Homes({"U 1 3 7 9", "RFLB 1 3", "LR 4-9", "FDB 4 6 7 9", "D 1 3"});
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
struct BuiltInName {
  std::string set;
  std::string name;
  std::string algorithm;
};

std::vector<BuiltInName> BuiltInNameLines() {
  std::vector<BuiltInName> lines;
  std::istringstream text{std::string(cube::BuiltInNames())};
  for (std::string line; std::getline(text, line);) {
    if (line.empty() || line.starts_with("#")) continue;
    const std::string set = line.substr(0, line.find(':'));
    std::string name = line.substr(set.size() + 2, line.find('=') - set.size() - 2);
    name.erase(name.find_last_not_of(' ') + 1);
    lines.push_back({set, name, line.substr(line.find('=') + 2)});
  }
  return lines;
}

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

TEST(CaseDiagram, TheTitleIsEscapedAndShortened) {
  const cube::CaseState solved = cube::CaseState::Of({});
  const std::string svg = cube::CaseDiagramSvg(solved, "R <b>&\"'</b>");
  EXPECT_NE(svg.find("<title>Case after the inverse of: R &lt;b&gt;&amp;&quot;'&lt;/b&gt;</title>"),
            std::string::npos);
  // Line breaks and other controls would break the line and the XML.
  EXPECT_EQ(Read(cube::CaseDiagramSvg(solved, "R\nU\v\fF\r\tB\x7F")).title,
            "Case after the inverse of: R U  F  B ");
  // A long line goes by its start, cut at a character boundary.
  std::string longText;
  while (longText.size() < 300) longText += "R U R' \xE3\x81\x82 ";  // with a three-byte character
  const std::string name = cube::ShortName(longText);
  EXPECT_LE(name.size(), 100U + 3U);
  EXPECT_TRUE(name.ends_with("\xE2\x80\xA6"));
  EXPECT_TRUE(longText.starts_with(name.substr(0, name.size() - 3)));

  EXPECT_EQ(cube::ShortName("R U"), "R U");
}

// Markup text as its contract says, a character at a time: the oracle of
// the runs of plain bytes that AppendMarkupText copies whole.
std::string MarkedUpOneByOne(std::string_view text, cube::Controls controls) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (controls == cube::Controls::OnOneLine && (byte < 0x20 || byte == 0x7F)) {
      out += ' ';
      ++i;
      continue;
    }
    const std::map<char, std::string> references = {
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}};
    if (references.contains(text[i])) {
      out += references.at(text[i++]);
      continue;
    }
    const DecodedUtf8 decoded = DecodeUtf8(text.substr(i));
    const char32_t c = decoded.codePoint;
    const bool allowed = decoded.length > 0 && (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') &&
                         !(c >= 0x7F && c <= 0x9F) && !(c >= 0xFDD0 && c <= 0xFDEF) &&
                         (c & 0xFFFE) != 0xFFFE;
    out += allowed ? std::string(text.substr(i, decoded.length)) : "\uFFFD";
    i += decoded.length == 0 ? 1 : decoded.length;
  }
  return out;
}

TEST(MarkupText, RunsOfPlainBytesGoWholeAsOneByteAtATimeWould) {
  std::mt19937 random(11);
  const std::string pieces[] = {"R",
                                "U'",
                                " ",
                                "&",
                                "<",
                                ">",
                                "\"",
                                "'",
                                "\t",
                                "\n",
                                "\r",
                                "\x01",
                                "\x7F",
                                "\xC2\x85",
                                "\xE3\x81\x82",
                                "\xEF\xBF\xBE",
                                "\xED\xA0\x80",
                                "\xF0\x9F\x98\x80",
                                "\xFF",
                                "\xC3",
                                "2"};
  for (int trial = 0; trial < 5000; ++trial) {
    std::string text;
    const int length = static_cast<int>(random() % 12);
    for (int piece = 0; piece < length; ++piece) text += pieces[random() % std::size(pieces)];
    for (const cube::Controls controls : {cube::Controls::Kept, cube::Controls::OnOneLine}) {
      std::string out = "before ";
      cube::AppendMarkupText(out, text, controls);
      ASSERT_EQ(out, "before " + MarkedUpOneByOne(text, controls)) << text;
    }
  }
}

TEST(CaseDiagram, EveryPictureIsWellFormedXmlWhateverItsTitleHolds) {
  const cube::CaseState sune = cube::CaseState::Of(Parsed("R U R' U R U2 R'"));
  const std::pair<std::string, std::string> titles[] = {
      {"R U R' // caf\xE9", "R U R' // caf\uFFFD"},
      {"\xEF\xBF\xBE \xEF\xBF\xBF \xEF\xB7\x90", "\uFFFD \uFFFD \uFFFD"},    // noncharacters
      {"\xED\xA0\x80\xED\xB0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // surrogates
      {"\xC0\xAF \xF4\x90\x80\x80 \xFF", "\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD\uFFFD \uFFFD"},
      {"\xC2\x85\xC2\x9F R", "\uFFFD\uFFFD R"},  // C1 controls
      {std::string("R\0U", 3), "R U"},
      {"]]> <![CDATA[ x", "]]&gt; &lt;![CDATA[ x"},
      {"\xE3\x81\x82 \xF0\x9F\x98\x80", "\xE3\x81\x82 \xF0\x9F\x98\x80"},  // kept
  };
  for (const auto& [algorithm, shown] : titles) {
    SCOPED_TRACE(algorithm);
    for (const cube::DiagramView view : {cube::DiagramView::Auto, cube::DiagramView::Net}) {
      const std::string svg =
          cube::CaseDiagramSvg(sune, algorithm, {cube::StandardColours(), view, std::nullopt});
      EXPECT_EQ(testing::XmlProblem(svg), "");
      EXPECT_EQ(Read(svg).title, "Case after the inverse of: " + shown);
    }
  }
  // Cut inside a character that is not UTF-8 either.
  std::string longText(99, 'R');
  longText += "\xE3\x81\xFF\xFF";
  EXPECT_EQ(testing::XmlProblem(cube::CaseDiagramSvg(sune, cube::ShortName(longText))), "");
}

TEST(ColourScheme, SixColoursOrAReason) {
  const cube::ColourScheme scheme =
      cube::ParseColourScheme("#fff,#ff0000,green,#000000,orange,Blue");
  EXPECT_EQ(scheme.Of(cube::Face::U), "#fff");
  EXPECT_EQ(scheme.Of(cube::Face::B), "Blue");
  for (const char* wrong :
       {"", "#fff,#fff,#fff,#fff,#fff", "#fff,#fff,#fff,#fff,#fff,#fff,#fff",
        "#ffff,#fff,#fff,#fff,#fff,#fff", "red\" onload=\"x,b,c,d,e,f", "url(#x),b,c,d,e,f",
        "#fff,,#fff,#fff,#fff,#fff", "yelow,red,green,white,orange,blue",
        "red,red,red,red,red,bleu", "a,b,c,d,e,f", "red,red,red,red,red,transparent"}) {
    EXPECT_THROW(cube::ParseColourScheme(wrong), std::invalid_argument) << wrong;
  }
  try {
    cube::ParseColourScheme("yelow,red,green,white,orange,blue");
    ADD_FAILURE() << "a misspelt colour name was taken";
  } catch (const std::invalid_argument& wrong) {
    EXPECT_STREQ(wrong.what(), "'yelow' is not a colour: write #rgb, #rrggbb or a CSS colour name");
  }
  const std::string svg =
      cube::CaseDiagramSvg(cube::CaseState::Of({}), "",
                           {cube::ParseColourScheme("gold,coral,lime,snow,Crimson,NAVY"),
                            cube::DiagramView::Net, std::nullopt});
  EXPECT_NE(svg.find(R"(data-facelet="U1" fill="gold")"), std::string::npos);
  EXPECT_NE(svg.find(R"(data-facelet="B9" fill="NAVY")"), std::string::npos);
}

}  // namespace
}  // namespace seqshift
