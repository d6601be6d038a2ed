#pragma once

#include <string>

class QCoreApplication;

namespace seqshift {

// Installs Qt's own translations (its menus, buttons and dialogs) and the
// program's for `language`, a locale name such as "ja_JP.UTF-8", into
// `application`. A language without translations leaves the texts as they
// are.
void InstallTranslations(QCoreApplication& application, const std::string& language);

}  // namespace seqshift
