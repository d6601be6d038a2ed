#include "calc/notation/NotationReorientation.h"

#include "calc/QuarterTurn.h"

#include <array>

namespace seqshift::notation {

namespace {

struct Renaming {
  Layer layer;
  bool reversed;
};

constexpr std::size_t kLayers = 12;
using TurnTable = std::array<Renaming, kLayers>;

constexpr Layer LayerNamed(char letter) {
  return static_cast<Layer>(kLayerNames.find(letter));
}

// One quarter turn of the cube about U-D: what each layer is called after it.
// Faces and slices are renamed as the plain listing renames them; of the
// rotations, x becomes z and z becomes x reversed.
constexpr TurnTable kQuarter = [] {
  TurnTable table{};
  for (std::size_t layer = 0; layer < kLayers; ++layer) {
    table[layer] = {static_cast<Layer>(layer), false};
  }
  auto set = [&table](Layer from, Layer to, bool reversed) {
    table[static_cast<std::size_t>(from)] = {to, reversed};
  };
  for (const QuarterTurnRenaming& row : kQuarterTurn) {
    set(LayerNamed(row.from), LayerNamed(row.to), row.reversed);
  }
  set(Layer::x, Layer::z, false);
  set(Layer::z, Layer::x, true);
  return table;
}();

constexpr TurnTable Compose(const TurnTable& first, const TurnTable& then) {
  TurnTable table{};
  for (std::size_t layer = 0; layer < kLayers; ++layer) {
    const Renaming once = first[layer];
    const Renaming twice = then[static_cast<std::size_t>(once.layer)];
    table[layer] = {twice.layer, once.reversed != twice.reversed};
  }
  return table;
}

constexpr std::array<TurnTable, 3> kTurnTables = {kQuarter, Compose(kQuarter, kQuarter),
                                                  Compose(Compose(kQuarter, kQuarter), kQuarter)};

}  // namespace

void ReorientNotation(Sequence& sequence, Turn turn) {
  const TurnTable& table = kTurnTables[static_cast<std::size_t>(turn) - 1];
  ForEachMove(sequence, [&table](Move& move) {
    const Renaming renaming = table[static_cast<std::size_t>(move.layer)];
    move.layer = renaming.layer;
    if (renaming.reversed) move.amount = -move.amount;
  });
}

}  // namespace seqshift::notation
