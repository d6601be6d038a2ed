#include "cube/CaseDiagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "cube/CaseTurns.h"
#include "cube/LastLayerMoves.h"
#include "cube/MarkupText.h"
#include "cube/Quarters.h"
#include "cube/Regions.h"

namespace seqshift::cube {

namespace {

struct Point {
  double x;
  double y;
};

// Coordinates to a tenth of a unit.
void AppendNumber(std::string& out, double value) {
  const long tenths = std::lround(value * 10);
  const long whole = tenths / 10;
  const long fraction = std::labs(tenths % 10);
  if (tenths < 0 && whole == 0) out += '-';
  out += std::to_string(whole);
  if (fraction != 0) {
    out += '.';
    out += static_cast<char>('0' + fraction);
  }
}

void AppendPoint(std::string& out, Point point) {
  AppendNumber(out, point.x);
  out += ' ';
  AppendNumber(out, point.y);
}

// One view's drawing, made once: each sticker's markup up to its colour and
// after it, so that a picture is its stickers' colours put between them.
struct Sticker {
  Facelet facelet;
  std::string beforeColour;
  std::string afterColour;
};

class View {
 public:
  // A view `width` by `height` units; its <svg> element's start, all but its
  // closing ">", is made with it.
  View(double width, double height) {
    start_ = R"(<svg xmlns="http://www.w3.org/2000/svg" class="seqshift-case" viewBox="0 0 )";
    AppendPoint(start_, {width, height});
    start_ += R"(" width=")";
    AppendNumber(start_, width);
    start_ += R"(" height=")";
    AppendNumber(start_, height);
    start_ += R"(" role="img")";
  }

  const std::string& Start() const { return start_; }
  const std::vector<Sticker>& Stickers() const { return stickers_; }

  void Add(Facelet facelet, std::initializer_list<Point> corners) {
    std::string path;
    char command = 'M';
    for (const Point& corner : corners) {
      path += command;
      AppendPoint(path, corner);
      command = 'L';
    }
    AddPath(facelet, path);
  }

  void AddRectangle(Facelet facelet, double x, double y, double w, double h) {
    std::string path = "M";
    AppendPoint(path, {x, y});
    path += 'h';
    AppendNumber(path, w);
    path += 'v';
    AppendNumber(path, h);
    path += 'h';
    AppendNumber(path, -w);
    AddPath(facelet, path);
  }

 private:
  void AddPath(Facelet facelet, const std::string& path) {
    stickers_.push_back({facelet, R"(<path data-facelet=")" + FaceletName(facelet) + R"(" fill=")",
                         R"(" d=")" + path + R"(z"/>)"});
  }

  std::string start_;
  std::vector<Sticker> stickers_;
};

int Row(int number) {
  return (number - 1) / 3;
}
int Column(int number) {
  return (number - 1) % 3;
}

// The last layer from above, B at the top, with the top row of each side
// face around the U face.
constexpr double kCell = 30;
constexpr double kInner = 15;  // where the U face starts

Point LastLayerCentre(Facelet u) {
  const int n = u % 9 + 1;
  return {kInner + kCell * (Column(n) + 0.5), kInner + kCell * (Row(n) + 0.5)};
}

View MakeLastLayerView() {
  constexpr double kStrip = 10;
  constexpr double kNear = 3;   // where the strips above and left start
  constexpr double kFar = 117;  // where the strips below and right start
  View view(130, 130);
  for (int n = 1; n <= 9; ++n) {
    view.AddRectangle(FaceletOf(Face::U, n), kInner + kCell * Column(n), kInner + kCell * Row(n),
                      kCell, kCell);
  }
  for (int n = 1; n <= 3; ++n) {
    const double along = kInner + kCell * (n - 1);
    const double backwards = kInner + kCell * (3 - n);
    view.AddRectangle(FaceletOf(Face::B, n), backwards, kNear, kCell, kStrip);  // B3 B2 B1
    view.AddRectangle(FaceletOf(Face::L, n), kNear, along, kStrip, kCell);      // L1 L2 L3
    view.AddRectangle(FaceletOf(Face::R, n), kFar, backwards, kStrip, kCell);   // R3 R2 R1
    view.AddRectangle(FaceletOf(Face::F, n), along, kFar, kCell, kStrip);       // F1 F2 F3
  }
  return view;
}

// The top face and two side faces seen from the corner between them: U, F
// and R from their corner, or, with `quarters` y turns of the whole cube
// before it is seen, U, L and F, U, B and L, U, R and B, in the same place.
View MakeThreeFaceView(int quarters) {
  const Permutation& turn = YTurns()[static_cast<std::size_t>(quarters)];
  constexpr double kSize = 19;
  constexpr double kOriginX = 52.5;
  constexpr double kOriginY = 60;
  const double cos30 = std::sqrt(3.0) / 2;
  // x to R, y to U, z to F, from 0 to 3.
  const auto at = [&](double x, double y, double z) {
    return Point{kOriginX + (x - z) * kSize * cos30, kOriginY + (x + z) * kSize / 2 - y * kSize};
  };
  View view(105, 120);
  for (int n = 1; n <= 9; ++n) {
    const double r = Row(n);
    const double c = Column(n);
    // The sticker drawn where the turned cube shows a face's place is the
    // one at the place the turn takes there.
    const auto seen = [&](Face face) { return turn.Destination(FaceletOf(face, n)); };
    view.Add(seen(Face::U), {at(c, 3, r), at(c + 1, 3, r), at(c + 1, 3, r + 1), at(c, 3, r + 1)});
    view.Add(seen(Face::F),
             {at(c, 3 - r, 3), at(c + 1, 3 - r, 3), at(c + 1, 2 - r, 3), at(c, 2 - r, 3)});
    view.Add(seen(Face::R),
             {at(3, 3 - r, 3 - c), at(3, 3 - r, 2 - c), at(3, 2 - r, 2 - c), at(3, 2 - r, 3 - c)});
  }
  return view;
}

// All six faces unfolded: U above F, L F R B in a row, D below F.
View MakeNetView() {
  constexpr double kNetCell = 12;
  constexpr double kStride = 3 * kNetCell + 2;
  constexpr double kMargin = 2;
  struct Place {
    Face face;
    int column;
    int row;
  };
  constexpr Place kPlaces[] = {{Face::U, 1, 0}, {Face::L, 0, 1}, {Face::F, 1, 1},
                               {Face::R, 2, 1}, {Face::B, 3, 1}, {Face::D, 1, 2}};
  View view(kMargin + 4 * kStride, kMargin + 3 * kStride);
  for (const Place& place : kPlaces) {
    for (int n = 1; n <= 9; ++n) {
      view.AddRectangle(FaceletOf(place.face, n),
                        kMargin + kStride * place.column + kNetCell * Column(n),
                        kMargin + kStride * place.row + kNetCell * Row(n), kNetCell, kNetCell);
    }
  }
  return view;
}

// Text with its control characters as spaces, so the picture stays on one
// line, and marked up.
void AppendSpacedText(std::string& out, std::string_view text) {
  AppendMarkupText(out, text, Controls::OnOneLine);
}

// The title names the case, when it has a name, the algorithm as it is
// given, and the U turn it does after its arrows' moves.
void AppendTitle(std::string& out, std::string_view algorithm, const CaseLabel& label,
                 int thenTurn) {
  out += "<title>";
  if (!label.withTurns.empty()) {
    AppendSpacedText(out, label.withTurns);
    out += ". ";
  }
  out += "Case after the inverse of: ";
  AppendSpacedText(out, algorithm);
  if (thenTurn != 0) {
    out += "; the arrows, ";
    out += ThenText(thenTurn);
  }
  out += "</title>";
}

// A line from `tail` to `tip` with a head at the tip, and at the tail too
// when `bothWays`; its ends stop short of the facelets' centres.
void AppendArrow(std::string& out, Facelet tailFacelet, Facelet tipFacelet, bool bothWays) {
  constexpr double kShort = 5;
  constexpr double kHead = 9;
  constexpr double kHalfWidth = 4.5;
  const Point tail = LastLayerCentre(tailFacelet);
  const Point tip = LastLayerCentre(tipFacelet);
  const double length = std::hypot(tip.x - tail.x, tip.y - tail.y);
  const Point along{(tip.x - tail.x) / length, (tip.y - tail.y) / length};
  const auto at = [](Point from, Point direction, double distance) {
    return Point{from.x + direction.x * distance, from.y + direction.y * distance};
  };
  const auto head = [&](Point point, Point direction) {
    const Point base = at(point, direction, -kHead);
    out += R"(<path stroke-width="1" d="M)";
    AppendPoint(out, point);
    out += 'L';
    AppendPoint(out, {base.x - direction.y * kHalfWidth, base.y + direction.x * kHalfWidth});
    out += 'L';
    AppendPoint(out, {base.x + direction.y * kHalfWidth, base.y - direction.x * kHalfWidth});
    out += R"(z"/>)";
  };
  const Point end = at(tip, along, -kShort);
  const Point start = at(tail, along, kShort);
  out += R"(<g class="arrow" data-from=")";
  out += FaceletName(tailFacelet);
  out += R"(" data-to=")";
  out += FaceletName(tipFacelet);
  out += R"(" fill="#222" stroke="#222" stroke-width="2.5"><path d="M)";
  AppendPoint(out, bothWays ? at(start, along, kHead - 1) : start);
  out += 'L';
  AppendPoint(out, at(end, along, 1 - kHead));
  out += R"("/>)";
  head(end, along);
  if (bothWays) head(start, {-along.x, -along.y});
  out += "</g>";
}

// Every arrow the last-layer view can have, made once: from each U facelet
// to each other, with one head or two.
class Arrows {
 public:
  Arrows() {
    for (Facelet tail = 0; tail < 9; ++tail) {
      for (Facelet tip = 0; tip < 9; ++tip) {
        if (tail == tip) continue;
        for (const bool bothWays : {false, true}) {
          AppendArrow(markup_[Index(tail, tip, bothWays)], tail, tip, bothWays);
        }
      }
    }
  }
  const std::string& Of(Facelet tail, Facelet tip, bool bothWays) const {
    return markup_[Index(tail, tip, bothWays)];
  }

 private:
  static std::size_t Index(Facelet tail, Facelet tip, bool bothWays) {
    return (std::size_t{tail} * 9 + tip) * 2 + (bothWays ? 1 : 0);
  }
  std::array<std::string, 9 * 9 * 2> markup_;
};

// Whether every place below the top layer holds its own sticker, as far as
// `stage` shows either: so under cmll an M slice left turned, which it does
// not show, still counts as solved.
bool FirstTwoLayersSolvedAsShown(const CaseState& state, Stage stage) {
  for (Facelet place = 0; place < kFacelets; ++place) {
    if (InTopLayer(place)) continue;
    const Facelet sticker = state.StickerAt(place);
    if (sticker != place && (Shows(stage, sticker) || Shows(stage, place))) return false;
  }
  return true;
}

// The last layer from above: when the first two layers are solved, or a
// last-layer step's case is met with what it shows of them solved, as
// cubers' sheets draw every such case.
bool DrawsLastLayer(const CaseState& state, const DiagramStyle& style) {
  if (style.view != DiagramView::Auto) return style.view == DiagramView::Top;
  if (state.FirstTwoLayersSolved()) return true;
  return style.stage && IsLastLayerStep(*style.stage) &&
         FirstTwoLayersSolvedAsShown(state, *style.stage);
}

bool DrawsArrows(const CaseState& state, const DiagramStyle& style) {
  // Arrows show where whole pieces go: only where the stage shows them whole.
  return DrawsLastLayer(state, style) && state.LastLayerOriented() &&
         (!style.stage || ShowsWholeLastLayer(*style.stage));
}

void AppendArrows(std::string& out, const CaseState& state, int thenTurn) {
  static const Arrows arrows;
  const std::vector<PieceMove> moves = LastLayerMoves(state, -thenTurn);
  for (const PieceMove& move : moves) {
    bool swap = false;
    for (const PieceMove& other : moves) {
      swap = swap || (other.from == move.to && other.to == move.from);
    }
    // A swap is one arrow with two heads, drawn once.
    if (swap && move.from > move.to) continue;
    out += arrows.Of(move.from, move.to, swap);
  }
}

}  // namespace

int ArrowsThenTurn(const CaseState& state, const DiagramStyle& style) {
  return DrawsArrows(state, style) ? TurnAfterLastLayerMoves(state) : 0;
}

std::string CaseDiagramSvg(const CaseState& state, std::string_view algorithm,
                           const DiagramStyle& style, const CaseLabel& label) {
  std::string out;
  AppendCaseDiagramSvg(out, state, algorithm, style, label);
  return out;
}

namespace {

// The places of the pieces a corner view does not show at all: for U, F
// and R, the DBL corner and the DB, DL and BL edges; for the other corners,
// those turned with them.
std::array<std::vector<Facelet>, 4> MakeHiddenPlaces() {
  const std::vector<Facelet> behindUfr = {
      FaceletOf(Face::D, 4), FaceletOf(Face::D, 7), FaceletOf(Face::D, 8),
      FaceletOf(Face::L, 4), FaceletOf(Face::L, 7), FaceletOf(Face::L, 8),
      FaceletOf(Face::B, 6), FaceletOf(Face::B, 8), FaceletOf(Face::B, 9)};
  std::array<std::vector<Facelet>, 4> hidden;
  for (int quarters = 0; quarters < 4; ++quarters) {
    const Permutation& turn = YTurns()[static_cast<std::size_t>(quarters)];
    for (const Facelet place : behindUfr)
      hidden[static_cast<std::size_t>(quarters)].push_back(turn.Destination(place));
  }
  return hidden;
}

// The corner view (0 to 3 y turns) for `state` as DiagramView says, or none
// when `every` piece it moves must be shown and no corner shows them all.
std::optional<int> CornerFor(const CaseState& state, bool every, const View (&corners)[4]) {
  static const std::array<std::vector<Facelet>, 4> hidden = MakeHiddenPlaces();
  std::optional<int> best;
  std::pair<std::size_t, std::size_t> bestShown;  // below the top layer, and in all
  for (int quarters = 0; quarters < 4; ++quarters) {
    const auto index = static_cast<std::size_t>(quarters);
    bool allShown = true;
    for (const Facelet place : hidden[index])
      allShown = allShown && state.StickerAt(place) == place;
    if (every && !allShown) continue;
    // The moved stickers below the top layer count first: an F2L case is
    // seen from its slot's corner.
    std::pair<std::size_t, std::size_t> shown;
    for (const Sticker& sticker : corners[index].Stickers()) {
      if (state.StickerAt(sticker.facelet) == sticker.facelet) continue;
      shown.first += InTopLayer(sticker.facelet) ? 0U : 1U;
      ++shown.second;
    }
    if (!best || shown > bestShown) {
      best = quarters;
      bestShown = shown;
    }
  }
  return best;
}

}  // namespace

int AppendCaseDiagramSvg(std::string& out, const CaseState& state, std::string_view algorithm,
                         const DiagramStyle& style, const CaseLabel& label) {
  static const View lastLayer = MakeLastLayerView();
  static const View corners[4] = {MakeThreeFaceView(0), MakeThreeFaceView(1), MakeThreeFaceView(2),
                                  MakeThreeFaceView(3)};
  static const View net = MakeNetView();
  static constexpr std::string_view kCornerNames[4] = {"ufr", "ufl", "ubl", "ubr"};
  const bool lastLayerView = DrawsLastLayer(state, style);
  const int thenTurn = ArrowsThenTurn(state, style);
  std::optional<int> corner;
  if (!lastLayerView && style.view != DiagramView::Net)
    corner = CornerFor(state, style.view == DiagramView::Auto, corners);
  const View& view = lastLayerView ? lastLayer
                     : corner      ? corners[static_cast<std::size_t>(*corner)]
                                   : net;
  const std::string_view viewName = lastLayerView ? std::string_view("top")
                                    : corner      ? kCornerNames[static_cast<std::size_t>(*corner)]
                                                  : std::string_view("net");

  out.reserve(out.size() + view.Stickers().size() * 64 + 512);
  out += view.Start();
  out += R"( data-view=")";
  out += viewName;
  out += '"';
  if (style.stage) {
    out += R"( data-stage=")";
    out += StageName(*style.stage);
    out += '"';
  }
  if (!label.name.empty()) {
    out += R"( data-case=")";
    AppendSpacedText(out, label.name);
    out += '"';
  }
  out += '>';
  AppendTitle(out, algorithm, label, thenTurn);
  out += R"(<g stroke="#222" stroke-width="1" stroke-linejoin="round">)";
  for (const Sticker& sticker : view.Stickers()) {
    out += sticker.beforeColour;
    if (style.stage && !Shows(*style.stage, state.StickerAt(sticker.facelet))) {
      out += kHiddenStickerColour;
    } else {
      out += style.colours.Of(state.ColourAt(sticker.facelet));
    }
    out += sticker.afterColour;
  }
  out += "</g>";
  if (DrawsArrows(state, style)) AppendArrows(out, state, thenTurn);
  out += "</svg>";
  return thenTurn;
}

}  // namespace seqshift::cube
