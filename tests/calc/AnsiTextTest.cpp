#include <gtest/gtest.h>

#include <string>

#include "calc/AnsiText.h"

namespace seqshift {
namespace {

using namespace std::string_literals;

TEST(AnsiText, ConvertsValidUtf8CharacterByCharacter) {
  EXPECT_EQ(AnsiToWide("R U'"), u"R U'");
  EXPECT_EQ(AnsiToWide("Rウ\u3000é"), u"Rウ\u3000é");
  EXPECT_EQ(AnsiToWide("😀"), u"\xD83D\xDE00");
  EXPECT_EQ(WideToAnsi(u"Rウ\u3000é\xD83D\xDE00"), "Rウ\u3000é😀");
}

TEST(AnsiText, EveryByteStringRoundTrips) {
  const std::string cases[] = {
      ""s,
      "R\0U\0"s,
      "\xFF\xFE R"s,        // bytes that never start UTF-8
      "\xC0\xAF"s,          // overlong slash
      "\xED\xA0\x80"s,      // an encoded surrogate
      "\xF4\x90\x80\x80"s,  // above U+10FFFF
      "\xE3\x82"s,          // a cut-off character at the end
      "\xE3\x82R"s,         // ... and in the middle
      "\x80\x80\xBF"s,      // stray continuation bytes
      "😀\xF0\x9F\x98"s,     // a whole and a cut-off emoji
  };
  for (const std::string& bytes : cases) {
    EXPECT_EQ(WideToAnsi(AnsiToWide(bytes)), bytes);
  }
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  EXPECT_EQ(WideToAnsi(AnsiToWide(everyByte)), everyByte);
}

TEST(AnsiText, InvalidBytesCrossAsLoneSurrogates) {
  EXPECT_EQ(AnsiToWide("R\xFFU"), u"R\xDCFFU");
  EXPECT_EQ(AnsiToWide("\xE3\x82R"), u"\xDCE3\xDC82R");
}

TEST(AnsiText, OtherLoneSurrogatesComeBackAsTheirThreeByteForm) {
  EXPECT_EQ(WideToAnsi(u"\xD800R"), "\xED\xA0\x80R"s);
  EXPECT_EQ(WideToAnsi(u"\xDC00"), "\xED\xB0\x80"s);
  // ... which convert back to the same bytes.
  EXPECT_EQ(WideToAnsi(AnsiToWide("\xED\xA0\x80R"s)), "\xED\xA0\x80R"s);
}

}  // namespace
}  // namespace seqshift
