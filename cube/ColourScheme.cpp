#include "cube/ColourScheme.h"

#include "calc/QuotedText.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace seqshift::cube {

namespace {

bool IsColour(std::string_view colour) {
  const auto all = [&](std::size_t from, int (*test)(int)) {
    return std::all_of(colour.begin() + static_cast<std::ptrdiff_t>(from), colour.end(),
                       [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
  };
  if (colour.starts_with('#')) {
    return (colour.size() == 4 || colour.size() == 7) && all(1, &isxdigit);
  }
  return !colour.empty() && colour.size() <= 32 && all(0, &isalpha);
}

}  // namespace

ColourScheme StandardColours() {
  return {{"#ffd500", "#ff5800", "#009b48", "#ffffff", "#b71234", "#0046ad"}};
}

ColourScheme ParseColourScheme(std::string_view text) {
  ColourScheme scheme;
  std::size_t face = 0;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view colour = text.substr(0, comma);
    if (face == scheme.colours.size()) {
      throw std::invalid_argument("six colours are needed, for U R F D L B");
    }
    if (!IsColour(colour)) {
      throw std::invalid_argument(Quoted(colour.substr(0, 40)) +
                                  " is not a colour: write #rgb, #rrggbb or a colour name");
    }
    scheme.colours[face++] = std::string(colour);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (face != scheme.colours.size()) {
    throw std::invalid_argument("six colours are needed, for U R F D L B");
  }
  return scheme;
}

}  // namespace seqshift::cube
