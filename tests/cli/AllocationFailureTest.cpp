// Every allocation the command line makes can fail. These tests fail each
// one in turn (and, for the two-thread batches, every one of the helper's),
// and hold the run to its promise: a complete listing, or the lines before
// the failure and one clear line on standard error; never a crash, a leak or
// half a line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "regexp/Pcre2RegExp.h"
#include "tests/cli/InProcessCli.h"
#include "tests/support/AllocationFaults.h"

namespace seqshift {
namespace {

using testing::CliRun;
using testing::RunCliInProcess;

std::string LongLine() {
  std::string line;
  while (line.size() < 100'000) line += "R U2' M S' ウ E'' ";
  return line;
}

// `out` without the end of a sheet that a failure cut short, which must fill
// out the row it stopped in to four cells and say why in a last row.
std::string WithoutCutShortEnd(const std::string& out) {
  static const std::regex cutShortEnd(
      "\n((<td></td>){0,3}</tr>\n)?<tr class=\"incomplete\"><td colspan=\"4\">This sheet is "
      "incomplete: [^<\n]+</td></tr>\n</tbody>\n</table>\n</body>\n</html>\n$");
  std::smatch end;
  if (!std::regex_search(out, end, cutShortEnd)) return out;
  const std::string listed = end.prefix().str() + '\n';
  // Every listing line is a cell: the padding fills the last row.
  const std::size_t body = listed.find("<tbody>\n");
  EXPECT_NE(body, std::string::npos);
  const std::size_t cells = static_cast<std::size_t>(
      std::count(listed.begin() + static_cast<std::ptrdiff_t>(body), listed.end(), '\n') - 1);
  const std::string padding = end[1].str();
  const std::size_t padded =
      static_cast<std::size_t>(std::count(padding.begin(), padding.end(), '/')) - 1;
  EXPECT_EQ(cells % 4 == 0 ? 0 : 4, padding.empty() ? 0 : cells % 4 + padded) << padding;
  return listed;
}

TEST(AllocationFailure, EveryAllocationOfOneListingFailsCleanly) {
  struct Input {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string text;
  };
  const std::vector<Input> inputs{
      {"short lines", {}, "R U R' U'\nM2 ''\n"},
      {"a long line", {}, "R\n" + LongLine() + "\n"},
      {"full notation", {"--notation=full"}, "[R U: R' D] x2\n(R U\n"},
      {"an argument", {"R U", "F'"}, ""},
      {"a sheet", {"--diagrams", "--page"}, "R U R'\n[R, U] // <b>\n"},
  };
  // The component's own text when its engine cannot be made, else ours.
  const std::regex clearMessage(
      "seqshift-cli: (Not enough memory resources are available to complete this operation|"
      "out of memory|(line|argument) [0-9]+: out of memory \\((reading|listing) a sequence of "
      "[0-9]+ bytes\\))\n");
  for (const Input& input : inputs) {
    SCOPED_TRACE(input.name);
    const CliRun whole = RunCliInProcess(input.arguments, input.text, Pcre2EngineFactory());
    std::size_t allocations = 0;
    RunCliInProcess(input.arguments, input.text, Pcre2EngineFactory(), [&](bool running) {
      if (running) testing::FailNthAllocationOnThisThread(0);
      if (!running) allocations = testing::AllocationsOnThisThread();
    });
    ASSERT_GT(allocations, 0u);
    for (std::size_t failing = 1; failing <= allocations; ++failing) {
      SCOPED_TRACE("allocation " + std::to_string(failing) + " of " + std::to_string(allocations));
      const CliRun run = RunCliInProcess(
          input.arguments, input.text, Pcre2EngineFactory(),
          [&](bool running) { testing::FailNthAllocationOnThisThread(running ? failing : 0); });
      if (run.status == 0) {
        EXPECT_TRUE(run.out == whole.out) << "a run that succeeded lost output";
        EXPECT_EQ(run.err, whole.err);
        continue;
      }
      EXPECT_EQ(run.status, 1);
      EXPECT_TRUE(std::regex_search(run.err, clearMessage)) << run.err;
      // Whole lines of the listing, and only the first ones; a sheet closed
      // by a row that says why, when there was memory for it.
      const std::string listed = WithoutCutShortEnd(run.out);
      EXPECT_TRUE(listed.empty() || listed.back() == '\n') << "half a line:\n" << run.out;
      EXPECT_TRUE(whole.out.compare(0, listed.size(), listed) == 0) << "not the listing's start";
    }
  }
}

// A layout that holds its sequences to the end, failing at any allocation,
// says what ran out: holding the layout, or listing or reading a line, or
// drawing the cases. A cases sheet it cut short is closed with its notice;
// an export says how many files it wrote.
TEST(AllocationFailure, AHeldLayoutOutOfMemorySaysWhatRanOut) {
  const std::regex clearMessage(
      "seqshift-cli: (out of memory|out of memory \\(drawing the cases\\)|(line|argument) [0-9]+: "
      "out of memory \\(((reading|listing) a sequence of [0-9]+ bytes|holding (a (grouped|cases) "
      "sheet|an export) of [0-9]+ sequences until the end)\\))\n");
  const std::string text = "R U R'\n# OLL\nSune: R U R' U R U2 R'\nnot < notation\n";
  const std::string exported = "--export=" + (std::filesystem::temp_directory_path() /
                                              ("seqshift-allocation-" + std::to_string(::getpid())))
                                                 .string();
  for (const std::string& layout :
       {std::string("--layout=grouped"), std::string("--layout=cases"), exported}) {
    SCOPED_TRACE(layout);
    std::vector<std::string_view> arguments{"--page", layout};
    if (layout == exported) arguments.erase(arguments.begin());
    const CliRun whole = RunCliInProcess(arguments, text, Pcre2EngineFactory());
    ASSERT_EQ(whole.status, 0) << whole.err;
    std::size_t allocations = 0;
    RunCliInProcess(arguments, text, Pcre2EngineFactory(), [&](bool running) {
      if (running) testing::FailNthAllocationOnThisThread(0);
      if (!running) allocations = testing::AllocationsOnThisThread();
    });
    // Every tenth, and the first ones, where the sheet is being set up.
    for (std::size_t failing = 1; failing <= allocations; failing += failing < 50 ? 1 : 10) {
      SCOPED_TRACE("allocation " + std::to_string(failing) + " of " + std::to_string(allocations));
      const CliRun run = RunCliInProcess(arguments, text, Pcre2EngineFactory(), [&](bool running) {
        testing::FailNthAllocationOnThisThread(running ? failing : 0);
      });
      if (run.status == 0) {
        EXPECT_TRUE(run.out == whole.out) << "a run that succeeded lost output";
        continue;
      }
      EXPECT_EQ(run.status, 1);
      EXPECT_TRUE(std::regex_search(run.err, clearMessage)) << run.err;
      if (layout == "--layout=cases" && !run.out.empty()) {
        // The last line of the error output says why; so does the sheet.
        const std::size_t why = run.err.rfind("seqshift-cli: ") + 14;
        EXPECT_TRUE(run.out.starts_with("<!DOCTYPE html>")) << run.out;
        EXPECT_TRUE(run.out.ends_with(
            "This sheet is incomplete: " + run.err.substr(why, run.err.size() - why - 1) +
            "</p>\n</body>\n</html>\n"))
            << run.out.substr(run.out.size() > 300 ? run.out.size() - 300 : 0) << run.err;
      }
      // Once it began to write, an export says how far it got.
      if (layout == exported && !run.out.empty()) {
        EXPECT_TRUE(std::regex_match(run.out, std::regex("wrote [0-9]+ files to '[^']*' \\([0-9]+ "
                                                         "unchanged, 0 failed; then memory ran "
                                                         "out\\)\n")))
            << run.out;
        EXPECT_TRUE(run.err.ends_with("\nseqshift-cli: out of memory\n")) << run.err;
      }
    }
  }
  std::filesystem::remove_all(exported.substr(std::string("--export=").size()));
}

// The helper thread only saves time: when its allocations fail, at its start
// or in the middle of a batch, the main thread lists what it could not, and
// the run is the same as line by line.
TEST(AllocationFailure, AHelperOutOfMemoryLeavesItsWorkToTheMainThread) {
  std::mt19937 random(3);
  const std::string alphabet[] = {"R", "U'", "M2", "S'", "f", "E''", " ", "\xE3\x80\x80", "B\""};
  std::string input;
  for (int line = 0; line < 20'000; ++line) {
    for (std::size_t move = random() % 12; move > 0; --move) {
      input += alphabet[random() % std::size(alphabet)];
    }
    input += '\n';
  }
  const CliRun whole = RunCliInProcess({}, input, Pcre2EngineFactory());
  ASSERT_EQ(whole.status, 0);
  for (const std::size_t from : {1u, 2u, 3u, 10u, 100u, 1'000u, 10'000u}) {
    SCOPED_TRACE("the helper's allocations fail from the " + std::to_string(from) + "th");
    const CliRun run = RunCliInProcess({}, input, Pcre2EngineFactory(), [&](bool running) {
      testing::FailAllocationsOnOtherThreadsFrom(running ? from : 0);
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out == whole.out) << "the listings differ";
  }
}

// A search that runs out of memory, on the calling thread or on one of its
// workers, ends with the algorithms it printed whole and one line.
TEST(AllocationFailure, ASearchOutOfMemoryKeepsWhatItPrinted) {
  const std::vector<std::string_view> arguments{"--search", "--moves=R,U", "--count=3", "R U R'"};
  const CliRun whole = RunCliInProcess(arguments, "", Pcre2EngineFactory());
  ASSERT_EQ(whole.status, 0) << whole.err;
  std::size_t allocations = 0;
  RunCliInProcess(arguments, "", Pcre2EngineFactory(), [&](bool running) {
    if (running) testing::FailNthAllocationOnThisThread(0);
    if (!running) allocations = testing::AllocationsOnThisThread();
  });
  const auto expectClean = [&](const CliRun& run) {
    if (run.status == 0) {
      EXPECT_TRUE(run.out == whole.out) << "a run that succeeded lost output";
      return;
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "seqshift-cli: out of memory\n");
    EXPECT_TRUE(run.out.empty() || run.out.back() == '\n') << "half a line:\n" << run.out;
    EXPECT_TRUE(whole.out.compare(0, run.out.size(), run.out) == 0) << "not the output's start";
  };
  // The first ones, where the table is made, then every twentieth.
  for (std::size_t failing = 1; failing <= allocations; failing += failing < 60 ? 1 : 20) {
    SCOPED_TRACE("allocation " + std::to_string(failing) + " of " + std::to_string(allocations));
    expectClean(RunCliInProcess(arguments, "", Pcre2EngineFactory(), [&](bool running) {
      testing::FailNthAllocationOnThisThread(running ? failing : 0);
    }));
  }
  for (const std::size_t from : {1U, 2U, 5U, 20U, 100U}) {
    SCOPED_TRACE("the workers' allocations fail from the " + std::to_string(from) + "th");
    expectClean(RunCliInProcess(arguments, "", Pcre2EngineFactory(), [&](bool running) {
      testing::FailAllocationsOnOtherThreadsFrom(running ? from : 0);
    }));
  }
}

}  // namespace
}  // namespace seqshift
