// The fields' undo history and its merge rules, without a window.
#include <gtest/gtest.h>

#include <vector>

#include "fields/EditHistory.h"

namespace seqshift {
namespace {

TEST(EditHistory, MergesRunsOfTypingAndOfDeletionsOneWay) {
  struct Case {
    const char* name;
    std::vector<std::pair<TextEdit, EditKind>> edits;
    std::vector<TextEdit> steps;  // what undo takes back, last first
  };
  const auto edit = [](qsizetype position, const char* removed, const char* inserted) {
    return TextEdit{position, QString::fromUtf8(removed), QString::fromUtf8(inserted)};
  };
  const Case cases[] = {
      {"typing",
       {{edit(0, "", "R"), EditKind::kTyping}, {edit(1, "", " U"), EditKind::kTyping}},
       {edit(0, "", "R U")}},
      {"typing elsewhere",
       {{edit(0, "", "R"), EditKind::kTyping}, {edit(5, "", "U"), EditKind::kTyping}},
       {edit(5, "", "U"), edit(0, "", "R")}},
      {"backspaces",
       {{edit(4, "2", ""), EditKind::kBackward}, {edit(3, "F", ""), EditKind::kBackward}},
       {edit(3, "F2", "")}},
      {"deletes",
       {{edit(2, "R", ""), EditKind::kForward}, {edit(2, "'", ""), EditKind::kForward}},
       {edit(2, "R'", "")}},
      {"typing then backspace",
       {{edit(0, "", "RU"), EditKind::kTyping}, {edit(1, "U", ""), EditKind::kBackward}},
       {edit(1, "U", ""), edit(0, "", "RU")}},
      {"a paste stands alone",
       {{edit(0, "", "R"), EditKind::kTyping},
        {edit(1, "", "U"), EditKind::kOther},
        {edit(2, "", "F"), EditKind::kTyping}},
       {edit(2, "", "F"), edit(1, "", "U"), edit(0, "", "R")}},
  };
  for (const Case& c : cases) {
    EditHistory history;
    for (const auto& [one, kind] : c.edits) history.Record(one, kind);
    for (const TextEdit& expected : c.steps) {
      const auto undone = history.Undo();
      ASSERT_TRUE(undone) << c.name;
      EXPECT_EQ(undone->position, expected.position) << c.name;
      EXPECT_EQ(undone->removed, expected.removed) << c.name;
      EXPECT_EQ(undone->inserted, expected.inserted) << c.name;
    }
    EXPECT_FALSE(history.CanUndo()) << c.name;
    EXPECT_TRUE(history.CanRedo()) << c.name;
  }
}

TEST(EditHistory, ABreakOrAnUndoEndsTheRun) {
  EditHistory history;
  history.Record({0, {}, QStringLiteral("R")}, EditKind::kTyping);
  history.Break();
  history.Record({1, {}, QStringLiteral("U")}, EditKind::kTyping);
  EXPECT_EQ(history.Undo()->inserted, QStringLiteral("U"));
  history.Record({1, {}, QStringLiteral("F")}, EditKind::kTyping);
  EXPECT_FALSE(history.CanRedo());  // a new edit drops what could be redone
  EXPECT_EQ(history.Undo()->inserted, QStringLiteral("F"));
  EXPECT_EQ(history.Undo()->inserted, QStringLiteral("R"));
  EXPECT_EQ(history.Redo()->inserted, QStringLiteral("R"));
}

// A replaced selection is one step however long it is, and past its limit the
// history forgets its oldest steps first, never the last.
TEST(EditHistory, KeepsWithinItsLimitOldestStepsFirst) {
  EditHistory history(100);
  const QString forty(40, u'R');
  history.Record({0, QString(), forty}, EditKind::kOther);
  EXPECT_EQ(history.Characters(), 40);
  history.Record({0, forty, forty}, EditKind::kOther);
  EXPECT_EQ(history.UndoSteps(), 1);  // 120 characters: the first step goes
  EXPECT_EQ(history.Characters(), 80);
  const QString big(500, u'U');
  history.Record({0, forty, big}, EditKind::kOther);
  EXPECT_EQ(history.UndoSteps(), 1);  // alone past the limit, and kept
  EXPECT_EQ(history.Characters(), 540);
  const auto undone = history.Undo();
  ASSERT_TRUE(undone.has_value());
  EXPECT_EQ(undone->inserted, big);
  EXPECT_FALSE(history.CanUndo());
  history.Record({0, QString(), QStringLiteral("x")}, EditKind::kTyping);
  EXPECT_EQ(history.Characters(), 1);  // the redo step went with its text
}

}  // namespace
}  // namespace seqshift
