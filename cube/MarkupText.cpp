#include "cube/MarkupText.h"

#include "calc/Utf8.h"

namespace seqshift::cube {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Whether a document may hold `c`: XML 1.0's characters, less what HTML
// calls a parse error in text (the C1 controls, DEL and the noncharacters).
bool Allowed(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  if (c >= 0x7F && c <= 0x9F) return false;
  if (c >= 0xFDD0 && c <= 0xFDEF) return false;
  return (c & 0xFFFE) != 0xFFFE;  // U+FFFE, U+FFFF, U+1FFFE, ...
}

// Whether `c` stands for itself in markup, as one printable ASCII byte.
bool Plain(char c) {
  return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"';
}

}  // namespace

void AppendMarkupText(std::string& out, std::string_view text, Controls controls) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Runs of plain bytes, most of any sequence, go in one piece.
    std::size_t end = i;
    while (end < text.size() && Plain(text[end])) ++end;
    out.append(text.substr(i, end - i));
    i = end;
    if (i == text.size()) break;
    const char c = text[i];
    if (controls == Controls::OnOneLine && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)) {
      out += ' ';
      ++i;
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        ++i;
        continue;
      case '<':
        out += "&lt;";
        ++i;
        continue;
      case '>':
        out += "&gt;";
        ++i;
        continue;
      case '"':
        out += "&quot;";
        ++i;
        continue;
      default:
        break;
    }
    const DecodedUtf8 decoded = DecodeUtf8(text.substr(i));
    if (decoded.length == 0) {
      out += kReplacement;  // one for each byte that is not UTF-8
      ++i;
    } else {
      if (Allowed(decoded.codePoint)) {
        out.append(text.substr(i, decoded.length));
      } else {
        out += kReplacement;
      }
      i += decoded.length;
    }
  }
}

}  // namespace seqshift::cube
