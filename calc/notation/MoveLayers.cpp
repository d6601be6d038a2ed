/*
 * Maps a move's spelling to the face and layer range it turns, and a layer to its axis, by
 * switches that keep no state.
 */
#include "calc/notation/MoveLayers.h"

namespace seqshift::notation {

LayerRange RangeOf(const Move& move) {
  switch (move.layer) {
    case Layer::M:
      return {Layer::L, 2, 2};
    case Layer::E:
      return {Layer::D, 2, 2};
    case Layer::S:
      return {Layer::F, 2, 2};
    case Layer::x:
      return {Layer::R, 1, 3};
    case Layer::y:
      return {Layer::U, 1, 3};
    case Layer::z:
      return {Layer::F, 1, 3};
    default:
      break;
  }
  // A first layer of 0 means no prefix was written; otherwise "2R" gives 2 to 2 and "3Rw" 1 to 3.
  if (move.prefix.First() != 0) return {move.layer, move.prefix.First(), move.prefix.Last()};
  if (move.spelling == Spelling::Rotation) return {move.layer, 1, 3};
  // Both wide spellings, "Rw" and "r", give 1 to 2.
  return {move.layer, 1, move.spelling == Spelling::Single ? 1 : 2};
}

int AxisOf(Layer layer) {
  switch (layer) {
    case Layer::R:
    case Layer::L:
    case Layer::M:
    case Layer::x:
      return 0;
    case Layer::U:
    case Layer::D:
    case Layer::E:
    case Layer::y:
      return 1;
    case Layer::F:
    case Layer::B:
    case Layer::S:
    case Layer::z:
      return 2;
  }
  return 0;
}

}  // namespace seqshift::notation
