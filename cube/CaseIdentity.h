#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cube/CaseState.h"
#include "cube/CaseTurns.h"
#include "cube/Permutation.h"
#include "cube/Stage.h"

namespace seqshift::cube {

// What a cuber means by "the same case": the case an algorithm solves, its
// stickers compared by colour where `stage` shows them, up to a U turn
// before the algorithm, a U turn after it and a y turn of the whole cube
// (which slot or side it is seen from).
struct CaseIdentity {
  // The same for two algorithms exactly when they solve the same case: the
  // smallest of the masked cases, as a facelet string of 54 face letters
  // (URFDLB), '-' for a sticker the stage hides.
  std::string key;
  // Quarter turns, 0 to 3, that take the algorithm's own case to the one
  // the key spells: U turns before it and after it, and y turns of the
  // whole cube around it (y^c, U^before, the algorithm, U^after, y^-c).
  // The U turn after it turns the layer of the U centre, however the
  // algorithm leaves the cube held.
  int before = 0;
  int after = 0;
  int y = 0;
  // Every way of making the key, bit 16 y + 4 before + after; the turns
  // above are the lowest.
  std::uint64_t ways = 0;
};

// The identity of the case solved by an algorithm that does `algorithm`.
// Under cmll and f2b the M slice is solved last, so an M-slice turn after
// the algorithm leaves its case the same: the case is taken as the blocks
// hold the cube, after the M turn that brings the U centre back on top, and
// seen from either end of the blocks (y2), not from a side.
CaseIdentity IdentifyCase(const Permutation& algorithm, Stage stage);

// The text that tells a case apart under `stage`: the stage's name, ':',
// the case's key ("pll:UUUU…"). The same for two algorithms exactly when
// they solve the same case.
std::string CaseIdentityText(Stage stage, std::string_view key);

// The key of the solved cube under `stage`: what an algorithm that solves
// nothing the stage shows has (a skip), worked out once.
const std::string& SolvedKey(Stage stage);

// The case `algorithm` solves as `stage` shows it, held as its pieces are
// told by (see IdentifyCase), before any turn: 54 face letters, '-' for a
// sticker the stage hides.
std::string MaskedCase(const Permutation& algorithm, Stage stage);
// The same as an array, made without allocating, for code that tells many
// of them apart.
using MaskedStickers = std::array<char, kFacelets>;
MaskedStickers MaskedCaseStickers(const Permutation& algorithm, Stage stage);

// The fewest turns around `reference` that make `algorithm`, both solving
// the same case under `stage`: no y turn when U turns will do, then as few
// turns as may be, then the fewest quarters, then a turn before rather than
// after. None when no such turns make it (under a stage that is not the
// same from every side, a case seen from its side is not the named one).
std::optional<CaseTurns> TurnsAround(const Permutation& algorithm, const Permutation& reference,
                                     Stage stage);
// The same around the case the key spells, for a case with no name.
CaseTurns TurnsAroundKey(const CaseIdentity& identity);
// TurnsAround for the many lines of one case, its reference worked out once.
class TurnsReference {
 public:
  TurnsReference(const Permutation& reference, Stage stage);
  std::optional<CaseTurns> TurnsOf(const Permutation& algorithm) const;

 private:
  Permutation pieces_;
  Stage stage_;
};

// The stage a case is named under when none is asked: the most specific
// built-in set that fits it. A PLL when the first two layers are solved and
// the last layer only needs permuting, else an OLL when the first two layers
// are solved, else an F2L case when all but one slot of them are, else the
// whole cube.
Stage NamingStage(const Permutation& algorithm);
// The same, for the case already made.
Stage NamingStage(const CaseState& state);

}  // namespace seqshift::cube
