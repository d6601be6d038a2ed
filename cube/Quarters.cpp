#include "cube/Quarters.h"

#include "cube/LayerTurns.h"

namespace seqshift::cube {

namespace {

std::array<Permutation, 4> Powers(const Permutation& quarter) {
  std::array<Permutation, 4> powers;
  for (int count = 1; count < 4; ++count)
    powers[static_cast<std::size_t>(count)] = quarter.Power(count);
  return powers;
}

}  // namespace

const std::array<Permutation, 4>& UTurns() {
  static const std::array<Permutation, 4> turns = Powers(LayerQuarter(notation::Layer::U, 1));
  return turns;
}

const std::array<Permutation, 4>& YTurns() {
  static const std::array<Permutation, 4> turns = Powers(LayersQuarter(notation::Layer::U, 1, 3));
  return turns;
}

const std::array<Permutation, 4>& MTurns() {
  static const std::array<Permutation, 4> turns = Powers(LayerQuarter(notation::Layer::L, 2));
  return turns;
}

}  // namespace seqshift::cube
