// The one-line field (Edit1's kind): pasting, repainting, clicking.
#include <QClipboard>
#include <QtTest>

#include <limits>

#include "fields/EditHistory.h"
#include "fields/LongLineEdit.h"
#include "tests/support/MonospaceFont.h"

using seqshift::EditHistory;
using seqshift::LongLineEdit;

namespace {

// Every character is equally wide in this font, so the click test can turn a count of characters
// into pixels.
QFont MonospaceFont() {
  return seqshift::testing::MonospaceFont(12);
}

}  // namespace

class LongLineEditTest : public QObject {
  Q_OBJECT

 private slots:
  void lineEditKeepsAPasteAsOneStepWithinABound() {
    // Braces are needed: with parentheses this line would declare a function.
    LongLineEdit edit{QString()};
    edit.setMaxLength(std::numeric_limits<int>::max());
    const QString texts[] = {QString(3'000'000, u'R'), QString(3'000'000, u'U')};
    // Starting from the second text makes even the first paste, of texts[0], a real change.
    edit.setText(texts[1]);
    for (int paste = 0; paste < 12; ++paste) {
      QGuiApplication::clipboard()->setText(texts[paste % 2]);
      edit.selectAll();
      edit.paste();
      QCOMPARE(edit.text(), texts[paste % 2]);
      // The history may exceed its limit by one step at most: 3,000,000 characters replaced plus
      // 3,000,000 pasted.
      QVERIFY(edit.Control().History().Characters() <=
              EditHistory::kDefaultCharacterLimit + 6'000'000);
    }
    QCOMPARE(edit.Control().History().UndoSteps(), 5);  // 6 Mi characters each
    // The twelfth paste (index 11) put in texts[1], so one undo returns to texts[0] from index 10.
    edit.undo();
    QCOMPARE(edit.text(), texts[0]);
  }

  // After a long text scrolled to its end is replaced by a short one, the
  // short one is shown from its start.
  void lineEditShowsAShortTextThatReplacedALongOne() {
    QWidget window;
    auto* edit = new LongLineEdit(QString(250'000, u'U'), &window);
    auto* fresh = new LongLineEdit(QStringLiteral("R U"), &window);
    for (LongLineEdit* field : {edit, fresh}) {
      field->setFont(MonospaceFont());
      field->resize(260, 23);
    }
    // Clear of the first field, which is only 23 high.
    fresh->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    edit->end(false);
    // Painting here scrolls the view to the end, so the paste starts from a scrolled field.
    edit->grab();
    QGuiApplication::clipboard()->setText(QStringLiteral("R U"));
    edit->selectAll();
    edit->paste();
    // Without focus neither field draws a caret, so the images can match exactly.
    edit->clearFocus();
    QCOMPARE(edit->grab().toImage(), fresh->grab().toImage());
  }

  void lineEditClicksLandOnTheCharacterShown() {
    LongLineEdit edit(QString(200'000, u'U') + QStringLiteral(" R F"));
    edit.setFont(MonospaceFont());
    edit.resize(260, 23);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setFocus();
    edit.end(false);
    edit.grab();  // paints, and so scrolls the end into view
    // The caret stands after the final "F"; the clicks below are measured back from it.
    const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(edit.rect().contains(caret.center()));
    const qreal cell = QFontMetricsF(edit.font()).horizontalAdvance(u'R');
    // "R" starts three cells left of the end.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, caret.center() - QPoint(qRound(3 * cell), 0));
    QCOMPARE(edit.cursorPosition(), edit.text().size() - 3);
    // Extends from the caret set by the previous click, at size - 3, to the end.
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::ShiftModifier, caret.center());
    QCOMPARE(edit.selectedText(), QStringLiteral("R F"));
    // Half a cell back is the middle of "F", not a boundary between characters.
    QTest::mouseDClick(&edit, Qt::LeftButton, {}, caret.center() - QPoint(qRound(cell / 2), 0));
    QCOMPARE(edit.selectedText(), QStringLiteral("F"));
    // Backspace edits where the caret was put.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QVERIFY(edit.text().endsWith(QStringLiteral("U R ")));
  }
};

QTEST_MAIN(LongLineEditTest)
#include "LongLineEditTest.moc"
