#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cube/CaseState.h"
#include "cube/ColourScheme.h"
#include "cube/Stage.h"

namespace seqshift::cube {

// Which picture of a case is drawn. Auto chooses from the cube: the last
// layer from above when the first two layers are solved (with arrows when
// its pieces only move); otherwise the top face and two side faces seen from
// one of the four top corners, the one that shows a sticker of every piece
// the case moves or twists, and of those the one that shows most of the
// stickers it moves below the top layer, then most in all (U, F and R
// first, then from the corners turning towards L), so an F2L case is seen
// from its slot's corner; else a net of all six faces. Top, Corner and Net
// force a view: Corner takes the corner that shows most moved stickers.
enum class DiagramView { Auto, Top, Corner, Net };

struct DiagramStyle {
  ColourScheme colours = StandardColours();
  DiagramView view = DiagramView::Auto;
  // The stickers that matter, when a stage is asked: the others are grey,
  // and the picture names the stage in data-stage.
  std::optional<Stage> stage;
};

// The colour of the stickers a stage leaves out.
inline constexpr std::string_view kHiddenStickerColour = "#888888";

// The name of the case a picture shows, when it has one: the name alone
// ("PLL T") and with the turns that make the picture's case the named one
// ("PLL T, U' before").
struct CaseLabel {
  std::string_view name;
  std::string_view withTurns;
};

// The U turn, in quarters (0 to 3), that a picture's arrows leave for after
// them. A case whose last-layer pieces only move is drawn from above with
// arrows; when the algorithm ends with a turn of the last layer (an AUF),
// its arrows show the moves before the U turn that leaves the fewest pieces
// moving (and of those, the shortest cycles, then the fewest arrows), so a
// PLL shows its own arrows whatever U turn it ends with, and the algorithm
// is those moves, then this turn. 0 for a picture without arrows.
int ArrowsThenTurn(const CaseState& state, const DiagramStyle& style);

// The picture of `state`, the case `algorithm` solves, as one <svg> element
// on one line, its view in data-view ("top", "ufr", "ufl", "ubl", "ubr" or
// "net"). Every sticker is one element with its facelet in data-facelet
// ("U1" to "B9") and its colour in fill; every arrow carries the facelets of
// its tail and tip in data-from and data-to. Its <title> names
// the algorithm (shortened by the caller: see ShortName), its control
// characters as spaces and what XML forbids as U+FFFD, so the picture is
// well-formed XML for any text. With a `label`, the title starts with the
// case's name and its turns, and the root carries the name in data-case;
// arrows that leave a U turn for after them end the title with it.
std::string CaseDiagramSvg(const CaseState& state, std::string_view algorithm,
                           const DiagramStyle& style = {}, const CaseLabel& label = {});
// The same picture, appended to `out`; answers the U turn its arrows leave
// for after them (ArrowsThenTurn), so a caption can say it too.
int AppendCaseDiagramSvg(std::string& out, const CaseState& state, std::string_view algorithm,
                         const DiagramStyle& style = {}, const CaseLabel& label = {});

}  // namespace seqshift::cube
