#include "ui/RememberedChoices.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

namespace seqshift {

namespace {

// How long a choice waits for another program to let go of the settings.
constexpr int kLockWait = 2000;  // milliseconds

// Where QSettings keeps the application's user settings: found without
// opening them, since opening a FIFO there would wait for a writer forever.
QString SettingsFile() {
  const QString organization = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  QString file =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + organization;
  if (!application.isEmpty()) file += u'/' + application;
  return file + QStringLiteral(".conf");
}

}  // namespace

RememberedChoices::RememberedChoices() {
  const QString file = SettingsFile();
  const QFileInfo info(file);
  if (info.exists() && !info.isFile()) {
    qWarning(
        "seqshift: the settings file %s is not a regular file: it is neither read nor "
        "written",
        qUtf8Printable(file));
    return;
  }
  file_ = file;
}

bool RememberedChoices::Read(const char* key) const {
  if (!file_) return false;
  const QVariant value = QSettings(*file_, QSettings::NativeFormat).value(QLatin1String(key));
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  // The file holds text: only what QSettings writes for a boolean is one.
  return value.typeId() == QMetaType::QString &&
         value.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

QString RememberedChoices::ReadName(const char* key) const {
  if (!file_) return {};
  const QVariant value = QSettings(*file_, QSettings::NativeFormat).value(QLatin1String(key));
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool RememberedChoices::Writable() {
  if (!file_ || lockRefused_) return false;
  const QString lockName = *file_ + QStringLiteral(".lock");
  const QFileInfo lockInfo(lockName);
  if ((lockInfo.exists() || lockInfo.isSymLink()) && !lockInfo.isFile()) {
    qWarning("seqshift: the settings lock %s is not a regular file: choices are not remembered",
             qUtf8Printable(lockName));
    lockRefused_ = true;
    return false;
  }
  // Held by another program past the wait: given up. Any other failure to
  // take it (no folder yet, no right to) is QSettings' to meet, at once.
  QLockFile lock(lockName);
  if (!lock.tryLock(kLockWait) && lock.error() == QLockFile::LockFailedError) {
    qWarning(
        "seqshift: the settings lock %s is held by another program: this choice is not "
        "remembered",
        qUtf8Printable(lockName));
    return false;
  }
  return true;
}

void RememberedChoices::RememberName(const char* key, const QString& name) {
  if (Writable()) QSettings(*file_, QSettings::NativeFormat).setValue(QLatin1String(key), name);
}

void RememberedChoices::Remember(const char* key, bool chosen) {
  if (Writable()) QSettings(*file_, QSettings::NativeFormat).setValue(QLatin1String(key), chosen);
}

}  // namespace seqshift
