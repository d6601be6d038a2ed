// Sheets gathered by case, as the real program writes them.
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

TEST(GroupedSheet, GathersTheSequencesOfEachCaseUnderOneHeading) {
  const std::string input = kSune + "\n" + kTPerm + "\nU " + kSune + " U2\nR U ]\n" + "y " +
                            kTPerm + " y'\nR U R'\n" + "L' U2 L U L' U L\n";
  const ProcessResult run = RunProcess(kCli, {"--page", "--group"}, input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err,
            "seqshift-cli: line 4, column 5: ']' without a matching '['; listed as plain text\n");
  // Headings in the order the cases first come, each before its rows.
  static const std::regex row(R"re(<tr( class="group")? data-group="(\d+)"[ >])re");
  static const std::regex heading(
      R"re(<span class="group-name">([^<]*)</span> · (?:([0-9/]+) · )?(\d+) algorithms?)re");
  std::vector<std::string> order;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), row);
       it != std::sregex_iterator(); ++it) {
    order.push_back(((*it)[1].matched ? "heading " : "row ") + (*it)[2].str());
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"heading 1", "row 1", "row 1", "row 1", "heading 2", "row 2",
                                      "row 2", "heading 3", "row 3", "heading 4", "row 4"}));
  std::vector<std::string> headings;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), heading);
       it != std::sregex_iterator(); ++it) {
    headings.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
  }
  // The left-hand Antisune is a Sune; the T from another side is the T.
  // Each heading is one line: the name, how likely the case is, as cubers
  // count it, and how many algorithms; the picture is the rows'.
  EXPECT_EQ(headings, (std::vector<std::string>{"OLL 27 1/54 3", "PLL T 1/18 2",
                                                "Not read as notation  1", "F2L 4 2/75 1"}));
  EXPECT_NE(run.out.find(R"(<tr class="group" data-group="2" data-probability="1/18"><th )"),
            std::string::npos);
  EXPECT_EQ(run.out.find(R"("><th colspan="4"><svg )"), std::string::npos);
  // A line of counts breaks only between counts, never inside one.
  EXPECT_NE(run.out.find("<p class=\"counts\">HTM\u00A07 \u00B7 STM\u00A07 \u00B7 QTM\u00A08 "
                         "\u00B7 ETM\u00A07</p>"),
            std::string::npos);
  // Each heading is one header cell across the row, each sequence 4 cells.
  EXPECT_EQ(testing::TableBodyShape(run.out).rowCells,
            (std::vector<int>{0, 4, 4, 4, 0, 4, 4, 0, 4, 0, 4}));
  EXPECT_EQ(testing::TableBodyShape(run.out).strayCells, 0);
  EXPECT_EQ(RunProcess(kCli, {"--group", kSune}).exitCode, 2);
}

}  // namespace
}  // namespace seqshift
