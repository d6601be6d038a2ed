#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "calc/Listing.h"
#include "regexp/Pcre2RegExp.h"
#include "tests/cli/InProcessCli.h"

// Inputs of thousands of lines are listed by two threads at once; these tests
// hold the output to what listing the lines one by one gives.

namespace seqshift {
namespace {

using testing::CliRun;
using testing::RunCliInProcess;

// A real engine that fails every scan of one text, as an engine that runs out
// of memory on it would.
class EngineFailingOn final : public IRegExp2 {
 public:
  explicit EngineFailingOn(std::u16string failing) : failing_(std::move(failing)) {}
  void SetPattern(std::u16string_view pattern) override { real_.SetPattern(pattern); }
  void SetIgnoreCase(bool ignoreCase) override { real_.SetIgnoreCase(ignoreCase); }
  void SetGlobal(bool global) override { real_.SetGlobal(global); }
  TMatchCollection Execute(std::u16string sourceString) override {
    if (sourceString == failing_) throw EngineError(E_FAIL, "engine failed", "test");
    return real_.Execute(std::move(sourceString));
  }

 private:
  std::u16string failing_;
  Pcre2RegExp real_;
};

EngineFactory FactoryFailingOn(std::u16string failing) {
  return [failing] { return EngineCreation{S_OK, std::make_shared<EngineFailingOn>(failing)}; };
}

// The listing of each line on its own, one component for all.
std::string ListedOneByOne(const std::vector<std::string>& lines) {
  TRegExp regExp(Pcre2EngineFactory());
  SwitchListingFlagsOn(regExp);
  std::string listing;
  for (const std::string& line : lines) {
    for (const std::string& listingLine : BuildListing(regExp, line)) listing += listingLine + "\n";
  }
  return listing;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(BatchedListing, ManyLinesAreListedAsOneByOne) {
  // Lines of every kind the listing treats apart: primes, slices that gain
  // primes, quoted tokens, UTF-8, bytes that are not UTF-8, empty lines, and
  // now and then a line too long to wait in a batch.
  const std::string alphabet[] = {"R",    "U'", "M2",           "S'",   "f", "E''", "B\"",
                                  "L\t2", "D’", "\xE3\x80\x80", "\xFF", " ", "x",   "F2'"};
  std::mt19937 random(7);
  std::vector<std::string> lines(20'000);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::size_t moves = n % 997 == 0 ? 50'000 : random() % 17;
    for (std::size_t m = 0; m < moves; ++m) lines[n] += alphabet[random() % std::size(alphabet)];
  }
  const CliRun run = RunCliInProcess({}, Joined(lines), Pcre2EngineFactory());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out == ListedOneByOne(lines)) << "the listings differ";
}

TEST(BatchedListing, AFailureLeavesExactlyTheOutputBeforeIt) {
  std::vector<std::string> lines(5'000, "R U");
  // Its 90 degree line, "F X", is the first text that fails.
  lines[3'210] = "R X";
  std::vector<std::string> before(lines.begin(), lines.begin() + 3'210);
  const std::string expected = ListedOneByOne(before) + "<i>(R')</i><br>R X\n";
  const CliRun run = RunCliInProcess({}, Joined(lines), FactoryFailingOn(u"F X"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "seqshift-cli: engine failed\n");
  EXPECT_TRUE(run.out == expected) << "the output differs";
}

// The helper's component is the second the factory makes; without it the
// main thread lists everything, as it would line by line.
TEST(BatchedListing, WithOneEngineToBeHadEverythingIsListed) {
  std::vector<std::string> lines(5'000, "R U' M2");
  lines[4'321] = "S E";
  int created = 0;
  const EngineFactory oneEngine = [&created] {
    if (++created > 1) return EngineCreation{E_OUTOFMEMORY, nullptr};
    return EngineCreation{S_OK, std::make_shared<Pcre2RegExp>()};
  };
  const CliRun run = RunCliInProcess({}, Joined(lines), oneEngine);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out == ListedOneByOne(lines)) << "the listings differ";
}

TEST(BatchedListing, NotesComeInLineOrder) {
  std::vector<std::string> lines(3'000, "R U R'");
  for (const std::size_t n : {9u, 1'499u, 2'998u}) lines[n] = "R)";
  const CliRun run = RunCliInProcess({"--notation=full"}, Joined(lines), Pcre2EngineFactory());
  EXPECT_EQ(run.status, 0);
  std::string expected;
  for (const int n : {10, 1'500, 2'999}) {
    expected += "seqshift-cli: line " + std::to_string(n) +
                ", column 2: ')' without a matching '('; listed as plain text\n";
  }
  EXPECT_EQ(run.err, expected);
}

}  // namespace
}  // namespace seqshift
