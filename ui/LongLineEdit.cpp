#include "ui/LongLineEdit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace seqshift {

namespace {

// QLineEdit's gap between its contents rectangle and the text.
constexpr qreal kInnerMargin = 2;

}  // namespace

LongLineEdit::LongLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  cells_ = std::make_unique<FontCells>(font());
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { RestartBlink(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { update(); });
}

LongLineEdit::~LongLineEdit() = default;

const LineGeometry& LongLineEdit::Geometry() const {
  // The shown text is shared with QLineEdit's own copy: the same data means
  // the same, unchanged text, because a change would have detached it.
  const QString shown = displayText();
  if (!geometry_ || shown.constData() != shown_.constData() || shown.size() != shown_.size()) {
    shown_ = shown;
    geometry_ = std::make_unique<LineGeometry>(*cells_, shown_);
  }
  return *geometry_;
}

QRectF LongLineEdit::LineRect() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  const qreal height = QFontMetricsF(font()).height();
  const qreal top = contents.y() + std::floor((contents.height() - height + 1) / 2);
  return {contents.x() + kInnerMargin, top, contents.width() - 2 * kInnerMargin, height};
}

void LongLineEdit::UpdateScroll(const QRectF& line) {
  // As QLineEdit scrolls: the caret stays in view, and no space is left
  // after the text's end while the text could fill it.
  const qreal used = Geometry().Width() + 1;
  const qreal caret = Geometry().XOf(cursorPosition());
  if (used <= line.width()) {
    scroll_ = 0;
  } else if (caret - scroll_ >= line.width()) {
    scroll_ = caret - line.width() + 1;
  } else if (caret < scroll_) {
    scroll_ = caret;
  } else if (used - scroll_ < line.width()) {
    scroll_ = used - line.width();
  }
}

qsizetype LongLineEdit::PositionAt(QPointF point) const {
  return Geometry().PositionAt(point.x() - LineRect().x() + scroll_);
}

QRectF LongLineEdit::CaretRect() const {
  const QRectF line = LineRect();
  return {line.x() + Geometry().XOf(cursorPosition()) - scroll_, line.y(), 1, line.height()};
}

void LongLineEdit::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

  const QRectF line = LineRect();
  UpdateScroll(line);
  painter.setClipRect(line.adjusted(-kInnerMargin, 0, kInnerMargin, 0));
  painter.setFont(font());
  const LineGeometry& geometry = Geometry();
  const QPalette& colors = palette();
  const qreal baseline = line.y() + QFontMetricsF(font()).ascent();
  const auto drawPieces = [&] {
    for (const auto& piece : geometry.PiecesBetween(scroll_, scroll_ + line.width())) {
      painter.drawText(QPointF(line.x() + piece.x - scroll_, baseline),
                       QStringView(shown_).sliced(piece.start, piece.length).toString());
    }
  };
  painter.setPen(colors.color(QPalette::Text));
  drawPieces();
  if (hasSelectedText()) {
    const qreal x0 = geometry.XOf(selectionStart());
    const qreal x1 = geometry.XOf(selectionEnd());
    const QRectF band(line.x() + x0 - scroll_, line.y(), x1 - x0, line.height());
    painter.setClipRect(band.intersected(line.adjusted(-kInnerMargin, 0, kInnerMargin, 0)));
    painter.fillRect(band, colors.brush(QPalette::Highlight));
    painter.setPen(colors.color(QPalette::HighlightedText));
    drawPieces();
  }
  if (blink_.Shown() && hasFocus() && !isReadOnly()) {
    painter.setClipping(false);
    painter.fillRect(CaretRect(), colors.color(QPalette::Text));
  }
}

void LongLineEdit::mousePressEvent(QMouseEvent* event) {
  const qsizetype position = PositionAt(event->position());
  if (event->button() == Qt::MiddleButton) {
    // QLineEdit pastes the X11 selection at the caret when the button is
    // released; the caret goes where the text under the pointer is shown.
    deselect();
    setCursorPosition(static_cast<int>(position));
    return;
  }
  if (event->button() != Qt::LeftButton) return QLineEdit::mousePressEvent(event);
  if (event->modifiers() & Qt::ShiftModifier) {
    if (!hasSelectedText()) {
      mouseAnchor_ = cursorPosition();
    } else {
      mouseAnchor_ = cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
    }
    setSelection(static_cast<int>(mouseAnchor_), static_cast<int>(position - mouseAnchor_));
  } else {
    mouseAnchor_ = position;
    deselect();
    setCursorPosition(static_cast<int>(position));
  }
}

void LongLineEdit::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const qsizetype position = PositionAt(event->position());
  if (position == mouseAnchor_) {
    deselect();
    setCursorPosition(static_cast<int>(position));
  } else {
    setSelection(static_cast<int>(mouseAnchor_), static_cast<int>(position - mouseAnchor_));
  }
}

void LongLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const auto word = LineGeometry::WordAround(displayText(), PositionAt(event->position()));
  mouseAnchor_ = word.start;
  setSelection(static_cast<int>(word.start), static_cast<int>(word.end - word.start));
}

void LongLineEdit::RestartBlink() {
  blink_.Restart(this, hasFocus());
  update();
}

void LongLineEdit::timerEvent(QTimerEvent* event) {
  if (!blink_.Tick(event->timerId())) return QLineEdit::timerEvent(event);
  update(CaretRect().toAlignedRect().adjusted(-1, 0, 1, 0));
}

void LongLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  RestartBlink();
}

void LongLineEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  blink_.Stop();
  update();
}

void LongLineEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    cells_ = std::make_unique<FontCells>(font());
    geometry_.reset();
  }
}

QVariant LongLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImCursorRectangle) return CaretRect();
  return QLineEdit::inputMethodQuery(query);
}

}  // namespace seqshift
