#pragma once

#include <array>

namespace seqshift {

// What one quarter turn of the whole cube about the U-D axis (a y rotation)
// does to the names of moves: the face or slice that takes each one's place,
// and whether its turn then runs the other way. Faces and slices not listed
// (U, D, E) keep their names. Half and three-quarter turns are this renaming
// applied two and three times.
struct QuarterTurnRenaming {
  char from;
  char to;
  bool reversed;
};

inline constexpr std::array<QuarterTurnRenaming, 6> kQuarterTurn{{
    {'R', 'F', false},
    {'F', 'L', false},
    {'L', 'B', false},
    {'B', 'R', false},
    {'M', 'S', true},
    {'S', 'M', false},
}};

}  // namespace seqshift
