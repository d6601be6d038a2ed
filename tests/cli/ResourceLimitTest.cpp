// The command line under memory and stack limits, as the real program: it
// ends with its listing or with one clear line, never with a signal, and a
// batched run of standard input lists everything wherever a run of the same
// lines as arguments does.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/CliUnderTest.h"
#include "tests/support/Process.h"

namespace seqshift {
namespace {

using testing::kCli;
using testing::ProcessResult;
using testing::RunProcess;

// The deepest nesting the reader takes, of each kind: a group, a
// commutator, a conjugate, and a conjugate of a commutator (two tree levels
// a bracket).
std::vector<std::string> DeepestNesting() {
  const auto nested = [](const std::string& open, const std::string& inside,
                         const std::string& close) {
    std::string text;
    for (int level = 0; level < 1000; ++level) text += open;
    text += inside;
    for (int level = 0; level < 1000; ++level) text += close;
    return text;
  };
  return {nested("(", "R", ")2'"), nested("[R, ", "U", "]"), nested("[R: ", "U", "]"),
          nested("[R: U, ", "U", "]")};
}

// Short real algorithms, a line that is not notation, and every fourth
// line one of the deepest.
std::vector<std::string> MixedLines() {
  const std::vector<std::string> algorithms = {
      "R U R' U'",          "x R' U R' D2 R U' R' D2 R2 x'", "[R' D' R, U]", "(R U R' U')6",
      "M2 U M2 U2 M2 U M2", "R U R' // insert\nU' F' U F",   "[R,",          "r U R' U R U2 r'"};
  const std::vector<std::string> deepest = DeepestNesting();
  std::vector<std::string> lines;
  for (std::size_t line = 0; line < 300; ++line) {
    lines.push_back(line % 4 == 3 ? deepest[line / 4 % deepest.size()]
                                  : algorithms[line % algorithms.size()]);
  }
  return lines;
}

// Runs the command line under `ulimit -LETTER LIMIT` (kilobytes).
ProcessResult RunLimited(char letter, int limit, const std::vector<std::string>& arguments,
                         const std::string& input) {
  std::vector<std::string> shell = {
      "-c",
      "ulimit -" + std::string(1, letter) + " " + std::to_string(limit) + " && exec \"$0\" \"$@\"",
      kCli};
  shell.insert(shell.end(), arguments.begin(), arguments.end());
  return RunProcess("/bin/sh", shell, input);
}

TEST(ResourceLimits, NoLimitEndsARunInASignalAndBatchesListWhereverArgumentsDo) {
#ifdef SEQSHIFT_SANITIZED
  GTEST_SKIP() << "a sanitized program cannot start under a memory limit";
#endif
  const std::vector<std::string> lines = MixedLines();
  std::string input;
  for (const std::string& line : lines) {
    // A line break inside a sequence would split it on standard input.
    input += std::regex_replace(line, std::regex("\n"), " ") + "\n";
  }
  std::vector<std::string> asArguments;
  for (const std::string& line : lines)
    asArguments.push_back(std::regex_replace(line, std::regex("\n"), " "));
  // The notes on the lines that are not notation, then the one clear line.
  const std::regex clearEnd(
      "(seqshift-cli: [a-z]+ [0-9]+, column 4: expected ']' [^\n]*; listed as plain text\n)*"
      "seqshift-cli: (out of memory|(line|argument) [0-9]+: out of memory \\((reading|listing) "
      "a sequence of [0-9]+ bytes\\))\n");
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--notation=full"}, std::vector<std::string>{"--diagrams"},
        std::vector<std::string>{"--diagrams", "--page"}}) {
    SCOPED_TRACE(options.back());
    std::vector<std::string> arguments = options;
    arguments.push_back("--");
    arguments.insert(arguments.end(), asArguments.begin(), asArguments.end());
    const ProcessResult whole = RunProcess(kCli, arguments);
    ASSERT_EQ(whole.exitCode, 0);
    int listedAll = 0;
    int failed = 0;
    // From below what the program needs to start to above what it needs.
    for (int limit = 7000; limit <= 30000; limit += 1000) {
      SCOPED_TRACE("ulimit -v " + std::to_string(limit));
      const ProcessResult byArguments = RunLimited('v', limit, arguments, "");
      const ProcessResult batched = RunLimited('v', limit, options, input);
      for (const ProcessResult* run : {&byArguments, &batched}) {
        // 127: the loader could not map the program's libraries at all.
        if (run->exitCode == 127) continue;
        ASSERT_TRUE(run->exitCode == 0 || run->exitCode == 1) << run->exitCode << run->err;
        if (run->exitCode == 1) {
          EXPECT_TRUE(std::regex_match(run->err, clearEnd)) << run->err;
          ++failed;
        }
      }
      if (byArguments.exitCode == 0) {
        ++listedAll;
        EXPECT_EQ(batched.exitCode, 0) << batched.err;
        EXPECT_TRUE(batched.out == whole.out) << "the listings differ";
      }
    }
    // Both ends of the range were met.
    EXPECT_GT(listedAll, 0);
    EXPECT_GT(failed, 0);
  }
}

TEST(ResourceLimits, TheDeepestNestingListsWhateverTheStackLimit) {
  const std::vector<std::string> deepest = DeepestNesting();
  std::string input;
  for (const std::string& line : deepest) input += line + "\n";
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--notation=full"}, std::vector<std::string>{"--mirror=M"},
        std::vector<std::string>{"--diagrams", "--page"},
        std::vector<std::string>{"--diagrams", "--net"}}) {
    SCOPED_TRACE(options.front());
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), deepest.begin(), deepest.end());
    for (const ProcessResult& run :
         {RunLimited('s', 64, arguments, ""), RunLimited('s', 64, options, input)}) {
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.err, "");
    }
  }
}

}  // namespace
}  // namespace seqshift
