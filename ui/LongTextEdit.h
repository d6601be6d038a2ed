#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "ui/CaretBlink.h"
#include "ui/EditHistory.h"
#include "ui/LineGeometry.h"
#include "ui/LinedText.h"
#include "ui/PreeditArea.h"
#include "ui/TripleClick.h"

class QMenu;
class QMimeData;

namespace seqshift {

// An editable, never-wrapping multi-line text field for texts with lines of
// millions of characters. Every paint, hit test and caret move works on the
// lines and columns in view, so its cost does not grow with the length of a
// line (a laid-out text document would shape every character of every line
// on each change and each paint). Lines end with "\n".
//
// It behaves as Qt's plain-text edit does for a user and an assistive tool:
// typing, input-method composition, the keys of the platform's standard
// bindings, the mouse (double click selects a word, triple click the line,
// dragging past an edge scrolls), drag and drop, the clipboard and the X11
// selection, undo and redo, the context menu, scrolling, and an accessible
// interface with the text and editable-text interfaces and their events.
// Refilling the field (setPlainText, clear, appendText) stays out of the
// undo history.
class LongTextEdit : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit LongTextEdit(QWidget* parent = nullptr);
  ~LongTextEdit() override;
  LongTextEdit(const LongTextEdit&) = delete;
  LongTextEdit& operator=(const LongTextEdit&) = delete;

  const QString& toPlainText() const { return text_.Text(); }
  void setPlainText(const QString& text);
  // Empties the field, with its undo history.
  void clear();
  // Adds `text` at the end, outside the undo history, and leaves the caret
  // where it was.
  void appendText(const QString& text);

  QString selectedText() const;
  qsizetype cursorPosition() const { return cursor_; }
  qsizetype anchorPosition() const { return anchor_; }
  // Selects from `anchor` to `position`, the caret at `position`.
  void setSelection(qsizetype anchor, qsizetype position);
  void selectAll();
  void copy() const;
  void cut();
  void paste();
  void undo();
  void redo();
  // Replaces [start, end) by `text` as one undoable edit, the caret after it.
  void replaceRange(qsizetype start, qsizetype end, const QString& text);

  // The standard edit actions, enabled as they apply. The caller owns it.
  QMenu* createStandardContextMenu();

  // Where the caret before `position` is drawn, in the viewport's
  // coordinates; and the position nearest to a point of the viewport.
  QRect cursorRectAt(qsizetype position) const;
  qsizetype positionAt(QPoint point) const;
  // Scrolls so that `position` is in view.
  void ensureVisible(qsizetype position);

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  // Input methods ask through this one by name (QInputMethod invokes it),
  // with an argument for some queries.
  Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, const QVariant& argument) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  qsizetype LineOf(qsizetype position) const { return text_.LineOf(position); }
  const LineGeometry& Geometry(qsizetype line) const;
  qreal WidestLine() const;
  qreal LineHeight() const;
  // The caret's rectangle, the input method's composition included.
  QRectF CaretRect() const;
  QRect InputMethodCaretRect() const;
  bool HasSelection() const { return anchor_ != cursor_; }
  qsizetype SelectionStart() const { return std::min(cursor_, anchor_); }
  qsizetype SelectionEnd() const { return std::max(cursor_, anchor_); }

  // Replaces [start, end) by `text`, puts the caret after it and records
  // the change for undo.
  void Replace(qsizetype start, qsizetype end, const QString& text, EditKind kind);
  // Changes the text without touching the undo history, and tells
  // assistive tools.
  void ReplaceText(qsizetype start, qsizetype end, const QString& text);
  void InsertTyped(const QString& text, EditKind kind);
  void DeleteSelection();
  // Deletes from the caret to `to` (the selection, if there is one).
  void DeleteTo(qsizetype to, EditKind kind);
  void MoveCursor(qsizetype position, bool select);
  qsizetype NextCharacter(qsizetype position) const;
  qsizetype PreviousCharacter(qsizetype position) const;
  qsizetype NextWord(qsizetype position) const;
  qsizetype PreviousWord(qsizetype position) const;
  std::optional<qsizetype> VerticalMove(qsizetype lines) const;
  qsizetype PageMove(bool down);
  qreal LineTop(qsizetype line) const;
  bool HandleMoveKey(QKeyEvent* event);
  void ApplyEdit(const TextEdit& edit, bool reverse);
  void TextChanged(qsizetype firstChangedLine);
  void UpdateScrollBars();
  void EnsureCaretVisible();
  void CaretMoved();
  void RestartBlink();
  void CopyToSelectionClipboard() const;
  // Selects from the mouse's anchor to the position under `point`, by
  // characters, words or lines as the press that started it.
  void ExtendMouseSelection(QPoint point);
  void StartDrag();
  bool InSelection(qsizetype position) const;

  LinedText text_;
  mutable std::vector<std::unique_ptr<LineGeometry>> geometries_;
  // Each line's width, kept for the lines a change leaves alone; < 0 while
  // not measured.
  mutable std::vector<qreal> widths_;
  mutable std::optional<qreal> widest_;
  std::unique_ptr<FontCells> cells_;
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  // The caret's x when a run of up/down moves started.
  std::optional<qreal> goalX_;
  // The caret's height in the view when a run of page moves started.
  std::optional<qreal> pageY_;
  EditHistory history_;
  CaretBlink blink_;
  PreeditArea preedit_;

  // The mouse: how a press selects, where it started, and the timers of a
  // triple click and of scrolling while a selection is dragged past an edge.
  enum class MouseSelection { kNone, kCharacters, kWords, kLines };
  MouseSelection mouseSelection_ = MouseSelection::kNone;
  qsizetype mouseAnchorStart_ = 0;
  qsizetype mouseAnchorEnd_ = 0;
  QPoint lastMousePoint_;
  TripleClick tripleClick_;
  QBasicTimer autoScroll_;
  // A press inside the selection may start dragging it.
  std::optional<QPoint> dragStart_;
  // Where a drag over the field would drop, while one is over it.
  std::optional<qsizetype> dropCaret_;
};

}  // namespace seqshift
