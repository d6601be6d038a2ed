#include "calc/NotationReorientation.h"

#include <array>
#include <type_traits>

namespace seqshift::notation {

namespace {

struct Renaming {
  Layer layer;
  bool reversed;
};

constexpr std::size_t kLayers = 12;
using TurnTable = std::array<Renaming, kLayers>;

// One quarter turn of the cube about U-D: what each layer is called after it.
// The slices and rotations that point the other way after the turn reverse.
constexpr TurnTable kQuarter = [] {
  TurnTable table{};
  for (std::size_t layer = 0; layer < kLayers; ++layer) {
    table[layer] = {static_cast<Layer>(layer), false};
  }
  auto set = [&table](Layer from, Layer to, bool reversed) {
    table[static_cast<std::size_t>(from)] = {to, reversed};
  };
  set(Layer::R, Layer::F, false);
  set(Layer::F, Layer::L, false);
  set(Layer::L, Layer::B, false);
  set(Layer::B, Layer::R, false);
  set(Layer::M, Layer::S, true);
  set(Layer::S, Layer::M, false);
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

void Reorient(Sequence& sequence, const TurnTable& table) {
  for (Node& node : sequence) {
    VisitNode(node, [&table](auto& part) {
      using Part = std::decay_t<decltype(part)>;
      if constexpr (std::is_same_v<Part, Move>) {
        const Renaming renaming = table[static_cast<std::size_t>(part.layer)];
        part.layer = renaming.layer;
        if (renaming.reversed) part.amount = -part.amount;
      } else if constexpr (std::is_same_v<Part, Group>) {
        Reorient(part.body, table);
      } else if constexpr (std::is_same_v<Part, Commutator>) {
        Reorient(part.first, table);
        Reorient(part.second, table);
      } else {
        Reorient(part.setup, table);
        Reorient(part.body, table);
      }
    });
  }
}

}  // namespace

void ReorientNotation(Sequence& sequence, Turn turn) {
  Reorient(sequence, kTurnTables[static_cast<std::size_t>(turn) - 1]);
}

}  // namespace seqshift::notation
