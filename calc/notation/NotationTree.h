#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace seqshift::notation {

// What a move turns: a face (with the layers next to it when wide), a middle
// slice, or the whole cube.
enum class Layer : std::uint8_t { R, L, U, D, F, B, M, E, S, x, y, z };

// The letter that names each Layer, in the enum's order.
inline constexpr std::string_view kLayerNames = "RLUDFBMESxyz";

// How a face move was written: "R", "Rw" or "r", or "Rv" for the whole cube
// turned as that face turns. Kept so that the listing answers in the user's
// own spelling.
enum class Spelling : std::uint8_t { Single, WideW, WideLowercase, Rotation };

// Turns in quarter turns: 1 is "R", -1 "R'", 2 "R2", -2 "R2'". The parser keeps
// counts below 10^9, so negating one never overflows.
using Amount = std::int32_t;

struct Node;
using Sequence = std::vector<Node>;

// Which layers of a face move turn, counted from the face (1 is the face
// itself), as SiGN writes them for any cube: "2R" the second layer alone,
// "3Rw" the first three, "2-3Rw" the second and third. None for a plain move.
// Kept in one byte, so that a move stays 8 bytes and a node 16.
class LayerPrefix {
 public:
  constexpr LayerPrefix() = default;
  // Layers `first` to `last`, from 1 to 3; `ranged` when written "first-lastRw".
  constexpr LayerPrefix(int first, int last, bool ranged)
      : bits_(static_cast<std::uint8_t>(first | last << 2 | (ranged ? 1 << 4 : 0))) {}
  constexpr int First() const { return bits_ & 3; }  // 0: no prefix
  constexpr int Last() const { return bits_ >> 2 & 3; }
  constexpr bool Ranged() const { return (bits_ >> 4 & 1) != 0; }
  bool operator==(const LayerPrefix&) const = default;

 private:
  std::uint8_t bits_ = 0;
};

struct Move {
  Layer layer = Layer::R;
  Spelling spelling = Spelling::Single;
  LayerPrefix prefix;
  Amount amount = 1;
  bool operator==(const Move&) const = default;
};

// "." between moves: a pause, as players and reconstructions mark a regrip.
// It does nothing on the cube.
struct Pause {
  bool operator==(const Pause&) const = default;
};

// "(body)amount"
struct Group {
  Sequence body;
  Amount amount = 1;
  bool operator==(const Group&) const = default;
};

// "[first, second]amount": first second first' second'.
struct Commutator {
  Sequence first;
  Sequence second;
  Amount amount = 1;
  bool operator==(const Commutator&) const = default;
};

// "[setup: body]amount": setup body setup'.
struct Conjugate {
  Sequence setup;
  Sequence body;
  Amount amount = 1;
  bool operator==(const Conjugate&) const = default;
};

// A part that holds other parts, kept behind a pointer with value semantics
// (copies are deep, == compares contents): a node is then 16 bytes, the size
// of a move, instead of that of a commutator's two sequences. Long sequences
// are mostly moves, so a tree takes a quarter of the memory.
template <typename Part>
class Boxed {
 public:
  // Implicit, so that a Group, Commutator or Conjugate converts to a Node.
  Boxed(Part part)  // NOLINT(google-explicit-constructor,hicpp-explicit-conversions)
      : part_(std::make_unique<Part>(std::move(part))) {}
  Boxed(const Boxed& other) : part_(std::make_unique<Part>(*other)) {}
  Boxed(Boxed&&) noexcept = default;
  Boxed& operator=(const Boxed& other) {
    part_ = std::make_unique<Part>(*other);
    return *this;
  }
  Boxed& operator=(Boxed&&) noexcept = default;
  ~Boxed() = default;

  Part& operator*() { return *part_; }
  const Part& operator*() const { return *part_; }
  Part* operator->() { return part_.get(); }
  const Part* operator->() const { return part_.get(); }
  bool operator==(const Boxed& other) const { return *part_ == *other; }

 private:
  std::unique_ptr<Part> part_;
};

struct Node : std::variant<Move, Pause, Boxed<Group>, Boxed<Commutator>, Boxed<Conjugate>> {
  using variant::variant;
};

// Long sequences are mostly moves: their size is the tree's.
static_assert(sizeof(Move) == 8 && sizeof(Node) == 16);

template <typename Part>
Part& Unboxed(Part& part) {
  return part;
}
template <typename Part>
Part& Unboxed(Boxed<Part>& part) {
  return *part;
}
template <typename Part>
const Part& Unboxed(const Boxed<Part>& part) {
  return *part;
}

// Calls `visitor` with the node's part itself: a Move, Pause, Group,
// Commutator or Conjugate.
template <typename Visitor>
decltype(auto) VisitNode(const Node& node, Visitor&& visitor) {
  return std::visit(
      [&visitor](const auto& part) -> decltype(auto) { return visitor(Unboxed(part)); },
      static_cast<const Node::variant&>(node));
}
template <typename Visitor>
decltype(auto) VisitNode(Node& node, Visitor&& visitor) {
  return std::visit([&visitor](auto& part) -> decltype(auto) { return visitor(Unboxed(part)); },
                    static_cast<Node::variant&>(node));
}

// Calls `change` with every move of `sequence`, inside groups and brackets
// too, in place.
template <typename Change>
void ForEachMove(Sequence& sequence, const Change& change) {
  for (Node& node : sequence) {
    VisitNode(node, [&change](auto& part) {
      using Part = std::decay_t<decltype(part)>;
      if constexpr (std::is_same_v<Part, Move>) {
        change(part);
      } else if constexpr (std::is_same_v<Part, Group>) {
        ForEachMove(part.body, change);
      } else if constexpr (std::is_same_v<Part, Commutator>) {
        ForEachMove(part.first, change);
        ForEachMove(part.second, change);
      } else if constexpr (std::is_same_v<Part, Conjugate>) {
        ForEachMove(part.setup, change);
        ForEachMove(part.body, change);
      }
    });
  }
}

}  // namespace seqshift::notation
