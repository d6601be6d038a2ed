// The cuber's sheet, a cell a case, as the real program writes it, proven on
// the tests' own cube model: every algorithm with the turns written beside
// it solves the case its cell pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/cube/ModelCases.h"
#include "tests/sheet/SetInputs.h"
#include "tests/support/CliUnderTest.h"
#include "tests/support/MarkupCheck.h"
#include "tests/support/Process.h"

namespace seqshift {
namespace {

using cubetest::BuiltInName;
using cubetest::Homes;
using cubetest::SetLines;
using cubetest::TurnedReferences;
using testing::HtmlElement;
using testing::HtmlFind;
using testing::kCli;
using testing::kTPerm;
using testing::ProcessResult;
using testing::RunProcess;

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
    const std::set<int> shown = cubetest::SetShown(set);
    EXPECT_EQ(HtmlFind(run.out, "//p[@class='summary']").at(0).text,
              std::to_string(lines.size()) + " of " + std::to_string(lines.size()) + " cases");
    for (std::size_t index = 0; index < cells.size(); ++index) {
      // In the set's own order, each pictured as its own algorithm solves it.
      const BuiltInName& named = lines[index];
      EXPECT_EQ(cells[index].Attribute("data-case"), named.name);
      const std::string pictured = cubetest::ModelMaskedCase(named.algorithm, shown);
      const cubetest::Picture picture = cubetest::Read(pictures[index]);
      // From above, as every sheet of a last-layer step draws its cases; an
      // F2L case from its slot's corner.
      EXPECT_NE(pictures[index].find(set == "f2l" ? R"( data-view="u)" : R"( data-view="top")"),
                std::string::npos)
          << named.name;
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
        // The moves shown, where the turns around the sequence folded into
        // its own; else the sequence.
        const std::string folded = algorithm.Attribute("data-moves");
        const std::string sequence = folded.empty() ? algorithm.Attribute("data-sequence") : folded;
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
  EXPECT_EQ(names, (std::vector<std::string>{"PLL T", "OLL 27", "Case 1 (no name)",
                                             "Case 2 (no name)", "Not read as notation"}));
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
  // A set no names name is a usage error, on a sheet and in an export,
  // before anything is written; a names file that names its cases makes
  // it a set.
  const std::string noNames =
      "seqshift-cli: --set=zbll: no names name cases of zbll; give them with --names=FILE\n";
  const ProcessResult none = RunProcess(kCli, {"--page", "--set=zbll"});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_EQ(none.err, noNames);
  EXPECT_EQ(none.out, "");
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("seqshift-zbll-" + std::to_string(::getpid()));
  const ProcessResult notExported =
      RunProcess(kCli, {"--export=" + (dir / "out").string(), "--set=zbll"});
  EXPECT_EQ(notExported.exitCode, 2);
  EXPECT_EQ(notExported.err, noNames);
  EXPECT_FALSE(std::filesystem::exists(dir / "out"));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "zbll.names") << "zbll: Mine = " << tPerm << "\n";
  const ProcessResult named =
      RunProcess(kCli, {"--page", "--set=zbll", "--names=" + (dir / "zbll.names").string()});
  EXPECT_EQ(named.exitCode, 0) << named.err;
  EXPECT_EQ(HtmlFind(named.out, "//div[@class='cell']").at(0).Attribute("data-case"), "Mine");
  std::filesystem::remove_all(dir);
}

// A set is its cases: a mixed file's algorithms of other cases are no
// cells but one line at the end, and a line that leaves the whole last
// layer as it was is the set's skip.
TEST(CasesSheet, ASetIsItsCasesAndItsSkip) {
  const std::vector<BuiltInName> plls = SetLines("pll");
  const std::vector<BuiltInName> olls = SetLines("oll");
  // The skip first, so that nothing that shares its key joins it.
  std::string input = "# PLL\nU2\n";
  for (const BuiltInName& pll : plls) input += pll.algorithm + "\n";
  input += "# OLL\n";
  for (std::size_t index = 0; index < 5; ++index) input += olls[index].algorithm + "\n";
  input += "R U R'\n";  // an F2L case
  const ProcessResult pll = RunProcess(kCli, {"--page", "--set=pll"}, input);
  ASSERT_EQ(pll.exitCode, 0) << pll.err;
  std::vector<std::string> names;
  for (const HtmlElement& cell : HtmlFind(pll.out, "//div[contains(@class,'cell')]"))
    names.push_back(cell.Attribute("data-case"));
  ASSERT_EQ(names.size(), plls.size() + 1);
  EXPECT_EQ(names.front(), plls.front().name);
  EXPECT_EQ(names.back(), "PLL skip");
  EXPECT_EQ(HtmlFind(pll.out, "//div[@data-case='PLL skip']").at(0).Attribute("data-probability"),
            "1/72");
  EXPECT_EQ(HtmlFind(pll.out, "//p[@class='summary']").at(0).text, "21 of 21 cases");
  EXPECT_EQ(HtmlFind(pll.out, "//p[@class='outside']").at(0).text,
            "Not in this set: 6 algorithms, lines 25\u201330");
  EXPECT_NE(pll.err.find("not in the set pll: 6 algorithms, lines 25\u201330"), std::string::npos)
      << pll.err;
  // A PLL leaves OLL's stickers as they were, but it does something: not
  // the OLL skip, and not in the set.
  const ProcessResult oll = RunProcess(kCli, {"--page", "--set=oll"}, input);
  ASSERT_EQ(oll.exitCode, 0) << oll.err;
  EXPECT_EQ(HtmlFind(oll.out, "//div[contains(@class,'cell')]").size(), olls.size() + 1);
  EXPECT_EQ(HtmlFind(oll.out, "//div[@data-case='OLL skip']").at(0).Attribute("data-probability"),
            "1/216");
  EXPECT_EQ(HtmlFind(oll.out, "//p[@class='outside']").at(0).text,
            "Not in this set: 22 algorithms, lines 3\u201323 and 30");
  EXPECT_EQ(HtmlFind(oll.out, "//div[@data-case='OLL skip']//li").size(), 1u);
}

// An unnamed case is one number wherever it comes: in every section of a
// grouped sheet, and the same on a cuber's sheet.
TEST(CasesSheet, AnUnnamedCaseKeepsOneNumberAcrossSectionsAndLayouts) {
  const std::string input = "# A\nR U2 D'\nF R\n# B\nF R\nR U2 D'\nD R2\n";
  const ProcessResult grouped = RunProcess(kCli, {"--page", "--group"}, input);
  ASSERT_EQ(grouped.exitCode, 0) << grouped.err;
  std::vector<std::string> headings;
  for (const HtmlElement& name : HtmlFind(grouped.out, "//span[@class='group-name']"))
    headings.push_back(name.text);
  EXPECT_EQ(headings,
            (std::vector<std::string>{"Case 1 (no name)", "Case 2 (no name)", "Case 2 (no name)",
                                      "Case 1 (no name)", "Case 3 (no name)"}));
  const ProcessResult cases = RunProcess(kCli, {"--page", "--layout=cases"}, input);
  ASSERT_EQ(cases.exitCode, 0) << cases.err;
  std::vector<std::string> cells;
  for (const HtmlElement& cell : HtmlFind(cases.out, "//div[contains(@class,'cell')]"))
    cells.push_back(cell.Attribute("data-case"));
  EXPECT_EQ(cells,
            (std::vector<std::string>{"Case 1 (no name)", "Case 2 (no name)", "Case 3 (no name)"}));
}

// A cell's turns before and after an algorithm merge with its own first
// and last moves where they make fewer moves, so the cell reads as cubers
// write it; the sequence as read stays in data-sequence. (That the turns
// and the moves shown still solve the pictured case is proven above.)
TEST(CasesSheet, TheTurnsFoldIntoTheAlgorithmsOwnFirstAndLastMoves) {
  struct Row {
    std::string set;
    std::string line;
    std::string shown;   // the moves shown between the turns
    std::string before;  // the turns left apart
    std::string after;
  };
  const Row rows[] = {
      // "(U2) U2 T U2 (U2)": both sides cancel.
      {"pll", "U2 " + kTPerm + " U2", kTPerm, "", ""},
      // "y' y U R U' R'": the rotation merges with the algorithm's own.
      {"f2l", "y U R U' R'", "U R U' R'", "", ""},
      // "(U') U T": the turn before cancels the algorithm's own first move.
      {"pll", "U " + kTPerm, kTPerm, "", ""},
      // An algorithm whose own first move is of another axis keeps the turn
      // before it apart: "(U') R' U' R U' R' U2 R".
      {"oll", "R' U' R U' R' U2 R", "R' U' R U' R' U2 R", "U'", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const ProcessResult run = RunProcess(kCli, {"--page", "--set=" + row.set}, row.line + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<HtmlElement> algorithms = HtmlFind(run.out, "//li[@class='alg']");
    ASSERT_EQ(algorithms.size(), 1u);
    const HtmlElement& algorithm = algorithms[0];
    EXPECT_EQ(algorithm.Attribute("data-sequence"), row.line);
    EXPECT_EQ(algorithm.Attribute("data-moves"), row.shown == row.line ? "" : row.shown);
    EXPECT_EQ(algorithm.Attribute("data-before"), row.before);
    EXPECT_EQ(algorithm.Attribute("data-after"), row.after);
    EXPECT_EQ(HtmlFind(run.out, "//li[@class='alg']/*[contains(@class,'moves')]").at(0).text,
              row.shown);
  }
}

}  // namespace
}  // namespace seqshift
