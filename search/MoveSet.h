#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/notation/NotationTree.h"
#include "cube/Stage.h"

namespace seqshift::search {

// The moves an algorithm may be made of, each turned by a quarter, a half or
// three quarters: faces (R), wide moves (r, Rw, 3Rw), slices (M, 2R).
// Rotations are no move of an algorithm: a search finds what the hands do.
struct MoveSet {
  std::vector<notation::Move> moves;  // each a quarter turn, in the order given
  bool operator==(const MoveSet&) const = default;
};

// A move list that is wrong, with what is wrong with it in one line.
class MoveSetError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Reads "R,U,F": moves by commas, each once. Throws MoveSetError.
MoveSet ParseMoveSet(std::string_view list);
// The list as given to ParseMoveSet, its moves by commas: "R,U,F".
std::string MoveSetText(const MoveSet& moves);
// What cubers search a stage's cases in when they say nothing else: R U F
// for the last layer, F2L and CMLL; R U r M for Roux's blocks; every face
// for the rest.
MoveSet DefaultMoveSet(cube::Stage stage);

}  // namespace seqshift::search
