// The component's answer is PCRE2's own, compiled with Unicode properties,
// for any pattern and text. These tests hold it to PCRE2 called directly: on
// every short ASCII text and many longer ones for a range of patterns, on
// patterns where a quicker form compiled without the properties once
// answered otherwise, and exhaustively for the patterns that keep such a
// form for ASCII texts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calc/Inversion.h"
#include "regexp/AsciiProvenPatterns.h"
#include "regexp/Pcre2RegExp.h"
#include "regexp/VBScript_RegExp_55_TLB.h"
#include "tests/support/Pcre2Reference.h"

namespace seqshift {
namespace {

using testing::Pcre2Reference;

Pcre2Reference::Spans ComponentFind(TRegExp& regExp, const std::u16string& text) {
  const TMatchCollection matches = regExp.Execute(text);
  Pcre2Reference::Spans spans;
  for (std::int32_t i = 0; i < matches.Count(); ++i) {
    spans.emplace_back(matches.Item(i).FirstIndex(), matches.Item(i).Length());
  }
  return spans;
}

std::string Printable(std::u16string_view text) {
  std::string printed;
  for (const char16_t unit : text) {
    printed += unit >= 0x20 && unit < 0x7F ? std::string(1, static_cast<char>(unit))
                                           : "\\u{" + std::to_string(int{unit}) + "}";
  }
  return printed;
}

// Compares the component with the reference on every text, both flags and
// a global scan, and reports the first few texts that differ.
void ExpectSameAnswers(std::u16string_view pattern, const std::vector<std::u16string>& texts) {
  for (const bool ignoreCase : {false, true}) {
    SCOPED_TRACE(Printable(pattern) + (ignoreCase ? " caseless" : ""));
    const Pcre2Reference reference(pattern, ignoreCase);
    TRegExp regExp(Pcre2EngineFactory());
    regExp.SetPattern(pattern);
    regExp.SetIgnoreCase(ignoreCase);
    regExp.SetGlobal(true);
    int mismatches = 0;
    for (const std::u16string& text : texts) {
      if (ComponentFind(regExp, text) != reference.Find(text, true) && ++mismatches <= 3) {
        ADD_FAILURE() << "differs on \"" << Printable(text) << "\"";
      }
    }
  }
}

// Every text of one or two ASCII characters, then random ones of three to
// twelve, which give look-behind and word boundaries a context.
std::vector<std::u16string> AsciiTexts() {
  std::vector<std::u16string> texts;
  for (char16_t a = 0; a < 0x80; ++a) {
    texts.push_back(std::u16string(1, a));
    for (char16_t b = 0; b < 0x80; ++b) texts.push_back(std::u16string{a, b});
  }
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> length(3, 12);
  std::uniform_int_distribution<int> unit(0, 0x7F);
  for (int i = 0; i < 20'000; ++i) {
    std::u16string text(static_cast<std::size_t>(length(random)), u'\0');
    for (char16_t& c : text) c = static_cast<char16_t>(unit(random));
    texts.push_back(std::move(text));
  }
  return texts;
}

TEST(EngineAnswer, IsPcre2sWithUnicodePropertiesOnAsciiTexts) {
  const std::vector<std::u16string> patterns{u"\\s+",
                                             u"\\S\\s",
                                             u"\\w+",
                                             u"\\W",
                                             u"\\d",
                                             u"\\D\\d",
                                             u"\\bR",
                                             u"\\Bs\\b",
                                             u"[^a-z\\s]+",
                                             u"[k-s]",
                                             u"k",
                                             u"S",
                                             u"(?i)k(?-i)K",
                                             u"(?<=\\w)\\s",
                                             u"\\h\\v",
                                             u"\\R",
                                             u"\\QK\\E",
                                             u"\\R?\\s",
                                             u"\\R*\\s",
                                             u"\\\u212A",
                                             u"\\\u017F",
                                             u"[[:upper:]]+",
                                             u"[[:^alpha:]]",
                                             u"\\p{Lu}",
                                             u"\\x{212A}",
                                             u"\\x{17F}",
                                             u"\u212A",
                                             u"[\u017F]",
                                             u"(*UCP)\\w",
                                             u"(a)\\1",
                                             u"\\0101",
                                             u"a*",
                                             u"\\b"};
  const std::vector<std::u16string> texts = AsciiTexts();
  for (const std::u16string& pattern : patterns) ExpectSameAnswers(pattern, texts);
}

// Texts that a form of the pattern compiled without Unicode properties got
// wrong: case folding beyond ASCII reaches ASCII letters, also through an
// escaped literal, and without the properties PCRE2 makes \R possessive
// before \s, so it can no longer give back the newline \s needs.
TEST(EngineAnswer, KnownTrapsOfAsciiOnlyForms) {
  struct Case {
    std::u16string pattern;
    std::u16string text;
    int count;
  };
  const std::vector<Case> cases{
      {u"\u212A", u"k", 1},   {u"\\x{212A}", u"K", 1}, {u"[\u017F]", u"s", 1},
      {u"\\x{17F}", u"S", 1}, {u"\\\u212A", u"k", 1},  {u"\\\u017F", u"S", 1},
      {u"\\R?\\s", u"\n", 1}, {u"\\R*\\s", u"\n", 1},  {u"\\R\\s", u"\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Printable(c.pattern));
    TRegExp regExp(Pcre2EngineFactory());
    regExp.SetIgnoreCase(true);
    regExp.SetGlobal(true);
    regExp.SetPattern(c.pattern);
    EXPECT_EQ(regExp.Execute(c.text).Count(), c.count);
  }
}

// The proof that lets a pattern search ASCII texts without Unicode
// properties. A pattern made of literals and classes treats alike all the
// characters its classes do not tell apart, so an alphabet with every
// character it names in either case, every ASCII white-space character and a
// few others stands for every ASCII text; every text of up to four of them
// covers every sequence of classes a token can start, grow or end on. Random
// texts of every ASCII character back it up.
TEST(EngineAnswer, ProvenPatternsFindTheSameInEveryShortText) {
  const std::u16string alphabet = u"FBRLUDSMEfbrludsme\t\n\v\f\r xK2'_\u0000\u007F";
  std::vector<std::u16string> texts{u""};
  for (std::size_t from = 0, length = 1; length <= 4; ++length) {
    const std::size_t shorter = texts.size();
    for (std::size_t i = from; i < shorter; ++i) {
      for (const char16_t c : alphabet) texts.push_back(texts[i] + c);
    }
    from = shorter;
  }
  for (const std::u16string& text : AsciiTexts()) texts.push_back(text);
  for (const std::u16string_view pattern : kAsciiProvenPatterns) ExpectSameAnswers(pattern, texts);
}

TEST(EngineAnswer, TheListingsMovePatternIsProven) {
  EXPECT_NE(std::find(kAsciiProvenPatterns.begin(), kAsciiProvenPatterns.end(), kMovePattern),
            kAsciiProvenPatterns.end());
}

}  // namespace
}  // namespace seqshift
