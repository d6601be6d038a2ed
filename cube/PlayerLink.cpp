#include "cube/PlayerLink.h"

#include <array>
#include <string_view>

namespace seqshift::cube {

namespace {

// The player's name for the stickers each stage shows, in kAllStages'
// order; "" where it has none (it then shows every sticker).
constexpr std::array<std::string_view, kStages> kStickerings = {
    "full", "Cross", "",    "F2L", "LL",   "OLL",  "OCLL",
    "PLL",  "COLL",  "CLL", "ELL", "ZBLL", "CMLL", "SecondBlock"};

// Whether a byte stands for itself in a URL's query value, as a form
// encodes it: letters, digits and - . _ ~ ' ( ) ! *, which are all a
// move's characters but the space.
constexpr std::array<bool, 256> MakeKept() {
  std::array<bool, 256> kept{};
  for (int c = 0; c < 256; ++c) {
    kept[static_cast<std::size_t>(c)] =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        std::string_view("-._~'()!*").find(static_cast<char>(c)) != std::string_view::npos;
  }
  return kept;
}
constexpr std::array<bool, 256> kKept = MakeKept();

// `text` as the value of a URL's query, as a form encodes it (and a
// page's URLSearchParams reads it): a space as '+', every other byte not
// kept as %XX.
void AppendQueryValue(std::string& url, std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  url.reserve(url.size() + text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (kKept[byte]) {
      url += c;
    } else if (c == ' ') {
      url += '+';
    } else {
      const char escaped[] = {'%', kHex[byte >> 4], kHex[byte & 0xF]};
      url.append(escaped, 3);
    }
  }
}

// Appends `algorithm`'s text as TurnedAlgorithm::Text makes it, encoded.
void AppendEncodedTurned(std::string& url, const TurnedAlgorithm& algorithm) {
  bool any = false;
  const auto part = [&](std::string_view text, bool inParentheses) {
    if (text.empty()) return;
    if (any) url += '+';
    any = true;
    if (inParentheses) url += '(';
    AppendQueryValue(url, text);
    if (inParentheses) url += ')';
  };
  part(algorithm.rotation, false);
  part(algorithm.before, true);
  part(algorithm.moves, false);
  part(algorithm.after, true);
}

}  // namespace

std::string TurnedAlgorithm::Text() const {
  std::string text;
  const auto part = [&](std::string_view piece, bool inParentheses) {
    if (piece.empty()) return;
    if (!text.empty()) text += ' ';
    if (inParentheses) text += '(';
    text += piece;
    if (inParentheses) text += ')';
  };
  part(rotation, false);
  part(before, true);
  part(moves, false);
  part(after, true);
  return text;
}

PlayerLinks::PlayerLinks(std::string_view setup, std::optional<Stage> stage)
    : head_("https://alpha.twizzle.net/edit/?") {
  AppendQueryValue(setup_, setup);
  const std::string_view stickering =
      stage ? kStickerings[static_cast<std::size_t>(*stage)] : std::string_view();
  if (stickering != "full") stickering_ = stickering;
}

void PlayerLinks::Append(std::string& out, const TurnedAlgorithm& algorithm,
                         std::string_view ampersand) const {
  out += head_;
  if (!setup_.empty()) {
    out += "setup-alg=";
    out += setup_;
    out += ampersand;
  }
  out += "alg=";
  AppendEncodedTurned(out, algorithm);
  if (!stickering_.empty()) {
    out += ampersand;
    out += "stickering=";
    out += stickering_;
  }
}

std::string PlayerLinks::For(const TurnedAlgorithm& algorithm) const {
  std::string url;
  Append(url, algorithm, "&");
  return url;
}

void PlayerLinks::AppendForMarkup(std::string& out, const TurnedAlgorithm& algorithm) const {
  Append(out, algorithm, "&amp;");
}

}  // namespace seqshift::cube
