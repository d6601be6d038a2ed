// What a sheet makes of a cuber's file: every turned line true on the cube
// (proven on the tests' model), the plain reading's false lines marked, a
// label with no algorithm a note, and a label that names another case
// flagged, in every layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cube/ModelCases.h"
#include "tests/support/CliUnderTest.h"
#include "tests/support/MarkupCheck.h"
#include "tests/support/Process.h"

namespace seqshift {
namespace {

using testing::HtmlElement;
using testing::HtmlFind;
using testing::kCli;
using testing::kSune;
using testing::kTPerm;
using testing::ProcessResult;
using testing::RunProcess;

// The texts of a sheet's cells, without the counts after them.
std::vector<std::string> CellTexts(const std::string& page) {
  std::vector<std::string> texts;
  for (const HtmlElement& cell : HtmlFind(page, "//tbody/tr/td")) {
    texts.push_back(cell.text.substr(0, cell.text.find("HTM")));
  }
  return texts;
}

TEST(SheetReading, EveryTurnedLineIsTheAlgorithmSeenFromItsSide) {
  // Wide moves, rotations and a slice, which the plain reading turns as
  // letters.
  const std::vector<std::string> algorithms{"F R U R' U' F' f R U R' U' f'",
                                            "x R' U R' D2 R U' R' D2 R2 x'", "M2 U M2 U2 M2 U M2",
                                            kTPerm};
  std::string input;
  for (const std::string& algorithm : algorithms) input += algorithm + "\n";
  for (int angle = 1; angle <= 3; ++angle) {
    const std::string name = angle == 1 ? "90" : angle == 2 ? "180" : "270";
    SCOPED_TRACE(name);
    const ProcessResult run =
        RunProcess(kCli, {"--page", "--angles=" + name, "--no-inverse"}, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> shown = CellTexts(run.out);
    ASSERT_EQ(shown.size(), algorithms.size());
    for (std::size_t row = 0; row < shown.size(); ++row) {
      // Done on the cube as held, the line is the algorithm done on the
      // cube held turned `angle` quarters about U-D (the right face in
      // front for 90): y^-angle, the algorithm, y^angle.
      EXPECT_EQ(cubetest::ModelCase(shown[row]),
                cubetest::ModelCase(cube::QuarterTurns('y', -angle) + " (" + algorithms[row] +
                                    ") " + cube::QuarterTurns('y', angle)))
          << shown[row];
    }
    EXPECT_EQ(shown[2].find("M'2"), std::string::npos) << shown[2];
  }
  // Read the plain way, the lines whose rotations or wide moves were turned
  // as letters are marked, in the row and on standard error; the others are
  // not.
  const ProcessResult plain = RunProcess(kCli, {"--page", "--notation=plain"}, input);
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  const std::vector<HtmlElement> rows = HtmlFind(plain.out, "//tbody/tr");
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::size_t marks =
        HtmlFind(plain.out, "//tbody/tr[" + std::to_string(row + 1) + "]//p[@class='untrue']")
            .size();
    EXPECT_EQ(marks, row < 2 ? 3u : 0u) << row;
  }
  EXPECT_NE(plain.err.find("line 1, its 90, 180 and 270 lines are not the algorithm seen from "
                           "those sides"),
            std::string::npos)
      << plain.err;
  const ProcessResult one =
      RunProcess(kCli, {"--page", "--notation=plain", "--angles=180", algorithms[0]});
  EXPECT_NE(one.err.find("argument 1, its 180 line is not the algorithm seen from that side"),
            std::string::npos)
      << one.err;
  EXPECT_NE(plain.err.find("line 2, its 90, 180 and 270 lines are not the algorithm seen from "
                           "those sides"),
            std::string::npos)
      << plain.err;
  EXPECT_NE(plain.err.find("--notation=full lists every line true"), std::string::npos);
  EXPECT_EQ(plain.err.find("line 3"), std::string::npos) << plain.err;
}

TEST(SheetReading, ALabelWithNoAlgorithmIsANoteAndNoCase) {
  const std::string input =
      "# PLL\nsee https://example.org/algs for more\nT: " + kTPerm + "\nlater: // to learn\n";
  for (const std::string layout : {"lines", "grouped"}) {
    SCOPED_TRACE(layout);
    const ProcessResult run = RunProcess(kCli, {"--page", "--layout=" + layout}, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> notes;
    for (const HtmlElement& note : HtmlFind(run.out, "//tr[@class='note']"))
      notes.push_back(note.text);
    EXPECT_EQ(notes, (std::vector<std::string>{"see https://example.org/algs for more",
                                               "later: // to learn"}));
    EXPECT_EQ(HtmlFind(run.out, "//tbody/tr[not(@class)]").size(), 1u);
  }
  const ProcessResult cases = RunProcess(kCli, {"--page", "--layout=cases"}, input);
  ASSERT_EQ(cases.exitCode, 0) << cases.err;
  const std::vector<HtmlElement> cells = HtmlFind(cases.out, "//div[contains(@class,'cell')]");
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].Attribute("data-case"), "PLL T");
  EXPECT_EQ(cases.out.find("example.org"), std::string::npos);
}

TEST(SheetReading, ALabelThatNamesAnotherCaseIsFlaggedWithBothNames) {
  const std::string jb = "R U R' F' R U R' U' R' F R2 U' R'";
  // Names as cubers write them; only the first names another case.
  const std::string input = "Jb: " + kTPerm + "\nT: " + kTPerm + "\npll t perm: U " + kTPerm +
                            "\nJb-Perm: " + jb + "\nSune: " + kSune + "\n27: " + kSune + "\n";
  const std::string said = "line 1, 'Jb' is the name of PLL Jb; this algorithm solves PLL T";
  for (const std::string layout : {"lines", "grouped", "cases"}) {
    SCOPED_TRACE(layout);
    const ProcessResult run = RunProcess(kCli, {"--page", "--layout=" + layout}, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "seqshift-cli: " + said + "\n");
    const std::vector<HtmlElement> flags = HtmlFind(run.out, "//span[@class='mislabel']");
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0].text, "'Jb' is the name of PLL Jb; this algorithm solves PLL T");
  }
}

}  // namespace
}  // namespace seqshift
