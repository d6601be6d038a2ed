// --search as the real program answers it: what it prints, what it reads,
// and how it ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CliUnderTest.h"
#include "tests/support/Process.h"
#include "tests/support/TemporaryFile.h"

namespace seqshift {
namespace {

using testing::kCli;
using testing::kTPerm;
using testing::ProcessResult;
using testing::RunProcess;

std::vector<std::string> Lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string FirstField(const std::string& line) {
  return line.substr(0, line.find('\t'));
}

TEST(SearchRun, PrintsTheCaseThenItsAlgorithmsThatFeedTheOtherModes) {
  const ProcessResult run = RunProcess(kCli, {"--search", "U " + kTPerm});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 21U);
  EXPECT_EQ(lines[0], "// PLL T (pll; R,U,F; HTM)");
  // The case U T solves: the T solves it after a U turn.
  EXPECT_NE(
      std::find(lines.begin(), lines.end(), "(U) " + kTPerm + "\t14 HTM\t14 STM\t15 QTM\t14 ETM"),
      lines.end());
  // Each algorithm, read as full notation, is one of the case's, as
  // --identify tells it.
  std::string algorithms;
  for (std::size_t at = 1; at < lines.size(); ++at) algorithms += FirstField(lines[at]) + "\n";
  const ProcessResult told = RunProcess(kCli, {"--identify", "--stage=pll"}, algorithms);
  ASSERT_EQ(told.exitCode, 0) << told.err;
  for (const std::string& line : Lines(told.out))
    EXPECT_TRUE(line.starts_with("pll\tPLL T\t")) << line;
  EXPECT_EQ(Lines(told.out).size(), 20U);
}

TEST(SearchRun, ReadsSequencesANameAndAMoveSet) {
  const ProcessResult named =
      RunProcess(kCli, {"--search", "--case=Ua perm", "--moves=R,U", "--count=2"});
  ASSERT_EQ(named.exitCode, 0) << named.err;
  EXPECT_EQ(Lines(named.out),
            (std::vector<std::string>{"// PLL Ua (pll; R,U; HTM)",
                                      "R U' R U R U R U' R' U' R2\t11 HTM\t11 STM\t12 QTM\t11 ETM",
                                      "(U2) R2 U' R' U' R U R U R U' R (U2)\t11 HTM\t11 STM\t12 "
                                      "QTM\t11 ETM"}));
  // Standard input a line at a time; a line that is not notation is said
  // and the rest searched.
  const ProcessResult read = RunProcess(kCli, {"--search", "--stage=oll", "--count=1"},
                                        "R U R' U R U2 R'\n[R,\nF R U R' U' F'\n");
  EXPECT_EQ(read.exitCode, 1);
  EXPECT_EQ(Lines(read.out),
            (std::vector<std::string>{
                "// OLL 27 (oll; R,U,F; HTM)", "R U R' U R U2 R'\t7 HTM\t7 STM\t8 QTM\t7 ETM",
                "// OLL 45 (oll; R,U,F; HTM)", "F R U R' U' F'\t6 HTM\t6 STM\t6 QTM\t6 ETM"}));
  EXPECT_EQ(read.err,
            "seqshift-cli: line 2, column 4: expected ']' to close the bracket opened at column "
            "1; not read as notation\n");
  // An F2L case in another slot is done after a y.
  const ProcessResult slot = RunProcess(kCli, {"--search", "--moves=R,U", "--count=1", "L' U' L"});
  ASSERT_EQ(slot.exitCode, 0) << slot.err;
  EXPECT_EQ(Lines(slot.out)[1], "y2 R' U' R\t3 HTM\t3 STM\t3 QTM\t3 ETM");
}

TEST(SearchRun, PutsACubersOwnAlgorithmsFirstAndFindsThemNoMore) {
  const testing::TemporaryFile known("# PLL\nJa: x R2 F R F' R U2 r' U r U2 x'\nMy T: U " + kTPerm +
                                     " U'\nnote:\nT again: (" + kTPerm + ")\n");
  const ProcessResult only =
      RunProcess(kCli, {"--search", "--case=PLL T", "--known=" + known.Path(), "--count=0"});
  ASSERT_EQ(only.exitCode, 0) << only.err;
  // Its U turns are written apart; the same algorithm twice is told once.
  EXPECT_EQ(Lines(only.out),
            (std::vector<std::string>{"// PLL T (pll; R,U,F; HTM)",
                                      kTPerm + "\t14 HTM\t14 STM\t15 QTM\t14 ETM\tknown: My T"}));
  const ProcessResult more =
      RunProcess(kCli, {"--search", "--case=PLL T", "--known=" + known.Path(), "--count=2"});
  ASSERT_EQ(more.exitCode, 0) << more.err;
  const std::vector<std::string> lines = Lines(more.out);
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_NE(FirstField(lines[2]), kTPerm);
  EXPECT_NE(FirstField(lines[3]), kTPerm);
  const ProcessResult none =
      RunProcess(kCli, {"--search", "--case=PLL Y", "--known=" + known.Path(), "--count=0"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.err, "seqshift-cli: no algorithm of --known is for PLL Y\n");
}

TEST(SearchRun, SaysWhenNothingIsFoundOrTheCaseIsNoneAndStopsAtAnInterrupt) {
  const ProcessResult nothing =
      RunProcess(kCli, {"--search", "--case=PLL T", "--moves=R,U", "--max-length=9"});
  EXPECT_EQ(nothing.exitCode, 1);
  EXPECT_EQ(Lines(nothing.out), (std::vector<std::string>{"// PLL T (pll; R,U; HTM)"}));
  EXPECT_EQ(nothing.err, "seqshift-cli: no algorithm of at most 9 HTM in R,U solves PLL T\n");

  const ProcessResult unnamed = RunProcess(kCli, {"--search", "--case=PLL Q"});
  EXPECT_EQ(unnamed.exitCode, 2);
  EXPECT_EQ(unnamed.err, "seqshift-cli: --case: no case is named 'PLL Q'\n");

  // A long search says how far it got every second; an interrupt keeps what
  // it printed and says the search was cut short.
  const ProcessResult cut =
      RunProcess("/usr/bin/timeout", {"--preserve-status", "-s", "INT", "3", kCli, "--search",
                                      "--case=PLL E", "--max-length=40", "--count=1000000"});
  EXPECT_EQ(cut.exitCode, 130) << cut.err;
  EXPECT_NE(cut.err.find("seqshift-cli: searching PLL E: length "), std::string::npos) << cut.err;
  EXPECT_NE(cut.err.find("seqshift-cli: search for PLL E cut short at length "), std::string::npos)
      << cut.err;
  EXPECT_TRUE(cut.out.starts_with("// PLL E (pll; R,U,F; HTM)\n")) << cut.out;
}

}  // namespace
}  // namespace seqshift
