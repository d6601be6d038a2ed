#include "calc/notation/NotationSimplify.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

#include "calc/notation/MoveLayers.h"

namespace seqshift::notation {

namespace {

// --- The three axes and their layers --------------------------------------

// An axis (see AxisOf), by its positive face: 0 R (x), 1 U (y), 2 F (z).
// Its three layers are numbered from the positive face: 0 that face, 1 the
// middle, 2 the opposite face; every turn of the axis is counted in the
// positive face's direction.

bool IsPositive(Layer face) {
  return face == Layer::R || face == Layer::U || face == Layer::F;
}

constexpr std::array<Layer, 3> kPositiveFaces{Layer::R, Layer::U, Layer::F};
constexpr std::array<Layer, 3> kNegativeFaces{Layer::L, Layer::D, Layer::B};
constexpr std::array<Layer, 3> kSlices{Layer::M, Layer::E, Layer::S};
constexpr std::array<Layer, 3> kRotations{Layer::x, Layer::y, Layer::z};
// M turns as L, E as D, S as F: whether a slice turns as its axis's positive
// face.
constexpr std::array<bool, 3> kSliceTurnsPositive{false, false, true};

// What a move turns, as layers of its axis: bit 1 the positive face, bit 2
// the middle, bit 4 the opposite face.
struct AxisTurn {
  int axis = 0;
  unsigned layers = 0;
  std::int64_t quarters = 0;  // of each of those layers, in the positive direction
};

AxisTurn TurnOf(const Move& move) {
  const LayerRange range = RangeOf(move);
  AxisTurn turn;
  turn.axis = AxisOf(range.face);
  const bool positive = IsPositive(range.face);
  for (int layer = range.first; layer <= range.last; ++layer)
    turn.layers |= 1U << (positive ? layer - 1 : 3 - layer);
  turn.quarters = positive ? move.amount : -static_cast<std::int64_t>(move.amount);
  return turn;
}

// The kinds of move on an axis, by the layers each turns, in the order a
// written group lists those it has no typed move for.
enum Kind : unsigned {
  kFace = 1,       // the positive face
  kWide = 3,       // its wide move
  kSlice = 2,      // the middle slice
  kOtherWide = 6,  // the opposite face's wide move
  kOtherFace = 4,  // the opposite face
  kRotation = 7,   // the whole cube
};
constexpr std::array<Kind, 6> kKinds{kFace, kWide, kSlice, kOtherWide, kOtherFace, kRotation};

// How many moves a line is in the metrics a simplification must not grow,
// and what else tells two ways of writing one turn apart.
struct Score {
  int etm = 0;  // every move
  int htm = 0;  // a face or wide move 1, a slice 2, a rotation 0
  int rotations = 0;
  int slices = 0;
  int wides = 0;
  auto Key() const { return std::tuple(etm, htm, rotations, slices, wides); }
  void Add(unsigned kind) {
    ++etm;
    if (kind == kRotation) {
      ++rotations;
    } else if (kind == kSlice) {
      htm += 2;
      ++slices;
    } else {
      ++htm;
      if (kind == kWide || kind == kOtherWide) ++wides;
    }
  }
};

// One way of writing a turn of an axis's layers: up to three moves, each of
// another kind, each a number of quarters (1 to 3) in the positive
// direction.
struct Writing {
  struct Term {
    Kind kind;
    int quarters;
  };
  std::array<Term, 3> terms{};
  int count = 0;
  Score score;
};

// A turn of an axis's three layers, each 0 to 3 quarters: 0 to 63.
int Index(const std::array<int, 3>& quarters) {
  return quarters[0] + 4 * quarters[1] + 16 * quarters[2];
}

// Every way of writing each turn with up to three moves of different kinds,
// best first, worked out once.
const std::array<std::vector<Writing>, 64>& Writings() {
  static const std::array<std::vector<Writing>, 64> table = [] {
    std::array<std::vector<Writing>, 64> made;
    const auto add = [&](const Writing& writing) {
      std::array<int, 3> quarters{};
      for (std::size_t term = 0; term < static_cast<std::size_t>(writing.count); ++term) {
        for (std::size_t layer = 0; layer < 3; ++layer) {
          if ((writing.terms[term].kind >> layer & 1U) != 0)
            quarters[layer] = (quarters[layer] + writing.terms[term].quarters) % 4;
        }
      }
      made[static_cast<std::size_t>(Index(quarters))].push_back(writing);
    };
    for (std::size_t a = 0; a < kKinds.size(); ++a) {
      for (int qa = 1; qa <= 3; ++qa) {
        Writing one;
        one.terms[0] = {kKinds[a], qa};
        one.count = 1;
        one.score.Add(kKinds[a]);
        add(one);
        for (std::size_t b = a + 1; b < kKinds.size(); ++b) {
          for (int qb = 1; qb <= 3; ++qb) {
            Writing two = one;
            two.terms[1] = {kKinds[b], qb};
            two.count = 2;
            two.score.Add(kKinds[b]);
            add(two);
            for (std::size_t c = b + 1; c < kKinds.size(); ++c) {
              for (int qc = 1; qc <= 3; ++qc) {
                Writing three = two;
                three.terms[2] = {kKinds[c], qc};
                three.count = 3;
                three.score.Add(kKinds[c]);
                add(three);
              }
            }
          }
        }
      }
    }
    for (std::vector<Writing>& writings : made) {
      std::stable_sort(writings.begin(), writings.end(), [](const Writing& x, const Writing& y) {
        return x.score.Key() < y.score.Key();
      });
    }
    return made;
  }();
  return table;
}

// Whether `written` may stand for moves typed as `typed`: never more moves
// by either metric, and fewer by one of them, without an extra rotation
// unless it saves a move.
bool Betters(const Score& written, const Score& typed) {
  if (written.etm > typed.etm || written.htm > typed.htm) return false;
  if (written.etm < typed.etm) return true;
  return written.htm < typed.htm && written.rotations <= typed.rotations;
}

// `amount` quarters as cubers write a move: a quarter, a half turn (in the
// direction it was turned, where that is known) or a quarter back.
Amount Written(std::int64_t amount) {
  const std::int64_t quarters = ((amount % 4) + 4) % 4;
  if (quarters == 1) return 1;
  if (quarters == 3) return -1;
  return amount < 0 ? -2 : 2;
}

// --- Writing an axis's turn as moves --------------------------------------

// The moves of one axis that follow each other, as typed, with the turn of
// each layer they make together.
struct AxisGroup {
  int axis = 0;
  std::array<std::int64_t, 3> quarters{};  // in the positive direction, as typed
  std::size_t start = 0;                   // its first move among the held moves
  bool Cancels() const {
    return std::all_of(quarters.begin(), quarters.end(),
                       [](std::int64_t each) { return each % 4 == 0; });
  }
};

// A typed move with its amount as cubers write it (R3 as R', R5 as R).
Move Tidied(Move move) {
  if (move.amount != 1 && move.amount != -1 && move.amount != 2 && move.amount != -2)
    move.amount = Written(move.amount);
  return move;
}

// The move of kind `kind` on `axis` that turns its layers `quarters` (1 to
// 3) in the positive direction; `sum` says which way a half turn went, and
// `wide` how a wide move is spelt.
Move MoveOf(int axis, Kind kind, int quarters, std::int64_t sum, Spelling wide) {
  const auto axisIndex = static_cast<std::size_t>(axis);
  Move move;
  std::int64_t amount = quarters;
  switch (kind) {
    case kFace:
      move.layer = kPositiveFaces[axisIndex];
      break;
    case kWide:
      move.layer = kPositiveFaces[axisIndex];
      move.spelling = wide;
      break;
    case kSlice:
      move.layer = kSlices[axisIndex];
      if (!kSliceTurnsPositive[axisIndex]) {
        amount = -amount;
        sum = -sum;
      }
      break;
    case kOtherWide:
      move.layer = kNegativeFaces[axisIndex];
      move.spelling = wide;
      amount = -amount;
      sum = -sum;
      break;
    case kOtherFace:
      move.layer = kNegativeFaces[axisIndex];
      amount = -amount;
      sum = -sum;
      break;
    case kRotation:
      move.layer = kRotations[axisIndex];
      break;
  }
  // A half turn goes the way its layer was turned.
  if (quarters == 2) amount = sum < 0 ? -2 : 2;
  move.amount = Written(amount);
  return move;
}

// Writes `group`, whose typed moves are `typed`, into `out`: with fewer
// moves where it can be, else as typed.
void WriteGroup(const AxisGroup& group, std::span<const Move> typed, Sequence& out) {
  if (typed.size() > 1) {
    std::array<int, 3> quarters{};
    for (std::size_t layer = 0; layer < 3; ++layer)
      quarters[layer] = static_cast<int>(((group.quarters[layer] % 4) + 4) % 4);
    Score typedScore;
    // Where each kind first stands among the typed moves, and how the group
    // spells a wide move.
    std::array<std::size_t, 8> firstOf;
    firstOf.fill(std::numeric_limits<std::size_t>::max());
    Spelling wide = Spelling::WideLowercase;
    bool wideSeen = false;
    for (std::size_t index = 0; index < typed.size(); ++index) {
      const AxisTurn turn = TurnOf(typed[index]);
      typedScore.Add(turn.layers);
      firstOf[turn.layers] = std::min(firstOf[turn.layers], index);
      if (!wideSeen && (turn.layers == kWide || turn.layers == kOtherWide) &&
          typed[index].spelling != Spelling::Rotation) {
        wide = typed[index].spelling == Spelling::WideW ? Spelling::WideW : Spelling::WideLowercase;
        wideSeen = true;
      }
    }
    for (const Writing& writing : Writings()[static_cast<std::size_t>(Index(quarters))]) {
      if (!Betters(writing.score, typedScore)) continue;
      // In the order the typed moves of each kind first came, the rest after.
      std::array<Writing::Term, 3> terms = writing.terms;
      const auto rank = [&](const Writing::Term& term) {
        const auto place = std::find(kKinds.begin(), kKinds.end(), term.kind) - kKinds.begin();
        return std::pair(firstOf[term.kind], place);
      };
      // At most three: sorted in place, in order.
      const auto count = static_cast<std::size_t>(writing.count);
      for (std::size_t sorted = 1; sorted < count; ++sorted) {
        for (std::size_t at = sorted; at > 0 && rank(terms[at]) < rank(terms[at - 1]); --at)
          std::swap(terms[at], terms[at - 1]);
      }
      for (int term = 0; term < writing.count; ++term) {
        const Writing::Term& each = terms[static_cast<std::size_t>(term)];
        const int primary = each.kind == kOtherFace || each.kind == kOtherWide ? 2
                            : each.kind == kSlice                              ? 1
                                                                               : 0;
        out.push_back(MoveOf(group.axis, each.kind, each.quarters,
                             group.quarters[static_cast<std::size_t>(primary)], wide));
      }
      return;
    }
  }
  // As typed: but a move that does nothing goes.
  for (const Move& move : typed) {
    if (move.amount % 4 != 0) out.push_back(Tidied(move));
  }
}

// Merges and cancels the moves of a run with no pause or kept part in it.
class Reducer {
 public:
  explicit Reducer(Sequence& out) : out_(out) {}

  void Add(const Move& move) {
    const AxisTurn turn = TurnOf(move);
    if (groups_.empty() || groups_.back().axis != turn.axis)
      groups_.push_back({turn.axis, {}, held_.size()});
    AxisGroup& group = groups_.back();
    for (int layer = 0; layer < 3; ++layer) {
      if ((turn.layers >> layer & 1U) != 0)
        group.quarters[static_cast<std::size_t>(layer)] += turn.quarters;
    }
    held_.push_back(move);
    // What cancels goes: the moves before it meet the moves after it.
    if (group.Cancels()) {
      held_.resize(group.start);
      groups_.pop_back();
    }
  }

  // Writes what is held, and starts afresh.
  void Flush() {
    for (std::size_t index = 0; index < groups_.size(); ++index) {
      const std::size_t end = index + 1 < groups_.size() ? groups_[index + 1].start : held_.size();
      WriteGroup(
          groups_[index],
          std::span<const Move>(held_).subspan(groups_[index].start, end - groups_[index].start),
          out_);
    }
    groups_.clear();
    held_.clear();
  }

 private:
  Sequence& out_;
  std::vector<AxisGroup> groups_;
  std::vector<Move> held_;
};

// The moves of one axis `typed` make together, written as WriteGroup
// writes them: none where they cancel.
std::vector<Move> Merged(std::span<const Move> typed) {
  AxisGroup group{TurnOf(typed.front()).axis, {}, 0};
  for (const Move& move : typed) {
    const AxisTurn turn = TurnOf(move);
    for (std::size_t layer = 0; layer < 3; ++layer) {
      if ((turn.layers >> layer & 1U) != 0) group.quarters[layer] += turn.quarters;
    }
  }
  std::vector<Move> merged;
  if (group.Cancels()) return merged;
  Sequence written;
  WriteGroup(group, typed, written);
  for (const Node& node : written) merged.push_back(std::get<Move>(node));
  return merged;
}

// --- Rotations taken to the end --------------------------------------------

// Which face of the cube as first held is at each place (R L U D F B) now.
using Frame = std::array<Layer, 6>;
constexpr Frame kHome{Layer::R, Layer::L, Layer::U, Layer::D, Layer::F, Layer::B};

// The frame after a quarter turn of the whole cube about `axis`, as its
// positive face turns: each place then holds what the place before it held.
Frame Turned(const Frame& frame, int axis) {
  const auto at = [&](Layer place) { return frame[static_cast<std::size_t>(place)]; };
  Frame turned = frame;
  const auto set = [&](Layer place, Layer from) {
    turned[static_cast<std::size_t>(place)] = at(from);
  };
  if (axis == 0) {  // x: F goes up
    set(Layer::U, Layer::F), set(Layer::B, Layer::U), set(Layer::D, Layer::B),
        set(Layer::F, Layer::D);
  } else if (axis == 1) {  // y: F goes left
    set(Layer::L, Layer::F), set(Layer::B, Layer::L), set(Layer::R, Layer::B),
        set(Layer::F, Layer::R);
  } else {  // z: U goes right
    set(Layer::R, Layer::U), set(Layer::D, Layer::R), set(Layer::L, Layer::D),
        set(Layer::U, Layer::L);
  }
  return turned;
}

Frame TurnedBy(Frame frame, int axis, std::int64_t quarters) {
  for (std::int64_t turn = ((quarters % 4) + 4) % 4; turn > 0; --turn) frame = Turned(frame, axis);
  return frame;
}

// `move`, made after the cube was turned to `frame`, named for the cube as
// first held.
Move Renamed(Move move, const Frame& frame) {
  const LayerRange range = RangeOf(move);
  const Layer face = frame[static_cast<std::size_t>(range.face)];
  if (move.layer == Layer::M || move.layer == Layer::E || move.layer == Layer::S) {
    // A slice turns as its axis's reference face: M as L, E as D, S as F.
    const auto axis = static_cast<std::size_t>(AxisOf(face));
    const Layer reference = kSliceTurnsPositive[axis] ? kPositiveFaces[axis] : kNegativeFaces[axis];
    move.layer = kSlices[axis];
    if (face != reference) move.amount = -move.amount;
    return move;
  }
  move.layer = face;
  return move;
}

// The fewest rotations, fewest quarters first, that turn the cube from as
// first held to `frame`.
std::vector<Move> RotationsTo(const Frame& frame) {
  std::vector<Move> best;
  if (frame == kHome) return best;
  std::size_t bestQuarters = 0;
  const auto quartersOf = [](const std::vector<Move>& moves) {
    std::size_t quarters = 0;
    for (const Move& move : moves) quarters += move.amount == 2 || move.amount == -2 ? 2 : 1;
    return quarters;
  };
  const Amount amounts[] = {1, 2, -1};
  for (int first = 0; first < 3; ++first) {
    for (const Amount a : amounts) {
      const Frame once = TurnedBy(kHome, first, a);
      const std::vector<Move> one{Move{kRotations[static_cast<std::size_t>(first)], {}, {}, a}};
      if (once == frame) return one;
      for (int second = 0; second < 3; ++second) {
        if (second == first) continue;
        for (const Amount b : amounts) {
          if (TurnedBy(once, second, b) != frame) continue;
          std::vector<Move> two = one;
          two.push_back(Move{kRotations[static_cast<std::size_t>(second)], {}, {}, b});
          if (best.empty() || quartersOf(two) < bestQuarters) {
            bestQuarters = quartersOf(two);
            best = std::move(two);
          }
        }
      }
    }
  }
  return best;
}

// --- Writing the line out ---------------------------------------------------

// A part of the line as written out: a move, a pause, or a part too long to
// write out, kept whole.
struct Item {
  enum class What { Move, Pause, Kept, Comment } what = What::Move;
  Move move;
  const Node* kept = nullptr;
  bool keptInverted = false;
  std::size_t comment = 0;  // its index among the line's comments
};

std::uint64_t Saturated(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b
             ? std::numeric_limits<std::uint64_t>::max()
             : a + b;
}
std::uint64_t Times(std::uint64_t a, std::uint64_t times) {
  if (a == 0 || times == 0) return 0;
  return a > std::numeric_limits<std::uint64_t>::max() / times
             ? std::numeric_limits<std::uint64_t>::max()
             : a * times;
}
std::uint64_t Magnitude(Amount amount) {
  return amount < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(amount))
                    : static_cast<std::uint64_t>(amount);
}

std::uint64_t WrittenOutSize(const Sequence& sequence);

// How many parts `part` is written out.
template <typename Part>
std::uint64_t WrittenOutSize(const Part& part) {
  if constexpr (std::is_same_v<Part, Move> || std::is_same_v<Part, Pause>) {
    return 1;
  } else if constexpr (std::is_same_v<Part, Group>) {
    return Times(WrittenOutSize(part.body), Magnitude(part.amount));
  } else if constexpr (std::is_same_v<Part, Commutator>) {
    return Times(Times(Saturated(WrittenOutSize(part.first), WrittenOutSize(part.second)), 2),
                 Magnitude(part.amount));
  } else {
    return Times(Saturated(Times(WrittenOutSize(part.setup), 2), WrittenOutSize(part.body)),
                 Magnitude(part.amount));
  }
}

// How many parts `sequence` is written out.
std::uint64_t WrittenOutSize(const Sequence& sequence) {
  std::uint64_t size = 0;
  for (const Node& node : sequence) {
    size = Saturated(size, VisitNode(node, [](const auto& part) { return WrittenOutSize(part); }));
  }
  return size;
}

// Writes a line out, part by part, to `take`.
class Writer {
 public:
  Writer(std::uint64_t room, const std::function<void(const Item&)>& take)
      : room_(room), take_(take) {}

  // The line's own parts, with its comments where they stand.
  void AppendLine(const Sequence& sequence, const std::vector<LineComment>& comments) {
    std::size_t next = 0;
    for (std::size_t part = 0; part <= sequence.size(); ++part) {
      for (; next < comments.size() && comments[next].before == part; ++next)
        take_({Item::What::Comment, Move{}, nullptr, false, next});
      if (part < sequence.size()) AppendNode(sequence[part], false);
    }
  }

  void Append(const Sequence& sequence, bool inverted) {
    const auto each = [&](const Node& node) { AppendNode(node, inverted); };
    if (inverted) {
      std::for_each(sequence.rbegin(), sequence.rend(), each);
    } else {
      std::for_each(sequence.begin(), sequence.end(), each);
    }
  }

 private:
  void AppendNode(const Node& node, bool inverted) {
    VisitNode(node, [&](const auto& part) {
      using Part = std::decay_t<decltype(part)>;
      if constexpr (std::is_same_v<Part, Move>) {
        Move move = part;
        if (inverted) move.amount = -move.amount;
        take_({Item::What::Move, move, nullptr, false, 0});
      } else if constexpr (std::is_same_v<Part, Pause>) {
        take_({Item::What::Pause, Move{}, nullptr, false, 0});
      } else if (inside_ > 0) {
        // Inside a part already found room for.
        AppendWrittenOut(part, inverted);
      } else {
        const std::uint64_t size = WrittenOutSize(part);
        if (size > room_) {
          take_({Item::What::Kept, {}, &node, inverted, 0});
          return;
        }
        room_ -= size;
        ++inside_;
        AppendWrittenOut(part, inverted);
        --inside_;
      }
    });
  }

  template <typename Part>
  void AppendWrittenOut(const Part& part, bool inverted) {
    const bool backwards = inverted != (part.amount < 0);
    for (std::uint64_t time = Magnitude(part.amount); time > 0; --time) {
      if constexpr (std::is_same_v<Part, Group>) {
        Append(part.body, backwards);
      } else if constexpr (std::is_same_v<Part, Commutator>) {
        // [A, B] is A B A' B'; undone, B A B' A'.
        if (!backwards) {
          Append(part.first, false), Append(part.second, false);
          Append(part.first, true), Append(part.second, true);
        } else {
          Append(part.second, false), Append(part.first, false);
          Append(part.second, true), Append(part.first, true);
        }
      } else {
        // [A: B] is A B A'; undone, A B' A'.
        Append(part.setup, false), Append(part.body, backwards), Append(part.setup, true);
      }
    }
  }

  std::uint64_t room_;
  int inside_ = 0;  // how deep inside parts written out
  const std::function<void(const Item&)>& take_;
};

// A part too long to write out, simplified inside, undone if `inverted`.
Node KeptSimplified(const Node& node, bool inverted, SimplifyMode mode) {
  return VisitNode(node, [&](const auto& part) -> Node {
    using Part = std::decay_t<decltype(part)>;
    if constexpr (std::is_same_v<Part, Group>) {
      return Group{Simplified(part.body, mode), inverted ? -part.amount : part.amount};
    } else if constexpr (std::is_same_v<Part, Commutator>) {
      return Commutator{Simplified(part.first, mode), Simplified(part.second, mode),
                        inverted ? -part.amount : part.amount};
    } else if constexpr (std::is_same_v<Part, Conjugate>) {
      return Conjugate{Simplified(part.setup, mode), Simplified(part.body, mode),
                       inverted ? -part.amount : part.amount};
    } else {
      return part;
    }
  });
}

std::uint64_t TypedSize(const Sequence& sequence) {
  std::uint64_t size = 0;
  for (const Node& node : sequence) {
    size += VisitNode(node, [](const auto& part) -> std::uint64_t {
      using Part = std::decay_t<decltype(part)>;
      if constexpr (std::is_same_v<Part, Move> || std::is_same_v<Part, Pause>) {
        return 1;
      } else if constexpr (std::is_same_v<Part, Group>) {
        return TypedSize(part.body);
      } else if constexpr (std::is_same_v<Part, Commutator>) {
        return TypedSize(part.first) + TypedSize(part.second);
      } else {
        return TypedSize(part.setup) + TypedSize(part.body);
      }
    });
  }
  return size;
}

}  // namespace

namespace {

SimplifiedLine OnePass(const Sequence& sequence, const std::vector<LineComment>& comments,
                       SimplifyMode mode) {
  SimplifiedLine line;
  Sequence& out = line.sequence;
  Reducer reducer(out);
  Frame frame = kHome;
  // The net rotation stands on its own at the end: were it merged with the
  // moves before it, the line's rotation would no longer be one to read.
  const auto endRotations = [&] {
    reducer.Flush();
    for (const Move& rotation : RotationsTo(frame)) reducer.Add(rotation);
    reducer.Flush();
    frame = kHome;
  };
  const std::function<void(const Item&)> take = [&](const Item& item) {
    switch (item.what) {
      case Item::What::Move:
        if (mode == SimplifyMode::Rotations) {
          const LayerRange range = RangeOf(item.move);
          if (range.first == 1 && range.last == 3) {
            const AxisTurn turn = TurnOf(item.move);
            frame = TurnedBy(frame, turn.axis, turn.quarters);
            return;
          }
          reducer.Add(Renamed(item.move, frame));
        } else {
          reducer.Add(item.move);
        }
        return;
      case Item::What::Pause:
        reducer.Flush();
        out.push_back(Pause{});
        return;
      case Item::What::Comment:
        reducer.Flush();
        line.comments.push_back({comments[item.comment].text, out.size()});
        return;
      case Item::What::Kept:
        if (mode == SimplifyMode::Rotations) endRotations();
        reducer.Flush();
        out.push_back(KeptSimplified(*item.kept, item.keptInverted, mode));
        return;
    }
  };
  // Written out as far as room allows: as much again as the line as typed,
  // and kLongestSimplified more.
  Writer writer(Saturated(TypedSize(sequence), kLongestSimplified), take);
  writer.AppendLine(sequence, comments);
  reducer.Flush();
  if (mode == SimplifyMode::Rotations) {
    // The net rotation goes before the comments after the last move.
    const std::size_t end = out.size();
    endRotations();
    for (LineComment& comment : line.comments) {
      if (comment.before == end) comment.before = out.size();
    }
  }
  return line;
}

}  // namespace

SimplifiedLine Simplified(const Sequence& sequence, const std::vector<LineComment>& comments,
                          SimplifyMode mode) {
  SimplifiedLine line = OnePass(sequence, comments, mode);
  // Moves that merge into a rotation leave one where they stood ("U' d" is
  // "y'"): it is taken to the end in turn, until nothing changes. A pass
  // that changes the line saves a move, so this ends within a few.
  if (mode == SimplifyMode::Rotations) {
    for (;;) {
      SimplifiedLine again = OnePass(line.sequence, line.comments, mode);
      if (again.sequence == line.sequence) break;
      line = std::move(again);
    }
  }
  return line;
}

Sequence Simplified(const Sequence& sequence, SimplifyMode mode) {
  return Simplified(sequence, {}, mode).sequence;
}

namespace {

// The moves of `sequence` from its start (or its end) that are moves of
// `axis`, up to anything else.
std::size_t RunOf(const Sequence& sequence, int axis, bool fromEnd) {
  std::size_t run = 0;
  while (run < sequence.size()) {
    const Node& node = sequence[fromEnd ? sequence.size() - 1 - run : run];
    const Move* move = std::get_if<Move>(&node);
    if (move == nullptr || TurnOf(*move).axis != axis) break;
    ++run;
  }
  return run;
}

// The axis of every move of `moves`, or -1 when they are not all moves of
// one axis.
int AxisOfAll(const Sequence& moves) {
  int axis = -1;
  for (const Node& node : moves) {
    const Move* move = std::get_if<Move>(&node);
    if (move == nullptr) return -1;
    const int each = TurnOf(*move).axis;
    if (axis != -1 && each != axis) return -1;
    axis = each;
  }
  return axis;
}

std::vector<Move> MovesOf(const Sequence& sequence, std::size_t from, std::size_t to) {
  std::vector<Move> moves;
  for (std::size_t at = from; at < to; ++at) moves.push_back(std::get<Move>(sequence[at]));
  return moves;
}

}  // namespace

FoldedTurns Folded(const Sequence& before, const Sequence& sequence, const Sequence& after) {
  FoldedTurns folded{before, sequence, after, false};
  // The moves before merge with the sequence's first moves of their axis.
  if (const int axis = AxisOfAll(before); !before.empty() && axis != -1) {
    const std::size_t run = RunOf(folded.sequence, axis, false);
    std::vector<Move> typed = MovesOf(before, 0, before.size());
    const std::vector<Move> own = MovesOf(folded.sequence, 0, run);
    typed.insert(typed.end(), own.begin(), own.end());
    const std::vector<Move> merged = Merged(typed);
    if (run > 0 && merged.size() < typed.size()) {
      Sequence rest(folded.sequence.begin() + static_cast<std::ptrdiff_t>(run),
                    folded.sequence.end());
      folded.sequence.assign(merged.begin(), merged.end());
      folded.sequence.insert(folded.sequence.end(), std::make_move_iterator(rest.begin()),
                             std::make_move_iterator(rest.end()));
      folded.before.clear();
      folded.folded = true;
    }
  }
  // The moves after, with its last moves of their axis.
  if (const int axis = AxisOfAll(after); !after.empty() && axis != -1) {
    const std::size_t run = RunOf(folded.sequence, axis, true);
    const std::size_t start = folded.sequence.size() - run;
    std::vector<Move> typed = MovesOf(folded.sequence, start, folded.sequence.size());
    const std::vector<Move> theirs = MovesOf(after, 0, after.size());
    typed.insert(typed.end(), theirs.begin(), theirs.end());
    const std::vector<Move> merged = Merged(typed);
    if (run > 0 && merged.size() < typed.size()) {
      folded.sequence.resize(start);
      folded.sequence.insert(folded.sequence.end(), merged.begin(), merged.end());
      folded.after.clear();
      folded.folded = true;
    }
  }
  return folded;
}

}  // namespace seqshift::notation
