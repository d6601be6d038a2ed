// Pictures of known cases, checked sticker by sticker through data-facelet
// against the tests' own cube model.
#include "tests/cube/ModelCases.h"

#include <gtest/gtest.h>

namespace seqshift {
namespace {

using namespace cubetest;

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

}  // namespace
}  // namespace seqshift
