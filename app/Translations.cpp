#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace seqshift {

void InstallTranslations(QCoreApplication& application, const std::string& language) {
  if (language.empty()) return;
  const QLocale locale(QString::fromStdString(language));
  const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const auto& [name, folder] :
       {std::pair{QStringLiteral("qtbase"), qtTranslations},
        std::pair{QStringLiteral("seqshift"), QStringLiteral(":/translations")}}) {
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  }
}

}  // namespace seqshift
