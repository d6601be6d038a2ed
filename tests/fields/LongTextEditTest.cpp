// The multi-line field (Memo1's kind): editing, mouse selection, scrolling.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QtTest>

#include "fields/LongTextEdit.h"
#include "tests/support/MonospaceFont.h"

using seqshift::LongTextEdit;

namespace {

QFont MonospaceFont() {
  return seqshift::testing::MonospaceFont(12);
}

}  // namespace

class LongTextEditTest : public QObject {
  Q_OBJECT

 private slots:
  void memoEditsLikeAPlainTextEdit() {
    LongTextEdit memo;
    memo.setFont(MonospaceFont());
    memo.resize(300, 120);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    memo.setFocus();
    memo.setPlainText(QStringLiteral("R U\r\nF2 B'\n"));
    QCOMPARE(memo.toPlainText(), QStringLiteral("R U\nF2 B'\n"));

    QTest::keyClick(&memo, Qt::Key_End);  // end of the first line
    QTest::keyClicks(&memo, QStringLiteral(" D"));
    QTest::keyClick(&memo, Qt::Key_Down);  // the same column one line down, clamped
    QTest::keyClick(&memo, Qt::Key_Backspace);
    QCOMPARE(memo.toPlainText(), QStringLiteral("R U D\nF2 B\n"));
    QTest::keyClick(&memo, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(memo.selectedText(), QStringLiteral("F2 B"));
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("F2 B"));
    QTest::keyClick(&memo, Qt::Key_Delete);
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo.toPlainText(), QStringLiteral("R U D\n\nF2 B\n"));

    // Undo takes back one edit at a time, typed runs whole; redo replays.
    memo.undo();
    memo.undo();
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("R U D\nF2 B\n"));
    memo.undo();
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("R U\nF2 B'\n"));
    memo.redo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("R U D\nF2 B'\n"));

    QTest::keyClick(&memo, Qt::Key_Tab);  // after the redone " D"
    QCOMPARE(memo.toPlainText(), QStringLiteral("R U D\t\nF2 B'\n"));

    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(memo.selectedText(), memo.toPlainText());
    QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(memo.toPlainText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("R U D\t\nF2 B'\n"));
  }

  void memoMouseSelectsWhereTheTextIsShown() {
    LongTextEdit memo;
    memo.setFont(MonospaceFont());
    memo.resize(300, 120);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    // A line far wider than the field, scrolled to its end.
    const QString line = QString(100'000, u'R') + QStringLiteral(" Uw2 F");
    memo.setPlainText(line + u'\n' + line + u'\n');
    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_End);
    QVERIFY(memo.horizontalScrollBar()->value() > 0);
    const qreal cell = QFontMetricsF(memo.font()).horizontalAdvance(u'R');
    const QRect caret = memo.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(memo.viewport()->rect().contains(caret.translated(-memo.viewport()->pos()).center()));

    // A double click on "Uw2" selects the word; a shift-click extends.
    const QPoint onWord =
        caret.translated(-memo.viewport()->pos()).center() - QPoint(static_cast<int>(cell * 4), 0);
    QTest::mouseDClick(memo.viewport(), Qt::LeftButton, {}, onWord);
    QCOMPARE(memo.selectedText(), QStringLiteral("Uw2"));
    // Not a triple click: the window for one closes by a timer, which a
    // loaded machine may deliver late, so the wait is twice the window.
    QTest::qWait(2 * QApplication::doubleClickInterval());
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, onWord);
    QTest::mouseClick(
        memo.viewport(), Qt::LeftButton, Qt::ShiftModifier,
        onWord + QPoint(0, static_cast<int>(QFontMetricsF(memo.font()).lineSpacing())));
    QCOMPARE(memo.selectedText().size(), line.size() + 1);

    // Scrolled to its end, the view draws the line's end: glyphs in the text's
    // colour stand where the view shows it.
    const QImage image = memo.viewport()->grab().toImage();
    const QColor ink = memo.palette().color(QPalette::Text);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) inked += image.pixelColor(x, y) == ink ? 1 : 0;
    }
    QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
  }

  // Held past the right edge, a drag selection scrolls on by itself.
  void memoScrollsWhileADragSelectionIsPastItsEdge() {
    LongTextEdit memo;
    memo.setFont(MonospaceFont());
    memo.resize(200, 100);
    memo.setPlainText(QString(2'000, u'R') + u'\n');
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    const QPoint start(10, 10);
    QTest::mousePress(memo.viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(memo.viewport(), QPoint(memo.viewport()->width() + 40, 10));
    const qsizetype atFirst = memo.selectedText().size();
    QTest::qWait(1'000);
    QVERIFY2(memo.selectedText().size() > atFirst + 20,
             qPrintable(QString::number(memo.selectedText().size())));
    QVERIFY(memo.horizontalScrollBar()->value() > 0);
    QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {},
                        QPoint(memo.viewport()->width() + 40, 10));
    const qsizetype released = memo.selectedText().size();
    QTest::qWait(300);
    QCOMPARE(memo.selectedText().size(), released);
  }

  void appendingKeepsTheCaretAndClearingForgetsTheHistory() {
    LongTextEdit memo;
    memo.setPlainText(QStringLiteral("ab"));
    memo.setSelection(1, 1);
    memo.appendText(QStringLiteral("\ncd\n"));
    QCOMPARE(memo.cursorPosition(), 1);
    QCOMPARE(memo.toPlainText(), QStringLiteral("ab\ncd\n"));
    QTest::keyClicks(&memo, QStringLiteral("x"));
    memo.clear();
    memo.undo();
    QCOMPARE(memo.toPlainText(), QString());
  }

  void scrollRangeFollowsTheWidestLine() {
    LongTextEdit memo;
    memo.setFont(MonospaceFont());
    memo.resize(200, 100);
    memo.setPlainText(QStringLiteral("R\nU\n"));
    QCOMPARE(memo.horizontalScrollBar()->maximum(), 0);
    // A line widened by typing, one before the last changed.
    memo.setSelection(1, 1);
    QTest::keyClicks(&memo, QString(100, u'F'));
    const int widened = memo.horizontalScrollBar()->maximum();
    QVERIFY(widened > 0);
    // A wider line appended after it, then the widest removed.
    memo.appendText(QString(200, u'B') + u'\n');
    QVERIFY(memo.horizontalScrollBar()->maximum() > widened);
    memo.setSelection(memo.toPlainText().size() - 201, memo.toPlainText().size() - 1);
    QTest::keyClick(&memo, Qt::Key_Delete);
    QCOMPARE(memo.horizontalScrollBar()->maximum(), widened);
  }

  // Replacing a long text by a paste keeps one step in the history, which
  // stays within its bound however often it is done.
};

QTEST_MAIN(LongTextEditTest)
#include "LongTextEditTest.moc"
