#include "fields/LongTextEdit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "fields/LinePainter.h"
#include "fields/TextFieldAccessible.h"

namespace seqshift {

namespace {

// Space between the text and the field's edges, as a plain-text edit's
// document margin.
constexpr int kMargin = 4;
// A plain-text edit's horizontal scroll step.
constexpr int kHorizontalStep = 20;

}  // namespace

// The control exists before the first event the widget's setup sends, and is
// made its child only then: adopting it sends the widget an event.
LongTextEdit::LongTextEdit(QWidget* parent)
    : QAbstractScrollArea(parent), control_(new TextControl(TextMode::kMultiLine, this, this)) {
  control_->setParent(this);
  InstallTextFieldAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setInputMethodHints(Qt::ImhMultiLine);
  setAcceptDrops(true);
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  UpdateScrollBars();
}

LongTextEdit::~LongTextEdit() = default;

// As a plain-text edit stacks its lines: a font's ascent and descent,
// rounded up, without its leading.
qreal LongTextEdit::LineHeight() const {
  const QFontMetricsF metrics(font());
  return std::ceil(metrics.ascent() + metrics.descent());
}

// A line's own height, as a plain-text edit lays it out: its fonts' (a
// fallback font's taller glyphs make it taller), the composition's on the
// caret's line.
qreal LongTextEdit::HeightOf(qsizetype line) const {
  return control_->BoxOf(line).Height();
}

// How many lines from the top one may be in view, the shortest lines
// being the field font's.
qsizetype LongTextEdit::Reach() const {
  return static_cast<qsizetype>(viewport()->height() / LineHeight()) + 2;
}

// Where a line's top is: the document margin is above the first line, and
// scrolls away with it, as in a plain-text edit. The lines from the top one
// stack by their own heights; those beyond the view's reach, which a
// plain-text edit does not lay out either, by the field font's.
qreal LongTextEdit::LineTop(qsizetype line) const {
  const qsizetype top = verticalScrollBar()->value();
  qreal y = top == 0 ? kMargin : 0;
  if (line >= top) {
    const qsizetype stacked = std::min(line, top + Reach());
    for (qsizetype above = top; above < stacked; ++above) y += HeightOf(above);
    return y + static_cast<qreal>(line - stacked) * LineHeight();
  }
  const qsizetype stacked = std::max(line, top - Reach());
  for (qsizetype above = stacked; above < top; ++above) y -= HeightOf(above);
  return y - static_cast<qreal>(stacked - line) * LineHeight();
}

// --- Where things are ------------------------------------------------------

qsizetype LongTextEdit::PositionAt(QPoint point) const {
  const LinedText& text = control_->Lines();
  const qsizetype top = verticalScrollBar()->value();
  qreal y = point.y() - (top == 0 ? kMargin : 0);
  qsizetype line = top;
  if (y < 0) {
    line += static_cast<qsizetype>(std::floor(y / LineHeight()));
  } else {
    // Down the lines in reach by their own heights, past them by the font's.
    while (line + 1 < text.LineCount() && line - top < Reach() && y >= HeightOf(line)) {
      y -= HeightOf(line);
      ++line;
    }
    if (line - top >= Reach()) line += static_cast<qsizetype>(std::floor(y / LineHeight()));
  }
  line = std::clamp<qsizetype>(line, 0, text.LineCount() - 1);
  const qreal x = point.x() - kMargin + horizontalScrollBar()->value();
  return text.LineStart(line) + control_->Layout().Geometry(line).PositionAt(x);
}

QRectF LongTextEdit::CaretRectAt(qsizetype position) const {
  position = std::clamp<qsizetype>(position, 0, control_->Text().size());
  const qsizetype line = control_->Lines().LineOf(position);
  const qreal x = kMargin + control_->XOf(position) - horizontalScrollBar()->value();
  return QRectF(x, LineTop(line), 1, HeightOf(line)).toRect();
}

// Input methods hear of the caret in the field's coordinates, as tall as
// its line with the composition's fonts in it. They hear only of changes,
// so the height changes when Qt's would.
QRect LongTextEdit::InputMethodRect(const QRectF& caret) const {
  return caret.toRect().translated(viewport()->pos());
}

void LongTextEdit::MakeVisible(qsizetype position) {
  position = std::clamp<qsizetype>(position, 0, control_->Text().size());
  const qsizetype line = control_->Lines().LineOf(position);
  QScrollBar* vertical = verticalScrollBar();
  if (line < vertical->value()) {
    vertical->setValue(static_cast<int>(line));
  } else if (LineTop(line) + HeightOf(line) > viewport()->height()) {
    // The line at the view's foot, and as many before it as fit whole.
    qsizetype top = line;
    qreal used = HeightOf(line);
    while (top > 0 && line - top < Reach() && used + HeightOf(top - 1) <= viewport()->height()) {
      used += HeightOf(top - 1);
      --top;
    }
    vertical->setValue(static_cast<int>(top));
  }
  QScrollBar* horizontal = horizontalScrollBar();
  qreal x = control_->XOf(position);
  if (position == control_->Cursor()) x += control_->Composition().CaretX();
  const int visible = viewport()->width() - 2 * kMargin - 1;
  if (x < horizontal->value()) {
    horizontal->setValue(static_cast<int>(x));
  } else if (x > horizontal->value() + visible) {
    horizontal->setValue(static_cast<int>(std::ceil(x)) - visible);
  }
}

// As a plain-text edit pages: the view scrolls by the lines it shows whole
// (up: by the lines that fit), and the caret moves line by line to where it
// stood on the screen. Down on the last page goes to the last line.
qsizetype LongTextEdit::ScrollPage(bool down, qsizetype line, qreal caretTop) {
  const qsizetype lines = control_->Lines().LineCount();
  const qreal height = viewport()->height();
  QScrollBar* vertical = verticalScrollBar();
  const qsizetype top = vertical->value();
  qsizetype target = line;
  if (down) {
    qsizetype firstPartial = top;
    while (firstPartial < lines && LineTop(firstPartial) + HeightOf(firstPartial) <= height - 1) {
      ++firstPartial;
    }
    const bool atEnd = firstPartial >= lines;
    if (!atEnd) vertical->setValue(static_cast<int>(firstPartial));
    const qreal wanted = atEnd ? height - 1 : caretTop;
    do {
      ++target;
    } while (target + 1 < lines && LineTop(target) < wanted);
    return std::min(target, lines - 1);
  }
  const auto page = static_cast<qsizetype>(height / LineHeight());
  vertical->setValue(static_cast<int>(std::max<qsizetype>(0, top - page)));
  do {
    --target;
  } while (target > 0 && LineTop(target) > caretTop);
  return std::max<qsizetype>(target, 0);
}

void LongTextEdit::TextChanged(qsizetype /*firstChangedLine*/) {
  UpdateScrollBars();
}

void LongTextEdit::UpdateScrollBars() {
  const QSize view = viewport()->size();
  // The lines a plain-text edit counts as a page: those that fit with the
  // margins above and below.
  const auto rows = std::max(1, static_cast<int>((view.height() - 2 * kMargin - 1) / LineHeight()));
  const auto lines = static_cast<int>(
      std::min<qsizetype>(control_->Lines().LineCount(), std::numeric_limits<int>::max()));
  verticalScrollBar()->setRange(0, std::max(0, lines - rows));
  verticalScrollBar()->setPageStep(rows);
  verticalScrollBar()->setSingleStep(1);
  const qreal width = control_->Layout().WidestLine() + 2 * kMargin + 1;
  horizontalScrollBar()->setRange(
      0, static_cast<int>(std::min<qreal>(std::ceil(width) - view.width(), INT_MAX / 2)));
  horizontalScrollBar()->setPageStep(view.width());
  horizontalScrollBar()->setSingleStep(kHorizontalStep);
}

// --- Events, passed on to the control ----------------------------------------

bool LongTextEdit::event(QEvent* event) {
  return control_->HandleEvent(event) || QAbstractScrollArea::event(event);
}

// The mouse and drag and drop arrive on the viewport.
bool LongTextEdit::viewportEvent(QEvent* event) {
  return control_->HandleEvent(event) || QAbstractScrollArea::viewportEvent(event);
}

// A key the control does not take goes on to the window; it does not scroll
// the view, as in a plain-text edit.
void LongTextEdit::keyPressEvent(QKeyEvent* event) {
  event->ignore();
}

void LongTextEdit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  menu->exec(event->globalPos());
}

QVariant LongTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  return control_->InputMethodQuery(query, QVariant());
}

QVariant LongTextEdit::inputMethodQuery(Qt::InputMethodQuery query,
                                        const QVariant& argument) const {
  return control_->InputMethodQuery(query, argument);
}

void LongTextEdit::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void LongTextEdit::scrollContentsBy(int /*dx*/, int /*dy*/) {
  viewport()->update();
}

// --- Painting ------------------------------------------------------------------

void LongTextEdit::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setFont(font());
  const LinedText& text = control_->Lines();
  const QPalette& colors = palette();
  const qreal left = horizontalScrollBar()->value();
  const QRect area = event->rect();
  const qsizetype selectionStart = control_->SelectionStart();
  const qsizetype selectionEnd = control_->SelectionEnd();
  const qsizetype cursor = control_->Cursor();
  const qsizetype caretLine = text.LineOf(cursor);
  const PreeditArea& composition = control_->Composition();

  // Each line below the last, as tall as its fonts make it.
  qreal next = LineTop(verticalScrollBar()->value());
  for (qsizetype line = verticalScrollBar()->value(); line < text.LineCount(); ++line) {
    const qreal top = next;
    if (top > area.bottom()) break;
    const TextControl::LineBox box = control_->BoxOf(line);
    next = top + box.Height();
    if (next < area.top()) continue;
    const qsizetype start = text.LineStart(line);
    const bool composing = line == caretLine && !composition.IsEmpty();
    const LinePainter painted{control_->Layout().Geometry(line),
                              control_->Layout().ShownLine(line),
                              QPointF(kMargin - left, top),
                              box.ascent,
                              box.Height(),
                              left + area.left() - kMargin,
                              left + area.right() + 1 - kMargin,
                              composing ? &composition : nullptr,
                              cursor - start};
    // The selected part of this line, its line break shown as a space.
    const qsizetype end = text.LineEnd(line);
    const bool breakSelected = selectionStart <= end && selectionEnd > end;
    painted.Draw(painter, colors, std::max(selectionStart, start) - start,
                 std::min(selectionEnd, end) - start,
                 breakSelected ? std::max<qreal>(control_->Layout().Cells().AsciiAdvance(), 4) : 0);
  }
  control_->DrawCarets(painter, colors);
}

}  // namespace seqshift
