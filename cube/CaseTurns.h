#pragma once

#include <string>
#include <string_view>

namespace seqshift::cube {

// The quarter turns a cuber writes around a case's reference algorithm REF
// to make a line: the line does on the stage's stickers what
//   y^y U^before REF U^after y^-y
// does, the U turn after being of the layer under the U centre, however REF
// leaves the cube held. Each is 0 to 3 quarter turns.
struct CaseTurns {
  int before = 0;
  int after = 0;
  int y = 0;
  bool operator==(const CaseTurns&) const = default;
};

// A number of quarter turns of `face` as a move: "", "U", "U2", "U'".
std::string QuarterTurns(char face, int quarters);
// The U turn left after a picture's arrows: "then U", "then U2", "then U'",
// or "" for none.
std::string ThenText(int quarters);

// A case's name with its turns, as cubers write them around an algorithm:
// "(U') OLL 27", "PLL T (U2)", "y (U) Case y'". A case seen from a slot
// says the slot instead of its y turn: "F2L 3 · BR".
std::string NameWithTurns(std::string_view name, const CaseTurns& turns,
                          std::string_view slot = {});

}  // namespace seqshift::cube
