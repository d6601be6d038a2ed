#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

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
  // The height of a line that holds the composition beside text in `font`,
  // or alone when `alone`: the highest ascent and the deepest descent of the
  // fonts in it, as Qt lays out a line. Without a composition, `font`'s.
  qreal LineHeightBeside(const QFont& font, bool alone) const;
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
