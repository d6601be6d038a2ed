#include "cube/WrittenOut.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cube/AlgorithmWalk.h"
#include "calc/notation/MoveLayers.h"
#include "cube/Quarters.h"

namespace seqshift::cube {

using notation::LayerRange;
using notation::RangeOf;

namespace {

using notation::Layer;

// One move written out: its letter and its signed count of quarter turns.
struct Turn {
  char letter;
  std::int64_t amount;
};

// The moves of a tree in order, as the algorithm walk makes them; nothing
// past kLongestWrittenOut, so that no repeat can fill memory.
struct Turns {
  std::vector<Turn> turns;
  bool tooMany = false;

  void Follow(const Turns& next) {
    tooMany = tooMany || next.tooMany || turns.size() + next.turns.size() > kLongestWrittenOut;
    if (!tooMany) turns.insert(turns.end(), next.turns.begin(), next.turns.end());
  }
  Turns Inverse() const {
    Turns inverse{{turns.rbegin(), turns.rend()}, tooMany};
    for (Turn& turn : inverse.turns) turn.amount = -turn.amount;
    return inverse;
  }
  Turns Power(std::int64_t count) const {
    Turns power;
    const std::uint64_t times =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    if (tooMany || (times != 0 && turns.size() > kLongestWrittenOut / times)) {
      power.tooMany = true;
      return power;
    }
    const Turns once = count < 0 ? Inverse() : *this;
    for (std::uint64_t time = 0; time < times; ++time) power.Follow(once);
    return power;
  }
};

// The letter each face's moves take: the face, its wide move, the slice
// beside it, the rotation, and whether the slice and the rotation turn
// against the face (M turns as L, E as D, S as F; x as R, y as U, z as F).
struct FaceLetters {
  char face;
  char wide;
  char slice;
  bool sliceAgainst;
  char rotation;
  bool rotationAgainst;
};

FaceLetters LettersOf(Layer face) {
  switch (face) {
    case Layer::R:
      return {'R', 'r', 'M', true, 'x', false};
    case Layer::L:
      return {'L', 'l', 'M', false, 'x', true};
    case Layer::U:
      return {'U', 'u', 'E', true, 'y', false};
    case Layer::D:
      return {'D', 'd', 'E', false, 'y', true};
    case Layer::F:
      return {'F', 'f', 'S', false, 'z', false};
    default:
      return {'B', 'b', 'S', true, 'z', true};
  }
}

Layer Opposite(Layer face) {
  switch (face) {
    case Layer::R:
      return Layer::L;
    case Layer::L:
      return Layer::R;
    case Layer::U:
      return Layer::D;
    case Layer::D:
      return Layer::U;
    case Layer::F:
      return Layer::B;
    default:
      return Layer::F;
  }
}

Turns TurnOf(const notation::Move& move) {
  LayerRange range = RangeOf(move);
  std::int64_t amount = move.amount;
  // The far layers of a face are the near ones of the opposite face, turned
  // the other way: 3R is L', 2-3Rw is l'.
  if (range.first == 3 || (range.first == 2 && range.last == 3)) {
    range = {Opposite(range.face), 1, range.last - range.first + 1};
    amount = -amount;
  }
  const FaceLetters letters = LettersOf(range.face);
  Turn turn{letters.face, amount};
  if (range.first == 2) {
    turn = {letters.slice, letters.sliceAgainst ? -amount : amount};
  } else if (range.last == 3) {
    turn = {letters.rotation, letters.rotationAgainst ? -amount : amount};
  } else if (range.last == 2) {
    turn.letter = letters.wide;
  }
  return {{turn}, false};
}

std::optional<std::string> Written(const Turns& turns, HalfTurns halfTurns) {
  if (turns.tooMany) return std::nullopt;
  std::string text;
  text.reserve(turns.turns.size() * 3);
  for (const Turn& turn : turns.turns) {
    const int quarters = Quarters(turn.amount);
    if (quarters == 0) continue;
    if (!text.empty()) text += ' ';
    text += turn.letter;
    if (quarters == 2) {
      text += halfTurns == HalfTurns::AsWritten && turn.amount < 0 ? "2'" : "2";
    } else if (quarters == 3) {
      text += '\'';
    }
  }
  return text;
}

}  // namespace

std::optional<std::string> WrittenOutMoves(const notation::Sequence& sequence,
                                           HalfTurns halfTurns) {
  return Written(ExpandAlgorithm<Turns>(sequence, &TurnOf), halfTurns);
}

std::optional<std::string> WrittenOutInverse(const notation::Sequence& sequence,
                                             HalfTurns halfTurns) {
  return Written(ExpandAlgorithm<Turns>(sequence, &TurnOf).Inverse(), halfTurns);
}

bool IsWrittenOut(std::string_view text, HalfTurns halfTurns) {
  constexpr std::string_view kLetters = "RLFBUDMESrlfbudxyz";
  std::size_t moves = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (at > 0 && (text[at] != ' ' || ++at == text.size())) return false;
    if (kLetters.find(text[at]) == std::string_view::npos) return false;
    ++at;
    if (at < text.size() && text[at] == '2') {
      ++at;
      if (at < text.size() && text[at] == '\'') {
        if (halfTurns == HalfTurns::Plain) return false;
        ++at;
      }
    } else if (at < text.size() && text[at] == '\'') {
      ++at;
    }
    if (++moves > kLongestWrittenOut) return false;
  }
  return true;
}

}  // namespace seqshift::cube
