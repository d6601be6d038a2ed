// Text marked up for a picture or a page, byte run by byte run.
#include "tests/cube/ModelCases.h"

#include <gtest/gtest.h>

namespace seqshift {
namespace {

using namespace cubetest;

// Markup text as its contract says, a character at a time: the oracle of
// the runs of plain bytes that AppendMarkupText copies whole.
std::string MarkedUpOneByOne(std::string_view text, cube::Controls controls) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (controls == cube::Controls::OnOneLine && (byte < 0x20 || byte == 0x7F)) {
      out += ' ';
      ++i;
      continue;
    }
    const std::map<char, std::string> references = {
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}};
    if (references.contains(text[i])) {
      out += references.at(text[i++]);
      continue;
    }
    const DecodedUtf8 decoded = DecodeUtf8(text.substr(i));
    const char32_t c = decoded.codePoint;
    const bool allowed = decoded.length > 0 && (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') &&
                         !(c >= 0x7F && c <= 0x9F) && !(c >= 0xFDD0 && c <= 0xFDEF) &&
                         (c & 0xFFFE) != 0xFFFE;
    out += allowed ? std::string(text.substr(i, decoded.length)) : "\uFFFD";
    i += decoded.length == 0 ? 1 : decoded.length;
  }
  return out;
}

TEST(MarkupText, RunsOfPlainBytesGoWholeAsOneByteAtATimeWould) {
  std::mt19937 random(11);
  const std::string pieces[] = {"R",
                                "U'",
                                " ",
                                "&",
                                "<",
                                ">",
                                "\"",
                                "'",
                                "\t",
                                "\n",
                                "\r",
                                "\x01",
                                "\x7F",
                                "\xC2\x85",
                                "\xE3\x81\x82",
                                "\xEF\xBF\xBE",
                                "\xED\xA0\x80",
                                "\xF0\x9F\x98\x80",
                                "\xFF",
                                "\xC3",
                                "2"};
  for (int trial = 0; trial < 5000; ++trial) {
    std::string text;
    const int length = static_cast<int>(random() % 12);
    for (int piece = 0; piece < length; ++piece) text += pieces[random() % std::size(pieces)];
    for (const cube::Controls controls : {cube::Controls::Kept, cube::Controls::OnOneLine}) {
      std::string out = "before ";
      cube::AppendMarkupText(out, text, controls);
      ASSERT_EQ(out, "before " + MarkedUpOneByOne(text, controls)) << text;
    }
  }
}

}  // namespace
}  // namespace seqshift
