#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "ui/CaretBlink.h"
#include "ui/LineGeometry.h"

class QMenu;

namespace seqshift {

// An editable, never-wrapping multi-line text field for texts with lines of
// millions of characters. Every paint, hit test and caret move works on the
// lines and columns in view, so its cost does not grow with the length of a
// line (a laid-out text document would shape every character of every line
// on each change and each paint). Lines end with "\n".
//
// It offers what a plain-text edit offers a user: typing, deleting, the
// caret and selection keys, selection with the mouse (a double click selects
// a word), cut, copy and paste (with the X11 selection), undo and redo, a
// context menu and scrolling.
class LongTextEdit : public QAbstractScrollArea {
 public:
  explicit LongTextEdit(QWidget* parent = nullptr);
  ~LongTextEdit() override;
  LongTextEdit(const LongTextEdit&) = delete;
  LongTextEdit& operator=(const LongTextEdit&) = delete;

  const QString& toPlainText() const { return text_; }
  void setPlainText(const QString& text);
  // Empties the field, with its undo history.
  void clear();
  // Adds `text` at the end, outside the undo history, and leaves the caret
  // where it was.
  void appendText(const QString& text);

  bool isReadOnly() const { return false; }
  QString selectedText() const;
  qsizetype cursorPosition() const { return cursor_; }
  // Selects from `anchor` to `position`, the caret at `position`.
  void setSelection(qsizetype anchor, qsizetype position);
  void selectAll();
  void copy() const;
  void cut();
  void paste();
  void undo();
  void redo();

  // The standard edit actions, enabled as they apply. The caller owns it.
  QMenu* createStandardContextMenu();

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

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
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Edit {
    qsizetype position = 0;
    QString removed;
    QString inserted;
  };
  enum class Merge { kNo, kTyping };

  qsizetype LineCount() const { return static_cast<qsizetype>(lineStarts_.size()); }
  qsizetype LineOf(qsizetype position) const;
  qsizetype LineStart(qsizetype line) const { return lineStarts_[static_cast<std::size_t>(line)]; }
  qsizetype LineEnd(qsizetype line) const;
  QStringView Line(qsizetype line) const;
  const LineGeometry& Geometry(qsizetype line) const;
  qreal WidestLine() const;
  qreal LineHeight() const;
  // The document position under a point of the viewport.
  qsizetype PositionAt(QPoint point) const;
  QRectF CaretRect() const;
  bool HasSelection() const { return anchor_ != cursor_; }

  // Replaces [start, end) by `text`, puts the caret after it and records the
  // change for undo.
  void Replace(qsizetype start, qsizetype end, const QString& text, Merge merge = Merge::kNo);
  // Changes the text without touching the undo history.
  void ReplaceText(qsizetype start, qsizetype end, const QString& text);
  void InsertTyped(const QString& text, Merge merge);
  void DeleteSelection();
  void MoveCursor(qsizetype position, bool select);
  qsizetype WordBoundary(qsizetype position, bool forward) const;
  qsizetype VerticalMove(qsizetype lines) const;
  void ApplyEdit(const Edit& edit, bool reverse);
  void TextChanged();
  void UpdateScrollBars();
  void EnsureCaretVisible();
  void RestartBlink();
  void CopyToSelectionClipboard() const;

  QString text_;
  std::vector<qsizetype> lineStarts_{0};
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
  std::vector<Edit> undo_;
  std::vector<Edit> redo_;
  bool lastEditWasTyping_ = false;
  CaretBlink blink_;
  bool selectingWithMouse_ = false;
};

}  // namespace seqshift
