/*
 * Turns a move set into the steps a search chooses from: for each axis, the combinations of its
 * moves at each amount, reduced to one step for each distinct effect. Moves of one axis commute,
 * so a combination can stand as one step and its other orders need no trying. Too many moves on an
 * axis, or too many steps in all, end in an exception.
 */
#include "search/Steps.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "calc/notation/MoveLayers.h"
#include "cube/Algorithm.h"

namespace seqshift::search {

namespace {

using cube::Permutation;

Permutation MovePermutation(const notation::Move& move) {
  return cube::AlgorithmPermutation(notation::Sequence{notation::Node{move}});
}

}  // namespace

std::vector<Step> StepsOf(const MoveSet& set, Metric metric) {
  std::vector<Step> steps;
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<notation::Move> turns;  // the axis's moves, as given
    for (const notation::Move& move : set.moves) {
      if (notation::AxisOf(move.layer) == axis) turns.push_back(move);
    }
    if (turns.empty()) continue;
    std::vector<Step> axisSteps;
    std::size_t combinations = 1;
    for (std::size_t each = 0; each < turns.size(); ++each) {
      // Tested before the multiplication, so nine moves of one axis still pass and a tenth throws.
      if (combinations > (std::size_t{1} << 16))
        throw std::invalid_argument("too many moves of one axis to search together");
      combinations *= 4;
    }
    // Each move absent, a quarter, a half or three quarters, in turn.
    constexpr std::array<notation::Amount, 4> kAmounts{0, 1, 2, -1};
    // Starts at 1, as 0 leaves every move out. The number is read in base 4, one digit a move, the
    // first move lowest: with R and L, 6 is digit 2 then digit 1, so R2 L.
    for (std::size_t combination = 1; combination < combinations; ++combination) {
      Step step;
      step.axis = axis;
      std::size_t digits = combination;
      for (const notation::Move& turn : turns) {
        const notation::Amount amount = kAmounts[digits % 4];
        digits /= 4;
        if (amount == 0) continue;
        notation::Move move = turn;
        move.amount = amount;
        step.moves.push_back(move);
        step.done.Follow(MovePermutation(move));
      }
      // Moves can cancel: with R, r and M in the set, R' r M leaves the cube as it was.
      if (step.done == Permutation()) continue;
      notation::Sequence written;
      for (const notation::Move& move : step.moves) written.emplace_back(move);
      step.counts = cube::CountMoves(written);
      step.cost = static_cast<int>(LengthIn(step.counts, metric));
      // Different combinations can have one effect, as R M' and r do. The comparison below is
      // strict, so on a full tie the one met first stays.
      auto same = std::find_if(axisSteps.begin(), axisSteps.end(),
                               [&](const Step& known) { return known.done == step.done; });
      const auto better = [&](const Step& known) {
        return std::pair(step.cost, step.moves.size()) < std::pair(known.cost, known.moves.size());
      };
      if (same == axisSteps.end()) {
        axisSteps.push_back(std::move(step));
      } else if (better(*same)) {
        *same = std::move(step);
      }
    }
    // The number of moves leads here, while cost led in choosing between writings. Being stable,
    // the sort leaves ties in the order their effects were first met.
    std::stable_sort(axisSteps.begin(), axisSteps.end(), [](const Step& a, const Step& b) {
      return std::pair(a.moves.size(), a.cost) < std::pair(b.moves.size(), b.cost);
    });
    for (Step& step : axisSteps) steps.push_back(std::move(step));
  }
  // Counts distinct effects over the three axes: R,U,F,L,D,B gives 15 an axis, 45 in all.
  if (steps.size() > 250) throw std::invalid_argument("too many moves to search together");
  return steps;
}

}  // namespace seqshift::search
