// A cuber's file on a sheet, as the real program writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CliUnderTest.h"
#include "tests/support/MarkupCheck.h"
#include "tests/support/Process.h"

namespace seqshift {
namespace {

using testing::kCli;
using testing::kSune;
using testing::kTPerm;
using testing::ProcessResult;
using testing::RunProcess;

// Matches of `pattern`'s first group in `text`, in order.
std::vector<std::string> AllOf(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1].str());
  }
  return found;
}

// A cuber's file on a sheet: its blank lines give no row, its comments are
// section headings, its labels stand on their algorithms' rows, and every
// line keeps its number. Elsewhere every line is a sequence, as before.
TEST(SheetStructure, BlankLinesSectionsAndLabelsAreTheFilesOwn) {
  const std::string input = "# OLL\nSune: " + kSune + "\n\n  // PLL <b>\n[R: U]\n" +
                            "T <i>: " + kTPerm + "\n#\nbad: R U (\n";
  static const std::regex section(R"re(<tr class="section"><th colspan="4">([^<]*)</th></tr>)re");
  static const std::regex label(R"re(<p class="label">([^<]*)</p>)re");
  for (const bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "grouped" : "lines");
    std::vector<std::string> arguments{"--page"};
    if (grouped) arguments.push_back("--group");
    const ProcessResult run = RunProcess(kCli, arguments, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Read as full notation, the labelled bad line is named by its own number.
    EXPECT_EQ(run.err.substr(0, run.err.find(',')), "seqshift-cli: line 8");
    EXPECT_EQ(AllOf(run.out, section), (std::vector<std::string>{"OLL", "PLL &lt;b&gt;"}));
    EXPECT_EQ(AllOf(run.out, label), (std::vector<std::string>{"Sune", "T &lt;i&gt;", "bad"}));
    // A labelled line's sequence is what follows its label.
    EXPECT_NE(run.out.find("<br>" + kSune + "<"), std::string::npos);
    EXPECT_EQ(testing::TableBodyShape(run.out).rowCells,
              grouped ? (std::vector<int>{0, 0, 4, 0, 0, 4, 0, 4, 0, 4})
                      : (std::vector<int>{0, 4, 0, 4, 4, 4}));
    EXPECT_EQ(testing::TableBodyShape(run.out).strayCells, 0);
  }
  // Gathered afresh in each section, the groups are numbered on through the
  // sheet.
  const ProcessResult grouped = RunProcess(kCli, {"--page", "--group"}, input);
  static const std::regex group(R"re(<tr class="group" data-group="(\d+)")re");
  EXPECT_EQ(AllOf(grouped.out, group), (std::vector<std::string>{"1", "2", "3", "4"}));
  // The bare listing reads every line as a sequence.
  const ProcessResult bare = RunProcess(kCli, {}, input);
  EXPECT_EQ(std::count(bare.out.begin(), bare.out.end(), '\n'), 8 * 4);
  EXPECT_NE(bare.out.find("<br>Sune: " + kSune + "\n"), std::string::npos);
}

// A sheet leaves out the lines it is asked to: its header, each row, each
// heading across it and a row a failure cut short have the angles' cells.
TEST(SheetStructure, ASheetShowsOnlyTheAnglesAskedForWithoutInversesIfAsked) {
  const std::string input = "# OLL\nSune: " + kSune + "\n" + kTPerm + "\n";
  static const std::regex header(R"re(<th>([^<]*)</th>)re");
  for (const bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "grouped" : "lines");
    std::vector<std::string> arguments{"--page", "--angles=as-is,180", "--no-inverse"};
    if (grouped) arguments.push_back("--group");
    const ProcessResult run = RunProcess(kCli, arguments, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(AllOf(run.out, header), (std::vector<std::string>{"as-is", "180"}));
    EXPECT_EQ(run.out.find("<i>("), std::string::npos);
    // The as-is and the 180 degree lines, and no other.
    EXPECT_NE(run.out.find(">" + kSune + "<"), std::string::npos);
    EXPECT_NE(run.out.find(">L U L' U L U2 L'<"), std::string::npos);
    EXPECT_EQ(run.out.find(">F U F' U F U2 F'<"), std::string::npos);
    EXPECT_EQ(testing::TableBodyShape(run.out).rowCells,
              grouped ? (std::vector<int>{0, 0, 2, 0, 2}) : (std::vector<int>{0, 2, 2}));
    static const std::regex span(R"re(colspan="(\d)")re");
    const std::vector<std::string> spans = AllOf(run.out, span);
    EXPECT_EQ(std::count(spans.begin(), spans.end(), "2"), static_cast<long>(spans.size()));
  }
  // A line over the limit cuts the sheet short after the rows before it;
  // the incomplete row spans the two columns.
  const ProcessResult cut = RunProcess(kCli, {"--page", "--angles=90,270", "--max-line-bytes=20"},
                                       kSune + "\n" + kTPerm + "\n");
  EXPECT_EQ(cut.exitCode, 1);
  EXPECT_EQ(testing::TableBodyShape(cut.out).rowCells, (std::vector<int>{2, 1}));
  EXPECT_NE(cut.out.find(R"(<tr class="incomplete"><td colspan="2">)"), std::string::npos);
}

}  // namespace
}  // namespace seqshift
