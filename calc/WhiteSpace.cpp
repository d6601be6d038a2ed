#include "calc/WhiteSpace.h"

#include <algorithm>
#include <array>

namespace seqshift {

namespace {

constexpr std::array<std::string_view, 20> kWideSpaces = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE1\xA0\x8E", "\xE2\x80\x80",
    "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

}  // namespace

std::size_t WideWhiteSpaceLength(std::string_view text) {
  const auto* const space =
      std::find_if(kWideSpaces.begin(), kWideSpaces.end(),
                   [text](std::string_view s) { return text.starts_with(s); });
  return space == kWideSpaces.end() ? 0 : space->size();
}

std::pair<std::string_view, std::size_t> TrimWhiteSpace(std::string_view line, std::size_t from,
                                                        std::size_t to) {
  // One pass: the part runs from its first character that is not white
  // space to the end of its last one.
  std::size_t start = to;
  std::size_t end = from;
  for (std::size_t at = from; at < to;) {
    const std::size_t space = WhiteSpaceLength(line.substr(at, to - at));
    if (space > 0) {
      at += space;
      continue;
    }
    if (start == to) start = at;
    end = ++at;
  }
  if (start == to) return {std::string_view(), to};
  return {line.substr(start, end - start), start};
}

}  // namespace seqshift
