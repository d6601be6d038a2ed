// A line's geometry from its font: widths, hits and the pieces in view.
#include <QtTest>

#include "fields/FontCells.h"
#include "fields/LineGeometry.h"
#include "tests/support/MonospaceFont.h"

using seqshift::LineGeometry;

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

class LineGeometryTest : public QObject {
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
};

QTEST_MAIN(LineGeometryTest)
#include "LineGeometryTest.moc"
