#pragma once

#include <span>
#include <string>

namespace seqshift {

// What the window program is asked to do by its own arguments. Everything
// else on its command line is left to Qt, which takes its standard options
// (-platform, -display, -style, ...) and ignores the rest.
enum class ProgramRequest { OpenWindow, ShowHelp, ShowVersion };

// Looks for -h/--help and --version before "--", skipping the values of Qt's
// options that take one, so that "-qwindowtitle --help" still opens a window.
ProgramRequest ReadProgramRequest(std::span<char* const> arguments);

// The text of --help.
std::string WindowProgramHelp();

}  // namespace seqshift
