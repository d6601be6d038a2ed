/*
 * Implements a multi-line plain-text field that measures, hit-tests and paints line by line,
 * keeping a LineGeometry for just the lines asked for since the last change. User edits go through
 * Replace, which records them in history_, to ReplaceText, which changes text_ and the caret, and
 * on to TextChanged, which drops stale measurements and resets the scroll bars. Undo, redo,
 * setPlainText and appendText enter at ReplaceText and record nothing. Positions are offsets into
 * the whole text; cursor_ and anchor_ bound the selection. The vertical scroll bar counts lines,
 * the horizontal one pixels, and painting, hit-testing and caret rectangles read both.
 */
#include "ui/LongTextEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/LinePainter.h"
#include "ui/LongTextEditAccessible.h"

namespace seqshift {

namespace {

// Space between the text and the field's edges, as a plain-text edit's
// document margin.
constexpr int kMargin = 4;
// A plain-text edit's horizontal scroll step, and how often it scrolls while
// a selection is dragged past an edge.
constexpr int kHorizontalStep = 20;
// In milliseconds, so a held drag past an edge extends the selection about ten times a second.
constexpr int kAutoScrollInterval = 100;

// Tells text to insert from the control characters some keys carry. Surrogates are let through by
// name because a character outside the basic plane arrives as two QChars, and neither half counts
// as printable alone. The empty check is needed since all_of is true of an empty string.
bool IsTypedText(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.isPrint() || c == u'\t' || c.isSurrogate();
  });
}

// The menu text of a standard action as Qt's plain-text edit writes it, in
// its translation, with the shortcut after a tab where the desktop shows them.
QString MenuText(const char* text, std::optional<QKeySequence::StandardKey> key = std::nullopt) {
  // The context has to be the class name Qt's own translations file these strings under; with
  // another one the lookup finds nothing and the English text comes back.
  QString label = QCoreApplication::translate("QWidgetTextControl", text);
  if (key && QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
    const QKeySequence sequence(*key);
    if (!sequence.isEmpty()) label += u'\t' + sequence.toString(QKeySequence::NativeText);
  }
  return label;
}

}  // namespace

// The viewport fills its own background because paintEvent draws only lines and carets over it.
// cells_ must exist before TextChanged(0), which measures the lines through it for the scroll bars
// and gives widths_ and geometries_ their first entries.
LongTextEdit::LongTextEdit(QWidget* parent) : QAbstractScrollArea(parent) {
  InstallLongTextEditAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setInputMethodHints(Qt::ImhMultiLine);
  setAcceptDrops(true);
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  cells_ = std::make_unique<FontCells>(font());
  TextChanged(0);
}

LongTextEdit::~LongTextEdit() = default;

// --- The text and its lines -------------------------------------------------

const LineGeometry& LongTextEdit::Geometry(qsizetype line) const {
  // Built at the first request and kept until TextChanged clears the cache, so the returned
  // reference must not be held across an edit or a font change. The index is not checked: the line
  // has to be between 0 and LineCount() - 1.
  auto& geometry = geometries_[static_cast<std::size_t>(line)];
  if (!geometry) geometry = std::make_unique<LineGeometry>(*cells_, text_.Line(line));
  return *geometry;
}

// Finds the width the horizontal scroll range needs. The result is cached in widest_ until the
// next change, and the width of each line in widths_, where a negative value marks a line not
// measured yet; after an edit only those are measured again.
qreal LongTextEdit::WidestLine() const {
  if (!widest_) {
    // Measured without keeping a geometry for every line: a text of many
    // lines would hold one for each.
    qreal widest = 0;
    for (qsizetype line = 0; line < text_.LineCount(); ++line) {
      qreal& width = widths_[static_cast<std::size_t>(line)];
      if (width < 0) width = LineGeometry(*cells_, text_.Line(line)).Width();
      widest = std::max(widest, width);
    }
    widest_ = widest;
  }
  return *widest_;
}

// As a plain-text edit stacks its lines: a font's ascent and descent,
// rounded up, without its leading.
qreal LongTextEdit::LineHeight() const {
  // Painting, hit-testing and paging all multiply by this one height, so a change here moves them
  // together.
  const QFontMetricsF metrics(font());
  return std::ceil(metrics.ascent() + metrics.descent());
}

// Replaces everything and starts afresh. A running composition is dropped on both sides, here and
// in the input method, or the latter would go on composing at a caret that is gone. The history
// goes too, since its edits hold positions in the old text. ReplaceText leaves the caret after the
// new text, so it is put back to the start before CaretMoved reports it.
void LongTextEdit::setPlainText(const QString& text) {
  if (!preedit_.IsEmpty()) {
    preedit_.Clear();
    QGuiApplication::inputMethod()->reset();
  }
  history_.Clear();
  ReplaceText(0, text_.Size(), LinedText::WithNewlines(text));
  cursor_ = anchor_ = 0;
  CaretMoved();
}

void LongTextEdit::clear() {
  setPlainText(QString());
}

// Adds text at the end without recording it for undo. Positions in earlier edits stay valid
// because nothing before the end moves. ReplaceText puts the caret after the insertion, so the
// caret and the selection are saved and restored around it.
void LongTextEdit::appendText(const QString& text) {
  const qsizetype cursor = cursor_;
  const qsizetype anchor = anchor_;
  ReplaceText(text_.Size(), text_.Size(), LinedText::WithNewlines(text));
  cursor_ = cursor;
  anchor_ = anchor;
}

// The one place that changes text_. It expects a valid range and text whose line breaks are
// already newlines, and it leaves the caret after the inserted text with nothing selected. The
// view is not scrolled here; callers do that when they want the caret shown.
void LongTextEdit::ReplaceText(qsizetype start, qsizetype end, const QString& text) {
  // Copied before the change, while it can still be read, and only if an assistive tool listens,
  // since the span may be the whole text.
  const QString removed =
      QAccessible::isActive() ? text_.Text().sliced(start, end - start) : QString();
  const qsizetype changedLine = text_.Replace(start, end, text);
  cursor_ = anchor_ = start + text.size();
  TextChanged(changedLine);
  // Sent after the text and its measurements are up to date, so that a tool that reads the field
  // in response finds the new state. Both texts empty means nothing changed, and no event goes
  // out.
  if (QAccessible::isActive()) {
    if (!removed.isEmpty() && !text.isEmpty()) {
      QAccessibleTextUpdateEvent update(this, static_cast<int>(start), removed, text);
      QAccessible::updateAccessibility(&update);
    } else if (!removed.isEmpty()) {
      QAccessibleTextRemoveEvent remove(this, static_cast<int>(start), removed);
      QAccessible::updateAccessibility(&remove);
    } else if (!text.isEmpty()) {
      QAccessibleTextInsertEvent insert(this, static_cast<int>(start), text);
      QAccessible::updateAccessibility(&insert);
    }
  }
}

// Brings everything derived from the text in line with it. Must run after each change of text_ or
// the font, as Geometry and WidestLine index vectors sized here.
void LongTextEdit::TextChanged(qsizetype firstChangedLine) {
  // Lines before the changed one keep their widths.
  const auto lines = static_cast<std::size_t>(text_.LineCount());
  widths_.resize(static_cast<std::size_t>(firstChangedLine));
  widths_.resize(lines, -1);
  // Cleared as a whole, unlike the widths: an edit can shift line numbers, and the lines in view
  // are rebuilt when next painted.
  geometries_.clear();
  geometries_.resize(lines);
  widest_.reset();
  goalX_.reset();
  UpdateScrollBars();
  viewport()->update();
}

// --- Editing -----------------------------------------------------------------

void LongTextEdit::Replace(qsizetype start, qsizetype end, const QString& text, EditKind kind) {
  // Recorded before the change, because the removed text is still read from text_ here. The
  // inserted text must be in its stored form, with newlines, since ApplyEdit later takes its size
  // as the length of the span to replace.
  history_.Record({start, text_.Text().sliced(start, end - start), text}, kind);
  ReplaceText(start, end, text);
  // Scrolling comes before CaretMoved: the input method is told there to ask again, and the
  // caret's rectangle it gets depends on the scroll bars.
  EnsureCaretVisible();
  CaretMoved();
}

// Takes any range from a caller. The start is clamped first and then bounds the end, so a reversed
// range turns into an insertion: in a text of 10 characters, 8 to 5 becomes 8 to 8, and 4 to 50
// becomes 4 to 10.
void LongTextEdit::replaceRange(qsizetype start, qsizetype end, const QString& text) {
  start = std::clamp<qsizetype>(start, 0, text_.Size());
  end = std::clamp<qsizetype>(end, start, text_.Size());
  Replace(start, end, LinedText::WithNewlines(text), EditKind::kOther);
}

// Replaces the selection, or inserts at the caret when there is none. The caller's kind is kept
// only for a pure insertion, so an edit recorded as typing from here has no removed text.
void LongTextEdit::InsertTyped(const QString& text, EditKind kind) {
  const qsizetype start = SelectionStart();
  const qsizetype end = SelectionEnd();
  Replace(start, end, LinedText::WithNewlines(text), start == end ? kind : EditKind::kOther);
}

void LongTextEdit::DeleteSelection() {
  if (HasSelection()) Replace(SelectionStart(), SelectionEnd(), QString(), EditKind::kOther);
}

// Deletes between the caret and a position on either side of it, though a selection takes
// precedence and goes instead. At the text's start or end the callers' target equals the caret,
// and returning then keeps an empty edit out of the history.
void LongTextEdit::DeleteTo(qsizetype to, EditKind kind) {
  if (HasSelection()) return DeleteSelection();
  if (to == cursor_) return;
  Replace(std::min(cursor_, to), std::max(cursor_, to), QString(), kind);
}

// Swaps one side of a recorded edit for the other. With position 3, removed "ab" and inserted
// "xyz", undo replaces 3 to 6 by "ab" and redo replaces 3 to 5 by "xyz". It calls ReplaceText
// rather than Replace, as recording the step would add a new edit to the history being walked.
void LongTextEdit::ApplyEdit(const TextEdit& edit, bool reverse) {
  const QString& now = reverse ? edit.inserted : edit.removed;
  const QString& wanted = reverse ? edit.removed : edit.inserted;
  ReplaceText(edit.position, edit.position + now.size(), wanted);
  EnsureCaretVisible();
  CaretMoved();
}

void LongTextEdit::undo() {
  if (const auto edit = history_.Undo()) ApplyEdit(*edit, true);
}

void LongTextEdit::redo() {
  if (const auto edit = history_.Redo()) ApplyEdit(*edit, false);
}

QString LongTextEdit::selectedText() const {
  return text_.Text().sliced(SelectionStart(), SelectionEnd() - SelectionStart());
}

// Without a selection the clipboard keeps what it had, rather than being emptied.
void LongTextEdit::copy() const {
  if (HasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void LongTextEdit::cut() {
  copy();
  DeleteSelection();
}

void LongTextEdit::paste() {
  const QString text = QGuiApplication::clipboard()->text();
  if (!text.isEmpty()) InsertTyped(text, EditKind::kOther);
}

// Fills the separate selection clipboard that a middle click pastes from, on platforms that have
// one, such as X11. The ordinary clipboard is left alone.
void LongTextEdit::CopyToSelectionClipboard() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection() && HasSelection()) {
    clipboard->setText(selectedText(), QClipboard::Selection);
  }
}

// --- The caret and the selection ---------------------------------------------

void LongTextEdit::setSelection(qsizetype anchor, qsizetype position) {
  // The two ends are clamped one by one and keep their order: the anchor may lie after the
  // position, which is how a selection made backwards keeps its caret at the front.
  anchor_ = std::clamp<qsizetype>(anchor, 0, text_.Size());
  cursor_ = std::clamp<qsizetype>(position, 0, text_.Size());
  history_.Break();
  EnsureCaretVisible();
  CaretMoved();
  viewport()->update();
}

void LongTextEdit::selectAll() {
  setSelection(0, text_.Size());
  CopyToSelectionClipboard();
}

// Moves the caret, and the anchor with it unless the selection is being extended. The goal x and
// the paging height are forgotten here, so a sideways move or a click starts a new column;
// HandleMoveKey puts them back after vertical moves.
void LongTextEdit::MoveCursor(qsizetype position, bool select) {
  cursor_ = std::clamp<qsizetype>(position, 0, text_.Size());
  if (!select) anchor_ = cursor_;
  history_.Break();
  goalX_.reset();
  pageY_.reset();
  EnsureCaretVisible();
  CaretMoved();
  viewport()->update();
}

// The caret moved or the text changed: the caret shows again at once, and
// the input method and assistive tools hear of it.
void LongTextEdit::CaretMoved() {
  RestartBlink();
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent event(this, static_cast<int>(cursor_));
    QAccessible::updateAccessibility(&event);
  }
}

// Both edges count as inside. Callers that mean strictly inside, so that a press or drop at an
// edge is treated as outside, compare with the edges themselves.
bool LongTextEdit::InSelection(qsizetype position) const {
  return HasSelection() && position >= SelectionStart() && position <= SelectionEnd();
}

// Within a line the geometry decides where the next character ends, which can be more than one
// QChar away. At a line's end the step is the one newline, and at the end of the text the position
// stays.
qsizetype LongTextEdit::NextCharacter(qsizetype position) const {
  const qsizetype line = LineOf(position);
  const qsizetype column = position - text_.LineStart(line);
  if (column >= text_.Line(line).size()) return std::min(position + 1, text_.Size());
  return text_.LineStart(line) + Geometry(line).NextPosition(column);
}

qsizetype LongTextEdit::PreviousCharacter(qsizetype position) const {
  const qsizetype line = LineOf(position);
  const qsizetype column = position - text_.LineStart(line);
  if (column == 0) return std::max<qsizetype>(position - 1, 0);
  return text_.LineStart(line) + Geometry(line).PreviousPosition(column);
}

// A word move never leaves its line, but from a line's end it goes on to the
// next line's start, and from a line's start back to the end of the one
// before, as in a plain-text edit.
qsizetype LongTextEdit::NextWord(qsizetype position) const {
  // Word boundaries are looked for in the line's own text, so positions are turned into columns
  // and back by the line's start.
  const qsizetype line = LineOf(position);
  const qsizetype start = text_.LineStart(line);
  if (position >= text_.LineEnd(line)) return std::min(position + 1, text_.Size());
  return start + LineGeometry::NextWordPosition(text_.Line(line), position - start);
}

qsizetype LongTextEdit::PreviousWord(qsizetype position) const {
  const qsizetype line = LineOf(position);
  const qsizetype start = text_.LineStart(line);
  if (position == start) return std::max<qsizetype>(position - 1, 0);
  return start + LineGeometry::PreviousWordPosition(text_.Line(line), position - start);
}

// The position `lines` lines up or down at the caret's goal x, or none
// when there is no such line: the caret then stays.
std::optional<qsizetype> LongTextEdit::VerticalMove(qsizetype lines) const {
  const qsizetype line = LineOf(cursor_);
  const qsizetype target = std::clamp<qsizetype>(line + lines, 0, text_.LineCount() - 1);
  if (target == line) return std::nullopt;
  const qreal x = goalX_.value_or(Geometry(line).XOf(cursor_ - text_.LineStart(line)));
  return text_.LineStart(target) + Geometry(target).PositionAt(x);
}

// As a plain-text edit pages: the view scrolls by the lines it shows whole
// (up: by the lines that fit), and the caret moves line by line, keeping its
// x, to where it stood on the screen. Down on the last page goes to the last
// line.
qsizetype LongTextEdit::PageMove(bool down) {
  const qsizetype line = LineOf(cursor_);
  const qreal height = viewport()->height();
  // A run of page moves keeps the height the first one started from.
  if (!pageY_) pageY_ = LineTop(line);
  const qreal screenY = *pageY_;
  QScrollBar* vertical = verticalScrollBar();
  const qsizetype top = vertical->value();
  qsizetype target = line;
  if (down) {
    qsizetype firstPartial = top;
    while (firstPartial < text_.LineCount() && LineTop(firstPartial) + LineHeight() <= height - 1) {
      ++firstPartial;
    }
    const bool atEnd = firstPartial >= text_.LineCount();
    if (!atEnd) vertical->setValue(static_cast<int>(firstPartial));
    // When the text's end is already in view nothing scrolls, so the search aims at the bottom of
    // the view instead of the old height, and the loop carries the caret to the last line.
    const qreal wanted = atEnd ? height - 1 : screenY;
    do {
      ++target;
    } while (target + 1 < text_.LineCount() && LineTop(target) < wanted);
    target = std::min(target, text_.LineCount() - 1);
  } else {
    const auto page = static_cast<qsizetype>(height / LineHeight());
    vertical->setValue(static_cast<int>(std::max<qsizetype>(0, top - page)));
    do {
      --target;
    } while (target > 0 && LineTop(target) > screenY);
    target = std::max<qsizetype>(target, 0);
  }
  // Returning the caret, not none, makes the caller still run MoveCursor, so an unextended page
  // key drops the selection even when there is no further line.
  if (target == line) return cursor_;
  const qreal x = goalX_.value_or(Geometry(line).XOf(cursor_ - text_.LineStart(line)));
  return text_.LineStart(target) + Geometry(target).PositionAt(x);
}

bool LongTextEdit::event(QEvent* event) {
  // Tab types a tab, as in a plain-text edit, instead of moving the focus;
  // Shift+Tab still moves it back.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is masked out, so it does not stop a Tab from being typed. Tab with Ctrl or
    // another modifier goes on to the base class.
    if (key->key() == Qt::Key_Tab && !(key->modifiers() & ~Qt::KeypadModifier)) {
      keyPressEvent(key);
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

// Matches the key against a table of moves, each with its plain and its selecting sequence, and
// runs the target of the first match. Returns true for a matched key even if the caret cannot
// move, so the key is not passed on. Lines are not wrapped, which is why start and end of line and
// of block have the same targets.
bool LongTextEdit::HandleMoveKey(QKeyEvent* event) {
  const qsizetype line = LineOf(cursor_);
  struct Move {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    std::function<std::optional<qsizetype>()> target;
    bool vertical = false;
    bool page = false;
  };
  const Move bindings[] = {
      {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
       [&]() -> std::optional<qsizetype> {
         // With a selection, the caret goes to its edge.
         return HasSelection() && !event->matches(QKeySequence::SelectNextChar)
                    ? SelectionEnd()
                    : NextCharacter(cursor_);
       }},
      {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
       [&]() -> std::optional<qsizetype> {
         return HasSelection() && !event->matches(QKeySequence::SelectPreviousChar)
                    ? SelectionStart()
                    : PreviousCharacter(cursor_);
       }},
      {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord,
       [&]() -> std::optional<qsizetype> { return NextWord(cursor_); }},
      {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord,
       [&]() -> std::optional<qsizetype> { return PreviousWord(cursor_); }},
      {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
       [&]() -> std::optional<qsizetype> { return text_.LineStart(line); }},
      {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine,
       [&]() -> std::optional<qsizetype> { return text_.LineEnd(line); }},
      {QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock,
       [&]() -> std::optional<qsizetype> { return text_.LineStart(line); }},
      {QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock,
       [&]() -> std::optional<qsizetype> { return text_.LineEnd(line); }},
      {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
       []() -> std::optional<qsizetype> { return 0; }},
      {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument,
       [&]() -> std::optional<qsizetype> { return text_.Size(); }},
      {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, [&] { return VerticalMove(1); },
       true},
      {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
       [&] { return VerticalMove(-1); }, true},
      {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage,
       [&]() -> std::optional<qsizetype> { return PageMove(true); }, true, true},
      {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage,
       [&]() -> std::optional<qsizetype> { return PageMove(false); }, true, true},
  };
  const Move* const found = std::find_if(
      std::begin(bindings), std::end(bindings),
      [&](const Move& move) { return event->matches(move.move) || event->matches(move.select); });
  if (found == std::end(bindings)) return false;
  const Move& move = *found;
  const bool selects = event->matches(move.select);
  if (move.vertical && !goalX_) goalX_ = Geometry(line).XOf(cursor_ - text_.LineStart(line));
  const std::optional<qreal> goal = goalX_;
  if (const std::optional<qsizetype> target = move.target()) {
    // Read only after the target was computed, because PageMove sets it. MoveCursor clears both
    // memories, so they are written back afterwards: the goal x for any vertical move, the height
    // just for page moves.
    const std::optional<qreal> pageY = pageY_;
    MoveCursor(*target, selects);
    if (move.vertical) goalX_ = goal;
    if (move.page) pageY_ = pageY;
    if (selects) CopyToSelectionClipboard();
  }
  return true;
}

// Order matters: moves first, then the editing shortcuts, and only then plain text, so a shortcut
// that also carries a character is not typed. A key nobody here wants is ignored, which lets it
// travel to the parent widget.
void LongTextEdit::keyPressEvent(QKeyEvent* event) {
  if (HandleMoveKey(event)) {
    event->accept();
    return;
  }
  const qsizetype line = LineOf(cursor_);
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
    InsertTyped(QStringLiteral("\n"), EditKind::kOther);
  } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
    DeleteTo(PreviousWord(cursor_), EditKind::kBackward);
  } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
    DeleteTo(NextWord(cursor_), EditKind::kForward);
  } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
    // At a line's end, its line break goes.
    const qsizetype end = text_.LineEnd(line);
    DeleteTo(cursor_ < end ? end : std::min(cursor_ + 1, text_.Size()), EditKind::kForward);
  } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
    // Takes the line with the break after it. The last line has none, so the end is clamped to the
    // text's size and the break before that line stays.
    setSelection(text_.LineStart(line), std::min(text_.LineEnd(line) + 1, text_.Size()));
    DeleteSelection();
  } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
    DeleteTo(PreviousCharacter(cursor_), EditKind::kBackward);
  } else if (event->matches(QKeySequence::Delete)) {
    DeleteTo(NextCharacter(cursor_), EditKind::kForward);
  } else if (event->key() == Qt::Key_Backtab) {
    focusNextPrevChild(false);
  } else if (!(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
             IsTypedText(event->text())) {
    InsertTyped(event->text(), EditKind::kTyping);
  } else {
    event->ignore();
    return;
  }
  event->accept();
}

// --- The mouse ---------------------------------------------------------------

qsizetype LongTextEdit::positionAt(QPoint point) const {
  const qsizetype top = verticalScrollBar()->value();
  const qreal y = point.y() - (top == 0 ? kMargin : 0);
  const auto row = static_cast<qsizetype>(std::floor(y / LineHeight()));
  const qsizetype line = std::clamp<qsizetype>(top + row, 0, text_.LineCount() - 1);
  const qreal x = point.x() - kMargin + horizontalScrollBar()->value();
  return text_.LineStart(line) + Geometry(line).PositionAt(x);
}

// Grows the drag to whole characters, words or lines, depending on what the press chose, and keeps
// the pressed unit inside. If a double click took the word at 10 to 15, dragging to a word at 3 to
// 7 selects from 15 back to 3, and dragging to one at 20 to 24 selects from 10 to 24.
void LongTextEdit::ExtendMouseSelection(QPoint point) {
  const qsizetype position = positionAt(point);
  qsizetype start = position;
  qsizetype end = position;
  const qsizetype line = LineOf(position);
  const qsizetype lineStart = text_.LineStart(line);
  if (mouseSelection_ == MouseSelection::kWords) {
    const auto word = LineGeometry::WordUnderCursor(text_.Line(line), position - lineStart);
    start = lineStart + word.start;
    end = lineStart + word.end;
  } else if (mouseSelection_ == MouseSelection::kLines) {
    start = lineStart;
    end = std::min(text_.LineEnd(line) + 1, text_.Size());
  }
  // The unit the press selected stays selected, whichever way the drag goes.
  if (start < mouseAnchorStart_) {
    setSelection(mouseAnchorEnd_, start);
  } else {
    setSelection(mouseAnchorStart_, std::max(end, mouseAnchorEnd_));
  }
}

void LongTextEdit::mousePressEvent(QMouseEvent* event) {
  // A click ends a composition by committing it, as in Qt's own fields.
  if (!preedit_.IsEmpty()) QGuiApplication::inputMethod()->commit();
  // The commit can change the text, so the position is worked out after it.
  const QPoint point = event->position().toPoint();
  const qsizetype position = positionAt(point);
  lastMousePoint_ = point;
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
    // The caret moves first, which drops any selection; InsertTyped would otherwise replace the
    // selected text instead of inserting where the click was.
    MoveCursor(position, false);
    if (!text.isEmpty()) InsertTyped(text, EditKind::kOther);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (tripleClick_.IsThirdClick(point)) {
    const qsizetype line = LineOf(position);
    mouseSelection_ = MouseSelection::kLines;
    mouseAnchorStart_ = text_.LineStart(line);
    mouseAnchorEnd_ = std::min(text_.LineEnd(line) + 1, text_.Size());
    setSelection(mouseAnchorStart_, mouseAnchorEnd_);
    return;
  }
  if (!(event->modifiers() & Qt::ShiftModifier) && InSelection(position) &&
      position != SelectionStart() && position != SelectionEnd()) {
    dragStart_ = point;  // a drag of the selection, or a click inside it
    return;
  }
  mouseSelection_ = MouseSelection::kCharacters;
  if (event->modifiers() & Qt::ShiftModifier) {
    // With Shift the old anchor stays the fixed end, so the click and any drag that follows extend
    // the selection there was.
    mouseAnchorStart_ = mouseAnchorEnd_ = anchor_;
    MoveCursor(position, true);
  } else {
    mouseAnchorStart_ = mouseAnchorEnd_ = position;
    MoveCursor(position, false);
  }
}

void LongTextEdit::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  lastMousePoint_ = point;
  if (!(event->buttons() & Qt::LeftButton)) return;
  if (dragStart_) {
    // A small wobble during a click must not start a drag, so the pointer has to travel the
    // platform's drag distance first.
    if ((point - *dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
      dragStart_.reset();
      StartDrag();
    }
    return;
  }
  if (mouseSelection_ == MouseSelection::kNone) return;
  ExtendMouseSelection(point);
  // Past an edge the text scrolls on while the button is held.
  if (viewport()->rect().contains(point)) {
    autoScroll_.stop();
  } else if (!autoScroll_.isActive()) {
    autoScroll_.start(kAutoScrollInterval, this);
  }
}

void LongTextEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  autoScroll_.stop();
  if (dragStart_) {
    // A click inside the selection, not a drag: the caret goes there.
    dragStart_.reset();
    MoveCursor(positionAt(event->position().toPoint()), false);
    return;
  }
  // The selection clipboard is filled once, on release, rather than at every step of the drag.
  if (mouseSelection_ != MouseSelection::kNone) CopyToSelectionClipboard();
  mouseSelection_ = MouseSelection::kNone;
}

// Selects the word under the pointer and leaves the mouse in word mode, so holding the button and
// dragging goes on by words. Qt sends this in place of the second press; tripleClick_ is told of
// it so that a press soon after can be taken as the third click.
void LongTextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragStart_.reset();
  const QPoint point = event->position().toPoint();
  const qsizetype position = positionAt(point);
  const qsizetype line = LineOf(position);
  const qsizetype start = text_.LineStart(line);
  const auto word = LineGeometry::WordUnderCursor(text_.Line(line), position - start);
  mouseSelection_ = MouseSelection::kWords;
  mouseAnchorStart_ = start + word.start;
  mouseAnchorEnd_ = start + word.end;
  setSelection(mouseAnchorStart_, mouseAnchorEnd_);
  CopyToSelectionClipboard();
  tripleClick_.DoubleClicked(this, point);
}

void LongTextEdit::StartDrag() {
  // The drag takes ownership of the mime data, and Qt deletes the drag object when it is done, so
  // neither is freed here.
  auto* mime = new QMimeData;
  mime->setText(selectedText());
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  // Noted before exec, which runs until the drop: a drop into this field moves the selection
  // before it returns.
  const qsizetype start = SelectionStart();
  const qsizetype end = SelectionEnd();
  const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  // A move into another widget takes the text away from here; a move inside
  // this field was done by the drop.
  if (action == Qt::MoveAction && drag->target() != viewport() && drag->target() != this) {
    Replace(start, end, QString(), EditKind::kOther);
  }
}

// Builds a menu the caller has to delete, although the field is its parent. What is enabled is
// decided now, from the selection, history and clipboard, and does not follow later changes, so a
// menu should be made afresh each time it is shown.
QMenu* LongTextEdit::createStandardContextMenu() {
  auto* menu = new QMenu(this);
  const auto add = [&](QAction* action, bool enabled) { action->setEnabled(enabled); };
  add(menu->addAction(MenuText("&Undo", QKeySequence::Undo), this, [this] { undo(); }),
      history_.CanUndo());
  add(menu->addAction(MenuText("&Redo", QKeySequence::Redo), this, [this] { redo(); }),
      history_.CanRedo());
  menu->addSeparator();
  const bool canPaste = !QGuiApplication::clipboard()->text().isEmpty();
  add(menu->addAction(MenuText("Cu&t", QKeySequence::Cut), this, [this] { cut(); }),
      HasSelection());
  add(menu->addAction(MenuText("&Copy", QKeySequence::Copy), this, [this] { copy(); }),
      HasSelection());
  add(menu->addAction(MenuText("&Paste", QKeySequence::Paste), this, [this] { paste(); }),
      canPaste);
  add(menu->addAction(MenuText("Delete"), this, [this] { DeleteSelection(); }), HasSelection());
  menu->addSeparator();
  add(menu->addAction(MenuText("Select All", QKeySequence::SelectAll), this,
                      [this] { selectAll(); }),
      !text_.Text().isEmpty());
  return menu;
}

void LongTextEdit::contextMenuEvent(QContextMenuEvent* event) {
  // exec returns once the menu closes, so it can be deleted at the end of this scope.
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  menu->exec(event->globalPos());
}

// --- Drag and drop -----------------------------------------------------------

void LongTextEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData()->hasText()) return event->ignore();
  event->acceptProposedAction();
  dropCaret_ = positionAt(event->position().toPoint());
  viewport()->update();
}

void LongTextEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasText()) return event->ignore();
  const qsizetype position = positionAt(event->position().toPoint());
  // Text dragged from this field does not drop into itself.
  if (event->source() == viewport() || event->source() == this) {
    if (InSelection(position) && position != SelectionStart() && position != SelectionEnd()) {
      return event->ignore();
    }
  }
  event->acceptProposedAction();
  dropCaret_ = position;
  // Brings the drop place into view, which scrolls the text as the pointer reaches a partly shown
  // line or a margin.
  ensureVisible(position);
  viewport()->update();
}

void LongTextEdit::dragLeaveEvent(QDragLeaveEvent* /*event*/) {
  dropCaret_.reset();
  viewport()->update();
}

void LongTextEdit::dropEvent(QDropEvent* event) {
  dropCaret_.reset();
  const QString text = LinedText::WithNewlines(event->mimeData()->text());
  // Taken before the edit, so it counts in the text as it still includes the dragged part.
  qsizetype position = positionAt(event->position().toPoint());
  const bool fromHere = event->source() == viewport() || event->source() == this;
  event->acceptProposedAction();
  if (fromHere && event->dropAction() == Qt::MoveAction && HasSelection()) {
    // Moved inside the field: one edit over the span that holds both
    // places, so one undo puts it back.
    const qsizetype start = SelectionStart();
    const qsizetype end = SelectionEnd();
    if (position >= start && position <= end) return;
    const qsizetype from = std::min(start, position);
    const qsizetype to = std::max(end, position);
    const QString& all = text_.Text();
    // Only the stretch between the two places is rewritten. In "abcdef" with "bc" selected (1 to
    // 3), a drop at 5 replaces 1 to 5 by "de" + "bc", giving "adebcf". The text lands at 5 - 2 =
    // 3, since taking it out shifted the drop place left by its length, and 3 to 5 is selected.
    const QString moved = position < start ? text + all.sliced(position, start - position)
                                           : all.sliced(end, position - end) + text;
    Replace(from, to, moved, EditKind::kOther);
    const qsizetype landed = position < start ? position : position - text.size();
    setSelection(landed, landed + text.size());
    return;
  }
  // A copy, or text from elsewhere, is inserted and replaces nothing; the selection is dropped
  // first.
  MoveCursor(position, false);
  Replace(position, position, text, EditKind::kOther);
}

// --- The caret's blinking, timers and focus ----------------------------------

void LongTextEdit::RestartBlink() {
  blink_.Restart(this, hasFocus());
  // Just the strip around the caret is repainted, a pixel wider on each side, so a blink does not
  // redraw the whole view. The place the caret left is not covered: whoever moves it updates the
  // viewport.
  viewport()->update(CaretRect().toAlignedRect().adjusted(-1, 0, 1, 0));
}

void LongTextEdit::timerEvent(QTimerEvent* event) {
  // Three timers end up here, and each is asked in turn whether the tick is its own; what none of
  // them claims goes to the base class.
  if (tripleClick_.Tick(event->timerId())) return;
  if (event->timerId() == autoScroll_.timerId()) {
    // The selection follows the mouse past the edge; the caret going there
    // scrolls the text.
    if (mouseSelection_ == MouseSelection::kNone) return autoScroll_.stop();
    ExtendMouseSelection(lastMousePoint_);
    return;
  }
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
    // The widths and geometries were measured in the old font, so all of them go, and
    // TextChanged(0) measures anew and resets the scroll ranges.
    cells_ = std::make_unique<FontCells>(font());
    widths_.clear();
    TextChanged(0);
  }
}

// --- Input methods -------------------------------------------------------------

// As Qt's plain-text edit: the commit replaces the selection, or the span
// the input method names around the caret; the composition is shown at the
// caret; a selection attribute selects in the caret's line.
void LongTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Decided before preedit_ takes the event, since it compares the new composition with the one
  // shown. An event that only restyles the composition or sets a selection leaves the selected
  // text alone.
  const bool input = !event->commitString().isEmpty() || event->replacementLength() > 0 ||
                     event->preeditString() != preedit_.Text();
  if (input && HasSelection()) DeleteSelection();
  if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
    // The span is counted from the caret, which is why the selection had to go first. With the
    // caret at 10, a start of -3 and a length of 3 replace 7 to 10, recorded as kOther; a plain
    // commit has an empty span at the caret and counts as typing.
    const qsizetype start =
        std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.Size());
    const qsizetype end =
        std::clamp<qsizetype>(start + event->replacementLength(), start, text_.Size());
    const QString commit = LinedText::WithNewlines(event->commitString());
    const bool typed = start == end && start == cursor_;
    Replace(start, end, commit, typed ? EditKind::kTyping : EditKind::kOther);
  }
  // Found after the commit, which may have put the caret on another line.
  const qsizetype lineStart = text_.LineStart(LineOf(cursor_));
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Selection) {
      const qsizetype from = std::clamp<qsizetype>(lineStart + attribute.start, 0, text_.Size());
      // A negative length puts the caret before the anchor.
      setSelection(from, std::clamp<qsizetype>(from + attribute.length, 0, text_.Size()));
    }
  }
  preedit_.Take(*event, font());
  // Has to follow Take: the place to show includes the caret's offset within the new composition.
  EnsureCaretVisible();
  viewport()->update();
  event->accept();
}

QVariant LongTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  return inputMethodQuery(query, QVariant());
}

QVariant LongTextEdit::inputMethodQuery(Qt::InputMethodQuery query,
                                        const QVariant& argument) const {
  const qsizetype line = LineOf(cursor_);
  const qsizetype lineStart = text_.LineStart(line);
  // Rectangles are worked out in the viewport's coordinates, while input methods expect the
  // widget's, which differ by the frame.
  const QPoint offset = viewport()->pos();
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImHints:
      return static_cast<int>(inputMethodHints());
    case Qt::ImCursorRectangle:
      return InputMethodCaretRect().translated(offset);
    case Qt::ImAnchorRectangle:
      if (anchor_ == cursor_) return InputMethodCaretRect().translated(offset);
      return cursorRectAt(anchor_).translated(offset);
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return cursor_ - lineStart;
    case Qt::ImAnchorPosition:
      return anchor_ - lineStart;
    case Qt::ImAbsolutePosition:
      return cursor_;
    case Qt::ImSurroundingText:
      return text_.Line(line).toString();
    case Qt::ImCurrentSelection: {
      // As a text document gives a selection: line breaks as U+2029.
      QString selection = selectedText();
      selection.replace(u'\n', QChar::ParagraphSeparator);
      return selection;
    }
    case Qt::ImMaximumTextLength:
      // An invalid value stands for no limit.
      return QVariant();
    case Qt::ImReadOnly:
      return false;
    case Qt::ImTextBeforeCursor: {
      // The caret's line up to it, and whole lines before it while fewer
      // characters than asked for are gathered.
      const qsizetype wanted = argument.isValid() ? argument.toInt() : 1024;
      qsizetype from = lineStart;
      for (qsizetype before = line; cursor_ - from < wanted && before > 0; --before) {
        from = text_.LineStart(before - 1);
      }
      return text_.Text().sliced(from, cursor_ - from);
    }
    case Qt::ImTextAfterCursor: {
      const qsizetype wanted = argument.isValid() ? argument.toInt() : 1024;
      qsizetype to = text_.LineEnd(line);
      for (qsizetype after = line; to - cursor_ < wanted && after + 1 < text_.LineCount();
           ++after) {
        to = text_.LineEnd(after + 1);
      }
      return text_.Text().sliced(cursor_, to - cursor_);
    }
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

// --- Scrolling and painting --------------------------------------------------

QRect LongTextEdit::cursorRectAt(qsizetype position) const {
  // In viewport coordinates and not cut to the view, so a position scrolled out gives a rectangle
  // outside it. The width is one pixel, the caret as painted.
  position = std::clamp<qsizetype>(position, 0, text_.Size());
  const qsizetype line = LineOf(position);
  const qreal x = kMargin + Geometry(line).XOf(position - text_.LineStart(line)) -
                  horizontalScrollBar()->value();
  return QRectF(x, LineTop(line), 1, LineHeight()).toRect();
}

QRectF LongTextEdit::CaretRect() const {
  QRectF caret = cursorRectAt(cursor_);
  caret.translate(preedit_.CaretX(), 0);
  return caret;
}

// The caret as input methods hear of it: while composing, as tall as a
// plain-text edit lays out the line with the composition's fonts in it.
// They hear only of changes, so the height changes when Qt's would.
QRect LongTextEdit::InputMethodCaretRect() const {
  QRectF caret = CaretRect();
  if (!preedit_.IsEmpty()) {
    const bool alone = text_.Line(LineOf(cursor_)).isEmpty();
    caret.setHeight(preedit_.LineHeightBeside(font(), alone));
  }
  return caret.toRect();
}

// The view's top line, and where a line's top is: the document margin is
// above the first line, and scrolls away with it, as in a plain-text edit.
qreal LongTextEdit::LineTop(qsizetype line) const {
  // Lines above the view get negative tops, which PageMove relies on when it searches downwards
  // after scrolling.
  const qsizetype top = verticalScrollBar()->value();
  return (top == 0 ? kMargin : 0) + static_cast<qreal>(line - top) * LineHeight();
}

void LongTextEdit::ensureVisible(qsizetype position) {
  position = std::clamp<qsizetype>(position, 0, text_.Size());
  const qsizetype line = LineOf(position);
  QScrollBar* vertical = verticalScrollBar();
  if (line < vertical->value()) {
    vertical->setValue(static_cast<int>(line));
  } else if (LineTop(line) + LineHeight() > viewport()->height()) {
    const auto fitting = static_cast<qsizetype>(viewport()->height() / LineHeight());
    vertical->setValue(static_cast<int>(line - fitting + 1));
  }
  QScrollBar* horizontal = horizontalScrollBar();
  qreal x = Geometry(line).XOf(position - text_.LineStart(line));
  if (position == cursor_) x += preedit_.CaretX();
  // What is left beside both margins and the caret's own pixel. A view 209 wide shows 200: for x =
  // 350.4 the scroll becomes 351 - 200 = 151. UpdateScrollBars reserves the same margins and
  // pixel, so the end of the widest line can be reached.
  const int visible = viewport()->width() - 2 * kMargin - 1;
  if (x < horizontal->value()) {
    horizontal->setValue(static_cast<int>(x));
  } else if (x > horizontal->value() + visible) {
    horizontal->setValue(static_cast<int>(std::ceil(x)) - visible);
  }
}

void LongTextEdit::EnsureCaretVisible() {
  ensureVisible(cursor_);
}

// Sets ranges from the line count, the widest line and the view's size, so it has to run after any
// of them changes and before scrolling to a caret, as a scroll bar cuts values to its range. 20
// lines of 16 pixels in a 100-pixel view give 91 / 16, or 5 rows, and a top line from 0 to 15.
void LongTextEdit::UpdateScrollBars() {
  const QSize view = viewport()->size();
  // The lines a plain-text edit counts as a page: those that fit with the
  // margins above and below.
  const auto rows = std::max(1, static_cast<int>((view.height() - 2 * kMargin - 1) / LineHeight()));
  verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(text_.LineCount()) - rows));
  verticalScrollBar()->setPageStep(rows);
  verticalScrollBar()->setSingleStep(1);
  const qreal width = WidestLine() + 2 * kMargin + 1;
  // The cap keeps the conversion to int defined for an enormous line. Text narrower than the view
  // gives a negative maximum, which setRange treats as 0.
  horizontalScrollBar()->setRange(
      0, static_cast<int>(std::min<qreal>(std::ceil(width) - view.width(), INT_MAX / 2)));
  horizontalScrollBar()->setPageStep(view.width());
  horizontalScrollBar()->setSingleStep(kHorizontalStep);
}

void LongTextEdit::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

// Painting reads the scroll bars itself, so a repaint is enough. Shifting pixels would not do: the
// first step down also takes away the top margin.
void LongTextEdit::scrollContentsBy(int /*dx*/, int /*dy*/) {
  viewport()->update();
}

// Draws the lines that meet the area to repaint, starting at the top line in view, then the caret
// and the drop mark over them. Handing each line the area's left and right edges in its own
// coordinates lets a caret blink ask for a narrow strip instead of the whole line.
void LongTextEdit::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setFont(font());
  const QPalette& colors = palette();
  const qreal lineHeight = LineHeight();
  const qreal ascent = QFontMetricsF(font()).ascent();
  const qreal left = horizontalScrollBar()->value();
  const QRect area = event->rect();
  const qsizetype first = verticalScrollBar()->value();
  const qsizetype selectionStart = SelectionStart();
  const qsizetype selectionEnd = SelectionEnd();
  const qsizetype caretLine = LineOf(cursor_);

  for (qsizetype line = first; line < text_.LineCount(); ++line) {
    const qreal top = LineTop(line);
    if (top > area.bottom()) break;
    if (top + lineHeight < area.top()) continue;
    const qsizetype start = text_.LineStart(line);
    const bool composing = line == caretLine && !preedit_.IsEmpty();
    const LinePainter painted{Geometry(line),
                              text_.Line(line),
                              QPointF(kMargin - left, top),
                              ascent,
                              lineHeight,
                              left + area.left() - kMargin,
                              left + area.right() + 1 - kMargin,
                              composing ? &preedit_ : nullptr,
                              cursor_ - start};
    // The selected part of this line, its line break shown as a space.
    const qsizetype end = text_.LineEnd(line);
    // For a line from 10 to 15 and a selection from 12 to 20, columns 2 to 5 are marked and the
    // break as well. A line outside the selection gets an end before its start, such as 0 and -10
    // for a line from 30 to 35, which stands for nothing selected.
    const bool breakSelected = selectionStart <= end && selectionEnd > end;
    painted.Draw(painter, colors, std::max(selectionStart, start) - start,
                 std::min(selectionEnd, end) - start,
                 breakSelected ? std::max<qreal>(cells_->AsciiAdvance(), 4) : 0);
  }
  // While composing, the input method also has a say in whether the caret shows.
  if (blink_.Shown() && hasFocus() && (preedit_.IsEmpty() || preedit_.CaretShown())) {
    painter.fillRect(CaretRect(), colors.color(QPalette::Text));
  }
  if (dropCaret_) painter.fillRect(cursorRectAt(*dropCaret_), colors.color(QPalette::Text));
}

}  // namespace seqshift
