#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace seqshift::notation {

// What a move turns: a face (with the layers next to it when wide), a middle
// slice, or the whole cube.
enum class Layer : std::uint8_t { R, L, U, D, F, B, M, E, S, x, y, z };

// How a wide move was written: "Rw" or "r". Kept so that the listing answers
// in the user's own spelling.
enum class Spelling : std::uint8_t { Single, WideW, WideLowercase };

// Turns in quarter turns: 1 is "R", -1 "R'", 2 "R2", -2 "R2'".
using Amount = std::int64_t;

struct Node;
using Sequence = std::vector<Node>;

struct Move {
  Layer layer = Layer::R;
  Spelling spelling = Spelling::Single;
  Amount amount = 1;
  bool operator==(const Move&) const = default;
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

struct Node : std::variant<Move, Group, Commutator, Conjugate> {
  using variant::variant;
};

inline bool IsWide(const Move& move) {
  return move.spelling != Spelling::Single;
}

}  // namespace seqshift::notation
