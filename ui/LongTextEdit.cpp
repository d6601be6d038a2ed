#include "ui/LongTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace seqshift {

namespace {

// Space between the text and the field's edges.
constexpr int kMargin = 4;

// Line breaks of any platform become "\n", the one this field keeps. Most
// texts (every listing line) have none but "\n": one scan finds that.
QString WithNewlines(QString text) {
  const bool onlyNewlines = std::none_of(text.begin(), text.end(), [](QChar c) {
    return c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
  });
  if (onlyNewlines) return text;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

bool IsTypedText(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.isPrint() || c == u'\t' || c.isSurrogate();
  });
}

}  // namespace

LongTextEdit::LongTextEdit(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  cells_ = std::make_unique<FontCells>(font());
  TextChanged();
}

LongTextEdit::~LongTextEdit() = default;

// --- The text and its lines -------------------------------------------------

qsizetype LongTextEdit::LineOf(qsizetype position) const {
  const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
  return static_cast<qsizetype>(after - lineStarts_.begin()) - 1;
}

qsizetype LongTextEdit::LineEnd(qsizetype line) const {
  return line + 1 < LineCount() ? LineStart(line + 1) - 1 : text_.size();
}

QStringView LongTextEdit::Line(qsizetype line) const {
  return QStringView(text_).sliced(LineStart(line), LineEnd(line) - LineStart(line));
}

const LineGeometry& LongTextEdit::Geometry(qsizetype line) const {
  auto& geometry = geometries_[static_cast<std::size_t>(line)];
  if (!geometry) {
    geometry = std::make_unique<LineGeometry>(*cells_, Line(line));
  }
  return *geometry;
}

qreal LongTextEdit::WidestLine() const {
  if (!widest_) {
    // Measured without keeping a geometry for every line: a text of many
    // lines would hold one for each.
    qreal widest = 0;
    for (qsizetype line = 0; line < LineCount(); ++line) {
      qreal& width = widths_[static_cast<std::size_t>(line)];
      if (width < 0) width = LineGeometry(*cells_, Line(line)).Width();
      widest = std::max(widest, width);
    }
    widest_ = widest;
  }
  return *widest_;
}

qreal LongTextEdit::LineHeight() const {
  return QFontMetricsF(font()).lineSpacing();
}

void LongTextEdit::setPlainText(const QString& text) {
  undo_.clear();
  redo_.clear();
  ReplaceText(0, text_.size(), WithNewlines(text));
  cursor_ = anchor_ = 0;
}

void LongTextEdit::clear() {
  setPlainText(QString());
}

void LongTextEdit::appendText(const QString& text) {
  const qsizetype cursor = cursor_;
  const qsizetype anchor = anchor_;
  ReplaceText(text_.size(), text_.size(), WithNewlines(text));
  cursor_ = cursor;
  anchor_ = anchor;
}

void LongTextEdit::ReplaceText(qsizetype start, qsizetype end, const QString& text) {
  // Lines before the changed one keep their starts and widths; the rest are
  // found again from the start of the changed line, so appending scans and
  // measures only what is appended.
  const auto changedLine = static_cast<std::size_t>(LineOf(start));
  text_.replace(start, end - start, text);
  widths_.resize(changedLine);
  lineStarts_.resize(changedLine + 1);
  for (qsizetype at = text_.indexOf(u'\n', lineStarts_.back()); at >= 0;
       at = text_.indexOf(u'\n', at + 1)) {
    lineStarts_.push_back(at + 1);
  }
  cursor_ = anchor_ = start + text.size();
  TextChanged();
}

void LongTextEdit::TextChanged() {
  geometries_.clear();
  geometries_.resize(lineStarts_.size());
  widths_.resize(lineStarts_.size(), -1);
  widest_.reset();
  goalX_.reset();
  UpdateScrollBars();
  viewport()->update();
}

// --- Editing -----------------------------------------------------------------

void LongTextEdit::Replace(qsizetype start, qsizetype end, const QString& text, Merge merge) {
  const bool merges = merge == Merge::kTyping && lastEditWasTyping_ && !undo_.empty() &&
                      undo_.back().removed.isEmpty() &&
                      undo_.back().position + undo_.back().inserted.size() == start && start == end;
  if (merges) {
    undo_.back().inserted += text;
  } else {
    undo_.push_back({start, text_.sliced(start, end - start), text});
  }
  redo_.clear();
  lastEditWasTyping_ = merge == Merge::kTyping;
  ReplaceText(start, end, text);
  EnsureCaretVisible();
  RestartBlink();
}

void LongTextEdit::InsertTyped(const QString& text, Merge merge) {
  const qsizetype start = std::min(cursor_, anchor_);
  const qsizetype end = std::max(cursor_, anchor_);
  Replace(start, end, WithNewlines(text), start == end ? merge : Merge::kNo);
}

void LongTextEdit::DeleteSelection() {
  if (HasSelection()) Replace(std::min(cursor_, anchor_), std::max(cursor_, anchor_), QString());
}

void LongTextEdit::ApplyEdit(const Edit& edit, bool reverse) {
  const QString& now = reverse ? edit.inserted : edit.removed;
  const QString& wanted = reverse ? edit.removed : edit.inserted;
  ReplaceText(edit.position, edit.position + now.size(), wanted);
  lastEditWasTyping_ = false;
  EnsureCaretVisible();
  RestartBlink();
}

void LongTextEdit::undo() {
  if (undo_.empty()) return;
  Edit edit = std::move(undo_.back());
  undo_.pop_back();
  ApplyEdit(edit, true);
  redo_.push_back(std::move(edit));
}

void LongTextEdit::redo() {
  if (redo_.empty()) return;
  Edit edit = std::move(redo_.back());
  redo_.pop_back();
  ApplyEdit(edit, false);
  undo_.push_back(std::move(edit));
}

QString LongTextEdit::selectedText() const {
  const qsizetype start = std::min(cursor_, anchor_);
  return text_.sliced(start, std::max(cursor_, anchor_) - start);
}

void LongTextEdit::copy() const {
  if (HasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void LongTextEdit::cut() {
  copy();
  DeleteSelection();
}

void LongTextEdit::paste() {
  const QString text = QGuiApplication::clipboard()->text();
  if (!text.isEmpty()) InsertTyped(text, Merge::kNo);
}

void LongTextEdit::CopyToSelectionClipboard() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection() && HasSelection()) {
    clipboard->setText(selectedText(), QClipboard::Selection);
  }
}

// --- The caret and the selection ---------------------------------------------

void LongTextEdit::setSelection(qsizetype anchor, qsizetype position) {
  anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
  cursor_ = std::clamp<qsizetype>(position, 0, text_.size());
  EnsureCaretVisible();
  RestartBlink();
  viewport()->update();
}

void LongTextEdit::selectAll() {
  setSelection(0, text_.size());
  CopyToSelectionClipboard();
}

void LongTextEdit::MoveCursor(qsizetype position, bool select) {
  cursor_ = std::clamp<qsizetype>(position, 0, text_.size());
  if (!select) anchor_ = cursor_;
  lastEditWasTyping_ = false;
  goalX_.reset();
  EnsureCaretVisible();
  RestartBlink();
  viewport()->update();
}

qsizetype LongTextEdit::WordBoundary(qsizetype position, bool forward) const {
  const qsizetype line = LineOf(position);
  const qsizetype start = LineStart(line);
  const qsizetype column = position - start;
  if (forward ? column >= Line(line).size() : column == 0) {
    return forward ? std::min(position + 1, text_.size()) : std::max<qsizetype>(position - 1, 0);
  }
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, Line(line));
  words.setPosition(column);
  // Skip over the spaces between words, as a text editor's word moves do.
  for (;;) {
    const qsizetype next = forward ? words.toNextBoundary() : words.toPreviousBoundary();
    if (next < 0) return forward ? LineEnd(line) : start;
    const bool startsWord = words.boundaryReasons() & QTextBoundaryFinder::StartOfItem;
    if (next == 0 || next == Line(line).size() || startsWord) return start + next;
  }
}

qsizetype LongTextEdit::VerticalMove(qsizetype lines) const {
  const qsizetype line = LineOf(cursor_);
  const qsizetype target = std::clamp<qsizetype>(line + lines, 0, LineCount() - 1);
  if (target == line) return lines < 0 ? 0 : text_.size();
  const qreal x = goalX_.value_or(Geometry(line).XOf(cursor_ - LineStart(line)));
  return LineStart(target) + Geometry(target).PositionAt(x);
}

bool LongTextEdit::event(QEvent* event) {
  // Tab types a tab, as in a plain-text edit, instead of moving the focus;
  // Shift+Tab still moves it back.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab && !(key->modifiers() & ~Qt::KeypadModifier)) {
      keyPressEvent(key);
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void LongTextEdit::keyPressEvent(QKeyEvent* event) {
  const qsizetype line = LineOf(cursor_);
  const qsizetype column = cursor_ - LineStart(line);
  const auto pageLines = std::max<qsizetype>(1, verticalScrollBar()->pageStep());
  const auto keepGoal = [&] {
    if (!goalX_) goalX_ = Geometry(line).XOf(column);
  };

  const auto moveTo = [&](qsizetype position, bool select, bool vertical) {
    const std::optional<qreal> goal = vertical ? goalX_ : std::nullopt;
    MoveCursor(position, select);
    goalX_ = goal;
  };
  const auto handleMove = [&](QKeySequence::StandardKey move, QKeySequence::StandardKey select,
                              auto target, bool vertical = false) {
    const bool moves = event->matches(move);
    const bool selects = event->matches(select);
    if (!moves && !selects) return false;
    if (vertical) keepGoal();
    moveTo(target(), selects, vertical);
    if (selects) CopyToSelectionClipboard();
    return true;
  };

  if (handleMove(QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
                 [&] {
                   return column < Line(line).size()
                              ? LineStart(line) + Geometry(line).NextPosition(column)
                              : std::min(cursor_ + 1, text_.size());
                 }) ||
      handleMove(QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
                 [&] {
                   return column > 0 ? LineStart(line) + Geometry(line).PreviousPosition(column)
                                     : std::max<qsizetype>(cursor_ - 1, 0);
                 }) ||
      handleMove(QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord,
                 [&] { return WordBoundary(cursor_, true); }) ||
      handleMove(QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord,
                 [&] { return WordBoundary(cursor_, false); }) ||
      handleMove(QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
                 [&] { return LineStart(line); }) ||
      handleMove(QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine,
                 [&] { return LineEnd(line); }) ||
      handleMove(QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
                 [] { return qsizetype{0}; }) ||
      handleMove(QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument,
                 [&] { return text_.size(); }) ||
      handleMove(
          QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine,
          [&] { return VerticalMove(1); }, true) ||
      handleMove(
          QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
          [&] { return VerticalMove(-1); }, true) ||
      handleMove(
          QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage,
          [&] { return VerticalMove(pageLines); }, true) ||
      handleMove(
          QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage,
          [&] { return VerticalMove(-pageLines); }, true)) {
    return;
  }

  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
  } else if (event->matches(QKeySequence::Copy)) {
    copy();
  } else if (event->matches(QKeySequence::Cut)) {
    cut();
  } else if (event->matches(QKeySequence::Paste)) {
    paste();
  } else if (event->matches(QKeySequence::Undo)) {
    undo();
  } else if (event->matches(QKeySequence::Redo)) {
    redo();
  } else if (event->matches(QKeySequence::InsertParagraphSeparator) ||
             event->matches(QKeySequence::InsertLineSeparator)) {
    InsertTyped(QStringLiteral("\n"), Merge::kNo);
  } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
    if (HasSelection()) {
      DeleteSelection();
    } else if (cursor_ > 0) {
      Replace(column > 0 ? LineStart(line) + Geometry(line).PreviousPosition(column) : cursor_ - 1,
              cursor_, QString());
    }
  } else if (event->matches(QKeySequence::Delete)) {
    if (HasSelection()) {
      DeleteSelection();
    } else if (cursor_ < text_.size()) {
      Replace(cursor_,
              column < Line(line).size() ? LineStart(line) + Geometry(line).NextPosition(column)
                                         : cursor_ + 1,
              QString());
    }
  } else if (event->key() == Qt::Key_Backtab) {
    focusNextPrevChild(false);
  } else if (!(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
             IsTypedText(event->text())) {
    InsertTyped(event->text(), Merge::kTyping);
  } else {
    event->ignore();
    return;
  }
  event->accept();
}

// --- The mouse ---------------------------------------------------------------

qsizetype LongTextEdit::PositionAt(QPoint point) const {
  const qreal y = point.y() - kMargin;
  const auto row = static_cast<qsizetype>(std::floor(y / LineHeight()));
  const qsizetype line =
      std::clamp<qsizetype>(verticalScrollBar()->value() + row, 0, LineCount() - 1);
  const qreal x = point.x() - kMargin + horizontalScrollBar()->value();
  return LineStart(line) + Geometry(line).PositionAt(x);
}

void LongTextEdit::mousePressEvent(QMouseEvent* event) {
  const qsizetype position = PositionAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton) {
    MoveCursor(position, event->modifiers() & Qt::ShiftModifier);
    selectingWithMouse_ = true;
  } else if (event->button() == Qt::MiddleButton &&
             QGuiApplication::clipboard()->supportsSelection()) {
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
    MoveCursor(position, false);
    if (!text.isEmpty()) InsertTyped(text, Merge::kNo);
  }
}

void LongTextEdit::mouseMoveEvent(QMouseEvent* event) {
  if (selectingWithMouse_ && (event->buttons() & Qt::LeftButton)) {
    MoveCursor(PositionAt(event->position().toPoint()), true);
  }
}

void LongTextEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && selectingWithMouse_) {
    selectingWithMouse_ = false;
    CopyToSelectionClipboard();
  }
}

void LongTextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const qsizetype position = PositionAt(event->position().toPoint());
  const qsizetype line = LineOf(position);
  const qsizetype start = LineStart(line);
  const auto word = LineGeometry::WordAround(Line(line), position - start);
  setSelection(start + word.start, start + word.end);
  CopyToSelectionClipboard();
}

QMenu* LongTextEdit::createStandardContextMenu() {
  auto* menu = new QMenu(this);
  const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled,
                       auto slot) {
    QAction* action = menu->addAction(text, this, slot);
    action->setShortcut(key);
    action->setEnabled(enabled);
  };
  add(tr("&Undo"), QKeySequence::Undo, !undo_.empty(), [this] { undo(); });
  add(tr("&Redo"), QKeySequence::Redo, !redo_.empty(), [this] { redo(); });
  menu->addSeparator();
  const bool canPaste = !QGuiApplication::clipboard()->text().isEmpty();
  add(tr("Cu&t"), QKeySequence::Cut, HasSelection(), [this] { cut(); });
  add(tr("&Copy"), QKeySequence::Copy, HasSelection(), [this] { copy(); });
  add(tr("&Paste"), QKeySequence::Paste, canPaste, [this] { paste(); });
  add(tr("Delete"), QKeySequence::Delete, HasSelection(), [this] { DeleteSelection(); });
  menu->addSeparator();
  add(tr("Select All"), QKeySequence::SelectAll, !text_.isEmpty(), [this] { selectAll(); });
  return menu;
}

void LongTextEdit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  menu->exec(event->globalPos());
}

// --- The caret's blinking and focus ------------------------------------------

void LongTextEdit::RestartBlink() {
  blink_.Restart(this, hasFocus());
  viewport()->update(CaretRect().toAlignedRect().adjusted(-1, 0, 1, 0));
}

void LongTextEdit::timerEvent(QTimerEvent* event) {
  if (!blink_.Tick(event->timerId())) return QAbstractScrollArea::timerEvent(event);
  viewport()->update(CaretRect().toAlignedRect().adjusted(-1, 0, 1, 0));
}

void LongTextEdit::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  RestartBlink();
  viewport()->update();
}

void LongTextEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  blink_.Stop();
  viewport()->update();
}

void LongTextEdit::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    cells_ = std::make_unique<FontCells>(font());
    widths_.clear();
    TextChanged();
  }
}

// --- Input methods -------------------------------------------------------------

void LongTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty()) InsertTyped(event->commitString(), Merge::kTyping);
  event->accept();
}

QVariant LongTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return CaretRect().translated(viewport()->pos());
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return cursor_ - LineStart(LineOf(cursor_));
    case Qt::ImAnchorPosition:
      return anchor_ - LineStart(LineOf(cursor_));
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

// --- Scrolling and painting --------------------------------------------------

QRectF LongTextEdit::CaretRect() const {
  const qsizetype line = LineOf(cursor_);
  const qreal x =
      kMargin + Geometry(line).XOf(cursor_ - LineStart(line)) - horizontalScrollBar()->value();
  const qreal y = kMargin + static_cast<qreal>(line - verticalScrollBar()->value()) * LineHeight();
  return {x, y, 1, LineHeight()};
}

void LongTextEdit::UpdateScrollBars() {
  const QSize view = viewport()->size();
  const auto rows = std::max(1, static_cast<int>((view.height() - 2 * kMargin) / LineHeight()));
  verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(LineCount()) - rows));
  verticalScrollBar()->setPageStep(rows);
  verticalScrollBar()->setSingleStep(1);
  const qreal width = WidestLine() + 2 * kMargin + 1;
  horizontalScrollBar()->setRange(
      0, static_cast<int>(std::min<qreal>(std::ceil(width) - view.width(), INT_MAX / 2)));
  horizontalScrollBar()->setPageStep(view.width());
  horizontalScrollBar()->setSingleStep(std::max(1, static_cast<int>(cells_->AsciiAdvance() * 2)));
}

void LongTextEdit::EnsureCaretVisible() {
  const qsizetype line = LineOf(cursor_);
  QScrollBar* vertical = verticalScrollBar();
  if (line < vertical->value()) {
    vertical->setValue(static_cast<int>(line));
  } else if (line >= vertical->value() + vertical->pageStep()) {
    vertical->setValue(static_cast<int>(line - vertical->pageStep() + 1));
  }
  QScrollBar* horizontal = horizontalScrollBar();
  const qreal x = Geometry(line).XOf(cursor_ - LineStart(line));
  const int visible = viewport()->width() - 2 * kMargin - 1;
  if (x < horizontal->value()) {
    horizontal->setValue(static_cast<int>(x));
  } else if (x > horizontal->value() + visible) {
    horizontal->setValue(static_cast<int>(std::ceil(x)) - visible);
  }
}

void LongTextEdit::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void LongTextEdit::scrollContentsBy(int /*dx*/, int /*dy*/) {
  viewport()->update();
}

void LongTextEdit::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setFont(font());
  const QPalette& colors = palette();
  const qreal lineHeight = LineHeight();
  const qreal ascent = QFontMetricsF(font()).ascent();
  const qreal left = horizontalScrollBar()->value();
  const QRect area = event->rect();
  const qsizetype first = verticalScrollBar()->value();
  const qsizetype selectionStart = std::min(cursor_, anchor_);
  const qsizetype selectionEnd = std::max(cursor_, anchor_);

  for (qsizetype line = first; line < LineCount(); ++line) {
    const qreal top = kMargin + static_cast<qreal>(line - first) * lineHeight;
    if (top > area.bottom()) break;
    if (top + lineHeight < area.top()) continue;
    const LineGeometry& geometry = Geometry(line);
    const QStringView text = Line(line);
    const qreal shownLeft = left + area.left() - kMargin;
    const qreal shownRight = left + area.right() + 1 - kMargin;
    const auto drawPieces = [&] {
      for (const LineGeometry::Piece& piece : geometry.PiecesBetween(shownLeft, shownRight)) {
        painter.drawText(QPointF(kMargin + piece.x - left, top + ascent),
                         text.sliced(piece.start, piece.length).toString());
      }
    };
    painter.setPen(colors.color(QPalette::Text));
    drawPieces();

    // The selected part of this line, its line break shown as a space.
    const qsizetype start = LineStart(line);
    const qsizetype end = LineEnd(line);
    const qsizetype from = std::max(selectionStart, start);
    const qsizetype to = std::min(selectionEnd, end);
    const bool breakSelected = selectionStart <= end && selectionEnd > end;
    if (from < to || breakSelected) {
      const qreal x0 = geometry.XOf(from - start);
      qreal x1 = geometry.XOf(std::max(from, to) - start);
      if (breakSelected) x1 += std::max<qreal>(cells_->AsciiAdvance(), 4);
      const QRectF band(kMargin + x0 - left, top, x1 - x0, lineHeight);
      painter.save();
      painter.setClipRect(band);
      painter.fillRect(band, colors.brush(QPalette::Highlight));
      painter.setPen(colors.color(QPalette::HighlightedText));
      drawPieces();
      painter.restore();
    }
  }
  if (blink_.Shown() && hasFocus()) painter.fillRect(CaretRect(), colors.color(QPalette::Text));
}

}  // namespace seqshift
