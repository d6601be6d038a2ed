#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

#include "fields/FontCells.h"

class QInputMethodEvent;
class QPainter;

namespace seqshift {

// What an input method is composing, shown at the caret until it is
// committed: its text with the formats the input method gives it (an
// underline, the part being converted), and where the caret stands in it. The
// field draws it at the caret and moves the rest of the line aside, as Qt's
// own fields do.
class PreeditArea {
 public:
  // Takes the composition `event` carries; one without any ends it.
  void Take(const QInputMethodEvent& event, const QFont& font);
  void Clear();
  bool IsEmpty() const { return text_.isEmpty(); }
  const QString& Text() const { return text_; }
  qreal Width() const { return width_; }
  // How far the composition's line reaches above and below its baseline,
  // as Qt lays it out (never less than its font's); and its text alone, by
  // the fonts of its glyphs. Zero without a composition.
  FontCells::Extent LineExtent() const;
  FontCells::Extent TextExtent() const;
  // The caret's x inside the composition, and whether the input method shows it.
  qreal CaretX() const;
  bool CaretShown() const { return caretShown_; }
  // Draws the composition with its line's top-left corner at `topLeft`.
  void Draw(QPainter& painter, QPointF topLeft) const;

 private:
  QString text_;
  qsizetype caret_ = 0;
  bool caretShown_ = true;
  qreal width_ = 0;
  QTextLayout layout_;
};

}  // namespace seqshift
