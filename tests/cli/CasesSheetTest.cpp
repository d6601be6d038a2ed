// The cuber's sheet, a cell a case, as the real program writes it, proven on
// the tests' own cube model: every algorithm with the turns written beside
// it solves the case its cell pictures.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/cube/ModelCases.h"
#include "tests/support/MarkupCheck.h"
#include "tests/support/Process.h"

namespace seqshift {
namespace {

using cubetest::BuiltInName;
using cubetest::Homes;
using testing::HtmlElement;
using testing::HtmlFind;
using testing::ProcessResult;
using testing::RunProcess;

const std::string kCli = SEQSHIFT_CLI_PATH;

// What each set shows, by the stickers' homes, as cubers' sheets draw it.
std::set<int> Shown(const std::string& set) {
  if (set == "pll") return Homes({"U 1-9", "RFLB 1-3"});
  if (set == "oll") return Homes({"U 1-9"});
  if (set == "coll") return Homes({"U 1-9", "RFLB 1 3"});
  if (set == "f2l") return Homes({"D 1-9", "RFLB 4-9"});
  return cubetest::CmllShown();
}

// The markup of each cell's picture, in order.
std::vector<std::string> CellPictures(const std::string& page) {
  std::vector<std::string> pictures;
  const std::regex cell(R"re(<div class="cell[^"]*"[^>]*>\n(<svg[^\n]*</svg>)?)re");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), cell); it != std::sregex_iterator();
       ++it) {
    pictures.push_back((*it)[1].str());
  }
  return pictures;
}

std::vector<BuiltInName> SetLines(const std::string& set) {
  std::vector<BuiltInName> lines;
  for (const BuiltInName& line : cubetest::BuiltInNameLines()) {
    if (line.set == set) lines.push_back(line);
  }
  return lines;
}

// Each reference of a set done from other angles, with U turns around it,
// as cubers' own algorithms come. CMLL's blocks are seen from either end,
// never from a side.
std::string TurnedReferences(const std::vector<BuiltInName>& lines, const std::string& set) {
  const char* const arounds[][2] = {{"U", "U2"}, {"y'", "y U'"}, {"U2 y2", "y2"}, {"", "U'"}};
  const char* const blockArounds[][2] = {{"U", "U2"}, {"U'", "M2 U"}, {"U2 y2", "y2"}, {"", "U'"}};
  std::string input;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const auto& around = set == "cmll" ? blockArounds[index % 4] : arounds[index % 4];
    input +=
        "Mine: " + std::string(around[0]) + " " + lines[index].algorithm + " " + around[1] + "\n";
    input += lines[index].algorithm + "\n";
  }
  return input;
}

TEST(CasesSheet, EachAlgorithmWithItsTurnsSolvesTheCaseItsCellPictures) {
  for (const std::string set : {"pll", "oll", "f2l", "coll", "cmll"}) {
    SCOPED_TRACE(set);
    const std::vector<BuiltInName> lines = SetLines(set);
    const ProcessResult run =
        RunProcess(kCli, {"--page", "--set=" + set}, TurnedReferences(lines, set));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<HtmlElement> cells = HtmlFind(run.out, "//div[contains(@class,'cell')]");
    const std::vector<std::string> pictures = CellPictures(run.out);
    ASSERT_EQ(cells.size(), lines.size());
    ASSERT_EQ(pictures.size(), lines.size());
    const std::set<int> shown = Shown(set);
    EXPECT_EQ(HtmlFind(run.out, "//p[@class='summary']").at(0).text,
              std::to_string(lines.size()) + " of " + std::to_string(lines.size()) + " cases");
    for (std::size_t index = 0; index < cells.size(); ++index) {
      // In the set's own order, each pictured as its own algorithm solves it.
      const BuiltInName& named = lines[index];
      EXPECT_EQ(cells[index].Attribute("data-case"), named.name);
      const std::string pictured = cubetest::ModelMaskedCase(named.algorithm, shown);
      const cubetest::Picture picture = cubetest::Read(pictures[index]);
      for (const auto& [facelet, colour] : picture.stickers) {
        const char expected = pictured[static_cast<std::size_t>(facelet)];
        if (expected != '-') {
          EXPECT_EQ(colour, expected) << named.name << " " << facelet;
        }
      }
      const std::vector<HtmlElement> algorithms =
          HtmlFind(run.out, "(//div[contains(@class,'cell')])[" + std::to_string(index + 1) +
                                "]//li[@class='alg']");
      ASSERT_EQ(algorithms.size(), 2u) << named.name;
      for (const HtmlElement& algorithm : algorithms) {
        const std::string sequence = algorithm.Attribute("data-sequence");
        // The U turn after turns the layer under the U centre, however the
        // sequence leaves the cube held; under cmll, once the M turn that
        // brings that centre back on top is made, as the blocks hold the cube.
        std::string undone;
        for (int m = 0; m < 4; ++m) {
          const std::string slice = cube::QuarterTurns('M', m);
          const cubetest::Holding holding = cubetest::ModelHolding(
              testing::CubeModel::Apply(cubetest::Parsed(sequence + " " + slice)));
          if (set != "cmll" || (holding.x == 0 && holding.z == 0)) {
            undone = slice + " " + holding.Undone();
            break;
          }
        }
        const std::string made = algorithm.Attribute("data-before") + " (" + sequence + ") " +
                                 undone + " " + algorithm.Attribute("data-after");
        EXPECT_EQ(cubetest::ModelMaskedCase(made, shown), pictured) << named.name << ": " << made;
      }
    }
  }
}

TEST(CasesSheet, CellsComeInTheSetsOrderAndASetMarksTheCasesStillMissing) {
  const std::string tPerm = "R U R' U' R' F R2 U' R' U' R U R' F'";
  const std::string sune = "R U R' U R U2 R'";
  // Unnamed cases follow the named ones as they first came, and texts that
  // are not notation come last; a section heading makes no cell.
  const ProcessResult mixed = RunProcess(kCli, {"--page", "--layout=cases"},
                                         "# mine\nnot <b>notation</b>\nR U2 D'\n" + sune + "\nU " +
                                             tPerm + "\n\n" + tPerm + "\nF R\n");
  ASSERT_EQ(mixed.exitCode, 0) << mixed.err;
  EXPECT_EQ(testing::XmlProblem(mixed.out.substr(
                mixed.out.find("<div class=\"cases\">"),
                mixed.out.rfind("</body>") - mixed.out.find("<div class=\"cases\">"))),
            "");
  std::vector<std::string> names;
  for (const HtmlElement& cell : HtmlFind(mixed.out, "//div[contains(@class,'cell')]"))
    names.push_back(cell.Attribute("data-case"));
  EXPECT_EQ(names, (std::vector<std::string>{"PLL T", "OLL 27", "Case 3 (no name)",
                                             "Case 4 (no name)", "Not read as notation"}));
  EXPECT_EQ(HtmlFind(mixed.out, "//li[@class='alg']").at(5).Attribute("data-sequence"),
            "not <b>notation</b>");
  EXPECT_NE(mixed.err.find("line 2, column 1"), std::string::npos) << mixed.err;
  EXPECT_EQ(HtmlFind(mixed.out, "//div[@data-case='PLL T']").at(0).Attribute("data-probability"),
            "1/18");

  // A set gives each of its cases a cell; those with no algorithm say so.
  const ProcessResult some = RunProcess(kCli, {"--page", "--set=oll"}, sune + "\nF R U R' U' F'\n");
  ASSERT_EQ(some.exitCode, 0) << some.err;
  EXPECT_EQ(HtmlFind(some.out, "//p[@class='summary']").at(0).text, "2 of 57 cases");
  const std::vector<HtmlElement> missing = HtmlFind(some.out, "//div[@class='cell missing']");
  ASSERT_EQ(missing.size(), 55u);
  EXPECT_EQ(missing[0].Attribute("data-case"), "OLL 1");
  EXPECT_EQ(HtmlFind(some.out, "//div[@class='cell missing'][1]//p[@class='none']").at(0).text,
            "no algorithm yet");
  // With no input, the set's own algorithms.
  const ProcessResult whole = RunProcess(kCli, {"--page", "--set=pll"});
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  EXPECT_EQ(HtmlFind(whole.out, "//p[@class='summary']").at(0).text, "21 of 21 cases");
  const std::vector<HtmlElement> algorithms = HtmlFind(whole.out, "//li[@class='alg']");
  ASSERT_EQ(algorithms.size(), 21u);
  EXPECT_EQ(algorithms[0].Attribute("data-sequence"), SetLines("pll")[0].algorithm);
  // A set no names name is a usage error.
  const ProcessResult none = RunProcess(kCli, {"--page", "--set=zbll"});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_NE(none.err.find("--names"), std::string::npos) << none.err;
}

}  // namespace
}  // namespace seqshift
