#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>

class QWidget;

namespace seqshift {

// What a text field's control asks of the widget that shows its text. The
// "surface" is the widget that takes the mouse and on which the text is
// drawn (a scroll area's viewport, or the field itself); points and caret
// rectangles are in its coordinates.
class TextView {
 public:
  virtual QWidget* Surface() const = 0;
  // The caret position nearest to `point`.
  virtual qsizetype PositionAt(QPoint point) const = 0;
  // The caret before `position`, as a one-pixel-wide rectangle as tall as
  // its line, without the composition.
  virtual QRectF CaretRectAt(qsizetype position) const = 0;
  // Scrolls so that `position` (and the composition after the caret) is in
  // view.
  virtual void MakeVisible(qsizetype position) = 0;
  // The text changed from line `firstChangedLine` on: its extent changed.
  virtual void TextChanged(qsizetype firstChangedLine) = 0;
  // Scrolls a page down or up and answers the line the caret goes to, from
  // the line it is on, to stand where `caretTop` was on the screen.
  virtual qsizetype ScrollPage(bool down, qsizetype line, qreal caretTop) = 0;
  // The rectangle input methods are told of for a caret, in the field's own
  // coordinates.
  virtual QRect InputMethodRect(const QRectF& caret) const = 0;

 protected:
  ~TextView() = default;
};

}  // namespace seqshift
