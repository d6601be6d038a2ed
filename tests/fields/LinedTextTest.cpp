// The fields' text with its line index, without a window.
#include <gtest/gtest.h>

#include "fields/LinedText.h"

namespace seqshift {
namespace {

TEST(LinedText, IndexesLinesAndKeepsTheLinesBeforeAChange) {
  LinedText text;
  EXPECT_EQ(text.LineCount(), 1);
  EXPECT_EQ(text.Replace(0, 0, QStringLiteral("R U\nF2\n\nB'")), 0);
  EXPECT_EQ(text.LineCount(), 4);
  EXPECT_EQ(text.Line(1), QStringLiteral("F2"));
  EXPECT_EQ(text.LineStart(3), 8);
  EXPECT_EQ(text.LineEnd(0), 3);
  EXPECT_EQ(text.LineOf(3), 0);  // the line break belongs to its line
  EXPECT_EQ(text.LineOf(4), 1);
  EXPECT_EQ(text.LineOf(text.Size()), 3);
  // A change reports the first line it touched.
  EXPECT_EQ(text.Replace(5, 6, QStringLiteral("x\ny")), 1);
  EXPECT_EQ(text.Text(), QStringLiteral("R U\nFx\ny\n\nB'"));
  EXPECT_EQ(text.LineCount(), 5);
  EXPECT_EQ(text.Replace(4, 10, QString()), 1);
  EXPECT_EQ(text.Text(), QStringLiteral("R U\nB'"));
  EXPECT_EQ(LinedText::WithNewlines(QStringLiteral("a\r\nb\rc\u2029d\u2028e")),
            QStringLiteral("a\nb\nc\nd\ne"));
}

}  // namespace
}  // namespace seqshift
