/*
 * Lays out an input method's uncommitted text as one line, so the field can draw it and make room
 * for it. Take rebuilds text, caret, formats and width together from one event; the measuring and
 * drawing methods only read that result. They test for empty text first, because Clear leaves the
 * layout without a line to ask.
 */
#include "fields/PreeditArea.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QPainter>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>

namespace seqshift {

void PreeditArea::Take(const QInputMethodEvent& event, const QFont& font) {
  text_ = event.preeditString();
  // Without a Cursor attribute in the event, the caret stays shown at the end of the text.
  caret_ = text_.size();
  caretShown_ = true;
  QList<QTextLayout::FormatRange> formats;
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      // Keeps the caret within the text: a start of 5 in a 3-character composition becomes 3.
      caret_ = std::clamp<qsizetype>(attribute.start, 0, text_.size());
      caretShown_ = attribute.length != 0;
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
      if (format.isValid()) formats.push_back({attribute.start, attribute.length, format});
    }
  }
  layout_.clearLayout();
  layout_.setText(text_);
  layout_.setFont(font);
  layout_.setFormats(formats);
  layout_.beginLayout();
  QTextLine line = layout_.createLine();
  // One line takes all the characters, so lineAt(0) covers the whole composition later.
  if (line.isValid()) line.setNumColumns(static_cast<int>(text_.size()));
  layout_.endLayout();
  width_ = text_.isEmpty() ? 0 : line.naturalTextWidth();
}

void PreeditArea::Clear() {
  text_.clear();
  width_ = 0;
  caret_ = 0;
  caretShown_ = true;
  layout_.clearLayout();
}

qreal PreeditArea::CaretX() const {
  if (text_.isEmpty()) return 0;
  return layout_.lineAt(0).cursorToX(static_cast<int>(caret_));
}

FontCells::Extent PreeditArea::LineExtent() const {
  if (text_.isEmpty()) return {};
  const QTextLine line = layout_.lineAt(0);
  return {line.ascent(), line.descent()};
}

FontCells::Extent PreeditArea::TextExtent() const {
  FontCells::Extent extent;
  if (text_.isEmpty()) return extent;
  for (const QGlyphRun& run : layout_.glyphRuns()) {
    const QRawFont font = run.rawFont();
    extent.Include({font.ascent(), font.descent()});
  }
  return extent;
}

void PreeditArea::Draw(QPainter& painter, QPointF topLeft) const {
  if (!text_.isEmpty()) layout_.draw(&painter, topLeft);
}

}  // namespace seqshift
