#pragma once

#include <QPointF>
#include <QStringView>

#include "fields/LineGeometry.h"
#include "fields/PreeditArea.h"

class QPainter;
class QPalette;

namespace seqshift {

// One line of a text field as it is drawn: its text in view, the input
// method's composition at the caret with the rest of the line moved aside by
// its width, and the selected columns on the highlight. A line with
// right-to-left text is drawn whole by Qt's layout, whose selection may
// stand in several places. Both fields draw their lines with it.
struct LinePainter {
  const LineGeometry& geometry;
  QStringView text;
  QPointF origin;  // where the line's first column starts, at the line's top
  qreal ascent;
  qreal height;
  // The part of the line in view, in the line's own x.
  qreal visibleLeft;
  qreal visibleRight;
  // The composition, standing before column `split`; none when null.
  const PreeditArea* composition = nullptr;
  qsizetype split = 0;

  // Where column `column` is shown, the composition's width added after it.
  qreal ShownX(qsizetype column) const;
  // Draws the line, with columns [selectedFrom, selectedTo) selected and,
  // when `breakWidth` > 0, that much highlight after them for a selected
  // line break.
  void Draw(QPainter& painter, const QPalette& colors, qsizetype selectedFrom, qsizetype selectedTo,
            qreal breakWidth) const;

 private:
  void DrawText(QPainter& painter) const;
};

}  // namespace seqshift
