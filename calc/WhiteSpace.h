#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace seqshift {

// The length in bytes of the white space character at the start of `text`,
// or 0: the six ASCII ones and the Unicode ones that the plain listing
// counts (U+0085, U+00A0, U+1680, U+180E, U+2000..U+200A, U+2028, U+2029,
// U+202F, U+205F and U+3000, which Japanese input methods type).
std::size_t WhiteSpaceLength(std::string_view text);

// The same for a character beyond ASCII; WhiteSpaceLength answers ASCII
// inline, as the parser asks between every two parts.
std::size_t WideWhiteSpaceLength(std::string_view text);

// The bytes `from` to `to` of `line` without the white space around them,
// and the byte they start at (`to`, and an empty text, when all is space).
std::pair<std::string_view, std::size_t> TrimWhiteSpace(std::string_view line, std::size_t from,
                                                        std::size_t to);

inline std::size_t WhiteSpaceLength(std::string_view text) {
  if (text.empty()) return 0;
  const char c = text.front();
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  return static_cast<unsigned char>(c) < 0xC2 ? 0 : WideWhiteSpaceLength(text);
}

}  // namespace seqshift
