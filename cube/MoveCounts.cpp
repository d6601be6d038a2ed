#include "cube/MoveCounts.h"

#include "cube/AlgorithmWalk.h"
#include "calc/notation/MoveLayers.h"
#include "cube/Quarters.h"

namespace seqshift::cube {

using notation::KindOf;
using notation::MoveKind;
using notation::RangeOf;

namespace {

using namespace notation;

constexpr std::uint64_t kMost = kCountCeiling;

std::uint64_t Add(std::uint64_t a, std::uint64_t b) {
  return a > kMost - b ? kMost : a + b;
}

std::uint64_t Times(std::uint64_t a, std::uint64_t b) {
  return b != 0 && a > kMost / b ? kMost : a * b;
}

MoveCounts CountMove(const Move& move) {
  if (Quarters(move.amount) == 0) return {0, 0, 0, 1};
  const std::uint64_t quarterTurns = Quarters(move.amount) == 2 ? 2 : 1;
  switch (KindOf(RangeOf(move))) {
    case MoveKind::FaceTurn:
      return {1, 1, quarterTurns, 1};
    case MoveKind::Slice:
      return {2, 1, 2 * quarterTurns, 1};
    case MoveKind::Rotation:
      break;
  }
  return {0, 0, 0, 1};
}

}  // namespace

void MoveCounts::Follow(const MoveCounts& next) {
  htm = Add(htm, next.htm);
  stm = Add(stm, next.stm);
  qtm = Add(qtm, next.qtm);
  etm = Add(etm, next.etm);
}

MoveCounts MoveCounts::Power(std::int64_t count) const {
  const auto times = static_cast<std::uint64_t>(count < 0 ? -count : count);
  return {Times(htm, times), Times(stm, times), Times(qtm, times), Times(etm, times)};
}

MoveCounts CountMoves(const Sequence& sequence) {
  return ExpandAlgorithm<MoveCounts>(sequence, &CountMove);
}

std::string CountText(std::uint64_t count) {
  std::string text = count == kCountCeiling ? "\u2265 " : "";
  text += std::to_string(count);
  return text;
}

}  // namespace seqshift::cube
