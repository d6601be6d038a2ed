#include "cube/LastLayerMoves.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "cube/Quarters.h"

namespace seqshift::cube {

std::vector<PieceMove> LastLayerMoves(const CaseState& state, int quarters) {
  const Permutation& turn = UTurns()[static_cast<std::size_t>(Quarters(quarters))];
  std::vector<PieceMove> moves;
  for (int number = 1; number <= 9; ++number) {
    const Facelet place = FaceletOf(Face::U, number);
    const Facelet home = state.StickerAt(place);
    if (FaceOf(home) != Face::U) continue;
    const Facelet to = turn.Destination(home);
    if (to != place) moves.push_back({place, to});
  }
  return moves;
}

int TurnAfterLastLayerMoves(const CaseState& state) {
  // The fewest pieces moving; then the shortest longest cycle, so that a G
  // permutation shows its two 3-cycles, as cubers draw it, rather than a
  // 4-cycle and a swap of as many pieces; then the fewest arrows (a swap is
  // one). The same for every U turn the algorithm is written with. The
  // quarter turns come first, so a tie keeps the shortest turn.
  const auto cost = [&](int quarters) {
    const std::vector<PieceMove> moves = LastLayerMoves(state, -quarters);
    std::array<Facelet, 9> next{};
    for (std::size_t place = 0; place < 9; ++place) next[place] = static_cast<Facelet>(place);
    for (const PieceMove& move : moves) next[move.from] = move.to;
    std::size_t longest = 0;
    std::size_t swaps = 0;
    for (const PieceMove& move : moves) {
      std::size_t length = 1;
      for (Facelet at = move.to; at != move.from; at = next[at]) ++length;
      longest = std::max(longest, length);
      swaps += length == 2 && move.from < move.to ? 1U : 0U;
    }
    return std::tuple{moves.size(), longest, moves.size() - swaps};
  };
  int best = 0;
  auto fewest = cost(0);
  for (const int quarters : {1, 3, 2}) {
    const auto moved = cost(quarters);
    if (moved < fewest) {
      best = quarters;
      fewest = moved;
    }
  }
  return best;
}

}  // namespace seqshift::cube
