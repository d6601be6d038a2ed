#pragma once

#include <QString>
#include <QWidget>

#include "fields/TextControl.h"
#include "fields/TextView.h"

class QMenu;
class QStyleOptionFrame;

namespace seqshift {

// A one-line text field for texts of millions of characters: a thin view
// over a single-line TextControl, which behaves as QLineEdit. It draws the
// platform's line-edit frame and only the part of its text in view, and
// scrolls horizontally to keep the caret in view; QLineEdit would measure
// and shape its whole text on every edit and every paint, and so on every
// blink of the caret. Its functions are QLineEdit's of the same names.
class LongLineEdit : public QWidget, private TextView {
  Q_OBJECT

 public:
  explicit LongLineEdit(const QString& text, QWidget* parent = nullptr);
  ~LongLineEdit() override;
  LongLineEdit(const LongLineEdit&) = delete;
  LongLineEdit& operator=(const LongLineEdit&) = delete;

  TextControl& Control() { return *control_; }
  const QString& text() const { return control_->Text(); }
  // Refills the field, the caret at the end, with an empty undo history.
  void setText(const QString& text) { control_->SetText(text); }
  int maxLength() const { return static_cast<int>(control_->MaxLength()); }
  void setMaxLength(int length) { control_->SetMaxLength(length); }
  bool dragEnabled() const { return control_->DragEnabled(); }
  void setDragEnabled(bool enabled) { control_->SetDragEnabled(enabled); }

  int cursorPosition() const { return static_cast<int>(control_->Cursor()); }
  void setCursorPosition(int position) { control_->MoveCursor(position, false); }
  bool hasSelectedText() const { return control_->HasSelection(); }
  QString selectedText() const { return control_->SelectedText(); }
  // Where the selection starts and ends; -1 without one.
  int selectionStart() const;
  int selectionEnd() const;
  // Selects `length` characters from `start` (back from it when negative),
  // the caret at the far end.
  void setSelection(int start, int length) { control_->SetSelection(start, start + length); }
  void selectAll() { control_->SelectAll(); }
  void deselect() { control_->MoveCursor(control_->Cursor(), false); }
  void home(bool mark) { control_->MoveCursor(0, mark); }
  void end(bool mark) { control_->MoveCursor(control_->Text().size(), mark); }

  void insert(const QString& text);
  void backspace() { control_->Backspace(); }
  void copy() const { control_->Copy(); }
  void cut() { control_->Cut(); }
  void paste() { control_->Paste(); }
  void undo() { control_->Undo(); }
  void redo() { control_->Redo(); }
  bool isUndoAvailable() const { return control_->CanUndo(); }
  bool isRedoAvailable() const { return control_->CanRedo(); }
  // The standard edit actions, enabled as they apply. The caller owns it.
  QMenu* createStandardContextMenu() { return control_->CreateStandardContextMenu(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  // Input methods ask through this one by name (QInputMethod invokes it),
  // with an argument for some queries.
  Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, const QVariant& argument) const;

 signals:
  // moc writes the definition, with its own parameter names.
  void textChanged(
      const QString& text);  // NOLINT(readability-inconsistent-declaration-parameter-name)

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // TextView
  QWidget* Surface() const override { return const_cast<LongLineEdit*>(this); }
  qsizetype PositionAt(QPoint point) const override;
  QRectF CaretRectAt(qsizetype position) const override;
  void MakeVisible(qsizetype position) override;
  void TextChanged(qsizetype firstChangedLine) override;
  qsizetype ScrollPage(bool down, qsizetype line, qreal caretTop) override;
  QRect InputMethodRect(const QRectF& caret) const override;

  QStyleOptionFrame FrameOption() const;
  // Where the text line sits: inside the frame's contents, one font line
  // high, centred vertically, as QLineEdit places it.
  QRectF LineRect() const;

  TextControl* const control_;
  // How far the text is scrolled to the left, in pixels.
  qreal scroll_ = 0;
};

}  // namespace seqshift
