#include "ui/LongLineEdit.h"

#include "ui/LinePainter.h"

#include <QApplication>
#include <QDrag>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace seqshift {

namespace {

// QLineEdit's gap between its contents rectangle and the text.
constexpr qreal kInnerMargin = 2;

}  // namespace

LongLineEdit::LongLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  cells_ = std::make_unique<FontCells>(font());
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
    RestartBlink();
    TellInputMethodWhereTheCaretIs();
  });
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
  const qreal used = Geometry().Width() + preedit_.Width() + 1;
  const qreal caret = Geometry().XOf(cursorPosition()) + preedit_.CaretX();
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

QRectF LongLineEdit::CaretRectAt(qsizetype position) const {
  const QRectF line = LineRect();
  return {line.x() + Geometry().XOf(position) - scroll_, line.y(), 1, line.height()};
}

QRectF LongLineEdit::CaretRect() const {
  return CaretRectAt(cursorPosition()).translated(preedit_.CaretX(), 0);
}

// QLineEdit answers a caret as a rectangle ten pixels wide around it, a
// pixel taller than its line; its line is as tall as the fonts of what it
// shows, a composition's included. Input methods place their windows by this
// rectangle and hear only of its changes, so it changes as Qt's does.
QRect LongLineEdit::InputMethodRect(const QRectF& caret) const {
  const qreal line = preedit_.LineHeightBeside(font(), displayText().isEmpty());
  return {qRound(caret.x()) - 5, qRound(caret.y()), 10, static_cast<int>(line) + 1};
}

void LongLineEdit::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

  const QRectF line = LineRect();
  const qreal scrolled = scroll_;
  UpdateScroll(line);
  if (scroll_ != scrolled) TellInputMethodWhereTheCaretIs();
  painter.setClipRect(line.adjusted(-kInnerMargin, 0, kInnerMargin, 0));
  painter.setFont(font());
  const LinePainter painted{Geometry(),
                            shown_,
                            QPointF(line.x() - scroll_, line.y()),
                            QFontMetricsF(font()).ascent(),
                            line.height(),
                            scroll_,
                            scroll_ + line.width(),
                            preedit_.IsEmpty() ? nullptr : &preedit_,
                            cursorPosition()};
  painted.Draw(painter, palette(), hasSelectedText() ? selectionStart() : 0,
               hasSelectedText() ? selectionEnd() : 0, 0);
  const QPalette& colors = palette();
  painter.setClipping(false);
  if (blink_.Shown() && hasFocus() && !isReadOnly() &&
      (preedit_.IsEmpty() || preedit_.CaretShown())) {
    painter.fillRect(CaretRect(), colors.color(QPalette::Text));
  }
  if (dropCaret_) painter.fillRect(CaretRectAt(*dropCaret_), colors.color(QPalette::Text));
}

void LongLineEdit::mousePressEvent(QMouseEvent* event) {
  // A click ends a composition by committing it, as in QLineEdit.
  if (!preedit_.IsEmpty()) QGuiApplication::inputMethod()->commit();
  const QPoint point = event->position().toPoint();
  const qsizetype position = PositionAt(event->position());
  if (event->button() == Qt::MiddleButton) {
    // QLineEdit pastes the X11 selection at the caret when the button is
    // released; the caret goes where the text under the pointer is shown.
    deselect();
    setCursorPosition(static_cast<int>(position));
    return;
  }
  if (event->button() != Qt::LeftButton) return QLineEdit::mousePressEvent(event);
  if (tripleClick_.IsThirdClick(point)) {
    selectAll();
    return;
  }
  const bool inSelection =
      hasSelectedText() && position > selectionStart() && position < selectionEnd();
  if (inSelection && !(event->modifiers() & Qt::ShiftModifier) && dragEnabled()) {
    dragStart_ = point;  // a drag of the selection, or a click inside it
    return;
  }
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
  const QPoint point = event->position().toPoint();
  if (dragStart_) {
    if ((point - *dragStart_).manhattanLength() < QApplication::startDragDistance()) return;
    dragStart_.reset();
    auto* mime = new QMimeData;
    mime->setText(selectedText());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // A move into another widget takes the text away from here; a move
    // inside this field was done by the drop.
    if (action == Qt::MoveAction && !isReadOnly() && drag->target() != this) {
      setSelection(start, length);
      del();
    }
    return;
  }
  const qsizetype position = PositionAt(event->position());
  if (position == mouseAnchor_) {
    deselect();
    setCursorPosition(static_cast<int>(position));
  } else {
    setSelection(static_cast<int>(mouseAnchor_), static_cast<int>(position - mouseAnchor_));
  }
}

void LongLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && dragStart_) {
    // A click inside the selection, not a drag: the caret goes there.
    dragStart_.reset();
    deselect();
    setCursorPosition(static_cast<int>(PositionAt(event->position())));
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void LongLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragStart_.reset();
  const auto word = LineGeometry::LineEditWordAt(displayText(), PositionAt(event->position()));
  mouseAnchor_ = word.start;
  setSelection(static_cast<int>(word.start), static_cast<int>(word.end - word.start));
  tripleClick_.DoubleClicked(this, event->position().toPoint());
}

void LongLineEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (isReadOnly() || !event->mimeData()->hasText()) return event->ignore();
  event->acceptProposedAction();
  dropCaret_ = PositionAt(event->position());
  update();
}

void LongLineEdit::dragLeaveEvent(QDragLeaveEvent* /*event*/) {
  dropCaret_.reset();
  update();
}

// Where QLineEdit would drop if it knew how far the text is scrolled; text
// moved or copied inside the field is selected, as QLineEdit selects it.
void LongLineEdit::dropEvent(QDropEvent* event) {
  dropCaret_.reset();
  const QString text = event->mimeData()->text();
  if (text.isNull() || isReadOnly()) {
    event->ignore();
    update();
    return;
  }
  auto position = static_cast<int>(PositionAt(event->position()));
  event->acceptProposedAction();
  const auto length = static_cast<int>(text.size());
  if (event->source() == this && event->dropAction() == Qt::MoveAction && hasSelectedText()) {
    const int start = selectionStart();
    const int end = selectionEnd();
    if (position >= start && position <= end) return;
    del();  // the moved text leaves its place first
    if (position > end) position -= end - start;
  }
  const bool fromHere = event->source() == this;
  deselect();
  setCursorPosition(position);
  insert(text);
  if (fromHere) setSelection(position, length);
}

void LongLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  preedit_.Take(*event, font());
  QLineEdit::inputMethodEvent(event);
  update();
  TellInputMethodWhereTheCaretIs();
}

// The caret's place on the screen depends on the scrolling and the
// composition, which QLineEdit does not know of: the input method hears of
// every change, so that its candidate window stays at the caret.
void LongLineEdit::TellInputMethodWhereTheCaretIs() {
  if (hasFocus()) {
    QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImAnchorRectangle);
  }
}

void LongLineEdit::RestartBlink() {
  blink_.Restart(this, hasFocus());
  update();
}

void LongLineEdit::timerEvent(QTimerEvent* event) {
  if (tripleClick_.Tick(event->timerId())) return;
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
  return inputMethodQuery(query, QVariant());
}

QVariant LongLineEdit::inputMethodQuery(Qt::InputMethodQuery query,
                                        const QVariant& argument) const {
  if (query == Qt::ImCursorRectangle) return InputMethodRect(CaretRect());
  if (query == Qt::ImAnchorRectangle) {
    qsizetype anchor = cursorPosition();
    if (hasSelectedText()) {
      anchor = cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
    }
    return InputMethodRect(CaretRectAt(anchor).translated(preedit_.CaretX(), 0));
  }
  return QLineEdit::inputMethodQuery(query, argument);
}

}  // namespace seqshift
