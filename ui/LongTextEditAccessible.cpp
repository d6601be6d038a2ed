#include "ui/LongTextEditAccessible.h"

#include <QScrollBar>

#include "ui/LongTextEdit.h"

namespace seqshift {

namespace {

// The base interface's answers for one line, which it works out from text(),
// made into a text interface of their own.
class LineText final : public QAccessibleTextInterface {
 public:
  explicit LineText(QString line) : line_(std::move(line)) {}
  void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int /*start*/, int /*end*/) override {}
  void removeSelection(int /*index*/) override {}
  void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int start, int end) const override { return line_.mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(line_.size()); }
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*start*/, int /*end*/) override {}
  QString attributes(int /*offset*/, int* start, int* end) const override {
    *start = *end = 0;
    return {};
  }

 private:
  QString line_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("seqshift::LongTextEdit") && object && object->isWidgetType()) {
    return new LongTextEditAccessible(static_cast<LongTextEdit*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallLongTextEditAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

LongTextEditAccessible::LongTextEditAccessible(LongTextEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

LongTextEdit* LongTextEditAccessible::Edit() const {
  return static_cast<LongTextEdit*>(widget());
}

QAccessible::State LongTextEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.multiLine = true;
  state.selectableText = true;
  state.focusable = true;
  return state;
}

QString LongTextEditAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return Edit()->toPlainText();
  return QAccessibleWidget::text(type);
}

void* LongTextEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void LongTextEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || selectionCount() == 0) return;
  *startOffset = static_cast<int>(std::min(Edit()->cursorPosition(), Edit()->anchorPosition()));
  *endOffset = static_cast<int>(std::max(Edit()->cursorPosition(), Edit()->anchorPosition()));
}

int LongTextEditAccessible::selectionCount() const {
  return Edit()->cursorPosition() != Edit()->anchorPosition() ? 1 : 0;
}

void LongTextEditAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void LongTextEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Edit()->setSelection(Edit()->cursorPosition(), Edit()->cursorPosition());
}

void LongTextEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset);
}

int LongTextEditAccessible::cursorPosition() const {
  return static_cast<int>(Edit()->cursorPosition());
}

void LongTextEditAccessible::setCursorPosition(int position) {
  Edit()->setSelection(position, position);
}

QString LongTextEditAccessible::text(int startOffset, int endOffset) const {
  const QString& text = Edit()->toPlainText();
  const qsizetype start = std::clamp<qsizetype>(startOffset, 0, text.size());
  const qsizetype end = std::clamp<qsizetype>(endOffset, start, text.size());
  return text.sliced(start, end - start);
}

template <typename Query>
QString LongTextEditAccessible::InLine(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset, Query query) const {
  const QString& text = Edit()->toPlainText();
  *startOffset = *endOffset = -1;
  if (offset < 0 || offset > text.size()) return {};
  if (boundaryType == QAccessible::NoBoundary) {
    *startOffset = 0;
    *endOffset = static_cast<int>(text.size());
    return text;
  }
  // The line with its line break, as the base interface counts lines.
  const qsizetype lineStart = offset == 0 ? 0 : text.lastIndexOf(u'\n', offset - 1) + 1;
  const qsizetype lineBreak = text.indexOf(u'\n', offset);
  const qsizetype lineEnd = lineBreak < 0 ? text.size() : lineBreak + 1;
  const LineText line(text.sliced(lineStart, lineEnd - lineStart));
  int start = -1;
  int end = -1;
  QString found = query(line, static_cast<int>(offset - lineStart), &start, &end);
  if (start >= 0) {
    *startOffset = start + static_cast<int>(lineStart);
    *endOffset = end + static_cast<int>(lineStart);
  } else if (offset == text.size()) {
    // Past the last character, Qt's plain-text edit answers an empty piece
    // there.
    *startOffset = *endOffset = static_cast<int>(offset);
  }
  return found;
}

QString LongTextEditAccessible::textBeforeOffset(int offset,
                                                 QAccessible::TextBoundaryType boundaryType,
                                                 int* startOffset, int* endOffset) const {
  return InLine(offset, boundaryType, startOffset, endOffset,
                [&](const LineText& line, int at, int* start, int* end) {
                  return line.QAccessibleTextInterface::textBeforeOffset(at, boundaryType, start,
                                                                         end);
                });
}

QString LongTextEditAccessible::textAfterOffset(int offset,
                                                QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const {
  return InLine(offset, boundaryType, startOffset, endOffset,
                [&](const LineText& line, int at, int* start, int* end) {
                  return line.QAccessibleTextInterface::textAfterOffset(at, boundaryType, start,
                                                                        end);
                });
}

QString LongTextEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  QString found =
      InLine(offset, boundaryType, startOffset, endOffset,
             [&](const LineText& line, int at, int* start, int* end) {
               return line.QAccessibleTextInterface::textAtOffset(at, boundaryType, start, end);
             });
  // The line at an offset is its text, without its line break, as Qt's
  // plain-text edit answers.
  if (boundaryType == QAccessible::LineBoundary && found.endsWith(u'\n')) {
    found.chop(1);
    --*endOffset;
  }
  return found;
}

int LongTextEditAccessible::characterCount() const {
  return static_cast<int>(Edit()->toPlainText().size());
}

QRect LongTextEditAccessible::characterRect(int offset) const {
  const LongTextEdit* edit = Edit();
  const QRect caret = edit->cursorRectAt(offset);
  const QRect next = edit->cursorRectAt(offset + 1);
  const int width = next.y() == caret.y() ? std::max(1, next.x() - caret.x()) : 1;
  const QRect local(caret.x(), caret.y(), width, caret.height());
  return local.translated(edit->viewport()->mapToGlobal(QPoint(0, 0)));
}

int LongTextEditAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Edit()->viewport()->mapFromGlobal(point);
  if (!Edit()->viewport()->rect().contains(local)) return -1;
  return static_cast<int>(Edit()->positionAt(local));
}

void LongTextEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
  Edit()->ensureVisible(endIndex);
  Edit()->ensureVisible(startIndex);
}

QString LongTextEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

void LongTextEditAccessible::deleteText(int startOffset, int endOffset) {
  Edit()->replaceRange(startOffset, endOffset, QString());
}

void LongTextEditAccessible::insertText(int offset, const QString& text) {
  Edit()->replaceRange(offset, offset, text);
}

void LongTextEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  Edit()->replaceRange(startOffset, endOffset, text);
}

}  // namespace seqshift
