#pragma once

#include <QStringView>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

#include "fields/FontCells.h"

namespace seqshift {

// Where the characters of one unwrapped line of text sit, worked out without
// laying out the whole line: a field shows only a few hundred columns of a
// line that may hold millions of characters, so it measures, draws and
// hit-tests only the pieces it shows.
//
// A line of printable ASCII in a font whose printable ASCII characters all
// have one advance is a grid of cells. A line with right-to-left text is
// laid out whole by Qt, which orders its characters for display (such lines
// are short in practice). Any other line is cut into short pieces at
// grapheme boundaries, each measured on its own; a piece is shaped as a
// unit, so only shaping across a cut (rare in such lines) is lost.
class LineGeometry {
 public:
  // A run of the line to draw at `x` as one text.
  struct Piece {
    qsizetype start = 0;
    qsizetype length = 0;
    qreal x = 0;
  };

  // The font's cells and the line must outlive the geometry, and the line
  // must stay unchanged.
  LineGeometry(const FontCells& cells, QStringView line);

  qreal Width() const { return width_; }
  // How far the line's text reaches above and below its baseline (see
  // FontCells::Extent), worked out when first asked for.
  const FontCells::Extent& TextExtent() const;
  // For a line with right-to-left text, Qt's layout of it, which its field
  // draws whole; null for any other line, drawn piece by piece.
  const QTextLayout* BidiLayout() const { return bidi_.get(); }
  // The x of the caret before `position` (0 to the line's length).
  qreal XOf(qsizetype position) const;
  // The caret position nearest to `x`.
  qsizetype PositionAt(qreal x) const;
  // The pieces that cover the x range [left, right).
  std::vector<Piece> PiecesBetween(qreal left, qreal right) const;
  // The caret positions before and after `position`, never inside a grapheme.
  qsizetype PreviousPosition(qsizetype position) const;
  qsizetype NextPosition(qsizetype position) const;

 private:
  struct Chunk {
    qsizetype start = 0;
    qreal x = 0;
  };
  bool IsGrid() const { return cell_ > 0; }
  // The chunk that holds `position`, for a line that is not a grid.
  std::size_t ChunkOf(qsizetype position) const;
  // The chunk under `x`, for a line that is not a grid.
  std::size_t ChunkAtX(qreal x) const;
  qsizetype ChunkEnd(std::size_t chunk) const;
  // The caret positions inside one chunk, its start and end included.
  std::vector<qsizetype> BoundariesIn(std::size_t chunk) const;

  const FontCells* cells_;
  QStringView line_;
  qreal cell_ = 0;
  qreal width_ = 0;
  std::vector<Chunk> chunks_;
  // Grapheme boundaries, for a line that is not a grid.
  std::unique_ptr<QTextBoundaryFinder> graphemes_;
  std::unique_ptr<QTextLayout> bidi_;
  mutable std::optional<FontCells::Extent> extent_;
};

}  // namespace seqshift
