#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cube/Facelets.h"

namespace seqshift::cube {

// A stage of a solve: which stickers of a case matter at it, as the masks of
// algorithm sheets show them. Every other sticker is drawn in one grey.
//   full   every sticker
//   cross  the D centre, the side centres and the four D edges
//   fl     the first layer: all of D and the side centres
//   f2l    the first two layers: all of D and E
//   ll     the last layer, U and its pieces in full (pll and zbll alike)
//   oll    the last layer's U-colour stickers only
//   ocll   the U stickers of the last layer's corners, and the U centre
//   coll   the last layer's corners in full, its edges' U stickers only
//   cll    the last layer's corners in full and the U centre
//   ell    the last layer's edges in full and the U centre
//   cmll   the last layer's corners in full and the two side blocks (Roux)
//   f2b    the two 1x2x3 blocks on L and R (Roux's first two blocks)
enum class Stage { Full, Cross, Fl, F2l, Ll, Oll, Ocll, Pll, Coll, Cll, Ell, Zbll, Cmll, F2b };

// Every stage, in the order above: the one list that the names, the help,
// the menus and the tables read.
inline constexpr std::array kAllStages{
    Stage::Full, Stage::Cross, Stage::Fl,  Stage::F2l, Stage::Ll,   Stage::Oll,  Stage::Ocll,
    Stage::Pll,  Stage::Coll,  Stage::Cll, Stage::Ell, Stage::Zbll, Stage::Cmll, Stage::F2b};
inline constexpr std::size_t kStages = kAllStages.size();
static_assert(
    [] {
      for (std::size_t index = 0; index < kStages; ++index) {
        if (kAllStages[index] != static_cast<Stage>(index)) return false;
      }
      return kAllStages.back() == Stage::F2b;
    }(),
    "kAllStages lists every stage once, in order");

// The stage named `name` as above, or none.
std::optional<Stage> StageNamed(std::string_view name);
std::string_view StageName(Stage stage);
// Every name, separated by ", ", for messages and help.
std::string_view StageNames();

// Whether `stage` shows the sticker whose home is `sticker`: a sticker is
// shown wherever its piece has gone.
bool Shows(Stage stage, Facelet sticker);

// Whether `stage` shows the last layer's pieces whole, every sticker of
// them, so that where each piece goes can be drawn.
bool ShowsWholeLastLayer(Stage stage);

// Whether `stage` is a step of the last layer, met with the rest solved:
// one that shows only last-layer stickers (ll, oll, ocll, pll, coll, cll,
// ell, zbll), or Roux's cmll, met with the side blocks solved. Its cases
// are drawn from above, and a solve may skip it.
bool IsLastLayerStep(Stage stage);
// The stage's name as cubers write a set's: "PLL", "OLL", "F2L".
std::string StageNameInCapitals(Stage stage);
// What cubers call meeting such a step solved: "PLL skip".
std::string SkipName(Stage stage);

}  // namespace seqshift::cube
