#include "app/ProgramArguments.h"

#include "calc/Listing.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace seqshift {

namespace {

// Qt's options that take the next argument as their value (QGuiApplication,
// QApplication and the X11 platform); each may also be spelt with "--".
constexpr std::array<std::string_view, 14> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme",
    "plugin",      "qmljsdebugger",      "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",
    "display",     "geometry",           "style",
    "stylesheet",  "qwindowscreen",
};

bool TakesValue(std::string_view argument) {
  if (argument.starts_with("--")) {
    argument.remove_prefix(2);
  } else if (argument.starts_with('-')) {
    argument.remove_prefix(1);
  } else {
    return false;
  }
  // "-style=fusion" carries its value inside.
  return std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), argument) !=
         kQtOptionsWithValue.end();
}

}  // namespace

ProgramRequest ReadProgramRequest(std::span<char* const> arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--") break;
    if (argument == "-h" || argument == "--help") return ProgramRequest::ShowHelp;
    if (argument == "--version") return ProgramRequest::ShowVersion;
    if (TakesValue(argument)) ++i;
  }
  return ProgramRequest::OpenWindow;
}

std::string WindowProgramHelp() {
  return std::string(
             "Usage: seqshift [OPTION]... [QT-OPTION]...\n"
             "Open the seqshift window. Type a cube move sequence into its input field;\n"
             "the output field lists it in four lines:\n") +
         std::string(kListingHelp) +
         "The listing is rebuilt on every change of the input.\n"
         "\n"
         "Options:\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "\n"
         "Qt's standard options work too, such as -platform NAME, -display DISPLAY\n"
         "and -style STYLE. For scripts and batches, use seqshift-cli.\n"
         "\n"
         "Exit status: 0 when the window was closed, 1 when no window could be opened.\n";
}

}  // namespace seqshift
