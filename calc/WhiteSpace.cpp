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

}  // namespace seqshift
