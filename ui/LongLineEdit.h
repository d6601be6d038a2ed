#pragma once

#include <QLineEdit>

#include <memory>
#include <optional>

#include "ui/CaretBlink.h"
#include "ui/LineGeometry.h"
#include "ui/PreeditArea.h"
#include "ui/TripleClick.h"

namespace seqshift {

// A line edit that draws and hit-tests only the part of its text in view.
// Editing, keys, undo, the context menu, the signals, the input method's
// edits and accessibility are QLineEdit's own; painting (the input method's
// composition included), the caret, scrolling, the mouse (selection, triple
// click, dragging text out) and where dropped text lands are done here,
// because QLineEdit measures and shapes its whole text on every paint, and
// so on every blink of the caret, which stalls the window on a text of
// millions of characters.
class LongLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit LongLineEdit(const QString& text, QWidget* parent = nullptr);
  ~LongLineEdit() override;
  LongLineEdit(const LongLineEdit&) = delete;
  LongLineEdit& operator=(const LongLineEdit&) = delete;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  // Input methods ask through this one by name (QInputMethod invokes it), so
  // it must give the same answers as the one above.
  Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, const QVariant& argument) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Where the text line sits: the contents less the text margins and the
  // two-pixel inner margin, one font line high, centred vertically.
  QRectF LineRect() const;
  const LineGeometry& Geometry() const;
  qsizetype PositionAt(QPointF point) const;
  // The caret before `position`, and the caret as drawn: inside the
  // composition while there is one.
  QRectF CaretRectAt(qsizetype position) const;
  QRectF CaretRect() const;
  // The rectangle QLineEdit answers the input method for a caret.
  QRect InputMethodRect(const QRectF& caret) const;
  void RestartBlink();
  void TellInputMethodWhereTheCaretIs();
  void UpdateScroll(const QRectF& line);

  mutable QString shown_;
  mutable std::unique_ptr<LineGeometry> geometry_;
  std::unique_ptr<FontCells> cells_;
  // How far the text is scrolled to the left, in pixels.
  qreal scroll_ = 0;
  qsizetype mouseAnchor_ = 0;
  CaretBlink blink_;
  PreeditArea preedit_;
  TripleClick tripleClick_;
  // A press inside the selection may start dragging it.
  std::optional<QPoint> dragStart_;
  // Where a drag over the field would drop, while one is over it.
  std::optional<qsizetype> dropCaret_;
};

}  // namespace seqshift
