// --identify and --names, as the real program answers them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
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

std::vector<std::vector<std::string>> Fields(const std::string& out) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string field; std::getline(cells, field, '\t');) fields.push_back(field);
    lines.push_back(fields);
  }
  return lines;
}

const std::string kJbPerm = "R U R' F' R U R' U' R' F R2 U' R' U'";

TEST(Identify, NamesEachCaseWithTheTurnsThatMakeItTheNamedOne) {
  const testing::TemporaryFile names("# my PLLs\n\npll: PLL T = " + kTPerm +
                                     "\n  pll :  PLL Jb = " + kJbPerm + "  # with a comment\n");
  const std::string input = "U " + kTPerm + " U2\n" + kJbPerm + "\n[R,\n" + "R U R' U R U2 R'\n" +
                            "y " + kTPerm + " y'\n";
  const ProcessResult run =
      RunProcess(kCli, {"--identify", "--stage=pll", "--names=" + names.Path()}, input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Fields(run.out);
  ASSERT_EQ(lines.size(), 5u);
  // stage, name, U before, U after, y, key, sequence
  EXPECT_EQ(lines[0][0], "pll");
  EXPECT_EQ(lines[0][1], "PLL T");
  // The turns the line makes around the name's algorithm: "(U) T (U2)".
  EXPECT_EQ(lines[0][2], "U");
  EXPECT_EQ(lines[0][3], "U2");
  EXPECT_EQ(lines[0][6], "U " + kTPerm + " U2");
  EXPECT_EQ(lines[1][1], "PLL Jb");
  EXPECT_EQ((std::vector<std::string>(lines[1].begin() + 2, lines[1].begin() + 5)),
            (std::vector<std::string>{"-", "-", "-"}));
  // Not notation: the note, and "-" in every field but the sequence.
  EXPECT_EQ(lines[2], (std::vector<std::string>{"-", "-", "-", "-", "-", "-", "[R,"}));
  EXPECT_EQ(run.err,
            "seqshift-cli: line 3, column 4: expected ']' to close the bracket opened at column "
            "1; not read as notation\n");
  EXPECT_EQ(lines[3][1], "-");
  // Seen from another side, the same case: the key is the case's.
  EXPECT_EQ(lines[4][1], "PLL T");
  EXPECT_EQ(lines[4][5], lines[0][5]);
  EXPECT_NE(lines[1][5], lines[0][5]);
  EXPECT_EQ(lines[0][5].size(), 54u);
}

TEST(Identify, EqualKeysGroupAListOfAlgorithmsByCase) {
  // Sune in four spellings and two sides, and an Antisune.
  const std::vector<std::string> algorithms = {"R U R' U R U2 R'",   "U R U R' U R U2 R' U'",
                                               "F U F' U F U2 F'",   "L' U2 L U L' U L",
                                               "(R U R' U R U2 R')", "R U2 R' U' R U' R'"};
  std::string input;
  for (const std::string& algorithm : algorithms) input += algorithm + "\n";
  const ProcessResult run = RunProcess(kCli, {"--identify", "--stage=oll"}, input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::map<std::string, int> keys;
  for (const auto& fields : Fields(run.out)) ++keys[fields[5]];
  // Sune, Antisune, and the left Antisune is a Sune.
  EXPECT_EQ(keys.size(), 2u);
}

TEST(Identify, AWrongNamesFileIsAUsageErrorNamingItsLineAndColumn) {
  const std::pair<std::string, std::string> wrong[] = {
      {"pll: T = " + kTPerm + "\nPLL: J = R", ":2:1: the stage is one of full, cross"},
      {"pll T = R", ":1:1: expected 'STAGE: NAME = ALGORITHM'"},
      {"\n\npll: T R U R'", ":3:14: expected '=' and the algorithm"},
      {"pll:  = R U", ":1:7: the case has no name"},
      {"oll: Sune = R U R' U R U2 R' ]", ":1:30: ']' without a matching '['"},
      {"oll: Sune = R U R' U R U2 R'\noll: Also = U R U R' U R U2 R'",
       ":2:6: line 1 names this case 'Sune' already"},
      // Columns count from the start of the line, in the reason too.
      {"oll: Sune = [R, U", ":1:18: expected ']' to close the bracket opened at column 13"},
      {"pll: T\tperm = " + kTPerm, ":1:7: a name holds no tab, control character"},
      {"pll: T\x1B[31m = " + kTPerm, ":1:7: a name holds no tab, control character"},
      // Nor what reorders or hides the text after it: "1/18" would read
      // "81/1", or "T" hide another name.
      {"pll: \u202ET = " + kTPerm, ":1:6: a name holds no tab, control character"},
      {"pll: T\u2066x = " + kTPerm, ":1:7: a name holds no tab, control character"},
      {"pll: T\u200B = " + kTPerm, ":1:7: a name holds no tab, control character"},
      {"pll: T\uFEFF = " + kTPerm, ":1:7: a name holds no tab, control character"},
      {"pll: T\u2028x = " + kTPerm, ":1:7: a name holds no tab, control character"},
      {"pll: T\U000E0041 = " + kTPerm, ":1:7: a name holds no tab, control character"},
      {"pll: X = ", ":1: the algorithm is empty"},
      {"pll: X = # nothing", ":1: the algorithm is empty"},
      {"pll: Ua = R U R'", ":1: the algorithm solves no case of pll: a pll case keeps"},
      {"pll: Skip = U", ":1: the algorithm solves no case of pll"},
      {"oll: T = " + kTPerm, ":1: the algorithm solves no case of oll"},
      {"f2l: Sune = R U R' U R U2 R'", ":1: the algorithm solves no case of f2l"},
      // One name, one case of a stage: a built-in name too.
      {"pll: PLL T = " + kJbPerm, ":1:6: 'PLL T' names another case of pll already"},
      {"pll: Mine = " + kTPerm + "\npll: Mine = " + kJbPerm,
       ":2:6: 'Mine' names another case of pll already (line 1)"},
  };
  for (const auto& [text, error] : wrong) {
    SCOPED_TRACE(text);
    const testing::TemporaryFile names(text);
    const ProcessResult run = RunProcess(kCli, {"--identify", "--names=" + names.Path(), "R"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("seqshift-cli: " + names.Path() + error)) << run.err;
  }
  const ProcessResult missing =
      RunProcess(kCli, {"--identify", "--names=/nonexistent/names.txt", "R"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err,
            "seqshift-cli: --names: cannot read '/nonexistent/names.txt': No such file or "
            "directory\n");
  const ProcessResult directory = RunProcess(kCli, {"--identify", "--names=/tmp", "R"});
  EXPECT_EQ(directory.exitCode, 2);
  EXPECT_EQ(directory.err, "seqshift-cli: --names: cannot read '/tmp': Is a directory\n");
  // A file of no line breaks ends at the line limit, not when memory does.
  const ProcessResult endless =
      RunProcess(kCli, {"--identify", "--max-line-bytes=4096", "--names=/dev/zero", "R"});
  EXPECT_EQ(endless.exitCode, 2);
  EXPECT_EQ(endless.err,
            "seqshift-cli: /dev/zero: line 1 is longer than the limit of 4096 bytes "
            "(--max-line-bytes)\n");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--identify", "--diagrams", "R"},
        std::vector<std::string>{"--identify", "--notation=plain", "R"},
        std::vector<std::string>{"--names=x", "R"}}) {
    EXPECT_EQ(RunProcess(kCli, arguments).exitCode, 2);
  }
}

TEST(Identify, EveryNamesFileCountsALaterOneWinningForTheSameCase) {
  // A byte-order mark, a comment after an ideographic space, a line ending
  // in "\r\n".
  const testing::TemporaryFile first("\xEF\xBB\xBFpll: My T = " + kTPerm +
                                     "\xE3\x80\x80# a note\r\n" + "pll: My Jb = " + kJbPerm + "\n");
  const testing::TemporaryFile second("pll: Tee = U " + kTPerm + "\n");
  const ProcessResult run = RunProcess(kCli,
                                       {"--identify", "--stage=pll", "--names=" + first.Path(),
                                        "--names=/dev/null", "--names=" + second.Path()},
                                       kTPerm + "\n" + kJbPerm + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Fields(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0][1], "Tee");
  // The later name's algorithm is the T after a U: the T is that, then U'
  // before.
  EXPECT_EQ(lines[0][2], "U'");
  EXPECT_EQ(lines[1][1], "My Jb");
  // The name the later file replaced may name another case there.
  const testing::TemporaryFile third("pll: My T = " + kJbPerm + "\n");
  EXPECT_EQ(RunProcess(kCli, {"--identify", "--stage=pll", "--names=" + second.Path(),
                              "--names=" + third.Path(), kJbPerm})
                .exitCode,
            0);
  // A wrong later file stops the run: no file is half used.
  const testing::TemporaryFile wrong("pll: Bad = R U R'\n");
  const ProcessResult stopped =
      RunProcess(kCli, {"--identify", "--names=" + first.Path(), "--names=" + wrong.Path(), "R"});
  EXPECT_EQ(stopped.exitCode, 2);
  EXPECT_EQ(stopped.out, "");
}

}  // namespace
}  // namespace seqshift
