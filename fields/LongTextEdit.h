#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include "fields/TextControl.h"
#include "fields/TextView.h"

class QMenu;

namespace seqshift {

// An editable, never-wrapping multi-line text field for texts with lines of
// millions of characters: a thin view over a multi-line TextControl, which
// behaves as Qt's plain-text edit. It paints, hit-tests and scrolls only the
// lines and columns in view, so its cost does not grow with the length of a
// line (a laid-out text document would shape every character of every line
// on each change and each paint). Lines end with "\n". Refilling the field
// (setPlainText, clear, appendText) stays out of the undo history.
class LongTextEdit : public QAbstractScrollArea, private TextView {
  Q_OBJECT

 public:
  explicit LongTextEdit(QWidget* parent = nullptr);
  ~LongTextEdit() override;
  LongTextEdit(const LongTextEdit&) = delete;
  LongTextEdit& operator=(const LongTextEdit&) = delete;

  TextControl& Control() { return *control_; }
  const QString& toPlainText() const { return control_->Text(); }
  void setPlainText(const QString& text) { control_->SetText(text); }
  // Empties the field, with its undo history.
  void clear() { control_->SetText(QString()); }
  // Adds `text` at the end, outside the undo history, and leaves the caret
  // where it was.
  void appendText(const QString& text) { control_->Append(text); }
  // Refills the field with a text made in parts, as one change (see
  // TextControl::StartRefill): startRefill, addToRefill for each part, then
  // finishRefill.
  void startRefill() { control_->StartRefill(); }
  void addToRefill(const QString& text) { control_->AddToRefill(text); }
  void finishRefill() { control_->FinishRefill(); }

  QString selectedText() const { return control_->SelectedText(); }
  qsizetype cursorPosition() const { return control_->Cursor(); }
  qsizetype anchorPosition() const { return control_->Anchor(); }
  // Selects from `anchor` to `position`, the caret at `position`.
  void setSelection(qsizetype anchor, qsizetype position) {
    control_->SetSelection(anchor, position);
  }
  void selectAll() { control_->SelectAll(); }
  void copy() const { control_->Copy(); }
  void cut() { control_->Cut(); }
  void paste() { control_->Paste(); }
  void undo() { control_->Undo(); }
  void redo() { control_->Redo(); }
  // Replaces [start, end) by `text` as one undoable edit, the caret after it.
  void replaceRange(qsizetype start, qsizetype end, const QString& text) {
    control_->ReplaceRange(start, end, text);
  }
  // The standard edit actions, enabled as they apply. The caller owns it.
  QMenu* createStandardContextMenu() { return control_->CreateStandardContextMenu(); }

  // Where the caret before `position` is drawn, in the viewport's
  // coordinates; and the position nearest to a point of the viewport.
  QRect cursorRectAt(qsizetype position) const { return CaretRectAt(position).toRect(); }
  qsizetype positionAt(QPoint point) const { return PositionAt(point); }
  // Scrolls so that `position` is in view.
  void ensureVisible(qsizetype position) { MakeVisible(position); }

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  // Input methods ask through this one by name (QInputMethod invokes it),
  // with an argument for some queries.
  Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, const QVariant& argument) const;

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // TextView
  QWidget* Surface() const override { return viewport(); }
  qsizetype PositionAt(QPoint point) const override;
  QRectF CaretRectAt(qsizetype position) const override;
  void MakeVisible(qsizetype position) override;
  void TextChanged(qsizetype firstChangedLine) override;
  qsizetype ScrollPage(bool down, qsizetype line, qreal caretTop) override;
  QRect InputMethodRect(const QRectF& caret) const override;

  // The field font's line height, and one line's own.
  qreal LineHeight() const;
  qreal HeightOf(qsizetype line) const;
  qsizetype Reach() const;
  qreal LineTop(qsizetype line) const;
  void UpdateScrollBars();

  TextControl* const control_;
};

}  // namespace seqshift
