#pragma once

#include <vector>

#include "calc/notation/NotationTree.h"
#include "cube/MoveCounts.h"
#include "cube/Permutation.h"
#include "search/Metric.h"
#include "search/MoveSet.h"

namespace seqshift::search {

// One step of a search: the moves of one axis done together (they commute),
// as their effect, written with as few moves as the metric allows.
struct Step {
  int axis = 0;
  cube::Permutation done;
  std::vector<notation::Move> moves;
  cube::MoveCounts counts;
  int cost = 0;
};

// Every step `set` makes, each effect once, by axis in the order R-L, U-D,
// F-B, fewest moves first: each move of an axis absent or turned by a
// quarter, a half or three quarters, the cheapest writing of an effect kept
// (then the fewest moves, then the first). Throws std::invalid_argument for
// a set of more steps than a search tells apart.
std::vector<Step> StepsOf(const MoveSet& set, Metric metric);

}  // namespace seqshift::search
