#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "calc/Listing.h"
#include "calc/Reorientation.h"
#include "regexp/Pcre2RegExp.h"
#include "tests/support/ScriptedEngine.h"

namespace seqshift {
namespace {

using testing::FactoryFor;
using testing::ScriptedEngine;

TEST(Listing, InitialSequenceGivesTheFourLines) {
  TRegExp regExp(Pcre2EngineFactory());
  const std::array<std::string, 4> expected{
      "<i>(F R' F' R U R2' B' R' B U' R')</i><br>R U B' R B R2 U' R' F R F'",
      "<i>(L F' L' F U F2' R' F' R U' F')</i><br>F U R' F R F2 U' F' L F L'",
      "<i>(B L' B' L U L2' F' L' F U' L')</i><br>L U F' L F L2 U' L' B L B'",
      "<i>(R B' R' B U B2' L' B' L U' B')</i><br>B U L' B L B2 U' B' R B R'",
  };
  EXPECT_EQ(BuildListing(SwitchListingFlagsOn(regExp), "R U B' R B R2 U' R' F R F'"), expected);
}

TEST(Listing, EdgeCases) {
  struct Case {
    std::string text;
    std::array<std::string, 4> lines;
  };
  const Case cases[] = {
      {"", {"<i>()</i><br>", "<i>()</i><br>", "<i>()</i><br>", "<i>()</i><br>"}},
      {"M' U M",
       {"<i>(M' U' M)</i><br>M' U M", "<i>(S U' S')</i><br>S U S'", "<i>(M U' M')</i><br>M U M'",
        "<i>(S' U' S)</i><br>S' U S"}},
      // The as-is line keeps its own double primes; the others cancel them.
      {"R'' L'''",
       {"<i>(L R')</i><br>R'' L'''", "<i>(B F')</i><br>F B'", "<i>(R L')</i><br>L R'",
        "<i>(F B')</i><br>B F'"}},
      {" a<B>&c ",
       {"<i>(B>&c')</i><br> a<B>&c ", "<i>(R>&c')</i><br> a<R>&c ", "<i>(F>&c')</i><br> a<F>&c ",
        "<i>(L>&c')</i><br> a<L>&c "}},
  };
  TRegExp regExp(Pcre2EngineFactory());
  for (const Case& c : cases) {
    EXPECT_EQ(BuildListing(SwitchListingFlagsOn(regExp), c.text), c.lines) << c.text;
    // Line by line, each from ComposeListingLine on the re-oriented text:
    // the same lines as the listing's.
    for (std::size_t t = 0; t < kTurns.size(); ++t) {
      EXPECT_EQ(ComposeListingLine(regExp, ReorientSequence(c.text, kTurns[t])), c.lines[t + 1])
          << c.text;
    }
  }
}

TEST(Listing, AFailedInversionStopsTheRunAndKeepsTheLinesBeforeIt) {
  for (int failingCall = 1; failingCall <= 4; ++failingCall) {
    auto engine = std::make_shared<ScriptedEngine>([=](int call) { return call == failingCall; });
    TRegExp regExp(FactoryFor(engine));
    std::vector<std::string> lines;
    std::string text = "R U";
    EXPECT_THROW(EmitListing(SwitchListingFlagsOn(regExp), text,
                             [&](const ListingLine& line) {
                               lines.push_back(FormatListingLine(line.inverse, line.sequence));
                             }),
                 EOleException);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(failingCall - 1));
    EXPECT_EQ(engine->ExecuteCalls(), failingCall);
  }
}

TEST(Listing, ComposeLineInvertsOnceAndEscapesNothing) {
  auto engine = std::make_shared<ScriptedEngine>();
  TRegExp regExp(FactoryFor(engine));
  EXPECT_EQ(ComposeListingLine(SwitchListingFlagsOn(regExp), "R <U>"), "<i>(U>' R')</i><br>R <U>");
  EXPECT_EQ(engine->ExecuteCalls(), 1);
}

}  // namespace
}  // namespace seqshift
