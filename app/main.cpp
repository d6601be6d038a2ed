#include <QApplication>
#include <QIcon>
#include <QList>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "app/LargeBlockReuse.h"
#include "app/ProgramArguments.h"
#include "app/StackRoom.h"
#include "app/Translations.h"
#include "app/UserLanguage.h"
#include "app/Utf8Locale.h"
#include "regexp/Pcre2RegExp.h"
#include "ui/Application.h"
#include "ui/Unit1.h"

namespace {

// Off unless asked for (QT_LOGGING_RULES="seqshift.memory.info=true").
Q_LOGGING_CATEGORY(lcMemory, "seqshift.memory", QtWarningMsg)

// Qt ends the process with abort() when it finds no display to open a window
// on, after a few lines of its own. While the application starts, its messages
// are held back; a fatal one becomes one line naming the first of them, and a
// failure exit instead of an abort.
struct StartupMessage {
  QtMsgType type;
  QString text;
};
QList<StartupMessage> startupMessages;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& /*context*/,
                        const QString& text) {
  if (type != QtFatalMsg) {
    startupMessages.append({type, text});
    return;
  }
  const QString reason = startupMessages.isEmpty() ? text : startupMessages.first().text;
  std::fprintf(stderr, "seqshift: cannot open a window (%s); use seqshift-cli on a terminal\n",
               qPrintable(reason.section(u'\n', 0, 0).trimmed()));
  std::_Exit(1);
}

// Answers --help and --version on standard output, without a display.
int PrintAndExit(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) == EOF) {
    std::perror("seqshift: cannot write to standard output");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Read before the character set is settled, which may set LC_ALL.
  const std::string language = seqshift::UserLanguage(&std::getenv);
  seqshift::UseUtf8Locale();
  switch (seqshift::ReadProgramRequest(std::span<char* const>(argv + 1, argv + argc))) {
    case seqshift::ProgramRequest::ShowHelp:
      return PrintAndExit(seqshift::WindowProgramHelp());
    case seqshift::ProgramRequest::ShowVersion:
      return PrintAndExit("seqshift " SEQSHIFT_VERSION "\n");
    case seqshift::ProgramRequest::OpenWindow:
      break;
  }

  seqshift::MakeStackRoomForListing();
  const bool keepsLargeBlocks = seqshift::KeepLargeBlocksForReuse();
  const QtMessageHandler defaultHandler = qInstallMessageHandler(HoldStartupMessage);
  QApplication application(argc, argv);
  qInstallMessageHandler(defaultHandler);
  for (const StartupMessage& message : std::as_const(startupMessages)) {
    qt_message_output(message.type, QMessageLogContext(), message.text);
  }
  startupMessages.clear();

  if (!keepsLargeBlocks) {
    qCInfo(lcMemory, "the allocator keeps no large blocks; huge sequences list more slowly");
  }
  seqshift::InstallTranslations(application, language);
  QApplication::setApplicationVersion(QStringLiteral(SEQSHIFT_VERSION));
  // Where the window's remembered choices are kept: ~/.config/seqshift/seqshift.conf.
  QApplication::setOrganizationName(QStringLiteral("seqshift"));
  QApplication::setApplicationName(QStringLiteral("seqshift"));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.seqshift.Seqshift"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/seqshift.xpm")));
  seqshift::Application.SetTitle(
      seqshift::TApplication::TitleFromProgramPath(QString::fromLocal8Bit(argv[0])));

  auto form = std::make_unique<seqshift::TForm1>(seqshift::Pcre2EngineFactory());
  seqshift::Form1 = form.get();
  form->ShowAtStart();

  QApplication::exec();
  form.reset();
  return 0;
}
