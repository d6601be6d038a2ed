#include "fields/TextControl.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFocusEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleHints>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "fields/WordRules.h"

namespace seqshift {

namespace {

// How often the text scrolls while a selection is dragged past an edge, as
// in a plain-text edit.
constexpr int kAutoScrollInterval = 100;
// QLineEdit's longest text at first.
constexpr qsizetype kLineEditMaxLength = 32767;

// The menu text of a standard action as Qt's field of the same kind writes
// it, in its translation, with the shortcut after a tab where the desktop
// shows them.
QString MenuText(const char* context, const char* text,
                 std::optional<QKeySequence::StandardKey> key = std::nullopt) {
  QString label = QCoreApplication::translate(context, text);
  if (key && QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
    const QKeySequence sequence(*key);
    if (!sequence.isEmpty()) label += u'\t' + sequence.toString(QKeySequence::NativeText);
  }
  return label;
}

}  // namespace

TextControl::TextControl(TextMode mode, QWidget* field, TextView* view)
    : mode_(mode),
      field_(field),
      view_(view),
      text_(mode == TextMode::kMultiLine),
      maxLength_(mode == TextMode::kMultiLine ? std::numeric_limits<qsizetype>::max()
                                              : kLineEditMaxLength),
      layout_(text_, field->font(), mode == TextMode::kSingleLine),
      dragEnabled_(mode == TextMode::kMultiLine) {}

TextControl::~TextControl() = default;

// --- The text and where its characters sit ----------------------------------

QString TextControl::Normalized(const QString& text) const {
  return IsMultiLine() ? LinedText::WithNewlines(text) : text;
}

qreal TextControl::XOf(qsizetype position) const {
  const qsizetype line = LineOf(position);
  return layout_.Geometry(line).XOf(position - text_.LineStart(line));
}

void TextControl::SetFont(const QFont& font) {
  layout_.SetFont(font);
  LayoutChanged(0);
}

void TextControl::LayoutChanged(qsizetype firstChangedLine) {
  layout_.TextChanged(firstChangedLine);
  goalX_.reset();
  view_->TextChanged(firstChangedLine);
  Repaint();
}

void TextControl::SetText(const QString& text) {
  QString wanted = Normalized(text);
  if (wanted.size() > maxLength_) wanted.truncate(maxLength_);
  Refill(wanted);
}

void TextControl::SetInitialText(const QString& text) {
  Refill(Normalized(text));
}

void TextControl::Refill(const QString& text) {
  if (!preedit_.IsEmpty()) {
    preedit_.Clear();
    QGuiApplication::inputMethod()->reset();
  }
  history_.Clear();
  if (text != text_.Text()) {
    // The old text, shared rather than copied, for assistive tools only.
    const QString old = QAccessible::isActive() ? text_.Text() : QString();
    ReplaceText(0, text_.Size(), text, old);
  }
  // A line edit's caret goes to the end, a plain-text edit's to the start.
  cursor_ = anchor_ = IsMultiLine() ? 0 : text_.Size();
  view_->MakeVisible(cursor_);
  CaretMoved();
  Repaint();
}

void TextControl::Append(const QString& text) {
  const qsizetype cursor = cursor_;
  const qsizetype anchor = anchor_;
  ReplaceText(text_.Size(), text_.Size(), Normalized(text), QString());
  cursor_ = cursor;
  anchor_ = anchor;
}

void TextControl::StartRefill() {
  if (!preedit_.IsEmpty()) {
    preedit_.Clear();
    QGuiApplication::inputMethod()->reset();
  }
  history_.Clear();
  refilledNonEmpty_ = text_.Size() > 0;
  // Shared, not copied; and only while assistive tools listen.
  refilledFrom_ = QAccessible::isActive() ? text_.Text() : QString();
  text_.Replace(0, text_.Size(), QString());
}

void TextControl::AddToRefill(const QString& text) {
  text_.Replace(text_.Size(), text_.Size(), Normalized(text));
}

void TextControl::FinishRefill() {
  const QString removed = std::exchange(refilledFrom_, QString());
  const bool changed = refilledNonEmpty_ || text_.Size() > 0;
  LayoutChanged(0);
  if (QAccessible::isActive() && removed != text_.Text()) {
    const QString& text = text_.Text();
    if (!removed.isEmpty() && !text.isEmpty()) {
      QAccessibleTextUpdateEvent update(field_, 0, removed, text);
      QAccessible::updateAccessibility(&update);
    } else if (!removed.isEmpty()) {
      QAccessibleTextRemoveEvent remove(field_, 0, removed);
      QAccessible::updateAccessibility(&remove);
    } else if (!text.isEmpty()) {
      QAccessibleTextInsertEvent insert(field_, 0, text);
      QAccessible::updateAccessibility(&insert);
    }
  }
  if (changed) emit TextEdited();
  cursor_ = anchor_ = IsMultiLine() ? 0 : text_.Size();
  view_->MakeVisible(cursor_);
  CaretMoved();
  Repaint();
}

void TextControl::SetMaxLength(qsizetype length) {
  maxLength_ = std::max<qsizetype>(length, 0);
  if (text_.Size() > maxLength_) SetText(text_.Text().left(maxLength_));
}

void TextControl::ReplaceText(qsizetype start, qsizetype end, const QString& text,
                              const QString& removed) {
  const qsizetype changedLine = text_.Replace(start, end, text);
  cursor_ = anchor_ = start + text.size();
  LayoutChanged(changedLine);
  if (QAccessible::isActive()) {
    if (!removed.isEmpty() && !text.isEmpty()) {
      QAccessibleTextUpdateEvent update(field_, static_cast<int>(start), removed, text);
      QAccessible::updateAccessibility(&update);
    } else if (!removed.isEmpty()) {
      QAccessibleTextRemoveEvent remove(field_, static_cast<int>(start), removed);
      QAccessible::updateAccessibility(&remove);
    } else if (!text.isEmpty()) {
      QAccessibleTextInsertEvent insert(field_, static_cast<int>(start), text);
      QAccessible::updateAccessibility(&insert);
    }
  }
  if (start != end || !text.isEmpty()) emit TextEdited();
}

// --- Editing -------------------------------------------------------------------

void TextControl::Replace(qsizetype start, qsizetype end, QString text, EditKind kind) {
  // Past the longest text allowed, what is added is cut short, as in a
  // line edit.
  const qsizetype room = maxLength_ - (text_.Size() - (end - start));
  if (text.size() > room) text.truncate(std::max<qsizetype>(room, 0));
  if (start != end || !text.isEmpty()) {
    TextEdit edit{start, text_.Text().sliced(start, end - start), text, cursor_, anchor_};
    ReplaceText(start, end, text, edit.removed);
    history_.Record(std::move(edit), kind);
  }
  view_->MakeVisible(cursor_);
  CaretMoved();
}

void TextControl::ReplaceRange(qsizetype start, qsizetype end, const QString& text) {
  start = std::clamp<qsizetype>(start, 0, text_.Size());
  end = std::clamp<qsizetype>(end, start, text_.Size());
  Replace(start, end, Normalized(text), EditKind::kOther);
}

void TextControl::InsertTyped(const QString& text, EditKind kind) {
  const qsizetype start = SelectionStart();
  const qsizetype end = SelectionEnd();
  Replace(start, end, Normalized(text), start == end ? kind : EditKind::kOther);
}

void TextControl::DeleteSelection() {
  if (HasSelection()) Replace(SelectionStart(), SelectionEnd(), QString(), EditKind::kOther);
}

void TextControl::DeleteTo(qsizetype to, EditKind kind) {
  if (HasSelection()) return DeleteSelection();
  if (to == cursor_) return;
  Replace(std::min(cursor_, to), std::max(cursor_, to), QString(), kind);
}

// A line edit deletes a word by selecting it first, so an undo selects it
// again, as in QLineEdit.
void TextControl::DeleteWordTo(qsizetype to, EditKind kind) {
  if (IsMultiLine() || HasSelection()) return DeleteTo(to, kind);
  SetSelection(cursor_, to);
  DeleteSelection();
}

// As Qt's fields: a plain-text edit deletes from the selection's anchor to
// the end of the caret's line, never its line break; a line edit cuts from
// the caret to the end of its text, so the text goes to the clipboard.
void TextControl::DeleteToLineEnd(qsizetype line) {
  if (!IsMultiLine()) {
    SetSelection(cursor_, text_.Size());
    Copy();
    return DeleteSelection();
  }
  SetSelection(anchor_, text_.LineEnd(line));
  DeleteSelection();
}

// Backspace takes one character back, a surrogate pair whole, as in both of
// Qt's fields: a combining mark goes before the letter it sits on.
void TextControl::Backspace() {
  qsizetype to = std::max<qsizetype>(cursor_ - 1, 0);
  const QString& text = text_.Text();
  if (to > 0 && text[to].isLowSurrogate() && text[to - 1].isHighSurrogate()) --to;
  DeleteTo(to, EditKind::kBackward);
}

void TextControl::ApplyEdit(const TextEdit& edit, bool reverse) {
  const QString& now = reverse ? edit.inserted : edit.removed;
  const QString& wanted = reverse ? edit.removed : edit.inserted;
  ReplaceText(edit.position, edit.position + now.size(), wanted, now);
  // A line edit's undo puts the caret and the selection back as they were
  // before the edit.
  if (reverse && !IsMultiLine()) {
    cursor_ = std::clamp<qsizetype>(edit.cursorBefore, 0, text_.Size());
    anchor_ = std::clamp<qsizetype>(edit.anchorBefore, 0, text_.Size());
    Repaint();
  }
  view_->MakeVisible(cursor_);
  CaretMoved();
}

void TextControl::Undo() {
  if (const auto edit = history_.Undo()) ApplyEdit(*edit, true);
}

void TextControl::Redo() {
  if (const auto edit = history_.Redo()) ApplyEdit(*edit, false);
}

QString TextControl::SelectedText() const {
  return text_.Text().sliced(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TextControl::Copy() const {
  if (HasSelection()) QGuiApplication::clipboard()->setText(SelectedText());
}

void TextControl::Cut() {
  Copy();
  DeleteSelection();
}

void TextControl::Paste() {
  const QString text = QGuiApplication::clipboard()->text();
  if (!text.isEmpty()) InsertTyped(text, EditKind::kOther);
}

void TextControl::CopyToSelectionClipboard() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection() && HasSelection()) {
    clipboard->setText(SelectedText(), QClipboard::Selection);
  }
}

QMenu* TextControl::CreateStandardContextMenu() {
  const char* const context = IsMultiLine() ? "QWidgetTextControl" : "QLineEdit";
  auto* menu = new QMenu(field_);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  const auto add = [&](const char* text, std::optional<QKeySequence::StandardKey> key, bool enabled,
                       auto slot) {
    menu->addAction(MenuText(context, text, key), this, slot)->setEnabled(enabled);
  };
  add("&Undo", QKeySequence::Undo, CanUndo(), [this] { Undo(); });
  add("&Redo", QKeySequence::Redo, CanRedo(), [this] { Redo(); });
  menu->addSeparator();
  add("Cu&t", QKeySequence::Cut, HasSelection(), [this] { Cut(); });
  add("&Copy", QKeySequence::Copy, HasSelection(), [this] { Copy(); });
  add("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
      [this] { Paste(); });
  add("Delete", std::nullopt, HasSelection(), [this] { DeleteSelection(); });
  menu->addSeparator();
  // A line edit's is off while all is selected already.
  const bool allSelected = SelectionStart() == 0 && SelectionEnd() == text_.Size();
  add("Select All", QKeySequence::SelectAll,
      !text_.Text().isEmpty() && (IsMultiLine() || !allSelected), [this] { SelectAll(); });
  return menu;
}

// --- The caret and the selection ---------------------------------------------

void TextControl::SetSelection(qsizetype anchor, qsizetype position) {
  anchor_ = std::clamp<qsizetype>(anchor, 0, text_.Size());
  cursor_ = std::clamp<qsizetype>(position, 0, text_.Size());
  history_.Break();
  view_->MakeVisible(cursor_);
  CaretMoved();
  Repaint();
}

void TextControl::SelectAll() {
  SetSelection(0, text_.Size());
  CopyToSelectionClipboard();
}

void TextControl::MoveCursor(qsizetype position, bool select) {
  cursor_ = std::clamp<qsizetype>(position, 0, text_.Size());
  if (!select) anchor_ = cursor_;
  history_.Break();
  goalX_.reset();
  pageY_.reset();
  view_->MakeVisible(cursor_);
  CaretMoved();
  Repaint();
}

// The caret moved or the text changed: the caret shows again at once, and
// the input method and assistive tools hear of it.
void TextControl::CaretMoved() {
  RestartBlink();
  if (field_->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent event(field_, static_cast<int>(cursor_));
    QAccessible::updateAccessibility(&event);
  }
}

bool TextControl::InSelection(qsizetype position) const {
  return HasSelection() && position >= SelectionStart() && position <= SelectionEnd();
}

qsizetype TextControl::NextCharacter(qsizetype position) const {
  const qsizetype line = LineOf(position);
  const qsizetype column = position - text_.LineStart(line);
  if (column >= text_.Line(line).size()) return std::min(position + 1, text_.Size());
  return text_.LineStart(line) + layout_.Geometry(line).NextPosition(column);
}

qsizetype TextControl::PreviousCharacter(qsizetype position) const {
  const qsizetype line = LineOf(position);
  const qsizetype column = position - text_.LineStart(line);
  if (column == 0) return std::max<qsizetype>(position - 1, 0);
  return text_.LineStart(line) + layout_.Geometry(line).PreviousPosition(column);
}

// A word move never leaves its line, but from a line's end it goes on to the
// next line's start, and from a line's start back to the end of the one
// before, as in a plain-text edit.
qsizetype TextControl::NextWord(qsizetype position) const {
  const qsizetype line = LineOf(position);
  const qsizetype start = text_.LineStart(line);
  if (position >= text_.LineEnd(line)) return std::min(position + 1, text_.Size());
  return start + NextWordPosition(text_.Line(line), position - start);
}

qsizetype TextControl::PreviousWord(qsizetype position) const {
  const qsizetype line = LineOf(position);
  const qsizetype start = text_.LineStart(line);
  if (position == start) return std::max<qsizetype>(position - 1, 0);
  return start + PreviousWordPosition(text_.Line(line), position - start);
}

// The position `lines` lines up or down at the caret's goal x, or none
// when there is no such line: the caret then stays.
std::optional<qsizetype> TextControl::VerticalMove(qsizetype lines) const {
  const qsizetype line = LineOf(cursor_);
  const qsizetype target = std::clamp<qsizetype>(line + lines, 0, text_.LineCount() - 1);
  if (target == line) return std::nullopt;
  return text_.LineStart(target) +
         layout_.Geometry(target).PositionAt(goalX_.value_or(XOf(cursor_)));
}

// As a plain-text edit pages: the view scrolls, and the caret goes to the
// line that stands where it stood on the screen, keeping its x.
qsizetype TextControl::PageMove(bool down) {
  const qsizetype line = LineOf(cursor_);
  // A run of page moves keeps the height the first one started from.
  if (!pageY_) pageY_ = view_->CaretRectAt(cursor_).top();
  const qsizetype target = view_->ScrollPage(down, line, *pageY_);
  if (target == line) return cursor_;
  return text_.LineStart(target) +
         layout_.Geometry(target).PositionAt(goalX_.value_or(XOf(cursor_)));
}

// --- Events ----------------------------------------------------------------------

bool TextControl::HandleEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // The field's own keys go to it before the window's shortcuts.
      if (MeaningOf(*static_cast<QKeyEvent*>(event), IsMultiLine()).command == KeyCommand::kNone) {
        return false;
      }
      event->accept();
      return true;
    case QEvent::KeyPress:
      return KeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
      MousePress(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseMove:
      MouseMove(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonRelease:
      MouseRelease(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonDblClick:
      MouseDoubleClick(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::DragEnter:
      DragEnter(static_cast<QDragEnterEvent*>(event));
      return true;
    case QEvent::DragMove:
      DragMove(static_cast<QDragMoveEvent*>(event));
      return true;
    case QEvent::DragLeave:
      DragLeave();
      return true;
    case QEvent::Drop:
      Drop(static_cast<QDropEvent*>(event));
      return true;
    case QEvent::InputMethod:
      InputMethod(static_cast<QInputMethodEvent*>(event));
      return true;
    // The field goes on with these too.
    case QEvent::FocusIn:
      FocusIn(static_cast<QFocusEvent*>(event)->reason());
      return false;
    case QEvent::FocusOut:
      FocusOut(static_cast<QFocusEvent*>(event)->reason());
      return false;
    case QEvent::FontChange:
      SetFont(field_->font());
      return false;
    default:
      return false;
  }
}

// --- Keys ------------------------------------------------------------------------

std::optional<qsizetype> TextControl::Target(Motion motion, bool selecting) {
  const qsizetype line = LineOf(cursor_);
  switch (motion) {
    case Motion::kNextCharacter:
      // With a selection, the caret goes to its edge.
      return HasSelection() && !selecting ? SelectionEnd() : NextCharacter(cursor_);
    case Motion::kPreviousCharacter:
      return HasSelection() && !selecting ? SelectionStart() : PreviousCharacter(cursor_);
    case Motion::kNextWord:
      return NextWord(cursor_);
    case Motion::kPreviousWord:
      return PreviousWord(cursor_);
    case Motion::kLineStart:
      return text_.LineStart(line);
    case Motion::kLineEnd:
      return text_.LineEnd(line);
    case Motion::kTextStart:
      return 0;
    case Motion::kTextEnd:
      return text_.Size();
    case Motion::kNextLine:
      return VerticalMove(1);
    case Motion::kPreviousLine:
      return VerticalMove(-1);
    case Motion::kNextPage:
      return PageMove(true);
    case Motion::kPreviousPage:
      return PageMove(false);
  }
  return std::nullopt;
}

bool TextControl::KeyPress(QKeyEvent* event) {
  const KeyMeaning meaning = MeaningOf(*event, IsMultiLine());
  if (meaning.command == KeyCommand::kNone) return false;
  Execute(meaning, *event);
  // A line edit offers whatever a key leaves selected to the X11 selection,
  // as QLineEdit does: an undo that selects its text again too.
  if (!IsMultiLine()) CopyToSelectionClipboard();
  event->accept();
  return true;
}

void TextControl::Execute(const KeyMeaning& meaning, const QKeyEvent& event) {
  const qsizetype line = LineOf(cursor_);
  switch (meaning.command) {
    case KeyCommand::kMove:
    case KeyCommand::kMoveSelecting: {
      const bool selects = meaning.command == KeyCommand::kMoveSelecting;
      const bool vertical = meaning.motion >= Motion::kNextLine;
      const bool page = meaning.motion >= Motion::kNextPage;
      if (vertical && !goalX_) goalX_ = XOf(cursor_);
      const std::optional<qreal> goal = goalX_;
      if (const std::optional<qsizetype> target = Target(meaning.motion, selects)) {
        const std::optional<qreal> pageY = pageY_;
        MoveCursor(*target, selects);
        if (vertical) goalX_ = goal;
        if (page) pageY_ = pageY;
        if (selects) CopyToSelectionClipboard();
      }
      return;
    }
    case KeyCommand::kSelectAll:
      return SelectAll();
    case KeyCommand::kCopy:
      return Copy();
    case KeyCommand::kCut:
      return Cut();
    case KeyCommand::kPaste:
      return Paste();
    case KeyCommand::kUndo:
      return Undo();
    case KeyCommand::kRedo:
      return Redo();
    case KeyCommand::kNewLine:
      return InsertTyped(QStringLiteral("\n"), EditKind::kOther);
    case KeyCommand::kDeleteStartOfWord:
      return DeleteWordTo(PreviousWord(cursor_), EditKind::kBackward);
    case KeyCommand::kDeleteEndOfWord:
      return DeleteWordTo(NextWord(cursor_), EditKind::kForward);
    case KeyCommand::kDeleteEndOfLine:
      return DeleteToLineEnd(line);
    case KeyCommand::kDeleteLine:
      SetSelection(text_.LineStart(line), std::min(text_.LineEnd(line) + 1, text_.Size()));
      return DeleteSelection();
    case KeyCommand::kBackspace:
      return Backspace();
    case KeyCommand::kDelete:
      return DeleteTo(NextCharacter(cursor_), EditKind::kForward);
    case KeyCommand::kType:
      return InsertTyped(event.text(), EditKind::kTyping);
    case KeyCommand::kNone:
      return;
  }
}

// --- The mouse ---------------------------------------------------------------

void TextControl::ExtendMouseSelection(QPoint point) {
  const qsizetype position = view_->PositionAt(point);
  qsizetype start = position;
  qsizetype end = position;
  const qsizetype line = LineOf(position);
  const qsizetype lineStart = text_.LineStart(line);
  if (mouseSelection_ == MouseSelection::kWords) {
    const TextSpan word = WordUnderCursor(text_.Line(line), position - lineStart);
    start = lineStart + word.start;
    end = lineStart + word.end;
  } else if (mouseSelection_ == MouseSelection::kLines) {
    start = lineStart;
    end = std::min(text_.LineEnd(line) + 1, text_.Size());
  }
  // The unit the press selected stays selected, whichever way the drag goes.
  if (start < mouseAnchorStart_) {
    SetSelection(mouseAnchorEnd_, start);
  } else {
    SetSelection(mouseAnchorStart_, std::max(end, mouseAnchorEnd_));
  }
}

void TextControl::MousePress(QMouseEvent* event) {
  // A click ends a composition by committing it, as in Qt's own fields.
  if (!preedit_.IsEmpty()) QGuiApplication::inputMethod()->commit();
  const QPoint point = event->position().toPoint();
  const qsizetype position = view_->PositionAt(point);
  lastMousePoint_ = point;
  if (event->button() == Qt::MiddleButton) {
    // The X11 selection is pasted where the button is released.
    MoveCursor(position, false);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (tripleClick_.IsThirdClick(point)) {
    // A line edit selects all of its one line.
    const qsizetype line = LineOf(position);
    mouseSelection_ = MouseSelection::kLines;
    mouseAnchorStart_ = text_.LineStart(line);
    mouseAnchorEnd_ = std::min(text_.LineEnd(line) + 1, text_.Size());
    SetSelection(mouseAnchorStart_, mouseAnchorEnd_);
    return;
  }
  if (dragEnabled_ && !(event->modifiers() & Qt::ShiftModifier) && InSelection(position) &&
      position != SelectionStart() && position != SelectionEnd()) {
    dragStart_ = point;  // a drag of the selection, or a click inside it
    return;
  }
  mouseSelection_ = MouseSelection::kCharacters;
  if (event->modifiers() & Qt::ShiftModifier) {
    mouseAnchorStart_ = mouseAnchorEnd_ = anchor_;
    MoveCursor(position, true);
  } else {
    mouseAnchorStart_ = mouseAnchorEnd_ = position;
    MoveCursor(position, false);
  }
}

void TextControl::MouseMove(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  lastMousePoint_ = point;
  if (!(event->buttons() & Qt::LeftButton)) return;
  if (dragStart_) {
    if ((point - *dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
      dragStart_.reset();
      StartDrag();
    }
    return;
  }
  if (mouseSelection_ == MouseSelection::kNone) return;
  ExtendMouseSelection(point);
  // Past an edge the text scrolls on while the button is held.
  if (view_->Surface()->rect().contains(point)) {
    autoScroll_.stop();
  } else if (!autoScroll_.isActive()) {
    autoScroll_.start(kAutoScrollInterval, this);
  }
}

void TextControl::MouseRelease(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
    const QString text = clipboard->text(QClipboard::Selection);
    if (!text.isEmpty()) InsertTyped(text, EditKind::kOther);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  autoScroll_.stop();
  if (dragStart_) {
    // A click inside the selection, not a drag: the caret goes there.
    dragStart_.reset();
    MoveCursor(view_->PositionAt(event->position().toPoint()), false);
    return;
  }
  if (mouseSelection_ != MouseSelection::kNone) CopyToSelectionClipboard();
  mouseSelection_ = MouseSelection::kNone;
}

// A plain-text edit selects the word under the pointer and a drag goes on by
// words; a line edit selects from the word's start, and a drag goes on by
// characters from there.
void TextControl::MouseDoubleClick(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragStart_.reset();
  const QPoint point = event->position().toPoint();
  const qsizetype position = view_->PositionAt(point);
  const qsizetype line = LineOf(position);
  const qsizetype start = text_.LineStart(line);
  if (IsMultiLine()) {
    const TextSpan word = WordUnderCursor(text_.Line(line), position - start);
    mouseSelection_ = MouseSelection::kWords;
    mouseAnchorStart_ = start + word.start;
    mouseAnchorEnd_ = start + word.end;
    SetSelection(mouseAnchorStart_, mouseAnchorEnd_);
  } else {
    const TextSpan word = LineEditWordAt(text_.Line(line), position - start);
    mouseSelection_ = MouseSelection::kCharacters;
    mouseAnchorStart_ = mouseAnchorEnd_ = start + word.start;
    SetSelection(start + word.start, start + word.end);
  }
  // A plain-text edit offers the word to the X11 selection at once; a line
  // edit when the button is released.
  if (IsMultiLine()) CopyToSelectionClipboard();
  tripleClick_.DoubleClicked(this, point);
}

// --- Drag and drop -----------------------------------------------------------

bool TextControl::FromHere(const QObject* source) const {
  return source == field_ || source == view_->Surface();
}

void TextControl::StartDrag() {
  auto* mime = new QMimeData;
  mime->setText(SelectedText());
  auto* drag = new QDrag(field_);
  drag->setMimeData(mime);
  const qsizetype start = SelectionStart();
  const qsizetype end = SelectionEnd();
  const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  // A move into another widget takes the text away from here; a move inside
  // this field was done by the drop.
  if (action == Qt::MoveAction && !FromHere(drag->target())) {
    Replace(start, end, QString(), EditKind::kOther);
  }
}

void TextControl::DragEnter(QDragEnterEvent* event) {
  if (!event->mimeData()->hasText()) return event->ignore();
  event->acceptProposedAction();
  dropCaret_ = view_->PositionAt(event->position().toPoint());
  Repaint();
}

void TextControl::DragMove(QDragMoveEvent* event) {
  if (!event->mimeData()->hasText()) return event->ignore();
  const qsizetype position = view_->PositionAt(event->position().toPoint());
  // Text dragged from this field does not drop into itself.
  if (FromHere(event->source()) && InSelection(position) && position != SelectionStart() &&
      position != SelectionEnd()) {
    return event->ignore();
  }
  event->acceptProposedAction();
  dropCaret_ = position;
  view_->MakeVisible(position);
  Repaint();
}

void TextControl::DragLeave() {
  dropCaret_.reset();
  Repaint();
}

// Text moved inside the field is selected where it lands; a line edit also
// selects text copied inside it, as QLineEdit does.
void TextControl::Drop(QDropEvent* event) {
  dropCaret_.reset();
  const QString text = Normalized(event->mimeData()->text());
  const qsizetype position = view_->PositionAt(event->position().toPoint());
  const bool fromHere = FromHere(event->source());
  event->acceptProposedAction();
  if (fromHere && event->dropAction() == Qt::MoveAction && HasSelection()) {
    // One edit over the span that holds both places, so one undo puts it
    // back.
    const qsizetype start = SelectionStart();
    const qsizetype end = SelectionEnd();
    if (position >= start && position <= end) return Repaint();
    const qsizetype from = std::min(start, position);
    const qsizetype to = std::max(end, position);
    const QString& all = text_.Text();
    const QString moved = position < start ? text + all.sliced(position, start - position)
                                           : all.sliced(end, position - end) + text;
    Replace(from, to, moved, EditKind::kOther);
    const qsizetype landed = position < start ? position : position - text.size();
    SetSelection(landed, landed + text.size());
    return;
  }
  MoveCursor(position, false);
  Replace(position, position, text, EditKind::kOther);
  if (fromHere && !IsMultiLine()) SetSelection(position, position + text.size());
}

// --- Blinking, timers and focus ---------------------------------------------------

void TextControl::Repaint() {
  view_->Surface()->update();
}

void TextControl::RestartBlink() {
  blink_.Restart(this, field_->hasFocus());
  view_->Surface()->update(CaretRect().toAlignedRect().adjusted(-1, 0, 1, 0));
}

void TextControl::timerEvent(QTimerEvent* event) {
  if (tripleClick_.Tick(event->timerId())) return;
  if (event->timerId() == autoScroll_.timerId()) {
    // The selection follows the mouse past the edge; the caret going there
    // scrolls the text.
    if (mouseSelection_ == MouseSelection::kNone) return autoScroll_.stop();
    ExtendMouseSelection(lastMousePoint_);
    return;
  }
  if (!blink_.Tick(event->timerId())) return QObject::timerEvent(event);
  view_->Surface()->update(CaretRect().toAlignedRect().adjusted(-1, 0, 1, 0));
}

// A line edit entered by Tab selects all of its text, as QLineEdit does.
void TextControl::FocusIn(Qt::FocusReason reason) {
  const bool byKey = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                     reason == Qt::ShortcutFocusReason;
  if (!IsMultiLine() && byKey && !HasSelection()) SelectAll();
  RestartBlink();
  Repaint();
}

// A line edit gives up its selection when the focus goes to another widget,
// as QLineEdit does; not when its window loses the focus or a menu takes it.
void TextControl::FocusOut(Qt::FocusReason reason) {
  blink_.Stop();
  const bool toAnotherWidget =
      reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
  if (!IsMultiLine() && toAnotherWidget && HasSelection()) {
    anchor_ = cursor_;
    if (QAccessible::isActive()) {
      QAccessibleTextSelectionEvent event(field_, static_cast<int>(cursor_),
                                          static_cast<int>(cursor_));
      event.setCursorPosition(static_cast<int>(cursor_));
      QAccessible::updateAccessibility(&event);
    }
  }
  Repaint();
}

// --- Input methods and the caret ------------------------------------------------

QRectF TextControl::CaretRect() const {
  return view_->CaretRectAt(cursor_).translated(preedit_.CaretX(), 0);
}

qreal TextControl::LineBox::Height() const {
  return std::ceil(ascent + descent);
}

TextControl::LineBox TextControl::BoxOf(qsizetype line) const {
  FontCells::Extent extent = layout_.Cells().FontExtent();
  extent.Include(layout_.Geometry(line).TextExtent());
  if (line == LineOf(cursor_)) extent.Include(preedit_.LineExtent());
  return {extent.ascent, extent.descent};
}

FontCells::Extent TextControl::GlyphsExtentOf(qsizetype line) const {
  FontCells::Extent extent = layout_.Geometry(line).TextExtent();
  if (line == LineOf(cursor_)) extent.Include(preedit_.TextExtent());
  return extent;
}

void TextControl::DrawCarets(QPainter& painter, const QPalette& colors) const {
  if (blink_.Shown() && field_->hasFocus() && (preedit_.IsEmpty() || preedit_.CaretShown())) {
    painter.fillRect(CaretRect(), colors.color(QPalette::Text));
  }
  if (dropCaret_) painter.fillRect(view_->CaretRectAt(*dropCaret_), colors.color(QPalette::Text));
}

// As Qt's fields: the commit replaces the selection, or the span the input
// method names around the caret; the composition is shown at the caret; a
// selection attribute selects in the caret's line.
void TextControl::InputMethod(QInputMethodEvent* event) {
  const bool input = !event->commitString().isEmpty() || event->replacementLength() > 0 ||
                     event->preeditString() != preedit_.Text();
  if (input && HasSelection()) DeleteSelection();
  if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
    const qsizetype start =
        std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.Size());
    const qsizetype end =
        std::clamp<qsizetype>(start + event->replacementLength(), start, text_.Size());
    const bool typed = start == end && start == cursor_;
    Replace(start, end, Normalized(event->commitString()),
            typed ? EditKind::kTyping : EditKind::kOther);
  }
  const qsizetype lineStart = text_.LineStart(LineOf(cursor_));
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Selection) {
      const qsizetype from = std::clamp<qsizetype>(lineStart + attribute.start, 0, text_.Size());
      SetSelection(from, std::clamp<qsizetype>(from + attribute.length, 0, text_.Size()));
    }
  }
  preedit_.Take(*event, field_->font());
  view_->MakeVisible(cursor_);
  Repaint();
  // The composition moves the caret on the screen: the input method's
  // window follows it.
  if (field_->hasFocus()) {
    QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImAnchorRectangle);
  }
  event->accept();
}

QVariant TextControl::InputMethodQuery(Qt::InputMethodQuery query, const QVariant& argument) const {
  const qsizetype line = LineOf(cursor_);
  const qsizetype lineStart = text_.LineStart(line);
  const QString& text = text_.Text();
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImHints:
      return static_cast<int>(field_->inputMethodHints());
    case Qt::ImCursorRectangle:
      return view_->InputMethodRect(CaretRect());
    case Qt::ImAnchorRectangle:
      return view_->InputMethodRect(anchor_ == cursor_ ? CaretRect() : view_->CaretRectAt(anchor_));
    case Qt::ImFont:
      return field_->font();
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
      QString selection = SelectedText();
      if (IsMultiLine()) selection.replace(u'\n', QChar::ParagraphSeparator);
      return selection;
    }
    case Qt::ImMaximumTextLength:
      if (IsMultiLine()) return QVariant();
      return static_cast<int>(std::min<qsizetype>(maxLength_, std::numeric_limits<int>::max()));
    case Qt::ImReadOnly:
      return false;
    case Qt::ImTextBeforeCursor: {
      // A line edit answers all of it. A plain-text edit the caret's line up
      // to it, and whole lines before it while fewer characters than asked
      // for are gathered.
      if (!IsMultiLine()) return text.left(cursor_);
      const qsizetype wanted = argument.isValid() ? argument.toInt() : 1024;
      qsizetype from = lineStart;
      for (qsizetype before = line; cursor_ - from < wanted && before > 0; --before) {
        from = text_.LineStart(before - 1);
      }
      return text.sliced(from, cursor_ - from);
    }
    case Qt::ImTextAfterCursor: {
      if (!IsMultiLine()) return text.sliced(cursor_);
      const qsizetype wanted = argument.isValid() ? argument.toInt() : 1024;
      qsizetype to = text_.LineEnd(line);
      for (qsizetype after = line; to - cursor_ < wanted && after + 1 < text_.LineCount();
           ++after) {
        to = text_.LineEnd(after + 1);
      }
      return text.sliced(cursor_, to - cursor_);
    }
    default:
      return field_->QWidget::inputMethodQuery(query);
  }
}

}  // namespace seqshift
