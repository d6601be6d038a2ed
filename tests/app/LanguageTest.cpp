#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Translations.h"
#include "app/UserLanguage.h"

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
}

}  // namespace
}  // namespace seqshift
