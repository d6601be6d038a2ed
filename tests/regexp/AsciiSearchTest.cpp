// The engine searches texts of ASCII characters with a second compiled form
// that lacks Unicode properties. These tests hold it to PCRE2 itself, compiled
// with the properties, on every short ASCII text and many longer ones.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "regexp/Pcre2RegExp.h"

namespace seqshift {
namespace {

struct FirstMatch {
  int index = -1;  // -1 for no match
  int length = 0;
  bool operator==(const FirstMatch&) const = default;
};

// PCRE2 compiled the one way that is right for any text.
class UnicodeReference {
 public:
  UnicodeReference(std::u16string_view pattern, bool ignoreCase) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    code_.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                              PCRE2_UCP | (ignoreCase ? PCRE2_CASELESS : 0), &errorCode,
                              &errorOffset, nullptr));
    if (!code_) throw std::runtime_error("reference pattern does not compile");
    matchData_.reset(pcre2_match_data_create_from_pattern(code_.get(), nullptr));
  }

  FirstMatch Find(const std::u16string& text) const {
    const int rc = pcre2_match(code_.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                               0, 0, matchData_.get(), nullptr);
    if (rc < 0) return {};
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_.get());
    return {static_cast<int>(ovector[0]), static_cast<int>(ovector[1] - ovector[0])};
  }

 private:
  struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
  };
  struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
  };
  std::unique_ptr<pcre2_code, CodeDeleter> code_;
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> matchData_;
};

FirstMatch EngineFind(Pcre2RegExp& engine, const std::u16string& text) {
  const TMatchCollection matches = engine.Execute(text);
  if (matches.Count() == 0) return {};
  return {matches.Item(0).FirstIndex(), matches.Item(0).Length()};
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

TEST(AsciiSearch, FindsWhatUnicodePropertiesFind) {
  const std::vector<std::u16string> patterns{
      u"([FBRLUDSME][^FBRLUDSME\\s]*)",  // the move pattern
      u"\\s+", u"\\S\\s", u"\\w+", u"\\W", u"\\d", u"\\D\\d", u"\\bR", u"\\Bs\\b", u"[^a-z\\s]+",
      u"[k-s]", u"k", u"S", u"(?i)k(?-i)K", u"(?<=\\w)\\s", u"\\h\\v", u"\\R", u"\\QK\\E",
      // Not vouched for, so searched with the properties on ASCII text too.
      u"[[:upper:]]+", u"[[:^alpha:]]", u"\\p{Lu}", u"\\x{212A}", u"\\x{17F}", u"\u212A",
      u"[\u017F]", u"(*UCP)\\w", u"(a)\\1", u"\\0101"};
  const std::vector<std::u16string> texts = AsciiTexts();
  for (const std::u16string& pattern : patterns) {
    for (const bool ignoreCase : {false, true}) {
      SCOPED_TRACE(std::string(pattern.begin(), pattern.end()) + (ignoreCase ? " caseless" : ""));
      const UnicodeReference reference(pattern, ignoreCase);
      Pcre2RegExp engine;
      engine.SetPattern(pattern);
      engine.SetIgnoreCase(ignoreCase);
      int mismatches = 0;
      for (const std::u16string& text : texts) {
        if (EngineFind(engine, text) != reference.Find(text) && ++mismatches <= 3) {
          ADD_FAILURE() << "differs on text of " << text.size() << " units starting "
                        << static_cast<int>(text[0]);
        }
      }
    }
  }
}

// Case folding beyond ASCII reaches ASCII letters: a pattern that names such
// a character must still find them.
TEST(AsciiSearch, PatternsNamingFoldingCharactersFindTheirAsciiFolds) {
  struct Case {
    std::u16string pattern;
    std::u16string text;
  };
  const std::vector<Case> cases{
      {u"\u212A", u"k"}, {u"\\x{212A}", u"K"}, {u"[\u017F]", u"s"}, {u"\\x{17F}", u"S"}};
  for (const Case& c : cases) {
    Pcre2RegExp engine;
    engine.SetIgnoreCase(true);
    engine.SetPattern(c.pattern);
    EXPECT_EQ(engine.Execute(c.text).Count(), 1) << std::string(c.text.begin(), c.text.end());
  }
}

}  // namespace
}  // namespace seqshift
