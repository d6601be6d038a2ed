#include <gtest/gtest.h>

#include <string>

#include "calc/Inversion.h"
#include "calc/Listing.h"
#include "regexp/Pcre2RegExp.h"

namespace seqshift {
namespace {

using namespace std::string_literals;

class Inversion : public ::testing::Test {
 protected:
  Inversion() { SwitchListingFlagsOn(regExp); }
  TRegExp regExp{Pcre2EngineFactory()};
};

TEST_F(Inversion, ReversesTokensAndTogglesTheirPrimes) {
  struct Case {
    std::string sequence;
    std::string inverse;
  };
  const Case cases[] = {
      {"R U B' R B R2 U' R' F R F'", "F R' F' R U R2' B' R' B U' R'"},
      {"R'' R2' R'2 R2 R R'''", "R R' R2' R'2' R2 R'"},
      {"x (R, u)  Fw2", "Fw2' u)' R,'"},
      {"RUr", "r' U' R'"},
      {"R''2", "R2'"},
      {"", ""},
      {"xyz 123", ""},
      {"R", "R'"},
      {"  R  U  ", "U' R'"},
      {"M' U M", "M' U' M"},
      // Characters that matter in HTML are passed through as typed.
      {"R<i>&", "R<i>&'"},
      // Multi-byte characters stay whole and never start a token.
      {"RウU R\u3000U", "U' R' U' Rウ'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InvertSequence(regExp, c.sequence), c.inverse) << c.sequence;
  }
}

TEST_F(Inversion, QuotesTokensWithDoubleQuotesOrControlCharacters) {
  struct Case {
    std::string sequence;
    std::string inverse;
  };
  const Case cases[] = {
      {"U R\"", "\"R\"\"'\" U'"},
      {"R\x01 U", "U' \"R\x01'\""},
      {"R\x1F", "\"R\x1F'\""},
      // NUL, DEL and bytes above 127 do not ask for quotes.
      {"R\0"s, "R\0'"s},
      {"R\x7F", "R\x7F'"},
      {"R\xFF", "R\xFF'"},
      // The six white-space characters end the token instead.
      {"R\t\n\v\f\rU", "U' R'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InvertSequence(regExp, c.sequence), c.inverse);
  }
}

TEST_F(Inversion, InverseHasOneItemPerTokenAndNoStraySpaces) {
  const std::string sequence = " R  U2\t\tF'  r'' x  ";
  const std::string inverse = InvertSequence(regExp, sequence);
  EXPECT_EQ(inverse, "r' F U2' R'");
  // Whatever the tokens, one space between two and none around: a run of
  // white space inside or at either end never comes through.
  for (const std::string spaced : {" R  U  ", "\t\tR\t", "R \t U2'\n"}) {
    const std::string inverted = InvertSequence(regExp, spaced);
    SCOPED_TRACE(spaced);
    ASSERT_FALSE(inverted.empty());
    EXPECT_NE(inverted.front(), ' ');
    EXPECT_NE(inverted.back(), ' ');
    EXPECT_EQ(inverted.find("  "), std::string::npos);
  }
}

TEST_F(Inversion, SetsTheMovePatternOnEveryCall) {
  regExp.SetPattern(u"x");
  EXPECT_EQ(InvertSequence(regExp, "x R"), "R'");
}

}  // namespace
}  // namespace seqshift
