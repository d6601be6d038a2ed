#include "cube/LayerTurns.h"

#include "calc/notation/MoveLayers.h"
#include "cube/Quarters.h"

#include <array>
#include <stdexcept>

namespace seqshift::cube {

using notation::LayerRange;
using notation::RangeOf;

namespace {

using notation::Layer;

constexpr Facelet U(int n) {
  return FaceletOf(Face::U, n);
}
constexpr Facelet R(int n) {
  return FaceletOf(Face::R, n);
}
constexpr Facelet F(int n) {
  return FaceletOf(Face::F, n);
}
constexpr Facelet D(int n) {
  return FaceletOf(Face::D, n);
}
constexpr Facelet L(int n) {
  return FaceletOf(Face::L, n);
}
constexpr Facelet B(int n) {
  return FaceletOf(Face::B, n);
}

// A face's own nine stickers turn clockwise as seen from outside: the
// corners 1 3 9 7 and the edges 2 6 8 4 move one place round.
Permutation FaceQuarter(Face face, std::initializer_list<std::initializer_list<Facelet>> sides) {
  const auto at = [face](int n) { return FaceletOf(face, n); };
  return Permutation::FromCycles({{at(1), at(3), at(9), at(7)}, {at(2), at(6), at(8), at(4)}})
      .Then(Permutation::FromCycles(sides));
}

// The nine layers' clockwise quarter turns, as seen from R L U D F B and,
// for the slices, as M turns with L, E with D and S with F. Each side cycle
// follows one row or column round the faces the turn carries it over.
struct NineQuarters {
  Permutation r = FaceQuarter(
      Face::R, {{F(3), U(3), B(7), D(3)}, {F(6), U(6), B(4), D(6)}, {F(9), U(9), B(1), D(9)}});
  Permutation l = FaceQuarter(
      Face::L, {{F(1), D(1), B(9), U(1)}, {F(4), D(4), B(6), U(4)}, {F(7), D(7), B(3), U(7)}});
  Permutation u = FaceQuarter(
      Face::U, {{F(1), L(1), B(1), R(1)}, {F(2), L(2), B(2), R(2)}, {F(3), L(3), B(3), R(3)}});
  Permutation d = FaceQuarter(
      Face::D, {{F(7), R(7), B(7), L(7)}, {F(8), R(8), B(8), L(8)}, {F(9), R(9), B(9), L(9)}});
  Permutation f = FaceQuarter(
      Face::F, {{U(7), R(1), D(3), L(9)}, {U(8), R(4), D(2), L(6)}, {U(9), R(7), D(1), L(3)}});
  Permutation b = FaceQuarter(
      Face::B, {{U(1), L(7), D(9), R(3)}, {U(2), L(4), D(8), R(6)}, {U(3), L(1), D(7), R(9)}});
  Permutation m = Permutation::FromCycles(
      {{F(2), D(2), B(8), U(2)}, {F(5), D(5), B(5), U(5)}, {F(8), D(8), B(2), U(8)}});
  Permutation e = Permutation::FromCycles(
      {{F(4), R(4), B(4), L(4)}, {F(5), R(5), B(5), L(5)}, {F(6), R(6), B(6), L(6)}});
  Permutation s = Permutation::FromCycles(
      {{U(4), R(2), D(6), L(8)}, {U(5), R(5), D(5), L(5)}, {U(6), R(8), D(4), L(2)}});
};

// Each face's three layers as seen from it: the face, the slice and the
// opposite face, the last two turned to run the face's way.
struct FaceLayers {
  std::array<std::array<Permutation, 3>, 6> layers;

  FaceLayers() {
    const NineQuarters q;
    layers[Index(Layer::R)] = {q.r, q.m.Inverse(), q.l.Inverse()};
    layers[Index(Layer::L)] = {q.l, q.m, q.r.Inverse()};
    layers[Index(Layer::U)] = {q.u, q.e.Inverse(), q.d.Inverse()};
    layers[Index(Layer::D)] = {q.d, q.e, q.u.Inverse()};
    layers[Index(Layer::F)] = {q.f, q.s, q.b.Inverse()};
    layers[Index(Layer::B)] = {q.b, q.s.Inverse(), q.f.Inverse()};
  }

  static std::size_t Index(Layer face) {
    if (static_cast<int>(face) > static_cast<int>(Layer::B)) {
      throw std::invalid_argument("a face is one of R L U D F B");
    }
    return static_cast<std::size_t>(face);
  }
};

const FaceLayers& AllFaceLayers() {
  static const FaceLayers all;
  return all;
}

}  // namespace

const Permutation& LayerQuarter(Layer face, int depth) {
  if (depth < 1 || depth > 3) throw std::invalid_argument("a layer lies 1 to 3 deep");
  return AllFaceLayers().layers[FaceLayers::Index(face)][static_cast<std::size_t>(depth - 1)];
}

Permutation LayersQuarter(Layer face, int first, int last) {
  Permutation turn;
  for (int depth = first; depth <= last; ++depth) turn = turn.Then(LayerQuarter(face, depth));
  return turn;
}

namespace {

// Every face's every range of layers, turned 0 to 3 quarters: a move is
// looked up, not composed, as pictures of many short algorithms need.
class MoveTable {
 public:
  MoveTable() {
    for (int face = 0; face < 6; ++face) {
      for (int first = 1; first <= 3; ++first) {
        for (int last = first; last <= 3; ++last) {
          const Permutation quarter = LayersQuarter(static_cast<Layer>(face), first, last);
          for (int quarters = 0; quarters < 4; ++quarters) {
            turns_[Index(static_cast<Layer>(face), first, last, quarters)] =
                quarter.Power(quarters);
          }
        }
      }
    }
  }

  const Permutation& Of(const LayerRange& range, int quarters) const {
    return turns_[Index(range.face, range.first, range.last, quarters)];
  }

 private:
  static std::size_t Index(Layer face, int first, int last, int quarters) {
    const auto index =
        ((static_cast<std::size_t>(face) * 3 + static_cast<std::size_t>(first - 1)) * 3 +
         static_cast<std::size_t>(last - 1)) *
            4 +
        static_cast<std::size_t>(quarters);
    return index;
  }

  std::array<Permutation, 6 * 3 * 3 * 4> turns_;
};

}  // namespace

const Permutation& MovePermutation(const notation::Move& move) {
  static const MoveTable table;
  return table.Of(RangeOf(move), Quarters(move.amount));
}

}  // namespace seqshift::cube
