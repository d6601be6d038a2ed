#include "cube/PlayerLink.h"

#include <array>

namespace seqshift::cube {

namespace {

// The player's name for the stickers each stage shows, in kAllStages'
// order; "" where it has none (it then shows every sticker).
constexpr std::array<std::string_view, kStages> kStickerings = {
    "full", "Cross", "",    "F2L", "LL",   "OLL",  "OCLL",
    "PLL",  "COLL",  "CLL", "ELL", "ZBLL", "CMLL", "SecondBlock"};

// `text` as the value of a URL's query: every byte but the unreserved
// characters (letters, digits, - . _ ~) as %XX.
void AppendQueryValue(std::string& url, std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  for (const char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      url += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0xF];
    }
  }
}

}  // namespace

std::string PlayerLink(std::string_view setup, std::string_view algorithm,
                       std::optional<Stage> stage) {
  std::string url = "https://alpha.twizzle.net/edit/?";
  if (!setup.empty()) {
    url += "setup-alg=";
    AppendQueryValue(url, setup);
    url += '&';
  }
  url += "alg=";
  AppendQueryValue(url, algorithm);
  const std::string_view stickering =
      stage ? kStickerings[static_cast<std::size_t>(*stage)] : std::string_view();
  if (!stickering.empty() && stickering != "full") {
    url += "&stickering=";
    url += stickering;
  }
  return url;
}

}  // namespace seqshift::cube
