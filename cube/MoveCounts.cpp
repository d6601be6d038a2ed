#include "cube/MoveCounts.h"

#include <type_traits>

namespace seqshift::cube {

namespace {

using namespace notation;

constexpr std::uint64_t kMost = kCountCeiling;

std::uint64_t Add(std::uint64_t a, std::uint64_t b) {
  return a > kMost - b ? kMost : a + b;
}

std::uint64_t Times(std::uint64_t a, std::uint64_t b) {
  return b != 0 && a > kMost / b ? kMost : a * b;
}

MoveCounts operator+(const MoveCounts& a, const MoveCounts& b) {
  return {Add(a.htm, b.htm), Add(a.stm, b.stm), Add(a.qtm, b.qtm), Add(a.etm, b.etm)};
}

MoveCounts operator*(const MoveCounts& a, Amount amount) {
  const auto times = static_cast<std::uint64_t>(amount < 0 ? -static_cast<std::int64_t>(amount)
                                                           : static_cast<std::int64_t>(amount));
  return {Times(a.htm, times), Times(a.stm, times), Times(a.qtm, times), Times(a.etm, times)};
}

enum class Kind { FaceTurn, Slice, Rotation };

Kind KindOf(const Move& move) {
  switch (move.layer) {
    case Layer::M:
    case Layer::E:
    case Layer::S:
      return Kind::Slice;
    case Layer::x:
    case Layer::y:
    case Layer::z:
      return Kind::Rotation;
    default:
      break;
  }
  if (move.spelling == Spelling::Rotation) return Kind::Rotation;
  const int first = move.prefix.First();
  const int last = move.prefix.Last();
  if (first == 1 && last == 3) return Kind::Rotation;
  if (first == 2 && last == 2) return Kind::Slice;
  // The face, its wide move, the opposite face or the opposite wide move.
  return Kind::FaceTurn;
}

MoveCounts CountMove(const Move& move) {
  const int quarters = ((move.amount % 4) + 4) % 4;
  MoveCounts counts{0, 0, 0, 1};
  if (quarters == 0) return counts;
  const std::uint64_t quarterTurns = quarters == 2 ? 2 : 1;
  switch (KindOf(move)) {
    case Kind::FaceTurn:
      return {1, 1, quarterTurns, 1};
    case Kind::Slice:
      return {2, 1, 2 * quarterTurns, 1};
    case Kind::Rotation:
      return counts;
  }
  return counts;
}

}  // namespace

MoveCounts CountMoves(const Sequence& sequence) {
  MoveCounts total;
  for (const Node& node : sequence) {
    total = total + VisitNode(node, [](const auto& part) -> MoveCounts {
              using Part = std::decay_t<decltype(part)>;
              if constexpr (std::is_same_v<Part, Move>) {
                return CountMove(part);
              } else if constexpr (std::is_same_v<Part, Pause>) {
                return {};
              } else if constexpr (std::is_same_v<Part, Group>) {
                return CountMoves(part.body) * part.amount;
              } else if constexpr (std::is_same_v<Part, Commutator>) {
                const MoveCounts a = CountMoves(part.first);
                const MoveCounts b = CountMoves(part.second);
                return (a + a + b + b) * part.amount;
              } else {
                const MoveCounts setup = CountMoves(part.setup);
                return (setup + setup + CountMoves(part.body)) * part.amount;
              }
            });
  }
  return total;
}

std::string CountText(std::uint64_t count) {
  std::string text = count == kCountCeiling ? "\u2265 " : "";
  text += std::to_string(count);
  return text;
}

}  // namespace seqshift::cube
