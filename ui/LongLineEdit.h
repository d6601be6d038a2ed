#pragma once

#include <QLineEdit>

#include <memory>

#include "ui/CaretBlink.h"
#include "ui/LineGeometry.h"

namespace seqshift {

// A line edit that draws and hit-tests only the part of its text in view.
// Editing, keys, undo, the context menu and the signals are QLineEdit's own;
// painting, the caret, scrolling and mouse selection are done here, because
// QLineEdit measures and shapes its whole text on every paint, and so on
// every blink of the caret, which stalls the window on a text of millions of
// characters.
class LongLineEdit : public QLineEdit {
 public:
  explicit LongLineEdit(const QString& text, QWidget* parent = nullptr);
  ~LongLineEdit() override;
  LongLineEdit(const LongLineEdit&) = delete;
  LongLineEdit& operator=(const LongLineEdit&) = delete;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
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
  QRectF CaretRect() const;
  void RestartBlink();
  void UpdateScroll(const QRectF& line);

  mutable QString shown_;
  mutable std::unique_ptr<LineGeometry> geometry_;
  std::unique_ptr<FontCells> cells_;
  // How far the text is scrolled to the left, in pixels.
  qreal scroll_ = 0;
  qsizetype mouseAnchor_ = 0;
  CaretBlink blink_;
};

}  // namespace seqshift
