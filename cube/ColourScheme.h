#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cube/Facelets.h"

namespace seqshift::cube {

// The colour each face's stickers are drawn in, in the order U R F D L B, as
// CSS colours.
struct ColourScheme {
  std::array<std::string, kFaces> colours;
  const std::string& Of(Face face) const { return colours[static_cast<std::size_t>(face)]; }
};

// The standard scheme (white opposite yellow, green opposite blue, red
// opposite orange) held with yellow on U and green on F: orange on R, white
// on D, red on L, blue on B.
ColourScheme StandardColours();

// Six colours separated by commas, in the order U R F D L B, each "#rgb",
// "#rrggbb" or one of the 148 colour keywords of CSS ("yellow", in any
// case). Throws std::invalid_argument naming the word for anything else: a
// misspelt name would draw black, and the colours go into the pictures'
// markup as they are.
ColourScheme ParseColourScheme(std::string_view text);

}  // namespace seqshift::cube
