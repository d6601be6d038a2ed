/*
 * Lets assistive tools read and edit the long text fields through Qt's accessibility interfaces.
 * Once the installer has registered the factory, Qt hands it objects, and it wraps a field
 * together with the TextControl found among its children. Queries read the text, caret and
 * selection straight from that control, while edits and selection changes go back through it.
 * Boundary queries (word, line and so on) are cut down to the one line around the offset, answered
 * by Qt's base code, then shifted back to offsets in the whole text.
 */
#include "fields/TextFieldAccessible.h"

#include <QWidget>

#include "fields/LongLineEdit.h"
#include "fields/LongTextEdit.h"
#include "fields/TextControl.h"

namespace seqshift {

namespace {

// The base interface's answers for one line, which it works out from text(),
// made into a text interface of their own.
class LineText final : public QAccessibleTextInterface {
 public:
  // The base boundary code needs just text() and characterCount(); the other overrides are stubs
  // that make the class concrete.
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

// A null result tells Qt that this factory does not handle the object, so others can be tried. The
// casts go by type rather than by class name, so subclasses of the two fields match as well.
QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
  QWidget* field = qobject_cast<LongLineEdit*>(object);
  if (!field) field = qobject_cast<LongTextEdit*>(object);
  if (!field) return nullptr;
  // The control is looked up as a direct child, so it must already be parented to the field when
  // Qt asks; otherwise the field gets no interface from here.
  auto* control = field->findChild<TextControl*>(QString(), Qt::FindDirectChildrenOnly);
  if (!control) return nullptr;
  return new TextFieldAccessible(field, control);
}

}  // namespace

void InstallTextFieldAccessibility() {
  // The static's initializer runs once, so repeated calls do not register the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

TextFieldAccessible::TextFieldAccessible(QWidget* field, TextControl* control)
    : QAccessibleWidget(field, QAccessible::EditableText), control_(control) {}

QAccessible::State TextFieldAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.multiLine = control_->IsMultiLine();
  state.selectableText = true;
  state.focusable = true;
  return state;
}

QString TextFieldAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return control_->Text();
  return QAccessibleWidget::text(type);
}

void* TextFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The result travels as void*, so each cast must pick the matching base subobject first; a plain
  // `this` could carry the wrong address.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void TextFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  // Without a selection a line edit answers -1, as QLineEdit's own does.
  *startOffset = *endOffset = control_->IsMultiLine() ? 0 : -1;
  // The caret may sit before the anchor, so the ends are reported in order: anchor 9 and caret 4
  // give 4 and 9.
  if (selectionIndex != 0 || selectionCount() == 0) return;
  *startOffset = static_cast<int>(std::min(control_->Cursor(), control_->Anchor()));
  *endOffset = static_cast<int>(std::max(control_->Cursor(), control_->Anchor()));
}

int TextFieldAccessible::selectionCount() const {
  return control_->Cursor() != control_->Anchor() ? 1 : 0;
}

// There is at most one selection, so adding one replaces the current one.
void TextFieldAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TextFieldAccessible::removeSelection(int selectionIndex) {
  // Collapses the selection onto the caret, which stays where it is.
  if (selectionIndex == 0) control_->SetSelection(control_->Cursor(), control_->Cursor());
}

void TextFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // The caret lands at endOffset, so an end before the start selects backwards.
  if (selectionIndex == 0) control_->SetSelection(startOffset, endOffset);
}

int TextFieldAccessible::cursorPosition() const {
  return static_cast<int>(control_->Cursor());
}

void TextFieldAccessible::setCursorPosition(int position) {
  control_->SetSelection(position, position);
}

QString TextFieldAccessible::text(int startOffset, int endOffset) const {
  const QString& text = control_->Text();
  // sliced() needs bounds inside the text. Clamping the end to no less than the start turns a
  // reversed range into an empty one: in "hello", 3 to 99 gives "lo" and 4 to 2 gives "".
  const qsizetype start = std::clamp<qsizetype>(startOffset, 0, text.size());
  const qsizetype end = std::clamp<qsizetype>(endOffset, start, text.size());
  return text.sliced(start, end - start);
}

template <typename Query>
QString TextFieldAccessible::InLine(int offset, QAccessible::TextBoundaryType boundaryType,
                                    int* startOffset, int* endOffset, Query query) const {
  const QString& text = control_->Text();
  *startOffset = *endOffset = -1;
  // An offset equal to the size is valid: it is the caret's place after the last character.
  if (offset < 0 || offset > text.size()) return {};
  if (boundaryType == QAccessible::NoBoundary) {
    *startOffset = 0;
    *endOffset = static_cast<int>(text.size());
    return text;
  }
  // The line with its line break, as the base interface counts lines.
  const LinedText& lines = control_->Lines();
  const qsizetype index = lines.LineOf(offset);
  const qsizetype lineStart = lines.LineStart(index);
  // The last line has no break to include, so the end is capped at the text's size. In "ab\ncd",
  // offset 1 yields "ab\n" (0 to 3), while offset 4 yields "cd" (3 to 5).
  const qsizetype lineEnd = std::min(lines.LineEnd(index) + 1, text.size());
  const LineText line(text.sliced(lineStart, lineEnd - lineStart));
  int start = -1;
  int end = -1;
  // The query works in offsets within the line, and a start still at -1 afterwards means nothing
  // was found. For offset 4 in "ab\ncd" it is asked about 1 in "cd"; a find of 0 to 2 becomes 3 to
  // 5.
  QString found = query(line, static_cast<int>(offset - lineStart), &start, &end);
  if (start >= 0) {
    *startOffset = start + static_cast<int>(lineStart);
    *endOffset = end + static_cast<int>(lineStart);
  } else if (offset == text.size() && control_->IsMultiLine()) {
    // Past the last character, Qt's plain-text edit answers an empty piece
    // there; a line edit answers none.
    *startOffset = *endOffset = static_cast<int>(offset);
  }
  return found;
}

QString TextFieldAccessible::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
  return InLine(offset, boundaryType, startOffset, endOffset,
                [&](const LineText& line, int at, int* start, int* end) {
                  // The qualified call runs the base implementation, which reads the line back
                  // through LineText's overrides.
                  return line.QAccessibleTextInterface::textBeforeOffset(at, boundaryType, start,
                                                                         end);
                });
}

QString TextFieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  return InLine(offset, boundaryType, startOffset, endOffset,
                [&](const LineText& line, int at, int* start, int* end) {
                  return line.QAccessibleTextInterface::textAfterOffset(at, boundaryType, start,
                                                                        end);
                });
}

QString TextFieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
  QString found =
      InLine(offset, boundaryType, startOffset, endOffset,
             [&](const LineText& line, int at, int* start, int* end) {
               return line.QAccessibleTextInterface::textAtOffset(at, boundaryType, start, end);
             });
  // The line at an offset is its text, without its line break, as Qt's
  // plain-text edit answers.
  if (control_->IsMultiLine() && boundaryType == QAccessible::LineBoundary &&
      found.endsWith(u'\n')) {
    // The text and its end offset shrink together, so they keep agreeing: "ab\n" at 0 to 3 becomes
    // "ab" at 0 to 2.
    found.chop(1);
    --*endOffset;
  }
  return found;
}

int TextFieldAccessible::characterCount() const {
  return static_cast<int>(control_->Text().size());
}

QRect TextFieldAccessible::characterRect(int offset) const {
  const TextView& view = control_->View();
  const qsizetype size = control_->Text().size();
  const QRect caret = view.CaretRectAt(std::clamp<qsizetype>(offset, 0, size)).toRect();
  const QRect next = view.CaretRectAt(std::clamp<qsizetype>(offset + 1, 0, size)).toRect();
  // The width is the distance to the next caret position: x 10 and then 18 on the same row gives
  // 8. At a line's end the next caret is on another row, and at the text's end both are the same,
  // so the width falls back to 1.
  const int width = next.y() == caret.y() ? std::max(1, next.x() - caret.x()) : 1;
  const QRect local(caret.x(), caret.y(), width, caret.height());
  return local.translated(view.Surface()->mapToGlobal(QPoint(0, 0)));
}

int TextFieldAccessible::offsetAtPoint(const QPoint& point) const {
  const TextView& view = control_->View();
  const QPoint local = view.Surface()->mapFromGlobal(point);
  // Points outside the surface match no character, so they are turned away before the view is
  // asked for a position.
  if (!view.Surface()->rect().contains(local)) return -1;
  return static_cast<int>(view.PositionAt(local));
}

void TextFieldAccessible::scrollToSubstring(int startIndex, int endIndex) {
  const qsizetype size = control_->Text().size();
  // The end is shown first and the start last, so when the range does not fit in the view, its
  // start is what remains visible.
  control_->MakeVisible(std::clamp<qsizetype>(endIndex, 0, size));
  control_->MakeVisible(std::clamp<qsizetype>(startIndex, 0, size));
}

QString TextFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

void TextFieldAccessible::deleteText(int startOffset, int endOffset) {
  // Going through ReplaceRange makes this one undoable edit, with the caret left where the text
  // was removed.
  control_->ReplaceRange(startOffset, endOffset, QString());
}

void TextFieldAccessible::insertText(int offset, const QString& text) {
  // An empty range replaces nothing, so the text is purely inserted and the caret ends up after
  // it.
  control_->ReplaceRange(offset, offset, text);
}

void TextFieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  control_->ReplaceRange(startOffset, endOffset, text);
}

}  // namespace seqshift
