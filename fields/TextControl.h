#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "fields/CaretBlink.h"
#include "fields/EditHistory.h"
#include "fields/KeyMap.h"
#include "fields/LinedText.h"
#include "fields/PreeditArea.h"
#include "fields/TextLayout.h"
#include "fields/TextView.h"
#include "fields/TripleClick.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFont;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QPainter;
class QPalette;
class QWidget;

namespace seqshift {

// Whether a field holds lines or one line.
enum class TextMode { kSingleLine, kMultiLine };

// Everything a text field does but show itself: its text and the index of
// its lines, the caret and the selection, undo and redo, the input method's
// composition, the keys, the mouse, drag and drop, the clipboard and the X11
// selection, the caret's blinking, where each character sits, and what
// assistive tools hear. The field is a thin view that passes its events on
// and draws what the control knows; the control asks the view where things
// are on the screen (TextView).
//
// Both modes behave as Qt's own fields do: a multi-line control as a
// plain-text edit, a single-line one as a line edit (no line breaks of its
// own: a "\n" in its text is a character, shown as a space; Return is left
// to the window; a triple click selects all; refills put the caret at the
// end). Refilling the text stays out of the undo history.
class TextControl : public QObject {
  Q_OBJECT

 public:
  // `field` takes the control as its child; `view` shows it and must outlive
  // it.
  TextControl(TextMode mode, QWidget* field, TextView* view);
  ~TextControl() override;
  TextControl(const TextControl&) = delete;
  TextControl& operator=(const TextControl&) = delete;

  bool IsMultiLine() const { return mode_ == TextMode::kMultiLine; }
  QWidget* Field() const { return field_; }
  const TextView& View() const { return *view_; }

  // The text.
  const LinedText& Lines() const { return text_; }
  const QString& Text() const { return text_.Text(); }
  // Refills the field, with an empty undo history; past the longest text
  // allowed, the text is cut short, as QLineEdit::setText cuts it.
  void SetText(const QString& text);
  // Refills the field with the whole of `text`, as QLineEdit's constructor
  // takes it.
  void SetInitialText(const QString& text);
  // Adds `text` at the end, outside the undo history; the caret stays.
  void Append(const QString& text);
  // Refills the field as SetText does, with a text made in parts: one
  // change, laid out once and told once to assistive tools, and the old
  // text not held beside the new (but what assistive tools hear of it).
  // StartRefill empties the field without a word, AddToRefill adds each
  // part, FinishRefill tells of the change; nothing in between sees the
  // field.
  void StartRefill();
  void AddToRefill(const QString& text);
  void FinishRefill();
  // Replaces [start, end) by `text` as one undoable edit, the caret after it.
  void ReplaceRange(qsizetype start, qsizetype end, const QString& text);
  // The longest text a user's edits may make (a line edit's 32767 at first).
  qsizetype MaxLength() const { return maxLength_; }
  void SetMaxLength(qsizetype length);

  // The caret and the selection.
  qsizetype Cursor() const { return cursor_; }
  qsizetype Anchor() const { return anchor_; }
  bool HasSelection() const { return anchor_ != cursor_; }
  qsizetype SelectionStart() const { return std::min(cursor_, anchor_); }
  qsizetype SelectionEnd() const { return std::max(cursor_, anchor_); }
  QString SelectedText() const;
  // Selects from `anchor` to `position`, the caret at `position`.
  void SetSelection(qsizetype anchor, qsizetype position);
  void SelectAll();
  void MoveCursor(qsizetype position, bool select);
  // Scrolls so that `position` is in view.
  void MakeVisible(qsizetype position) { view_->MakeVisible(position); }

  // The edit commands of the keys and the context menu.
  void Copy() const;
  void Cut();
  void Paste();
  void Undo();
  void Redo();
  void DeleteSelection();
  void Backspace();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  const EditHistory& History() const { return history_; }
  // The standard edit actions, enabled as they apply, with the texts of
  // Qt's own field of the same mode. The caller owns it.
  QMenu* CreateStandardContextMenu();
  // Whether a press in the selection may drag it out (a line edit's is off,
  // as QLineEdit's).
  void SetDragEnabled(bool enabled) { dragEnabled_ = enabled; }
  bool DragEnabled() const { return dragEnabled_; }

  // Where the characters sit.
  void SetFont(const QFont& font);
  const TextLayout& Layout() const { return layout_; }
  qreal XOf(qsizetype position) const;
  const PreeditArea& Composition() const { return preedit_; }
  // Line `line` as Qt's text layout stacks it: its ascent the highest and
  // its descent the deepest of the field's font, its text's fonts and, on
  // the caret's line, the composition's.
  struct LineBox {
    qreal ascent = 0;
    qreal descent = 0;
    qreal Height() const;
  };
  LineBox BoxOf(qsizetype line) const;
  // How far the glyphs of line `line` (and the composition on the caret's
  // line) reach, by their own fonts alone: what a line edit centres.
  FontCells::Extent GlyphsExtentOf(qsizetype line) const;
  // The caret as drawn: inside the composition while there is one.
  QRectF CaretRect() const;
  // Draws the caret, when it shows, and where a drag would drop.
  void DrawCarets(QPainter& painter, const QPalette& colors) const;

  // Handles one of the field's events (its surface's, for the mouse and drag
  // and drop): keys and the shortcuts they override, the mouse, drag and
  // drop, the input method, the focus and the font. True when the field
  // should not handle it further.
  bool HandleEvent(QEvent* event);
  QVariant InputMethodQuery(Qt::InputMethodQuery query, const QVariant& argument) const;

 signals:
  // The text changed, by an edit or a refill.
  void TextEdited();

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  bool KeyPress(QKeyEvent* event);
  void MousePress(QMouseEvent* event);
  void MouseMove(QMouseEvent* event);
  void MouseRelease(QMouseEvent* event);
  void MouseDoubleClick(QMouseEvent* event);
  void DragEnter(QDragEnterEvent* event);
  void DragMove(QDragMoveEvent* event);
  void DragLeave();
  void Drop(QDropEvent* event);
  void InputMethod(QInputMethodEvent* event);
  void FocusIn(Qt::FocusReason reason);
  void FocusOut(Qt::FocusReason reason);

  qsizetype LineOf(qsizetype position) const { return text_.LineOf(position); }
  QString Normalized(const QString& text) const;
  void Refill(const QString& text);
  // Replaces [start, end) by `text`, puts the caret after it and records
  // the change for undo.
  void Replace(qsizetype start, qsizetype end, QString text, EditKind kind);
  // Changes the text without touching the undo history, and tells
  // assistive tools; `removed` is what [start, end) held, which only they
  // read.
  void ReplaceText(qsizetype start, qsizetype end, const QString& text, const QString& removed);
  void LayoutChanged(qsizetype firstChangedLine);
  void InsertTyped(const QString& text, EditKind kind);
  // Deletes from the caret to `to` (the selection, if there is one).
  void DeleteTo(qsizetype to, EditKind kind);
  void DeleteWordTo(qsizetype to, EditKind kind);
  void DeleteToLineEnd(qsizetype line);
  void ApplyEdit(const TextEdit& edit, bool reverse);
  void Execute(const KeyMeaning& meaning, const QKeyEvent& event);
  std::optional<qsizetype> Target(Motion motion, bool selecting);
  qsizetype NextCharacter(qsizetype position) const;
  qsizetype PreviousCharacter(qsizetype position) const;
  qsizetype NextWord(qsizetype position) const;
  qsizetype PreviousWord(qsizetype position) const;
  std::optional<qsizetype> VerticalMove(qsizetype lines) const;
  qsizetype PageMove(bool down);
  void CaretMoved();
  void RestartBlink();
  void Repaint();
  void CopyToSelectionClipboard() const;
  // Selects from the mouse's anchor to the position under `point`, by
  // characters, words or lines as the press that started it.
  void ExtendMouseSelection(QPoint point);
  void StartDrag();
  bool FromHere(const QObject* source) const;
  bool InSelection(qsizetype position) const;

  const TextMode mode_;
  QWidget* const field_;
  TextView* const view_;
  LinedText text_;
  qsizetype maxLength_;
  // While refilling: what the old text was, for assistive tools, and
  // whether it held anything.
  QString refilledFrom_;
  bool refilledNonEmpty_ = false;
  TextLayout layout_;
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  // The caret's x when a run of up/down moves started, and its height in
  // the view when a run of page moves started.
  std::optional<qreal> goalX_;
  std::optional<qreal> pageY_;
  EditHistory history_;
  CaretBlink blink_;
  PreeditArea preedit_;

  // The mouse: how a press selects, what it selected first, and the timers
  // of a triple click and of scrolling while a selection is dragged past an
  // edge.
  enum class MouseSelection { kNone, kCharacters, kWords, kLines };
  MouseSelection mouseSelection_ = MouseSelection::kNone;
  qsizetype mouseAnchorStart_ = 0;
  qsizetype mouseAnchorEnd_ = 0;
  QPoint lastMousePoint_;
  TripleClick tripleClick_;
  QBasicTimer autoScroll_;
  bool dragEnabled_;
  // A press inside the selection may start dragging it.
  std::optional<QPoint> dragStart_;
  // Where a drag over the field would drop, while one is over it.
  std::optional<qsizetype> dropCaret_;
};

}  // namespace seqshift
