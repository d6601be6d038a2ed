#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QtTest>

#include <limits>
#include <memory>

#include "tests/support/MonospaceFont.h"
#include "ui/EditHistory.h"
#include "ui/LineGeometry.h"
#include "ui/LongLineEdit.h"
#include "ui/LongTextEdit.h"

using seqshift::EditHistory;
using seqshift::LineGeometry;
using seqshift::LongLineEdit;
using seqshift::LongTextEdit;

namespace {

QFont MonospaceFont() {
  return seqshift::testing::MonospaceFont(12);
}

// The caret positions of `text` a field may stop at: grapheme boundaries.
QList<qsizetype> Boundaries(const QString& text) {
  QList<qsizetype> boundaries;
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = 0; at >= 0; at = graphemes.toNextBoundary()) boundaries.push_back(at);
  return boundaries;
}

}  // namespace

class TextFieldsTest : public QObject {
  Q_OBJECT

 private slots:
  void geometryMatchesTheFontOnEveryKindOfLine_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("moves") << QStringLiteral("R U R' U' R2 M' x");
    QTest::newRow("wide characters") << QStringLiteral("R U 日本語 F");
    QTest::newRow("surrogates and combining marks")
        << QStringLiteral("R \U0001F600 e\u0301 U") + QString(200, u'x');
    QTest::newRow("tab and control") << QStringLiteral("R\tU\u0001F");
    QTest::newRow("empty") << QString();
  }
  void geometryMatchesTheFontOnEveryKindOfLine() {
    QFETCH(QString, line);
    const seqshift::FontCells cells(MonospaceFont());
    const QFontMetricsF& metrics = cells.Metrics();
    const LineGeometry geometry(cells, line);
    const QList<qsizetype> boundaries = Boundaries(line);
    // Cut into pieces, the line is as wide as the font makes it whole, give
    // or take the shaping lost at a cut.
    QVERIFY(std::abs(geometry.Width() - metrics.horizontalAdvance(line)) < 1.0);
    qreal previousX = -1;
    for (const qsizetype position : boundaries) {
      const qreal x = geometry.XOf(position);
      QVERIFY2(x > previousX, qPrintable(QString::number(position)));
      QCOMPARE(geometry.PositionAt(x), position);
      previousX = x;
      // Caret moves step over whole graphemes.
      if (position > 0) QVERIFY(boundaries.contains(geometry.PreviousPosition(position)));
      if (position < line.size()) QVERIFY(boundaries.contains(geometry.NextPosition(position)));
    }
    // Pieces in view cover every boundary in view and nothing far beyond.
    const qreal left = geometry.Width() / 3, right = geometry.Width() * 2 / 3;
    const auto pieces = geometry.PiecesBetween(left, right);
    for (const qsizetype position : boundaries) {
      const qreal x = geometry.XOf(position);
      if (x < left || x >= right) continue;
      QVERIFY(std::any_of(pieces.begin(), pieces.end(), [&](const LineGeometry::Piece& piece) {
        return piece.start <= position && position <= piece.start + piece.length;
      }));
    }
    for (const auto& piece : pieces) QVERIFY(boundaries.contains(piece.start));
  }

  void aMillionCharacterLineIsDrawnAndHitOnlyWhereInView() {
    const seqshift::FontCells cells(MonospaceFont());
    const QString line = QString(1'000'000, u'R') + QStringLiteral("日");
    const LineGeometry geometry(cells, line);
    const auto pieces = geometry.PiecesBetween(geometry.Width() - 300, geometry.Width());
    qsizetype drawn = 0;
    for (const auto& piece : pieces) drawn += piece.length;
    QVERIFY(drawn < 500);
    QCOMPARE(geometry.PositionAt(geometry.Width()), line.size());
  }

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
    QTest::qWait(QApplication::doubleClickInterval() + 50);  // not a triple click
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
  void lineEditKeepsAPasteAsOneStepWithinABound() {
    LongLineEdit edit{QString()};
    edit.setMaxLength(std::numeric_limits<int>::max());
    const QString texts[] = {QString(3'000'000, u'R'), QString(3'000'000, u'U')};
    edit.setText(texts[1]);
    for (int paste = 0; paste < 12; ++paste) {
      QGuiApplication::clipboard()->setText(texts[paste % 2]);
      edit.selectAll();
      edit.paste();
      QCOMPARE(edit.text(), texts[paste % 2]);
      QVERIFY(edit.Control().History().Characters() <=
              EditHistory::kDefaultCharacterLimit + 6'000'000);
    }
    QCOMPARE(edit.Control().History().UndoSteps(), 5);  // 6 Mi characters each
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
    fresh->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    edit->end(false);
    edit->grab();
    QGuiApplication::clipboard()->setText(QStringLiteral("R U"));
    edit->selectAll();
    edit->paste();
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
    const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(edit.rect().contains(caret.center()));
    const qreal cell = QFontMetricsF(edit.font()).horizontalAdvance(u'R');
    // "R" starts three cells left of the end.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, caret.center() - QPoint(qRound(3 * cell), 0));
    QCOMPARE(edit.cursorPosition(), edit.text().size() - 3);
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::ShiftModifier, caret.center());
    QCOMPARE(edit.selectedText(), QStringLiteral("R F"));
    QTest::mouseDClick(&edit, Qt::LeftButton, {}, caret.center() - QPoint(qRound(cell / 2), 0));
    QCOMPARE(edit.selectedText(), QStringLiteral("F"));
    // Backspace edits where the caret was put.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QVERIFY(edit.text().endsWith(QStringLiteral("U R ")));
  }
};

QTEST_MAIN(TextFieldsTest)
#include "TextFieldsTest.moc"
