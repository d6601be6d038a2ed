#include "sheet/PictureStem.h"

#include <cctype>
#include <cstddef>

namespace seqshift::sheet {

namespace {

// Far below the 255 bytes a file name may hold, with room for "-N" and an
// extension.
constexpr std::size_t kLongestStem = 100;

}  // namespace

std::string PictureStem(std::string_view name) {
  std::string stem;
  for (std::size_t at = 0; at < name.size() && stem.size() < kLongestStem; ++at) {
    const auto c = static_cast<unsigned char>(name[at]);
    // Letters, digits, '_' and the bytes of characters beyond ASCII (a name
    // is UTF-8, with no control or format character) stay; the rest, '/'
    // and '.' among them, become '-'.
    const bool kept = std::isalnum(c) != 0 || c == '_' || c >= 0x80;
    stem += kept ? static_cast<char>(c) : '-';
  }
  // Not cut inside a character.
  while (stem.size() == kLongestStem && !stem.empty() &&
         (static_cast<unsigned char>(stem.back()) & 0xC0) == 0x80) {
    stem.pop_back();
  }
  if (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0xC0) == 0xC0) stem.pop_back();
  return stem;
}

}  // namespace seqshift::sheet
