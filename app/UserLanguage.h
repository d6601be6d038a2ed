#pragma once

#include <functional>
#include <string>

namespace seqshift {

// The language the user asked for, as a locale name ("ja_JP.UTF-8"), read
// as gettext reads it: the first entry of LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG; empty for none, "C" or "POSIX". It is read from the
// environment, so it holds where that locale is not generated on the machine
// and the program runs with C.UTF-8 for its character set. `variable` looks
// an environment variable up (std::getenv in the program).
std::string UserLanguage(const std::function<const char*(const char*)>& variable);

}  // namespace seqshift
