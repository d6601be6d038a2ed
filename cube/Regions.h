#pragma once

#include "cube/Facelets.h"

namespace seqshift::cube {

// The two parts of the cube a solve's stages divide it into, by a sticker's
// place (or home): the top layer, U and the top row of each side face, and
// the first two layers, every other sticker: D and the two lower rows of
// each side face.
constexpr bool InTopLayer(Facelet place) {
  return FaceOf(place) == Face::U || (FaceOf(place) != Face::D && place % 9 < 3);
}
constexpr bool InFirstTwoLayers(Facelet place) {
  return !InTopLayer(place);
}

}  // namespace seqshift::cube
