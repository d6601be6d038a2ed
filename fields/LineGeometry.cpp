/*
 * Chooses one of three ways to place a line's characters when it is constructed, and the other
 * methods branch on that choice. A grid needs only arithmetic, a line with right-to-left text asks
 * Qt's layout, and any other line finds a chunk by binary search and measures inside that chunk
 * alone. The grapheme finder is shared and its position moves with each query, so every use sets
 * the position first.
 */
#include "fields/LineGeometry.h"

#include <QGlyphRun>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace seqshift {

namespace {

// Long enough that drawing a screenful takes few calls, short enough that
// measuring inside one stays cheap.
constexpr qsizetype kChunkLength = 64;

bool HasRightToLeft(QStringView line) {
  return std::any_of(line.begin(), line.end(), [](QChar c) {
    // Explicit right-to-left embeddings, overrides and isolates count too, as they reorder text
    // that has no right-to-left letter.
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
        return true;
      default:
        return false;
    }
  });
}

bool IsPrintableAscii(QStringView line) {
  return std::all_of(line.begin(), line.end(),
                     [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

}  // namespace

LineGeometry::LineGeometry(const FontCells& cells, QStringView line) : cells_(&cells), line_(line) {
  // A grid returns before the grapheme finder is made, so the methods that use the finder must
  // test IsGrid first.
  if (cells.AsciiAdvance() > 0 && IsPrintableAscii(line)) {
    cell_ = cells.AsciiAdvance();
    width_ = cell_ * static_cast<qreal>(line.size());
    return;
  }
  graphemes_ = std::make_unique<QTextBoundaryFinder>(QTextBoundaryFinder::Grapheme, line);
  if (HasRightToLeft(line)) {
    bidi_ = std::make_unique<QTextLayout>(line.toString(), cells.Font());
    // Left-aligned as the fields show every line, whatever its first letter.
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    bidi_->setTextOption(option);
    bidi_->beginLayout();
    QTextLine layoutLine = bidi_->createLine();
    // Room for every column keeps the text on one layout line, which is why the queries can ask
    // lineAt(0) alone.
    layoutLine.setNumColumns(static_cast<int>(line.size()));
    bidi_->endLayout();
    width_ = layoutLine.naturalTextWidth();
    return;
  }
  qsizetype start = 0;
  // Each chunk starts at the summed widths of those before it. A plain line of 150 characters is
  // cut at 0, 64 and 128; if 64 fell inside a grapheme, the cut would move on to that grapheme's
  // end. An empty line gets no chunks.
  while (start < line.size()) {
    qsizetype end = std::min(start + kChunkLength, line.size());
    graphemes_->setPosition(end);
    if (!graphemes_->isAtBoundary()) end = graphemes_->toNextBoundary();
    if (end < 0) end = line.size();
    chunks_.push_back({start, width_});
    width_ += cells.WidthOf(line.sliced(start, end - start));
    start = end;
  }
}

const FontCells::Extent& LineGeometry::TextExtent() const {
  // Kept after the first call, which is sound only because the line must not change.
  if (extent_) return *extent_;
  FontCells::Extent extent;
  if (line_.isEmpty()) {
  } else if (IsGrid()) {
    // Printable ASCII, all in the field's own font.
    extent = cells_->FontExtent();
  } else if (bidi_) {
    for (const QGlyphRun& run : bidi_->glyphRuns()) {
      const QRawFont font = run.rawFont();
      extent.Include({font.ascent(), font.descent()});
    }
  } else {
    for (std::size_t chunk = 0; chunk < chunks_.size(); ++chunk) {
      const qsizetype start = chunks_[chunk].start;
      extent.Include(cells_->ExtentOf(line_.sliced(start, ChunkEnd(chunk) - start)));
    }
  }
  extent_ = extent;
  return *extent_;
}

std::size_t LineGeometry::ChunkOf(qsizetype position) const {
  // Finds the last chunk starting at or before the position: with starts 0, 64 and 128, position
  // 64 gives chunk 1, and the line's end, 150, gives chunk 2.
  const auto after = std::upper_bound(chunks_.begin(), chunks_.end(), position,
                                      [](qsizetype p, const Chunk& c) { return p < c.start; });
  return after == chunks_.begin() ? 0 : static_cast<std::size_t>(after - chunks_.begin() - 1);
}

std::size_t LineGeometry::ChunkAtX(qreal x) const {
  const auto after = std::upper_bound(chunks_.begin(), chunks_.end(), x,
                                      [](qreal value, const Chunk& c) { return value < c.x; });
  return after == chunks_.begin() ? 0 : static_cast<std::size_t>(after - chunks_.begin() - 1);
}

qsizetype LineGeometry::ChunkEnd(std::size_t chunk) const {
  return chunk + 1 < chunks_.size() ? chunks_[chunk + 1].start : line_.size();
}

std::vector<qsizetype> LineGeometry::BoundariesIn(std::size_t chunk) const {
  const qsizetype end = ChunkEnd(chunk);
  std::vector<qsizetype> boundaries{chunks_[chunk].start};
  graphemes_->setPosition(chunks_[chunk].start);
  // The finder returns -1 when no boundary is left, which ends the loop as reaching the chunk's
  // end does.
  for (qsizetype next = graphemes_->toNextBoundary(); next > 0 && next < end;
       next = graphemes_->toNextBoundary()) {
    boundaries.push_back(next);
  }
  boundaries.push_back(end);
  return boundaries;
}

qreal LineGeometry::XOf(qsizetype position) const {
  position = std::clamp<qsizetype>(position, 0, line_.size());
  if (IsGrid()) return cell_ * static_cast<qreal>(position);
  if (bidi_) return bidi_->lineAt(0).cursorToX(static_cast<int>(position));
  if (chunks_.empty()) return 0;
  const Chunk& chunk = chunks_[ChunkOf(position)];
  // Only the part from the chunk's start is measured, so the cost does not grow with the line's
  // length.
  return chunk.x + cells_->WidthOf(line_.sliced(chunk.start, position - chunk.start));
}

qsizetype LineGeometry::PositionAt(qreal x) const {
  if (IsGrid()) {
    // Rounds to the nearer cell edge: with cells 8 wide, x = 11 gives position 1 and x = 12 gives
    // 2. The clamp takes in points outside the text.
    const auto cell = static_cast<qsizetype>(std::floor(x / cell_ + 0.5));
    return std::clamp<qsizetype>(cell, 0, line_.size());
  }
  if (bidi_) return bidi_->lineAt(0).xToCursor(x);
  if (chunks_.empty() || x <= 0) return 0;
  const std::size_t chunk = ChunkAtX(x);
  qsizetype nearest = chunks_[chunk].start;
  qreal nearestDistance = std::abs(x - chunks_[chunk].x);
  for (const qsizetype boundary : BoundariesIn(chunk)) {
    const qreal distance = std::abs(x - XOf(boundary));
    // On a tie the earlier boundary stays, as only a strictly smaller distance replaces it.
    if (distance < nearestDistance) {
      nearest = boundary;
      nearestDistance = distance;
    }
  }
  return nearest;
}

std::vector<LineGeometry::Piece> LineGeometry::PiecesBetween(qreal left, qreal right) const {
  if (right <= 0 || left >= width_ || line_.isEmpty()) return {};
  if (bidi_) return {{0, line_.size(), 0}};
  if (IsGrid()) {
    // Rounds outwards so that cells partly in view are drawn: with cells 8 wide, the range 20 to
    // 50 gives columns 2 to 7, a piece of 5 characters at x = 16.
    const auto first = std::clamp<qsizetype>(static_cast<qsizetype>(left / cell_), 0, line_.size());
    const auto last = std::clamp<qsizetype>(static_cast<qsizetype>(std::ceil(right / cell_)), first,
                                            line_.size());
    return {{first, last - first, cell_ * static_cast<qreal>(first)}};
  }
  std::vector<Piece> pieces;
  // Pieces are whole chunks, so the first may start left of the range and the last may end right
  // of it.
  for (std::size_t chunk = ChunkAtX(left); chunk < chunks_.size() && chunks_[chunk].x < right;
       ++chunk) {
    pieces.push_back(
        {chunks_[chunk].start, ChunkEnd(chunk) - chunks_[chunk].start, chunks_[chunk].x});
  }
  return pieces;
}

qsizetype LineGeometry::PreviousPosition(qsizetype position) const {
  if (position <= 0) return 0;
  if (IsGrid()) return position - 1;
  graphemes_->setPosition(std::min(position, line_.size()));
  // The finder's -1 for no earlier boundary becomes 0, the line's start.
  return std::max<qsizetype>(graphemes_->toPreviousBoundary(), 0);
}

qsizetype LineGeometry::NextPosition(qsizetype position) const {
  if (position >= line_.size()) return line_.size();
  if (IsGrid()) return position + 1;
  graphemes_->setPosition(std::max<qsizetype>(position, 0));
  const qsizetype next = graphemes_->toNextBoundary();
  return next < 0 ? line_.size() : next;
}

}  // namespace seqshift
