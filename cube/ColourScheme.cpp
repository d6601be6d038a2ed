#include "cube/ColourScheme.h"

#include "calc/QuotedText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace seqshift::cube {

namespace {

// The colour keywords of CSS (and SVG), in order.
constexpr std::array<std::string_view, 148> kColourNames = {"aliceblue",
                                                            "antiquewhite",
                                                            "aqua",
                                                            "aquamarine",
                                                            "azure",
                                                            "beige",
                                                            "bisque",
                                                            "black",
                                                            "blanchedalmond",
                                                            "blue",
                                                            "blueviolet",
                                                            "brown",
                                                            "burlywood",
                                                            "cadetblue",
                                                            "chartreuse",
                                                            "chocolate",
                                                            "coral",
                                                            "cornflowerblue",
                                                            "cornsilk",
                                                            "crimson",
                                                            "cyan",
                                                            "darkblue",
                                                            "darkcyan",
                                                            "darkgoldenrod",
                                                            "darkgray",
                                                            "darkgreen",
                                                            "darkgrey",
                                                            "darkkhaki",
                                                            "darkmagenta",
                                                            "darkolivegreen",
                                                            "darkorange",
                                                            "darkorchid",
                                                            "darkred",
                                                            "darksalmon",
                                                            "darkseagreen",
                                                            "darkslateblue",
                                                            "darkslategray",
                                                            "darkslategrey",
                                                            "darkturquoise",
                                                            "darkviolet",
                                                            "deeppink",
                                                            "deepskyblue",
                                                            "dimgray",
                                                            "dimgrey",
                                                            "dodgerblue",
                                                            "firebrick",
                                                            "floralwhite",
                                                            "forestgreen",
                                                            "fuchsia",
                                                            "gainsboro",
                                                            "ghostwhite",
                                                            "gold",
                                                            "goldenrod",
                                                            "gray",
                                                            "green",
                                                            "greenyellow",
                                                            "grey",
                                                            "honeydew",
                                                            "hotpink",
                                                            "indianred",
                                                            "indigo",
                                                            "ivory",
                                                            "khaki",
                                                            "lavender",
                                                            "lavenderblush",
                                                            "lawngreen",
                                                            "lemonchiffon",
                                                            "lightblue",
                                                            "lightcoral",
                                                            "lightcyan",
                                                            "lightgoldenrodyellow",
                                                            "lightgray",
                                                            "lightgreen",
                                                            "lightgrey",
                                                            "lightpink",
                                                            "lightsalmon",
                                                            "lightseagreen",
                                                            "lightskyblue",
                                                            "lightslategray",
                                                            "lightslategrey",
                                                            "lightsteelblue",
                                                            "lightyellow",
                                                            "lime",
                                                            "limegreen",
                                                            "linen",
                                                            "magenta",
                                                            "maroon",
                                                            "mediumaquamarine",
                                                            "mediumblue",
                                                            "mediumorchid",
                                                            "mediumpurple",
                                                            "mediumseagreen",
                                                            "mediumslateblue",
                                                            "mediumspringgreen",
                                                            "mediumturquoise",
                                                            "mediumvioletred",
                                                            "midnightblue",
                                                            "mintcream",
                                                            "mistyrose",
                                                            "moccasin",
                                                            "navajowhite",
                                                            "navy",
                                                            "oldlace",
                                                            "olive",
                                                            "olivedrab",
                                                            "orange",
                                                            "orangered",
                                                            "orchid",
                                                            "palegoldenrod",
                                                            "palegreen",
                                                            "paleturquoise",
                                                            "palevioletred",
                                                            "papayawhip",
                                                            "peachpuff",
                                                            "peru",
                                                            "pink",
                                                            "plum",
                                                            "powderblue",
                                                            "purple",
                                                            "rebeccapurple",
                                                            "red",
                                                            "rosybrown",
                                                            "royalblue",
                                                            "saddlebrown",
                                                            "salmon",
                                                            "sandybrown",
                                                            "seagreen",
                                                            "seashell",
                                                            "sienna",
                                                            "silver",
                                                            "skyblue",
                                                            "slateblue",
                                                            "slategray",
                                                            "slategrey",
                                                            "snow",
                                                            "springgreen",
                                                            "steelblue",
                                                            "tan",
                                                            "teal",
                                                            "thistle",
                                                            "tomato",
                                                            "turquoise",
                                                            "violet",
                                                            "wheat",
                                                            "white",
                                                            "whitesmoke",
                                                            "yellow",
                                                            "yellowgreen"};

bool IsColour(std::string_view colour) {
  if (colour.starts_with('#')) {
    return (colour.size() == 4 || colour.size() == 7) &&
           std::all_of(colour.begin() + 1, colour.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
  }
  // Keywords match in any case, as CSS reads them.
  std::string lower(colour);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::binary_search(kColourNames.begin(), kColourNames.end(), lower);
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
                                  " is not a colour: write #rgb, #rrggbb or a CSS colour name");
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
