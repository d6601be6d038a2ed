#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/Translations.h"
#include "app/UserLanguage.h"
#include "calc/notation/NotationParser.h"

namespace seqshift {
namespace {

TEST(UserLanguage, ReadsTheEnvironmentAsGettextDoes) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::string language;
  };
  const Case cases[] = {
      {{}, ""},
      {{{"LANG", "ja_JP.UTF-8"}}, "ja_JP.UTF-8"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja_JP.UTF-8"},
      {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja:en"}}, "ja"},
      // LANGUAGE does not count under the C locale, which means "untranslated".
      {{{"LANG", "C"}, {"LANGUAGE", "ja"}}, ""},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, ""},
      {{{"LANG", "POSIX"}}, ""},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", ""}}, "ja_JP.UTF-8"},
  };
  for (const Case& c : cases) {
    const auto lookUp = [&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(UserLanguage(lookUp), c.language) << c.language;
  }
}

// Qt's own texts come from the system's translations, ours from the
// program's resources.
TEST(Translations, JapaneseReplacesQtsAndOurTexts) {
  int argc = 1;
  char name[] = "language_test";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  InstallTranslations(application, "ja_JP.UTF-8");
  EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Undo"),
            QStringLiteral("元に戻す(&U)"));
  EXPECT_EQ(QCoreApplication::translate("TForm1", "Full cube notation"),
            QStringLiteral("完全なキューブ記法で読む"));
  EXPECT_EQ(QCoreApplication::translate("TForm1", "Show cases"),
            QStringLiteral("ケースの図を表示"));
  EXPECT_EQ(QCoreApplication::translate("CaseWindow", "as-is"), QStringLiteral("そのまま"));
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("すべてを選択"));
  EXPECT_EQ(QCoreApplication::translate("TForm1", "then %1"), QStringLiteral("そのあと %1"));
  EXPECT_EQ(QCoreApplication::translate("CaseWindow", "Find algorithms\u2026"),
            QStringLiteral("手順を探す…"));
  EXPECT_EQ(QCoreApplication::translate("AlgorithmFinder", "Searching: length %1 HTM, %2 found"),
            QStringLiteral("探索中: 長さ %1 HTM、%2 件見つかりました"));
}

// Every reason the notation gives for a text is said in Japanese too, with
// the same parts, so no caption mixes languages.
TEST(Translations, EveryReasonTheNotationGivesIsInJapanese) {
  int argc = 1;
  char name[] = "language_test";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  InstallTranslations(application, "ja_JP.UTF-8");
  const std::string deep = std::string(1001, '(') + "R" + std::string(1001, ')');
  const std::string texts[] = {
      ")",  "]",  "R, U, F", ", R", "R,",  ": R",   "R:", "[R U",        "[R U]", "(R U", "[R, U",
      "'R", "2x", "2M",      "4R",  "2Rv", "3-2Rw", "Q",  "R1000000000", "R''",   deep};
  std::set<std::string> messages;
  for (const std::string& text : texts) {
    const notation::ParseResult parsed = notation::ParseNotation(text);
    ASSERT_TRUE(parsed.problem) << text;
    const notation::SyntaxProblem& problem = *parsed.problem;
    SCOPED_TRACE(problem.message);
    messages.insert(problem.message);
    EXPECT_EQ(notation::FilledMessage(problem.message, problem.arguments), problem.reason);
    const QString japanese = QCoreApplication::translate("Notation", problem.message);
    EXPECT_NE(japanese, QString::fromUtf8(problem.message));
    for (std::size_t part = 1; part <= problem.arguments.size(); ++part)
      EXPECT_TRUE(japanese.contains(QStringLiteral("%") + QString::number(part)));
  }
  // Each text meets another of the parser's 21 messages: all of them.
  EXPECT_EQ(messages.size(), std::size(texts));
}

}  // namespace
}  // namespace seqshift
