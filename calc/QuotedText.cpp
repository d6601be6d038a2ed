#include "calc/QuotedText.h"

#include <cstdio>

#include "calc/Utf8.h"

namespace seqshift {

namespace {

void AppendEscape(std::string& out, const char* format, unsigned value) {
  char escape[8];
  std::snprintf(escape, sizeof escape, format, value);
  out += escape;
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  std::size_t i = 0;
  while (i < text.size()) {
    const DecodedUtf8 character = DecodeUtf8(text.substr(i));
    const char32_t c = character.codePoint;
    if (character.length == 0) {
      AppendEscape(quoted, "\\x%02X", static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    if (c == '\\') {
      quoted += "\\\\";
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      AppendEscape(quoted, "\\x%02X", static_cast<unsigned>(c));
    } else if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029) {
      AppendEscape(quoted, "\\u%04X", static_cast<unsigned>(c));
    } else {
      quoted.append(text.substr(i, character.length));
    }
    i += character.length;
  }
  quoted += '\'';
  return quoted;
}

}  // namespace seqshift
