#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "calc/Listing.h"
#include "regexp/Pcre2RegExp.h"

namespace seqshift {
namespace {

using namespace std::string_literals;

class HostileInput : public ::testing::Test {
 protected:
  HostileInput() { SwitchListingFlagsOn(regExp); }

  // The listing, checked for the shape every listing has; returns the as-is
  // line's inverse.
  std::string AsIsInverse(const std::string& text) {
    const std::array<std::string, 4> lines = BuildListing(regExp, text);
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("<i>(", 0), 0u);
    const std::string tail = ")</i><br>" + text;
    EXPECT_GE(lines[0].size(), 4 + tail.size());
    EXPECT_EQ(lines[0].compare(lines[0].size() - tail.size(), tail.size(), tail), 0);
    return lines[0].substr(4, lines[0].size() - 4 - tail.size());
  }

  TRegExp regExp{Pcre2EngineFactory()};
};

TEST_F(HostileInput, OddBytesAndCharactersPassThrough) {
  std::string controls;
  for (char c = 0; c < 32; ++c) controls.push_back(c);
  controls.push_back('\x7F');
  std::string highBytes;
  for (int b = 0x80; b <= 0xFF; ++b) highBytes.push_back(static_cast<char>(b));

  struct Case {
    const char* name;
    std::string text;
    std::string inverse;
  };
  const Case cases[] = {
      // Tab to carriage return end a token; the others stay in it and ask for quotes.
      {"every control character", "R"s + controls.substr(0, 14) + "U" + controls.substr(14),
       "\"U"s + controls.substr(14) + "'\" \"R" + controls.substr(0, 9) + "'\""},
      {"every byte above 127, none valid UTF-8", "U"s + highBytes, "U"s + highBytes + "'"},
      {"NUL bytes", "R\0\0U\0"s, "U\0'"s + " R\0\0'"s},
      {"encoded surrogates", "R\xED\xA0\x80U\xED\xBF\xBF", "U\xED\xBF\xBF' R\xED\xA0\x80'"},
      {"CJK, emoji and the ideographic space", "R手順 U😀 F\u3000B", "B' F' U😀' R手順'"},
      {"a cut-off character before a letter", "R\xE3\x82U", "U' R\xE3\x82'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AsIsInverse(c.text), c.inverse);
  }
}

TEST_F(HostileInput, HugeInputsAreOrdinary) {
  const std::string longToken = "R" + std::string(10'000'000, '2');
  EXPECT_EQ(AsIsInverse(longToken), longToken + "'");

  EXPECT_EQ(AsIsInverse(std::string(10'000'000, ' ')), "");
  EXPECT_EQ(AsIsInverse(std::string(10'000'000, '\'')), "");

  std::string manyTokens;
  for (int i = 0; i < 500'000; ++i) manyTokens += "R U' ";
  const std::string inverse = AsIsInverse(manyTokens);
  EXPECT_EQ(std::count(inverse.begin(), inverse.end(), ' '), 999'999);
  EXPECT_EQ(inverse.substr(0, 8), "U R' U R");
}

}  // namespace
}  // namespace seqshift
