#include "cube/CaseDiagram.h"

#include <cmath>
#include <initializer_list>

#include "cube/MarkupText.h"

namespace seqshift::cube {

namespace {

struct Point {
  double x;
  double y;
};

// Titles longer than this are cut at a character boundary and end in "…".
constexpr std::size_t kTitleBytes = 100;

// Writes the elements of one picture; coordinates to a tenth of a unit.
class SvgWriter {
 public:
  SvgWriter(double width, double height, std::string_view algorithm) {
    out_.reserve(3072);
    out_ += R"(<svg xmlns="http://www.w3.org/2000/svg" class="seqshift-case" viewBox="0 0 )";
    Number(width);
    out_ += ' ';
    Number(height);
    out_ += R"(" width=")";
    Number(width);
    out_ += R"(" height=")";
    Number(height);
    out_ += R"(" role="img"><title>Case after the inverse of: )";
    AppendShortened(algorithm);
    out_ += R"(</title><g stroke="#222" stroke-width="1" stroke-linejoin="round">)";
  }

  void Sticker(Facelet facelet, const std::string& fill, std::initializer_list<Point> corners) {
    out_ += R"(<path data-facelet=")";
    out_ += FaceletName(facelet);
    out_ += R"(" fill=")";
    out_ += fill;
    out_ += R"(" d=")";
    char command = 'M';
    for (const Point& corner : corners) {
      out_ += command;
      Number(corner.x);
      out_ += ' ';
      Number(corner.y);
      command = 'L';
    }
    out_ += R"(z"/>)";
  }

  void Rectangle(Facelet facelet, const std::string& fill, double x, double y, double width,
                 double height) {
    Sticker(facelet, fill, {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
  }

  // A line from `tail` to `tip` with a head at the tip, and at the tail
  // too when `bothWays`; its ends stop short of the facelets' centres.
  void Arrow(Facelet tailFacelet, Point tail, Facelet tipFacelet, Point tip, bool bothWays) {
    const double length = std::hypot(tip.x - tail.x, tip.y - tail.y);
    const Point along{(tip.x - tail.x) / length, (tip.y - tail.y) / length};
    const Point across{-along.y, along.x};
    const auto at = [](Point from, Point direction, double distance) {
      return Point{from.x + direction.x * distance, from.y + direction.y * distance};
    };
    constexpr double kShort = 5;
    constexpr double kHead = 9;
    constexpr double kHalfWidth = 4.5;
    const Point end = at(tip, along, -kShort);
    const Point start = at(tail, along, kShort);
    out_ += R"(</g><g class="arrow" data-from=")";
    out_ += FaceletName(tailFacelet);
    out_ += R"(" data-to=")";
    out_ += FaceletName(tipFacelet);
    out_ += R"(" fill="#222" stroke="#222" stroke-width="2.5"><path d="M)";
    const Point lineStart = bothWays ? at(start, along, kHead - 1) : start;
    const Point lineEnd = at(end, along, 1 - kHead);
    Number(lineStart.x);
    out_ += ' ';
    Number(lineStart.y);
    out_ += 'L';
    Number(lineEnd.x);
    out_ += ' ';
    Number(lineEnd.y);
    out_ += R"("/>)";
    Head(end, along, across, kHead, kHalfWidth);
    if (bothWays) Head(start, Point{-along.x, -along.y}, across, kHead, kHalfWidth);
    out_ += R"(</g><g>)";
  }

  std::string Finish() {
    out_ += "</g></svg>";
    return std::move(out_);
  }

 private:
  void Head(Point tip, Point along, Point across, double length, double halfWidth) {
    const Point base{tip.x - along.x * length, tip.y - along.y * length};
    out_ += R"(<path stroke-width="1" d="M)";
    Number(tip.x);
    out_ += ' ';
    Number(tip.y);
    for (const double side : {halfWidth, -halfWidth}) {
      out_ += 'L';
      Number(base.x + across.x * side);
      out_ += ' ';
      Number(base.y + across.y * side);
    }
    out_ += R"(z"/>)";
  }

  void Number(double value) {
    const long tenths = std::lround(value * 10);
    const long whole = tenths / 10;
    const long fraction = std::labs(tenths % 10);
    if (tenths < 0 && whole == 0) out_ += '-';
    out_ += std::to_string(whole);
    if (fraction != 0) {
      out_ += '.';
      out_ += static_cast<char>('0' + fraction);
    }
  }

  void AppendShortened(std::string_view text) {
    if (text.size() <= kTitleBytes) return AppendEscaped(out_, text);
    std::size_t cut = kTitleBytes;
    // Not inside a UTF-8 character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    AppendEscaped(out_, text.substr(0, cut));
    out_ += "\xE2\x80\xA6";
  }

  std::string out_;
};

int Row(int number) {
  return (number - 1) / 3;
}
int Column(int number) {
  return (number - 1) % 3;
}

// The last layer from above, B at the top, with the top row of each side
// face around the U face.
std::string LastLayerView(const CaseState& state, std::string_view algorithm,
                          const ColourScheme& colours) {
  constexpr double kCell = 30;
  constexpr double kInner = 15;  // where the U face starts
  constexpr double kStrip = 10;
  constexpr double kNear = 3;   // where the strips above and left start
  constexpr double kFar = 117;  // where the strips below and right start
  SvgWriter svg(130, 130, algorithm);
  const auto fill = [&](Facelet facelet) -> const std::string& {
    return colours.Of(state.ColourAt(facelet));
  };
  for (int n = 1; n <= 9; ++n) {
    const Facelet u = FaceletOf(Face::U, n);
    svg.Rectangle(u, fill(u), kInner + kCell * Column(n), kInner + kCell * Row(n), kCell, kCell);
  }
  for (int n = 1; n <= 3; ++n) {
    const double along = kInner + kCell * (n - 1);
    const double backwards = kInner + kCell * (3 - n);
    const Facelet b = FaceletOf(Face::B, n);
    const Facelet l = FaceletOf(Face::L, n);
    const Facelet r = FaceletOf(Face::R, n);
    const Facelet f = FaceletOf(Face::F, n);
    svg.Rectangle(b, fill(b), backwards, kNear, kCell, kStrip);  // B3 B2 B1 from the left
    svg.Rectangle(l, fill(l), kNear, along, kStrip, kCell);      // L1 L2 L3 from the top
    svg.Rectangle(r, fill(r), kFar, backwards, kStrip, kCell);   // R3 R2 R1 from the top
    svg.Rectangle(f, fill(f), along, kFar, kCell, kStrip);       // F1 F2 F3 from the left
  }
  if (state.LastLayerOriented()) {
    const auto centre = [&](Facelet u) {
      const int n = u % 9 + 1;
      return Point{kInner + kCell * (Column(n) + 0.5), kInner + kCell * (Row(n) + 0.5)};
    };
    const std::vector<CaseState::PieceMove> moves = state.LastLayerMoves();
    for (const CaseState::PieceMove& move : moves) {
      bool swap = false;
      for (const CaseState::PieceMove& other : moves) {
        swap = swap || (other.from == move.to && other.to == move.from);
      }
      // A swap is one arrow with two heads, drawn once.
      if (swap && move.from > move.to) continue;
      svg.Arrow(move.from, centre(move.from), move.to, centre(move.to), swap);
    }
  }
  return svg.Finish();
}

// U, F and R seen from the corner between them.
std::string ThreeFaceView(const CaseState& state, std::string_view algorithm,
                          const ColourScheme& colours) {
  constexpr double kSize = 19;
  constexpr double kOriginX = 52.5;
  constexpr double kOriginY = 60;
  const double cos30 = std::sqrt(3.0) / 2;
  // x to R, y to U, z to F, from 0 to 3.
  const auto at = [&](double x, double y, double z) {
    return Point{kOriginX + (x - z) * kSize * cos30, kOriginY + (x + z) * kSize / 2 - y * kSize};
  };
  SvgWriter svg(105, 120, algorithm);
  for (int n = 1; n <= 9; ++n) {
    const double r = Row(n);
    const double c = Column(n);
    const Facelet u = FaceletOf(Face::U, n);
    svg.Sticker(u, colours.Of(state.ColourAt(u)),
                {at(c, 3, r), at(c + 1, 3, r), at(c + 1, 3, r + 1), at(c, 3, r + 1)});
    const Facelet f = FaceletOf(Face::F, n);
    svg.Sticker(f, colours.Of(state.ColourAt(f)),
                {at(c, 3 - r, 3), at(c + 1, 3 - r, 3), at(c + 1, 2 - r, 3), at(c, 2 - r, 3)});
    const Facelet right = FaceletOf(Face::R, n);
    svg.Sticker(
        right, colours.Of(state.ColourAt(right)),
        {at(3, 3 - r, 3 - c), at(3, 3 - r, 2 - c), at(3, 2 - r, 2 - c), at(3, 2 - r, 3 - c)});
  }
  return svg.Finish();
}

// All six faces unfolded: U above F, L F R B in a row, D below F.
std::string NetView(const CaseState& state, std::string_view algorithm,
                    const ColourScheme& colours) {
  constexpr double kCell = 12;
  constexpr double kStride = 3 * kCell + 2;
  constexpr double kMargin = 2;
  struct Place {
    Face face;
    int column;
    int row;
  };
  constexpr Place kPlaces[] = {{Face::U, 1, 0}, {Face::L, 0, 1}, {Face::F, 1, 1},
                               {Face::R, 2, 1}, {Face::B, 3, 1}, {Face::D, 1, 2}};
  SvgWriter svg(kMargin + 4 * kStride, kMargin + 3 * kStride, algorithm);
  for (const Place& place : kPlaces) {
    for (int n = 1; n <= 9; ++n) {
      const Facelet facelet = FaceletOf(place.face, n);
      svg.Rectangle(facelet, colours.Of(state.ColourAt(facelet)),
                    kMargin + kStride * place.column + kCell * Column(n),
                    kMargin + kStride * place.row + kCell * Row(n), kCell, kCell);
    }
  }
  return svg.Finish();
}

}  // namespace

std::string CaseDiagramSvg(const CaseState& state, std::string_view algorithm,
                           const DiagramStyle& style) {
  if (style.view == DiagramView::Net) return NetView(state, algorithm, style.colours);
  if (state.FirstTwoLayersSolved()) return LastLayerView(state, algorithm, style.colours);
  return ThreeFaceView(state, algorithm, style.colours);
}

}  // namespace seqshift::cube
