/*
 * Draws the text in its plain colour, then the composition at the split, and for a selection fills
 * a band and draws the text again, clipped to it, in the highlight's text colour. A line with a Qt
 * layout takes its own path and leaves the selection to that layout. DrawText asks the geometry
 * only for the pieces in view, so the second pass costs no more than the first.
 */
#include "fields/LinePainter.h"

#include <QPainter>
#include <QPalette>
#include <QTextCharFormat>

#include <algorithm>

namespace seqshift {

qreal LinePainter::ShownX(qsizetype column) const {
  const bool after = composition && column >= split;
  return geometry.XOf(column) + (after ? composition->Width() : 0);
}

void LinePainter::DrawText(QPainter& painter) const {
  const auto drawPart = [&](qsizetype from, qsizetype to, qreal shift) {
    // The view is moved back by the shift into the line's own x. A piece may reach across the
    // split, so each is cropped to this part.
    for (const auto& piece : geometry.PiecesBetween(visibleLeft - shift, visibleRight - shift)) {
      const qsizetype start = std::max(piece.start, from);
      const qsizetype end = std::min(piece.start + piece.length, to);
      if (start >= end) continue;
      const qreal x = start == piece.start ? piece.x : geometry.XOf(start);
      painter.drawText(origin + QPointF(x + shift, ascent),
                       text.sliced(start, end - start).toString());
    }
  };
  if (!composition) return drawPart(0, text.size(), 0);
  drawPart(0, split, 0);
  drawPart(split, text.size(), composition->Width());
}

void LinePainter::Draw(QPainter& painter, const QPalette& colors, qsizetype selectedFrom,
                       qsizetype selectedTo, qreal breakWidth) const {
  painter.setPen(colors.color(QPalette::Text));
  const auto drawComposition = [&] {
    if (composition) composition->Draw(painter, origin + QPointF(geometry.XOf(split), 0));
  };
  if (const QTextLayout* layout = geometry.BidiLayout()) {
    QList<QTextLayout::FormatRange> selections;
    if (selectedFrom < selectedTo) {
      QTextCharFormat selected;
      selected.setBackground(colors.brush(QPalette::Highlight));
      selected.setForeground(colors.brush(QPalette::HighlightedText));
      selections.push_back(
          {static_cast<int>(selectedFrom), static_cast<int>(selectedTo - selectedFrom), selected});
    }
    layout->draw(&painter, origin, selections);
    drawComposition();
    return;
  }
  DrawText(painter);
  drawComposition();
  // A line outside the selection can arrive with selectedTo below selectedFrom and stops here. An
  // empty line with its break selected goes on, with a band breakWidth wide.
  if (selectedFrom >= selectedTo && breakWidth <= 0) return;
  const qreal x0 = ShownX(selectedFrom);
  const qreal x1 = ShownX(std::max(selectedFrom, selectedTo)) + breakWidth;
  const QRectF band(origin.x() + x0, origin.y(), x1 - x0, height);
  painter.save();
  painter.setClipRect(band, Qt::IntersectClip);
  painter.fillRect(band, colors.brush(QPalette::Highlight));
  painter.setPen(colors.color(QPalette::HighlightedText));
  DrawText(painter);
  painter.restore();
}

}  // namespace seqshift
