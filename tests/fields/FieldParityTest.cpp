// Our two text fields replace Qt's painting, so Qt's own fields are the
// oracle: each row drives LongTextEdit beside a QPlainTextEdit (and
// LongLineEdit beside a QLineEdit) the same way and compares, after every
// step, all that a user or an assistive tool can observe: the text, the
// caret, the selection, the answers to the input method's queries and the
// accessible interface. A deliberate difference is asserted as such, with
// its reason.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QtTest>
#include <utility>

#include <functional>
#include <memory>

#include "fields/LongLineEdit.h"
#include "fields/LongTextEdit.h"
#include "tests/support/MonospaceFont.h"

using seqshift::LongLineEdit;
using seqshift::LongTextEdit;

namespace {

// The one font of this test: initTestCase sets it on all four fields and NeedsFallbackFonts probes
// it, so the probe speaks of the font the fields really draw with.
QFont FieldFont() {
  return seqshift::testing::MonospaceFont(13);
}

// One field as the test sees it, whichever kind it is.
struct Field {
  // Field owns nothing: this pointer and the closures below refer to a live widget, which must
  // outlive each Field made from it. For a line edit, widget and surface are the same object.
  QWidget* widget;   // takes the keys and the input method
  QWidget* surface;  // takes the mouse
  std::function<QString()> text;
  std::function<qsizetype()> caret;
  // Equal to the caret when nothing is selected, so a caller can compare both without asking first
  // whether there is a selection.
  std::function<qsizetype()> anchor;
  std::function<void(const QString&)> setText;
  // Takes the anchor first and the caret second, so the order carries the direction: select(9, 2)
  // selects the same characters as select(2, 9) but leaves the caret at 2.
  std::function<void(qsizetype, qsizetype)> select;
  // Not a pure question for a line edit: there it moves the caret, paints and puts the caret back,
  // which drops a selection. Steps therefore fetch their points before they press a button.
  std::function<QPoint(qsizetype)> pointOf;  // on `surface`, of the caret before a position
};

// Wraps our memo. The closures hold the edit by reference, and positions pass straight through as
// qsizetype, with no narrowing as in Stock.
Field Ours(LongTextEdit& edit) {
  return {&edit,
          edit.viewport(),
          [&edit] { return edit.toPlainText(); },
          [&edit] { return edit.cursorPosition(); },
          [&edit] { return edit.anchorPosition(); },
          [&edit](const QString& text) { edit.setPlainText(text); },
          [&edit](qsizetype anchor, qsizetype position) { edit.setSelection(anchor, position); },
          [&edit](qsizetype position) { return edit.cursorRectAt(position).center(); }};
}

// Wraps Qt's memo, whose positions are int: they are widened on the way out and narrowed on the
// way in, which is enough for texts as short as these scripts use.
Field Stock(QPlainTextEdit& edit) {
  return {&edit,
          edit.viewport(),
          [&edit] { return edit.toPlainText(); },
          [&edit] { return qsizetype{edit.textCursor().position()}; },
          [&edit] { return qsizetype{edit.textCursor().anchor()}; },
          [&edit](const QString& text) { edit.setPlainText(text); },
          [&edit](qsizetype anchor, qsizetype position) {
            // textCursor() hands out a copy, so moving it changes nothing on screen until
            // setTextCursor puts it back.
            QTextCursor cursor = edit.textCursor();
            // The order matters: a plain setPosition moves anchor and caret together, and the next
            // call with KeepAnchor moves the caret alone. For select(9, 2) the cursor goes to 9
            // and 9, then to anchor 9 and caret 2.
            cursor.setPosition(static_cast<int>(anchor));
            cursor.setPosition(static_cast<int>(position), QTextCursor::KeepAnchor);
            edit.setTextCursor(cursor);
          },
          [&edit](qsizetype position) {
            // Here the moved copy is not set back, so asking for a point leaves the memo's caret
            // and selection as they were.
            QTextCursor cursor = edit.textCursor();
            cursor.setPosition(static_cast<int>(position));
            return edit.cursorRect(cursor).center();
          }};
}

// Either line edit: LongLineEdit answers QLineEdit's own questions.
template <typename LineEdit>
Field LineField(LineEdit& edit) {
  // A line edit has no viewport, so the same widget takes the keys and the mouse.
  return {&edit,
          &edit,
          [&edit] { return edit.text(); },
          [&edit] { return qsizetype{edit.cursorPosition()}; },
          [&edit] {
            // Without a selection there are no selection ends to read, so the caret stands in for
            // the anchor.
            if (!edit.hasSelectedText()) return qsizetype{edit.cursorPosition()};
            // A line edit reports the two ends of its selection but not which is the anchor. The
            // caret sits at one end, so the anchor is the other: after select(9, 4) the caret is
            // 4, the start is 4, and the anchor is the end, 9.
            return qsizetype{edit.cursorPosition() == edit.selectionStart()
                                 ? edit.selectionEnd()
                                 : edit.selectionStart()};
          },
          [&edit](const QString& text) { edit.setText(text); },
          [&edit](qsizetype anchor, qsizetype position) {
            // An empty selection is a plain caret move, which also clears a selection left by an
            // earlier step.
            if (anchor == position) return edit.setCursorPosition(static_cast<int>(position));
            // The length is signed: select(9, 4) becomes setSelection(9, -5), which leaves the
            // caret at 4, before the anchor.
            edit.setSelection(static_cast<int>(anchor), static_cast<int>(position - anchor));
          },
          [&edit](qsizetype position) {
            // A line edit gives the rectangle of its own caret only, so the caret visits the
            // position and returns. Just the caret is remembered: a selection is lost on the way.
            const int caret = edit.cursorPosition();
            edit.setCursorPosition(static_cast<int>(position));
            // QLineEdit works out its scroll offset while it paints. Read before this grab, the
            // rectangle would still belong to the old offset, and a click there would hit another
            // character.
            edit.grab();  // scrolls the caret into view
            const QPoint point = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            edit.setCursorPosition(caret);
            return point;
          }};
}

// What a user or an assistive tool can tell of a field.
struct Observation {
  QString text;
  qsizetype caret;
  qsizetype anchor;
  // Answers by the query's name, so that a failure can say which one differed. They must be equal
  // exactly, which is why the two rectangles are kept apart, to be compared by Near.
  QMap<QString, QVariant> inputMethod;
  QRect cursorRectangle;
  QRect anchorRectangle;
  // The widget's own area, by which ExpectSame decides whether an anchor rectangle is in view.
  QRect bounds;
  QAccessible::Role role;
  // The names of the flags that are set, not the raw state, so that a failure message can be read.
  QStringList states;
  QString value;
  // Stays empty if the field offers no text interface, which then differs from a field that offers
  // one.
  QList<int> accessibleText;  // count, caret, selection count, start, end
  bool editableText;
  // The clipboard and, where the platform has one, the X11 selection.
  QString clipboard;
  QString selection;
};

// What the clipboards hold, to put back before the other field's step, so
// that each field's own writes are seen.
struct Clipboards {
  QString clipboard;
  QString selection;

  // Takes the plain text only, so Restore puts back text even if something richer was copied.
  static Clipboards Now() {
    return {QGuiApplication::clipboard()->text(QClipboard::Clipboard),
            QGuiApplication::clipboard()->text(QClipboard::Selection)};
  }
  // Without this, a copy made by our field would still be on the clipboard when the stock field is
  // observed, and a write that only one of them makes could go unnoticed.
  void Restore() const {
    QGuiApplication::clipboard()->setText(clipboard, QClipboard::Clipboard);
    // The X11 selection exists on some platforms only, so it is written just where the clipboard
    // says it supports one.
    if (QGuiApplication::clipboard()->supportsSelection())
      QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
  }
};

// Appends in a fixed order, so two lists are equal exactly when these seven flags agree. A flag
// not listed here is not compared; a new one needs its own line.
QStringList StatesOf(const QAccessible::State& state) {
  QStringList names;
  if (state.editable) names << QStringLiteral("editable");
  if (state.multiLine) names << QStringLiteral("multiLine");
  if (state.readOnly) names << QStringLiteral("readOnly");
  if (state.focusable) names << QStringLiteral("focusable");
  if (state.focused) names << QStringLiteral("focused");
  if (state.selectableText) names << QStringLiteral("selectableText");
  if (state.invisible) names << QStringLiteral("invisible");
  return names;
}

// Only reads. The caller has to have given the field the focus and painted it, as StepAndObserve
// does, because the focused state and the caret's rectangle depend on both.
Observation Observe(const Field& field) {
  Observation seen;
  seen.text = field.text();
  seen.caret = field.caret();
  seen.anchor = field.anchor();
  // The queries whose answers must match to the letter. The caret and anchor rectangles are asked
  // for separately below, since they are allowed a small difference in place.
  const std::pair<Qt::InputMethodQuery, const char*> queries[] = {
      {Qt::ImEnabled, "ImEnabled"},
      {Qt::ImHints, "ImHints"},
      {Qt::ImCursorPosition, "ImCursorPosition"},
      {Qt::ImAnchorPosition, "ImAnchorPosition"},
      {Qt::ImAbsolutePosition, "ImAbsolutePosition"},
      {Qt::ImSurroundingText, "ImSurroundingText"},
      {Qt::ImCurrentSelection, "ImCurrentSelection"},
      {Qt::ImMaximumTextLength, "ImMaximumTextLength"},
      {Qt::ImReadOnly, "ImReadOnly"},
      {Qt::ImTextBeforeCursor, "ImTextBeforeCursor"},
      {Qt::ImTextAfterCursor, "ImTextAfterCursor"},
  };
  for (const auto& [query, name] : queries) {
    seen.inputMethod[QString::fromLatin1(name)] = field.widget->inputMethodQuery(query);
  }
  seen.cursorRectangle = field.widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  seen.anchorRectangle = field.widget->inputMethodQuery(Qt::ImAnchorRectangle).toRect();
  seen.bounds = field.widget->rect();
  // Qt keeps this interface in its own cache, so it is borrowed here and not deleted.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field.widget);
  seen.role = accessible->role();
  seen.states = StatesOf(accessible->state());
  seen.value = accessible->text(QAccessible::Value);
  if (QAccessibleTextInterface* text = accessible->textInterface()) {
    // Both begin at zero, so that the list below holds defined numbers even if the call sets
    // neither.
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    seen.accessibleText = {text->characterCount(), text->cursorPosition(), text->selectionCount(),
                           start, end};
  }
  // Records only whether the interface is there; nothing is edited through it.
  seen.editableText = accessible->editableTextInterface() != nullptr;
  const Clipboards clipboards = Clipboards::Now();
  seen.clipboard = clipboards.clipboard;
  seen.selection = clipboards.selection;
  return seen;
}

// Whether the text holds characters that the field's font lacks, which Qt
// draws from fallback fonts.
bool NeedsFallbackFonts(const QString& text) {
  // A QRawFont is one physical font, so it answers for that font alone, without the fallback that
  // QFont applies when it draws.
  const QRawFont font = QRawFont::fromFont(FieldFont());
  // Goes by code points, not by UTF-16 units: U+1F600 is two units in a QString, and half of a
  // surrogate pair would be looked up as a character of its own.
  for (const char32_t character : text.toUcs4()) {
    // Line breaks and tabs shape the layout and need no glyph, so a font that lacks them does not
    // count as needing fallback.
    if (character != U'\n' && character != U'\t' && !font.supportsCharacter(character)) {
      return true;
    }
  }
  return false;
}

// Input methods hear only of changes to the caret's rectangle, and the
// fonts that draw a line (a composition's, or fallback fonts for what the
// field's font lacks) change its height in Qt's fields: the height must be
// Qt's exactly, whatever fonts the machine has.
bool Near(const QRect& a, const QRect& b) {
  // Place may differ by two pixels each way, height not at all, and width is not looked at.
  // Against a rectangle at x 10 with height 16, one at x 12 passes, one at x 13 fails, and one of
  // height 17 fails wherever it is.
  return std::abs(a.x() - b.x()) <= 2 && std::abs(a.y() - b.y()) <= 2 && a.height() == b.height();
}

// Goes from the text to what follows from it, so the first failure reported is the nearest to the
// cause. QVERIFY2 returns from this function only: the caller goes on unless it asks whether the
// test has failed.
void ExpectSame(const Observation& ours, const Observation& stock, const QString& where) {
  const QByteArray at = where.toUtf8();
  QVERIFY2(ours.text == stock.text,
           at + ": text " + ours.text.toUtf8() + " | stock " + stock.text.toUtf8());
  QVERIFY2(ours.caret == stock.caret, at + ": caret " + QByteArray::number(ours.caret) +
                                          " | stock " + QByteArray::number(stock.caret));
  QVERIFY2(ours.anchor == stock.anchor, at + ": anchor " + QByteArray::number(ours.anchor) +
                                            " | stock " + QByteArray::number(stock.anchor));
  // Walks the stock field's answers and looks ours up by name. Observe fills both maps from one
  // table, so neither holds a key that the other lacks.
  for (auto query = stock.inputMethod.begin(); query != stock.inputMethod.end(); ++query) {
    const QVariant mine = ours.inputMethod.value(query.key());
    QVERIFY2(mine == query.value(), at + ": " + query.key().toUtf8() + " " +
                                        mine.toString().toUtf8() + " | stock " +
                                        query.value().toString().toUtf8());
  }
  // Leaves the width out of the message, because Near does not compare it.
  const auto shown = [](const QRect& rect) {
    return QByteArray::number(rect.x()) + "," + QByteArray::number(rect.y()) + " height " +
           QByteArray::number(rect.height());
  };
  QVERIFY2(Near(ours.cursorRectangle, stock.cursorRectangle),
           at + ": ImCursorRectangle " + shown(ours.cursorRectangle) + " | stock " +
               shown(stock.cursorRectangle));
  // Deliberate: an anchor outside the view. A plain-text edit lays out only
  // the lines near the view and answers such an anchor from a stale layout;
  // ours answers where the anchor is.
  const bool anchorShown = stock.anchorRectangle.intersects(stock.bounds) ||
                           ours.anchorRectangle.intersects(ours.bounds);
  // The anchor is compared as soon as either field shows it. So if ours is in view and the stock
  // one is not, they still have to be near each other; only when both are outside is the
  // difference let pass.
  QVERIFY2(!anchorShown || Near(ours.anchorRectangle, stock.anchorRectangle),
           at + ": ImAnchorRectangle " + shown(ours.anchorRectangle) + " | stock " +
               shown(stock.anchorRectangle));
  QVERIFY2(ours.role == stock.role, at + ": accessible role");
  // The names are joined with commas, so a message shows both whole lists and the missing flag
  // stands out.
  QVERIFY2(ours.states == stock.states, at + ": states " + ours.states.join(',').toUtf8() +
                                            " | stock " + stock.states.join(',').toUtf8());
  QVERIFY2(ours.value == stock.value, at + ": accessible value");
  // Only builds the message: the order is count, caret, selection count, start and end, as Observe
  // filled the list.
  const auto numbers = [](const QList<int>& list) {
    QByteArray numbered;
    for (const int number : list) numbered += QByteArray::number(number) + ' ';
    return numbered;
  };
  QVERIFY2(ours.accessibleText == stock.accessibleText,
           at + ": accessible text interface " + numbers(ours.accessibleText) + "| stock " +
               numbers(stock.accessibleText));
  QVERIFY2(ours.editableText == stock.editableText, at + ": editable-text interface");
  // Run resets the clipboards between the two fields, so what is compared here is what each
  // field's own step left there.
  QVERIFY2(ours.clipboard == stock.clipboard,
           at + ": clipboard " + ours.clipboard.toUtf8() + " | stock " + stock.clipboard.toUtf8());
  QVERIFY2(ours.selection == stock.selection, at + ": X11 selection " + ours.selection.toUtf8() +
                                                  " | stock " + stock.selection.toUtf8());
}

// One step of a script, done to a field.
using Step = std::function<void(const Field&)>;

// Captures by value, because the step runs long after this call has returned, and runs twice, once
// for each field.
Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  return [=](const Field& field) { QTest::keyClick(field.widget, key, modifiers); };
}
// The whole run is one step: the fields are compared after the last press, not in between.
// Separate steps are needed where each stop matters.
Step Keys(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {}) {
  return [=](const Field& field) {
    for (int i = 0; i < times; ++i) QTest::keyClick(field.widget, key, modifiers);
  };
}
// Sends one key click for each character, so the field meets a run of small edits, as it does from
// a typist, and not one long insertion.
Step Type(const QString& text) {
  return [=](const Field& field) { QTest::keyClicks(field.widget, text); };
}
Step Select(qsizetype anchor, qsizetype position) {
  return [=](const Field& field) { field.select(anchor, position); };
}
// Presses and releases at the place of a text position. With the shift modifier it extends from
// the caret, which for a line edit is why pointOf puts the caret back.
Step Click(qsizetype position, Qt::KeyboardModifiers modifiers = {}) {
  return [=](const Field& field) {
    // Waits out the double-click interval, or this press could count as the second click of the
    // step before. It comes before pointOf, since events handled during the wait may repaint, and
    // so scroll, a line edit whose caret has gone back.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    QTest::mouseClick(field.surface, Qt::LeftButton, modifiers, field.pointOf(position));
  };
}
Step DoubleClick(qsizetype position) {
  return [=](const Field& field) {
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    // Fetched once and before the first press, for the reason that holds for each mouse step: on a
    // line edit pointOf would disturb what the click has just done.
    const QPoint point = field.pointOf(position);
    QTest::mouseDClick(field.surface, Qt::LeftButton, {}, point);
  };
}
// Qt has no triple-click event: a field recognises a press that follows a double click closely in
// time and place.
Step TripleClick(qsizetype position) {
  return [=](const Field& field) {
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    const QPoint point = field.pointOf(position);
    QTest::mouseDClick(field.surface, Qt::LeftButton, {}, point);
    // No wait and the same point, so the press falls within the interval and distance that make it
    // the third click.
    QTest::mouseClick(field.surface, Qt::LeftButton, {}, point);
  };
}
// A drag may go backwards: DragSelect(30, 5) presses at 30 and ends with the caret at 5.
Step DragSelect(qsizetype from, qsizetype to) {
  return [=](const Field& field) {
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    // Both points are known before the button goes down. On a line edit the second lookup may
    // scroll, which would leave the first point stale, so both positions should fit in the view
    // together.
    const QPoint start = field.pointOf(from);
    const QPoint end = field.pointOf(to);
    QTest::mousePress(field.surface, Qt::LeftButton, {}, start);
    // Stops halfway first, so that the field sees the pointer travel with the button down before
    // it arrives.
    QTest::mouseMove(field.surface, (start + end) / 2);
    QTest::mouseMove(field.surface, end);
    QTest::mouseRelease(field.surface, Qt::LeftButton, {}, end);
  };
}
// A composition shows text without making it part of the field's text. A negative caret means the
// end of the preedit, so four characters without a caret give 4, while a caret of 2 stands between
// the second and the third.
Step Compose(const QString& preedit, int caret = -1) {
  return [=](const Field& field) {
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    // The format covers the preedit from its first character to its last. In the Cursor attribute
    // the 1 is a length that makes the caret visible; Qt hides it at zero.
    QList<QInputMethodEvent::Attribute> attributes{
        {QInputMethodEvent::TextFormat, 0, static_cast<int>(preedit.size()), underline},
        {QInputMethodEvent::Cursor, caret < 0 ? static_cast<int>(preedit.size()) : caret, 1,
         QVariant()}};
    QInputMethodEvent event(preedit, attributes);
    QApplication::sendEvent(field.widget, &event);
  };
}
// The replacement is counted from the caret, not from the start of the text: with the caret at 9,
// a start of -3 and a length of 3 replace the characters from 6 up to 9. The event has no preedit,
// so it also ends a composition.
Step Commit(const QString& text, int replacementStart = 0, int replacementLength = 0) {
  return [=](const Field& field) {
    QInputMethodEvent event;
    event.setCommitString(text, replacementStart, replacementLength);
    QApplication::sendEvent(field.widget, &event);
  };
}
// Sends no text, only a Selection attribute, as an input method does to move the selection by
// itself.
Step ImSelect(int start, int length) {
  return [=](const Field& field) {
    QInputMethodEvent event(QString(), {{QInputMethodEvent::Selection, start, length, QVariant()}});
    QApplication::sendEvent(field.widget, &event);
  };
}
// Plays the target's side of a drag by hand, without a QDrag: enter, then move, then drop, the
// order in which a widget accepts a drag and learns where it is.
Step Drop(qsizetype position, const QString& text) {
  return [=](const Field& field) {
    // The events only point at this object and do not own it. sendEvent returns after the field
    // has handled the event, so it can be deleted once the drop has been delivered.
    auto* mime = new QMimeData;
    mime->setText(text);
    const QPointF point = field.pointOf(position);
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, {});
    QApplication::sendEvent(field.surface, &enter);
    QDragMoveEvent move(point.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, {});
    QApplication::sendEvent(field.surface, &move);
    QDropEvent drop(point, Qt::CopyAction, mime, Qt::LeftButton, {});
    QApplication::sendEvent(field.surface, &drop);
    delete mime;
  };
}

// Runs of deletions each way and of typing, each undone, and a redo.
std::vector<Step> UndoSteps() {
  // From position 8 the backspaces take characters 5 to 7, and after the undo the deletes go the
  // other way. Typing "xyz" and two backspaces then make two runs: with each run one step, the
  // first undo brings back "yz", the second takes out "xyz", and the redo returns it.
  return {Select(8, 8),
          Keys(Qt::Key_Backspace, 3),
          Key(Qt::Key_Z, Qt::ControlModifier),
          Keys(Qt::Key_Delete, 3),
          Key(Qt::Key_Z, Qt::ControlModifier),
          Type(QStringLiteral("xyz")),
          Keys(Qt::Key_Backspace, 2),
          Key(Qt::Key_Z, Qt::ControlModifier),
          Key(Qt::Key_Z, Qt::ControlModifier),
          Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)};
}

struct Script {
  // Set anew before the steps run, because the rows share the same four widgets and the row before
  // has left its own text there.
  QString text;
  std::vector<Step> steps;
};

}  // namespace

// Lets a Script travel through QTest's data table, which stores QVariant-like values by metatype.
// The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Script)

class FieldParityTest : public QObject {
  Q_OBJECT

 private:
  // Owns the four fields below as their parent. Their plain pointers stay valid for as long as the
  // window does and must not be deleted on their own.
  std::unique_ptr<QWidget> host_;
  LongTextEdit* ourMemo_ = nullptr;
  QPlainTextEdit* stockMemo_ = nullptr;
  LongLineEdit* ourEdit_ = nullptr;
  QLineEdit* stockEdit_ = nullptr;

  // Each field is observed right after its own step, while it has the
  // focus and after it has painted, as a user and an assistive tool meet it.
  static Observation StepAndObserve(const Field& field, const Step* step) {
    // Giving the focus to this field takes it from the other, which a line edit answers by
    // dropping its selection. Both fields go through the same change, so they stay comparable.
    field.widget->setFocus();
    // A null step means that the field is observed as it stands, which Run uses for the state
    // before the script.
    if (step) (*step)(field);
    // Paints at once instead of waiting for the event loop, so scrolling and rectangles settled
    // during painting are up to date when Observe asks.
    field.widget->grab();
    return Observe(field);
  }

  // Does each step to our field, then to the stock field, and compares before the next. A
  // difference is thus reported at the step that causes it, not at the end of the script.
  void Run(const Field& ours, const Field& stock, const Script& script) {
    for (const Field* field : {&ours, &stock}) {
      field->setText(script.text);
      // Puts caret and anchor at the start whatever setText does with them, so both scripts begin
      // at the same place.
      field->select(0, 0);
    }
    ExpectSame(StepAndObserve(ours, nullptr), StepAndObserve(stock, nullptr),
               QStringLiteral("at start"));
    int number = 0;
    for (const Step& step : script.steps) {
      // Counts from one, so "after step 1" names the first entry of the row's list.
      ++number;
      // Read afresh before each step, because the stock field's copy in one step is what a paste
      // in a later step should find.
      const Clipboards before = Clipboards::Now();
      // A statement of its own and not an argument of ExpectSame: C++ leaves the order of
      // arguments open, and the restore has to fall between the two fields' steps.
      const Observation mine = StepAndObserve(ours, &step);
      before.Restore();
      ExpectSame(mine, StepAndObserve(stock, &step), QStringLiteral("after step %1").arg(number));
      // A failure inside ExpectSame returns from that function alone. Without this check the
      // script would go on with fields that already differ and bury the first message under
      // others.
      if (QTest::currentTestFailed()) return;
    }
  }

 private slots:
  // All four fields in one window, which keeps the focus, so that each
  // field has it while it is driven and observed.
  void initTestCase() {
    // Some rows' texts are drawn from fallback fonts, whose taller glyphs
    // make their lines taller in Qt's fields.
    QVERIFY(NeedsFallbackFonts(QStringLiteral("R\u0301 \U0001F600")));
    QAccessible::setActive(true);
    host_ = std::make_unique<QWidget>();
    host_->resize(680, 400);
    ourMemo_ = new LongTextEdit(host_.get());
    stockMemo_ = new QPlainTextEdit(host_.get());
    // A QPlainTextEdit wraps at its width unless told not to, and then Up, Down, Home and End
    // would go by wrapped rows instead of the text's own lines.
    stockMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    int x = 0;
    for (QAbstractScrollArea* memo :
         std::initializer_list<QAbstractScrollArea*>{ourMemo_, stockMemo_}) {
      memo->setFont(FieldFont());
      // Bars shown as needed would come and go with the text and change the viewport's size, and
      // with it the page steps and the rectangles, so both are fixed.
      memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      // The memos stand side by side with a gap of 20 pixels: 0 to 320 and 340 to 660, inside the
      // window's 680. Equal sizes are what makes the rectangles comparable.
      memo->setGeometry(x, 0, 320, 160);
      x += 340;
    }
    ourEdit_ = new LongLineEdit(QString(), host_.get());
    stockEdit_ = new QLineEdit(host_.get());
    x = 0;
    // The two edits have different types, and an initializer list takes one, hence the casts to
    // their common base.
    for (QWidget* edit : {static_cast<QWidget*>(ourEdit_), static_cast<QWidget*>(stockEdit_)}) {
      edit->setFont(FieldFont());
      edit->setGeometry(x, 200, 260, 24);
      x += 340;
    }
    host_->show();
    // The window must be on screen before it can become active, and a field has the focus only in
    // an active window. Going on without either would make the focus-dependent observations
    // meaningless.
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    host_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host_.get()));
  }

  // QTest runs this first and then calls the slot of the same name without "_data" once for each
  // row.
  void memoBehavesAsAPlainTextEdit_data() {
    QTest::addColumn<Script>("script");
    // The rows below use positions in this text: the first line is 0 to 26 with its break at 27,
    // "L D2" is 28 to 31 with its break at 32, position 33 is the empty line, and "S  f" is 34 to
    // 37. Changing the text shifts them all.
    const QString moves = QStringLiteral("R U (F B') [x, y]: z2 M'' E\nL D2\n\nS  f");
    // Keys.
    QTest::newRow("left and right collapse a selection")
        << Script{moves,
                  {Select(2, 9), Key(Qt::Key_Right), Select(9, 2), Key(Qt::Key_Right), Select(2, 9),
                   Key(Qt::Key_Left), Key(Qt::Key_Right, Qt::ShiftModifier),
                   Key(Qt::Key_Left, Qt::ShiftModifier)}};
    // Each press is a step of its own, so that every stop is compared. One step of twelve presses
    // would compare only the place where they end.
    QTest::newRow("word moves") << Script{
        moves,
        {Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier),
         Key(Qt::Key_End, Qt::ControlModifier),
         Keys(Qt::Key_Left, 1, Qt::ControlModifier),
         Keys(Qt::Key_Left, 1, Qt::ControlModifier),
         Keys(Qt::Key_Left, 1, Qt::ControlModifier),
         Keys(Qt::Key_Left, 1, Qt::ControlModifier),
         Keys(Qt::Key_Left, 1, Qt::ControlModifier),
         Keys(Qt::Key_Left, 1, Qt::ControlModifier),
         Keys(Qt::Key_Left, 1, Qt::ControlModifier),
         Keys(Qt::Key_Left, 1, Qt::ControlModifier),
         Keys(Qt::Key_Left, 1, Qt::ControlModifier),
         Keys(Qt::Key_Right, 1, Qt::ControlModifier | Qt::ShiftModifier)}};
    // Position 12 lies between "[" and "x", so the word deletions start with punctuation on one
    // side and a letter on the other.
    QTest::newRow("word and line deletions")
        << Script{moves,
                  {Select(12, 12), Key(Qt::Key_Backspace, Qt::ControlModifier),
                   Key(Qt::Key_Delete, Qt::ControlModifier), Key(Qt::Key_K, Qt::ControlModifier),
                   Key(Qt::Key_K, Qt::ControlModifier), Key(Qt::Key_Z, Qt::ControlModifier),
                   Key(Qt::Key_Z, Qt::ControlModifier)}};
    // Only the added piece is repeated: thirty times "\nR\n" puts sixty more line breaks after the
    // text, far more than the memo's height shows, so the page keys have room to move.
    QTest::newRow("lines and pages") << Script{
        moves + QStringLiteral("\nR\n").repeated(30),
        {Select(1, 1), Key(Qt::Key_Up), Key(Qt::Key_Down), Key(Qt::Key_Down), Key(Qt::Key_PageDown),
         Key(Qt::Key_PageDown), Key(Qt::Key_PageUp), Key(Qt::Key_End, Qt::ControlModifier),
         Key(Qt::Key_Down), Key(Qt::Key_Home), Key(Qt::Key_Up, Qt::ShiftModifier),
         Key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier)}};
    QTest::newRow("a run of deletions is one undo step") << Script{moves, UndoSteps()};
    QTest::newRow("typing, return, tab and select all")
        << Script{moves,
                  {Select(3, 3), Type(QStringLiteral("U2'")), Key(Qt::Key_Return), Key(Qt::Key_Tab),
                   Key(Qt::Key_A, Qt::ControlModifier), Type(QStringLiteral("F"))}};
    // The mouse.
    QTest::newRow("click, shift-click, double and triple click")
        << Script{moves,
                  {Click(5), Click(20, Qt::ShiftModifier), DoubleClick(6), TripleClick(3),
                   TripleClick(34), Click(40)}};
    // The second drag runs backwards and across a line break, from 30 on the second line to 5 on
    // the first.
    QTest::newRow("drag to select") << Script{moves, {DragSelect(3, 17), DragSelect(30, 5)}};
    // Positions are looked up when a step runs. The first drop has added two characters, so 30 is
    // then the place that was 28, the start of the second line. The second text brings a line
    // break of its own.
    QTest::newRow("drop text in") << Script{
        moves, {Drop(6, QStringLiteral("x2")), Drop(30, QStringLiteral("y\nz"))}};
    // Input methods.
    QTest::newRow("composition, then commit")
        << Script{moves,
                  {Select(4, 4), Compose(QStringLiteral("にほ")),
                   Compose(QStringLiteral("にほんご"), 2), Commit(QStringLiteral("日本語"))}};
    // With the caret at 9 the first commit replaces characters 6 to 8 with two, which leaves the
    // caret at 8; the second has no replacement and shows that it goes on from there.
    QTest::newRow("commit that replaces text before the caret") << Script{
        moves, {Select(9, 9), Commit(QStringLiteral("B2"), -3, 3), Commit(QStringLiteral("!"))}};
    QTest::newRow("commit over a selection")
        << Script{moves, {Select(2, 9), Commit(QStringLiteral("x"))}};
    // Position 33 is the empty line, which tells two ways of counting apart: a start of 1 taken
    // from the caret's line selects 34 to 37, while one taken from the whole text would select 1
    // to 4.
    QTest::newRow("selection attribute") << Script{moves, {Select(33, 33), ImSelect(1, 3)}};
    // Texts.
    QTest::newRow("right-to-left text")
        << Script{QStringLiteral("R U \u05E9\u05DC\u05D5\u05DD F \u0627\u0644\u0639 B'\nD"),
                  {Key(Qt::Key_End), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left),
                   Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left),
                   Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Click(6), Click(9),
                   Click(14), DoubleClick(5), Key(Qt::Key_Home, Qt::ShiftModifier)}};
    // In the text, "a" is at 0, "R" at 1, the mark at 2 and "b" at 3. Backspace from 3 thus has
    // the mark just before it, and the letter under it should remain.
    QTest::newRow("backspace takes a combining mark alone")
        << Script{QStringLiteral("aR\u0301b\nU"),
                  {Select(3, 3), Key(Qt::Key_Backspace), Key(Qt::Key_End), Key(Qt::Key_Left),
                   Key(Qt::Key_Left), Key(Qt::Key_Backspace)}};
    // Positions count UTF-16 units: the emoji fills 7 and 8, so the tab is at 9. A caret that
    // stopped at 8 would split the pair.
    QTest::newRow("Japanese, combining marks, emoji and tabs")
        << Script{QStringLiteral("日本語 R\u0301 \U0001F600\tU' ｘ\nかな"),
                  {Key(Qt::Key_End), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left),
                   Key(Qt::Key_Left, Qt::ControlModifier), Key(Qt::Key_Backspace),
                   Key(Qt::Key_Down), Click(2), DoubleClick(1)}};
  }

  // The events a screen reader hears while the text is typed, deleted,
  // replaced and the caret moves.
  // A screen reader reads the text by lines and characters at an offset:
  // both give the same pieces at every offset, the line without its line
  // break.
  void memoReadsItsTextInPiecesAsAPlainTextEdit() {
    const QString text = QStringLiteral("R U' (F2 B)\nL D2\n\nx y");
    ourMemo_->setPlainText(text);
    stockMemo_->setPlainText(text);
    ExpectSamePieces(ourMemo_, stockMemo_, text);
  }

  void lineEditReadsItsTextInPiecesAsAQLineEdit() {
    const QString text = QStringLiteral("R U' (F2 B) x y");
    ourEdit_->setText(text);
    stockEdit_->setText(text);
    ExpectSamePieces(ourEdit_, stockEdit_, text);
  }

  // Asks both fields the same question at each offset and compares the piece and its bounds, since
  // a reader uses the bounds to find the next piece. A failed check returns from this function
  // only, so it is the last call of the slots that use it.
  static void ExpectSamePieces(QWidget* ourField, QWidget* stockField, const QString& text) {
    QAccessibleTextInterface* ours =
        QAccessible::queryAccessibleInterface(ourField)->textInterface();
    QAccessibleTextInterface* stock =
        QAccessible::queryAccessibleInterface(stockField)->textInterface();
    using Query =
        QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    // Pointers to member functions with a name for the message, so a further query of the same
    // signature needs only another entry.
    const std::pair<Query, const char*> queries[] = {
        {&QAccessibleTextInterface::textAtOffset, "at"}};
    for (const QAccessible::TextBoundaryType boundary :
         {QAccessible::CharBoundary, QAccessible::LineBoundary}) {
      for (const auto& [query, name] : queries) {
        // Includes the offset just after the last character, where the caret can stand though
        // there is no character to read.
        for (int offset = 0; offset <= text.size(); ++offset) {
          int ourStart = 0;
          int ourEnd = 0;
          int stockStart = 0;
          int stockEnd = 0;
          const QString mine = (ours->*query)(offset, boundary, &ourStart, &ourEnd);
          const QString theirs = (stock->*query)(offset, boundary, &stockStart, &stockEnd);
          const QString at = QStringLiteral("%1 offset %2, boundary %3")
                                 .arg(QLatin1String(name))
                                 .arg(offset)
                                 .arg(static_cast<int>(boundary));
          QVERIFY2(mine == theirs, qPrintable(at + ": '" + mine + "' against '" + theirs + "'"));
          QVERIFY2(ourStart == stockStart && ourEnd == stockEnd,
                   qPrintable(at + QStringLiteral(": bounds %1-%2 against %3-%4")
                                       .arg(ourStart)
                                       .arg(ourEnd)
                                       .arg(stockStart)
                                       .arg(stockEnd)));
        }
      }
    }
  }

  void memoTellsAssistiveToolsWhatChanged() {
    // Qt's fields tell assistive tools nothing unless one listens, on a bus
    // of its own (see tests/window/with_accessibility.sh).
    if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
      QSKIP("no accessibility bus: run under tests/window/with_accessibility.sh");
    // Polls while events are handled, because the word that a tool is listening can come in
    // through the event loop.
    QTRY_VERIFY(QAccessible::isActive());
    struct Heard {
      QAccessible::Event type;
      int position;
      QString text;
      bool operator==(const Heard&) const = default;
    };
    // The handler is a plain function pointer, so its lambda cannot capture. Statics are what it
    // can reach, and they tell it where to write and whom to listen to.
    static QList<Heard>* heard = nullptr;
    static QWidget* watched = nullptr;
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      // The handler hears the events of the whole application. A null list means that nothing is
      // being recorded, and otherwise only the watched field and its parent are let through.
      if (!heard || (event->object() != watched && event->object() != watched->parent())) return;
      Heard one{event->type(), -1, QString()};
      if (event->type() == QAccessible::TextInserted) {
        const auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
        one.position = insert->changePosition();
        one.text = insert->textInserted();
      } else if (event->type() == QAccessible::TextRemoved) {
        const auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
        one.position = remove->changePosition();
        one.text = remove->textRemoved();
      } else if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        one.position = update->changePosition();
        // Joins the two halves of a replacement into one string: taking out " U" and putting in
        // "x" is kept as " U>x".
        one.text = update->textRemoved() + u'>' + update->textInserted();
      } else if (event->type() == QAccessible::TextCaretMoved) {
        one.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
      } else {
        // Other kinds of event, such as focus or selection changes, are left out of the
        // comparison.
        return;
      }
      // Drops an event equal to the one just before it, so telling the same caret position twice
      // in a row counts once. Equal events with another between them are both kept.
      if (heard->isEmpty() || !(heard->back() == one)) heard->push_back(one);
    });
    // On "R U F\nD" this types "ab" before the "F", takes the "b" back, replaces " U" with "x" and
    // breaks the line. The texts told are thus "a", "b", "b" again for the removal, " U>x" and the
    // line break.
    const std::vector<Step> steps{
        Select(4, 4), Type(QStringLiteral("ab")), Key(Qt::Key_Backspace), Key(Qt::Key_Left),
        Select(1, 3), Type(QStringLiteral("x")),  Key(Qt::Key_Return)};
    QList<Heard> ours;
    QList<Heard> stock;
    for (const auto& [field, into] :
         {std::pair{Ours(*ourMemo_), &ours}, std::pair{Stock(*stockMemo_), &stock}}) {
      // The list is not yet connected here, so the events of loading the text and taking the focus
      // are not recorded.
      field.setText(QStringLiteral("R U F\nD"));
      field.widget->setFocus();
      watched = field.widget;
      heard = into;
      for (const Step& step : steps) step(field);
      // Disconnects the list before the next field loads its text, and before the local lists go
      // out of scope while the static pointer lives on.
      heard = nullptr;
    }
    QAccessible::installUpdateHandler(nullptr);
    // Two empty lists would be equal, so the comparison below means something only if the stock
    // field was heard at all.
    QVERIFY(!stock.isEmpty());
    // The same events at the same places. Qt's document has lost a removed
    // text by the time it tells of it, and holds a line break as a
    // paragraph: it tells each such character as a space. Ours tells the
    // characters themselves, which a screen reader can say.
    const QList<QString> toldByUs{"a", "b", "b", " U>x", "\n"};
    QList<QString> ourTexts;
    QCOMPARE(ours.size(), stock.size());
    for (qsizetype i = 0; i < ours.size(); ++i) {
      QCOMPARE(ours[i].type, stock[i].type);
      QCOMPARE(ours[i].position, stock[i].position);
      // Compares lengths only, since the stock field tells spaces: "  >x" and " U>x" are both four
      // long. What ours says is checked against the expected texts at the end.
      QCOMPARE(ours[i].text.size(), stock[i].text.size());
      if (ours[i].type != QAccessible::TextCaretMoved) ourTexts.push_back(ours[i].text);
    }
    QCOMPARE(ourTexts, toldByUs);
  }

  // What a composition changes on the screen: where, and how wide.
  static QRect ChangedBy(const Field& field, const Step& step) {
    // Begins from the same text, caret and focus each time, and before the first picture is taken,
    // so that none of these shows up as a change.
    field.setText(QStringLiteral("R U F B"));
    field.select(2, 2);
    field.widget->setFocus();
    const QImage before = field.widget->grab().toImage();
    step(field);
    const QImage after = field.widget->grab().toImage();
    // Starts empty and grows by each pixel that differs into the smallest rectangle around them
    // all. It stays empty if the two pictures are equal.
    QRect changed;
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
      }
    }
    // An event with neither preedit nor commit text. Without it the composition would still be
    // open when the next test uses this field.
    QInputMethodEvent end;  // ends the composition
    QApplication::sendEvent(field.widget, &end);
    return changed;
  }

  void compositionIsDrawnWhereQtDrawsIt() {
    const Step compose = Compose(QStringLiteral("にほんご"));
    const std::pair<Field, Field> pairs[] = {{Ours(*ourMemo_), Stock(*stockMemo_)},
                                             {LineField(*ourEdit_), LineField(*stockEdit_)}};
    for (const auto& [ours, stock] : pairs) {
      const QRect mine = ChangedBy(ours, compose);
      const QRect theirs = ChangedBy(stock, compose);
      // Comes before the comparison of edges, because two empty rectangles would agree on them
      // although nothing was drawn.
      QVERIFY2(!theirs.isEmpty() && !mine.isEmpty(), "a composition changes what is shown");
      // The right edge gets more room than the others, as differences in glyph widths add up along
      // the line: with the stock edge at 60, ours may lie from 54 to 66. The top edge is not
      // compared.
      QVERIFY2(std::abs(mine.left() - theirs.left()) <= 3 &&
                   std::abs(mine.right() - theirs.right()) <= 6 &&
                   std::abs(mine.bottom() - theirs.bottom()) <= 3,
               QByteArray::number(mine.left()) + "-" + QByteArray::number(mine.right()) +
                   " | stock " + QByteArray::number(theirs.left()) + "-" +
                   QByteArray::number(theirs.right()));
    }
  }

  void memoMenuAndScrollStepsAreAPlainTextEdits() {
    ourMemo_->setPlainText(QStringLiteral("R U"));
    stockMemo_->setPlainText(QStringLiteral("R U"));
    ourMemo_->setSelection(0, 1);
    Stock(*stockMemo_).select(0, 1);
    // The caller owns a menu made this way, so each is held by a unique_ptr.
    const std::unique_ptr<QMenu> ours(ourMemo_->createStandardContextMenu());
    const std::unique_ptr<QMenu> stock(stockMemo_->createStandardContextMenu());
    QStringList oursSeen;
    QStringList stockSeen;
    for (const auto& [menu, seen] :
         {std::pair{ours.get(), &oursSeen}, std::pair{stock.get(), &stockSeen}}) {
      // Goes through the actions in order, so a missing entry or a different order fails as well
      // as a different text or an entry wrongly enabled.
      for (const QAction* action : menu->actions()) {
        *seen << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
      }
    }
    QCOMPARE(oursSeen, stockSeen);
    QCOMPARE(ourMemo_->horizontalScrollBar()->singleStep(),
             stockMemo_->horizontalScrollBar()->singleStep());
  }

  // The menu's texts and what is enabled, with a selection, with all of the
  // text selected (a line edit's "Select All" is off), and after an edit.
  void lineEditMenuIsAQLineEdits() {
    // The text is "R U", three characters long, so selecting 0 to 3 takes all of it. The last
    // state types an "x" at the end, so that there is something to undo.
    const std::function<void(const Field&)> states[] = {
        [](const Field& field) { field.select(0, 1); },
        [](const Field& field) { field.select(0, 3); },
        [](const Field& field) {
          field.select(3, 3);
          QTest::keyClicks(field.widget, QStringLiteral("x"));
        },
    };
    for (const auto& state : states) {
      QStringList seen[2];
      int index = 0;
      for (const Field& field : {LineField(*ourEdit_), LineField(*stockEdit_)}) {
        // Sets the text again for each state, so an edit made for one state does not reach into
        // the next.
        field.setText(QStringLiteral("R U"));
        field.widget->setFocus();
        state(field);
        // Field has no closure for the menu, so the index picks the widget. It must follow the
        // order of the list above: 0 is ours and 1 the stock one.
        const std::unique_ptr<QMenu> menu(index == 0 ? ourEdit_->createStandardContextMenu()
                                                     : stockEdit_->createStandardContextMenu());
        for (const QAction* action : menu->actions()) {
          seen[index] << action->text() +
                             (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        }
        ++index;
      }
      QCOMPARE(seen[0], seen[1]);
    }
  }

  // Input methods hear of the caret's rectangle exactly as QLineEdit's: where
  // its text starts inside the frame and how its rectangle is drawn around
  // the caret.
  void lineEditCaretRectangleIsQLineEdits() {
    for (const Field& field : {LineField(*ourEdit_), LineField(*stockEdit_)}) {
      field.setText(QStringLiteral("R U' F2"));
      field.widget->setFocus();
    }
    // The text has seven characters, so this covers each caret position, the one after the last
    // character included.
    for (int position = 0; position <= 7; ++position) {
      ourEdit_->setCursorPosition(position);
      stockEdit_->setCursorPosition(position);
      // Exact equality of the whole rectangle, width included, where the scripted rows allow two
      // pixels through Near.
      QCOMPARE(ourEdit_->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
               stockEdit_->inputMethodQuery(Qt::ImCursorRectangle).toRect());
    }
  }

  void memoBehavesAsAPlainTextEdit() {
    // The variable's name has to be that of the column added in the data slot, and its type the
    // column's type.
    QFETCH(Script, script);
    Run(Ours(*ourMemo_), Stock(*stockMemo_), script);
  }

  void lineEditBehavesAsAQLineEdit_data() {
    QTest::addColumn<Script>("script");
    // Thirty-three characters and then sixty "U", 93 in all, far wider than the edit's 260 pixels,
    // so that End makes it scroll.
    const QString moves = QStringLiteral("R U (F B') [x, y]: z2 M'' E L D2 ") + QString(60, u'U');
    QTest::newRow("double and triple click")
        << Script{moves, {DoubleClick(6), DoubleClick(3), DoubleClick(13), TripleClick(5)}};
    // End scrolls to the last of the 93 characters, so the drop at 80 lands on text that is shown
    // only because of the scrolling. A field that forgot the offset would insert it much further
    // left.
    QTest::newRow("drop where the text is shown, scrolled")
        << Script{moves, {Key(Qt::Key_End), Drop(80, QStringLiteral("x2"))}};
    // Left is pressed through both directions of writing, and then clicks check that a point on
    // the screen leads to the same position in the text.
    QTest::newRow("right-to-left text") << Script{
        QStringLiteral("R U \u05E9\u05DC\u05D5\u05DD F \u0627\u0644\u0639 B'"),
        {Key(Qt::Key_End), Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left),
         Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Left), Click(6), Click(9), Click(14)}};
    QTest::newRow("keys a line edit leaves alone, and Home and End")
        << Script{moves,
                  {Select(5, 5), Key(Qt::Key_Up), Key(Qt::Key_Down), Key(Qt::Key_PageDown),
                   Key(Qt::Key_Home, Qt::ControlModifier), Key(Qt::Key_End, Qt::ControlModifier),
                   Key(Qt::Key_K, Qt::ControlModifier), Key(Qt::Key_Return), Key(Qt::Key_End),
                   Key(Qt::Key_Home, Qt::ShiftModifier)}};
    // Ctrl+K cuts to the end where the key scheme binds it (X11), and is
    // left alone where it does not (offscreen's Windows scheme).
    QTest::newRow("Ctrl+K, its undo and redo") << Script{
        moves,
        {Select(5, 5), Key(Qt::Key_K, Qt::ControlModifier), Key(Qt::Key_Z, Qt::ControlModifier),
         Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), Select(1, 3),
         Key(Qt::Key_K, Qt::ControlModifier), Key(Qt::Key_K, Qt::ControlModifier)}};
    // Each step gives the focus to the field it drives, so the one driven
    // before loses it: a line edit's selection goes with it.
    QTest::newRow("the selection goes when the focus leaves")
        << Script{moves, {Select(1, 3), Key(Qt::Key_F5), Select(9, 4), Key(Qt::Key_F5)}};
    // The four word moves are one step here, so only the last stop is compared; the two undos at
    // the end take back the word deletions.
    QTest::newRow("word moves and deletions") << Script{
        moves,
        {Keys(Qt::Key_Right, 4, Qt::ControlModifier),
         Key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier),
         Key(Qt::Key_Right, Qt::ControlModifier), Key(Qt::Key_Backspace, Qt::ControlModifier),
         Key(Qt::Key_Delete, Qt::ControlModifier), Key(Qt::Key_Z, Qt::ControlModifier),
         Key(Qt::Key_Z, Qt::ControlModifier)}};
    QTest::newRow("runs of typing and deletions are undo steps") << Script{moves, UndoSteps()};
    QTest::newRow("click, shift-click and drag to select")
        << Script{moves,
                  {Click(5), Click(20, Qt::ShiftModifier), DragSelect(3, 17), DragSelect(30, 5),
                   DoubleClick(6), Click(2)}};
    // The commits edit around position 9 as in the memo's row. A line edit has a single line, so
    // the selection's start of 1 counts from the start of the text.
    QTest::newRow("input method commits")
        << Script{moves,
                  {Select(9, 9), Commit(QStringLiteral("B2"), -3, 3), Commit(QStringLiteral("!")),
                   ImSelect(1, 3)}};
    // After the mark is gone the text is "aRb U", five long. End and three times Left put the
    // caret at 2, so the last backspace takes the "R", now a plain letter.
    QTest::newRow("backspace takes a combining mark alone")
        << Script{QStringLiteral("aR\u0301b U"),
                  {Select(3, 3), Key(Qt::Key_Backspace), Key(Qt::Key_End), Key(Qt::Key_Left),
                   Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Backspace)}};
    // Shift+Home from the end leaves the anchor at 93 and the caret at 0, so the two cannot both
    // be in view. The composition then has its caret after the first of four characters, so the
    // caret's rectangle is not at the end of the preedit.
    QTest::newRow("composition and the anchor, scrolled")
        << Script{moves,
                  {Key(Qt::Key_End), Key(Qt::Key_Home, Qt::ShiftModifier), Key(Qt::Key_End),
                   Compose(QStringLiteral("にほんご"), 1), Commit(QStringLiteral("日本"))}};
  }

  void lineEditBehavesAsAQLineEdit() {
    QFETCH(Script, script);
    Run(LineField(*ourEdit_), LineField(*stockEdit_), script);
  }
};

// Makes the QApplication that the widgets, the clipboard and the event loop need, then runs the
// private slots, with initTestCase before the tests.
QTEST_MAIN(FieldParityTest)
#include "FieldParityTest.moc"
