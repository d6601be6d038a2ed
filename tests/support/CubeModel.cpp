#include "tests/support/CubeModel.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

namespace seqshift::testing {

namespace {

struct Vec {
  int x, y, z;
  bool operator==(const Vec&) const = default;
};

struct Sticker {
  Vec cubie;
  Vec facing;
  bool operator==(const Sticker&) const = default;
};

const std::vector<Sticker>& AllStickers() {
  static const std::vector<Sticker> stickers = [] {
    std::vector<Sticker> all;
    for (int x = -1; x <= 1; ++x) {
      for (int y = -1; y <= 1; ++y) {
        for (int z = -1; z <= 1; ++z) {
          if (x != 0) all.push_back({{x, y, z}, {x, 0, 0}});
          if (y != 0) all.push_back({{x, y, z}, {0, y, 0}});
          if (z != 0) all.push_back({{x, y, z}, {0, 0, z}});
        }
      }
    }
    if (all.size() != CubeModel::kStickers) throw std::logic_error("a cube has 54 stickers");
    return all;
  }();
  return stickers;
}

std::uint8_t IndexOf(const Sticker& sticker) {
  const auto& all = AllStickers();
  return static_cast<std::uint8_t>(std::find(all.begin(), all.end(), sticker) - all.begin());
}

// A quarter turn counterclockwise as seen from the positive end of the axis
// (0 = x, 1 = y, 2 = z).
Vec RotatePositive(Vec v, int axis) {
  switch (axis) {
    case 0:
      return {v.x, -v.z, v.y};
    case 1:
      return {v.z, v.y, -v.x};
    default:
      return {-v.y, v.x, v.z};
  }
}

int Coordinate(const Vec& v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// How a layer turns: about which axis, which slab along it, and how many
// counterclockwise quarters (as seen from the positive end) make its turn.
struct LayerTurn {
  int axis;
  int side;  // +1 or -1 for a face, 0 for a slice; the whole cube ignores it
  bool wholeCube;
  int quarters;
};

LayerTurn Describe(notation::Layer layer) {
  using notation::Layer;
  // A face turns clockwise as seen from outside it. Seen from the positive
  // end of its axis that is clockwise for R, U and F (three counterclockwise
  // quarters) and counterclockwise for L, D and B (one).
  switch (layer) {
    case Layer::R:
      return {0, 1, false, 3};
    case Layer::L:
      return {0, -1, false, 1};
    case Layer::U:
      return {1, 1, false, 3};
    case Layer::D:
      return {1, -1, false, 1};
    case Layer::F:
      return {2, 1, false, 3};
    case Layer::B:
      return {2, -1, false, 1};
    case Layer::M:
      return {0, 0, false, 1};  // as L
    case Layer::E:
      return {1, 0, false, 1};  // as D
    case Layer::S:
      return {2, 0, false, 3};  // as F
    case Layer::x:
      return {0, 0, true, 3};  // as R
    case Layer::y:
      return {1, 0, true, 3};  // as U
    case Layer::z:
      return {2, 0, true, 3};  // as F
  }
  throw std::logic_error("unknown layer");
}

// The sticker's number in the facelet string, from where it is and which
// way it faces.
int FaceletNumber(const Sticker& sticker) {
  const Vec c = sticker.cubie;
  const Vec f = sticker.facing;
  int face = 0;
  int row = 0;
  int column = 0;
  if (f.y == 1) {  // U, seen from above with B at the top
    face = 0, row = c.z + 1, column = c.x + 1;
  } else if (f.x == 1) {  // R, F on the left
    face = 1, row = 1 - c.y, column = 1 - c.z;
  } else if (f.z == 1) {  // F
    face = 2, row = 1 - c.y, column = c.x + 1;
  } else if (f.y == -1) {  // D, seen from below with F at the top
    face = 3, row = 1 - c.z, column = c.x + 1;
  } else if (f.x == -1) {  // L, B on the left
    face = 4, row = 1 - c.y, column = c.z + 1;
  } else {  // B, R on the left
    face = 5, row = 1 - c.y, column = 1 - c.x;
  }
  return face * 9 + row * 3 + column;
}

}  // namespace

CubeModel::CubeModel() {
  for (int s = 0; s < kStickers; ++s)
    destination_[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(s);
}

CubeModel CubeModel::Then(const CubeModel& next) const {
  CubeModel both;
  for (std::size_t s = 0; s < kStickers; ++s)
    both.destination_[s] = next.destination_[destination_[s]];
  return both;
}

CubeModel CubeModel::Inverse() const {
  CubeModel inverse;
  for (std::size_t s = 0; s < kStickers; ++s)
    inverse.destination_[destination_[s]] = static_cast<std::uint8_t>(s);
  return inverse;
}

CubeModel CubeModel::Power(std::int64_t amount) const {
  CubeModel base = amount < 0 ? Inverse() : *this;
  // Every permutation of 54 stickers repeats within 54! steps; squaring
  // handles counts of any size.
  std::uint64_t count =
      amount < 0 ? static_cast<std::uint64_t>(-amount) : static_cast<std::uint64_t>(amount);
  CubeModel result;
  while (count > 0) {
    if (count & 1) result = result.Then(base);
    base = base.Then(base);
    count >>= 1;
  }
  return result;
}

CubeModel CubeModel::Quarter(notation::Layer layer, bool wide) {
  const LayerTurn turn = Describe(layer);
  const auto& all = AllStickers();
  CubeModel model;
  for (std::size_t s = 0; s < kStickers; ++s) {
    const Sticker& sticker = all[s];
    const int position = Coordinate(sticker.cubie, turn.axis);
    const bool moves = turn.wholeCube || position == turn.side || (wide && position == 0);
    if (!moves) continue;
    Sticker moved = sticker;
    for (int q = 0; q < turn.quarters; ++q) {
      moved = {RotatePositive(moved.cubie, turn.axis), RotatePositive(moved.facing, turn.axis)};
    }
    model.destination_[s] = IndexOf(moved);
  }
  return model;
}

CubeModel CubeModel::FaceLayers(notation::Layer face, int first, int last) {
  const LayerTurn turn = Describe(face);
  const auto& all = AllStickers();
  CubeModel model;
  for (std::size_t s = 0; s < kStickers; ++s) {
    const Sticker& sticker = all[s];
    // Layer n of a face lies at side * (2 - n) along its axis.
    const int depth = 2 - turn.side * Coordinate(sticker.cubie, turn.axis);
    if (depth < first || depth > last) continue;
    Sticker moved = sticker;
    for (int q = 0; q < turn.quarters; ++q) {
      moved = {RotatePositive(moved.cubie, turn.axis), RotatePositive(moved.facing, turn.axis)};
    }
    model.destination_[s] = IndexOf(moved);
  }
  return model;
}

CubeModel CubeModel::Mirrored(int axis) const {
  const auto& all = AllStickers();
  const auto reflect = [&](std::size_t s) {
    Sticker image = all[s];
    for (Vec* v : {&image.cubie, &image.facing}) {
      if (axis == 0) v->x = -v->x;
      if (axis == 1) v->y = -v->y;
      if (axis == 2) v->z = -v->z;
    }
    return static_cast<std::size_t>(IndexOf(image));
  };
  CubeModel mirrored;
  for (std::size_t s = 0; s < kStickers; ++s) {
    mirrored.destination_[s] = static_cast<std::uint8_t>(reflect(destination_[reflect(s)]));
  }
  return mirrored;
}

CubeModel CubeModel::Apply(const notation::Sequence& sequence) {
  using namespace notation;
  CubeModel result;
  for (const Node& node : sequence) {
    const CubeModel part = VisitNode(node, [](const auto& p) -> CubeModel {
      using Part = std::decay_t<decltype(p)>;
      if constexpr (std::is_same_v<Part, Move>) {
        if (p.prefix.First() != 0)
          return FaceLayers(p.layer, p.prefix.First(), p.prefix.Last()).Power(p.amount);
        if (p.spelling == Spelling::Rotation) return FaceLayers(p.layer, 1, 3).Power(p.amount);
        return Quarter(p.layer, p.spelling != Spelling::Single).Power(p.amount);
      } else if constexpr (std::is_same_v<Part, Pause>) {
        return CubeModel();
      } else if constexpr (std::is_same_v<Part, Group>) {
        return Apply(p.body).Power(p.amount);
      } else if constexpr (std::is_same_v<Part, Commutator>) {
        const CubeModel a = Apply(p.first), b = Apply(p.second);
        return a.Then(b).Then(a.Inverse()).Then(b.Inverse()).Power(p.amount);
      } else {
        const CubeModel a = Apply(p.setup), b = Apply(p.body);
        return a.Then(b).Then(a.Inverse()).Power(p.amount);
      }
    });
    result = result.Then(part);
  }
  return result;
}

std::array<int, CubeModel::kStickers> CubeModel::FaceletDestinations() const {
  const auto& all = AllStickers();
  std::array<int, kStickers> destinations{};
  for (std::size_t s = 0; s < kStickers; ++s) {
    destinations[static_cast<std::size_t>(FaceletNumber(all[s]))] =
        FaceletNumber(all[destination_[s]]);
  }
  return destinations;
}

int CubeModel::MovedStickers() const {
  int moved = 0;
  for (std::size_t s = 0; s < kStickers; ++s) moved += destination_[s] != s ? 1 : 0;
  return moved;
}

bool CubeModel::KeepsFirstTwoLayers() const {
  const auto& all = AllStickers();
  for (std::size_t s = 0; s < kStickers; ++s) {
    if (all[s].cubie.y <= 0 && destination_[s] != s) return false;
  }
  return true;
}

}  // namespace seqshift::testing
