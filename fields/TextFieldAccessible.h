#pragma once

#include <QAccessibleWidget>

namespace seqshift {

class TextControl;

// What assistive tools see of a field over a TextControl, as of Qt's own
// field of the same kind (a plain-text edit, a line edit): an editable text
// with its caret and selection, read, searched and edited through the text
// and editable-text interfaces. Boundaries (words, sentences, lines) are
// looked for in the offset's line only, found by the control's line index,
// so a query never copies the whole text.
class TextFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  TextFieldAccessible(QWidget* field, TextControl* control);

  QAccessible::State state() const override;
  QString text(QAccessible::Text type) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  TextControl* control_;
  // A boundary query answered within the line that holds `offset`.
  template <typename Query>
  QString InLine(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                 int* endOffset, Query query) const;
};

// Makes Qt's accessibility ask TextFieldAccessible for every LongTextEdit
// and LongLineEdit. Safe to call more than once.
void InstallTextFieldAccessibility();

}  // namespace seqshift
