#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regexp/OleErrors.h"
#include "regexp/Pcre2RegExp.h"

namespace seqshift {
namespace {

constexpr std::u16string_view kMovePattern = u"([FBRLUDSME][^FBRLUDSME\\s]*)";

std::vector<std::u16string> Values(const TMatchCollection& matches) {
  std::vector<std::u16string> values;
  for (std::int32_t i = 0; i < matches.Count(); ++i) values.push_back(matches.Item(i).Value());
  return values;
}

class MovePatternEngine : public ::testing::Test {
 protected:
  MovePatternEngine() {
    engine.SetIgnoreCase(true);
    engine.SetGlobal(true);
    engine.SetPattern(kMovePattern);
  }
  Pcre2RegExp engine;
};

TEST_F(MovePatternEngine, FindsEveryMoveToken) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> matches;
  };
  const std::vector<Case> cases{
      {u"R U2 F'", {u"R", u"U2", u"F'"}},
      {u"R'2U", {u"R'2", u"U"}},
      {u"r u", {u"r", u"u"}},
      {u"Rf", {u"R", u"f"}},
      {u"abc R", {u"bc", u"R"}},
      {u"(R U)", {u"R", u"U)"}},
      {u"S M E", {u"S", u"M", u"E"}},
      {u"R  U", {u"R", u"U"}},
      {u"R\tU", {u"R", u"U"}},
      {u"R\u30A6U", {u"R\u30A6", u"U"}},
      {u"x y z", {}},
      {u"", {}},
      // All six ASCII white-space characters, and the ideographic space.
      {u"R\nU\vF\fB\rL\u3000D", {u"R", u"U", u"F", u"B", u"L", u"D"}},
      // Unicode white space beyond ASCII ends a token too.
      {u"R\u00A0U\u2003F", {u"R", u"U", u"F"}},
      // NUL and lone surrogates are ordinary characters.
      {std::u16string(u"R\0\xDC80U\xD800", 5), {std::u16string(u"R\0\xDC80", 3), u"U\xD800"}},
      // Under Unicode case folding the long s is a lowercase s; the Kelvin
      // sign folds onto k, which is no move letter.
      {u"\u017F2 x\u212A", {u"\u017F2"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Values(engine.Execute(c.text)), c.matches);
  }
}

TEST_F(MovePatternEngine, CompilesOnlyWhenThePatternOrCaseChanges) {
  const int compiles = engine.CompileCount();
  for (int i = 0; i < 4; ++i) {
    engine.SetPattern(kMovePattern);
    engine.Execute(u"R U");
  }
  EXPECT_EQ(engine.CompileCount(), compiles + 1);
  engine.SetGlobal(false);
  engine.Execute(u"R U");
  EXPECT_EQ(engine.CompileCount(), compiles + 1);
  engine.SetIgnoreCase(false);
  EXPECT_EQ(Values(engine.Execute(u"r U")), std::vector<std::u16string>{u"U"});
  EXPECT_EQ(engine.CompileCount(), compiles + 2);
}

TEST_F(MovePatternEngine, GlobalOffGivesTheFirstMatchOnly) {
  engine.SetGlobal(false);
  EXPECT_EQ(Values(engine.Execute(u"R U F")), std::vector<std::u16string>{u"R"});
}

TEST_F(MovePatternEngine, ATokenOfTenMillionCharactersIsOneMatch) {
  std::u16string text = u"R" + std::u16string(10'000'000, u'2') + u" U";
  const TMatchCollection matches = engine.Execute(std::move(text));
  ASSERT_EQ(matches.Count(), 2);
  EXPECT_EQ(matches.Item(0).Length(), 10'000'001);
  EXPECT_EQ(matches.Item(1).FirstIndex(), 10'000'002);
}

TEST_F(MovePatternEngine, ItemOutsideTheCollectionRaises) {
  const TMatchCollection matches = engine.Execute(u"R U");
  for (const std::int32_t index : {-1, 2, INT32_MAX}) {
    try {
      matches.Item(index);
      ADD_FAILURE() << "no exception for " << index;
    } catch (const EOleSysError& error) {
      EXPECT_EQ(error.ErrorCode(), DISP_E_BADINDEX);
      EXPECT_STREQ(error.what(), "Invalid index");
    }
  }
}

TEST(Pcre2Engine, EmptyMatchesStepForwardWithoutRepeating) {
  // After an empty match the scan retries at the same place, anchored there:
  // "\Gab|" finds no empty match at 2, where "ab" starts (PCRE2's JIT fast
  // path would ignore the anchor and find one).
  const struct {
    std::u16string pattern;
    std::u16string text;
    std::vector<std::pair<int, int>> spans;
  } cases[] = {
      {u"x*", u"axxb", {{0, 0}, {1, 2}, {3, 0}, {4, 0}}},
      {u"\\Gab|", u"xxab", {{0, 0}, {1, 0}, {2, 2}, {4, 0}}},
  };
  for (const auto& c : cases) {
    Pcre2RegExp engine;
    engine.SetGlobal(true);
    engine.SetPattern(c.pattern);
    const TMatchCollection matches = engine.Execute(c.text);
    std::vector<std::pair<int, int>> spans;
    for (std::int32_t i = 0; i < matches.Count(); ++i) {
      spans.emplace_back(matches.Item(i).FirstIndex(), matches.Item(i).Length());
    }
    EXPECT_EQ(spans, c.spans);
  }
}

TEST(Pcre2Engine, FreshEngineHasAnEmptyPatternAndBothFlagsOff) {
  Pcre2RegExp engine;
  EXPECT_EQ(engine.Execute(u"ab").Count(), 1);  // the empty pattern, once
  engine.SetPattern(u"a");
  EXPECT_EQ(engine.Execute(u"A a").Count(), 1);
  EXPECT_EQ(engine.Execute(u"A a").Item(0).FirstIndex(), 2);
}

}  // namespace
}  // namespace seqshift
