#include "app/Utf8Locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace seqshift {

// Started with no locale (or one that is missing or not UTF-8), Qt switches
// its own text to UTF-8 with a warning, but Xlib keeps Latin-1 and sets the
// window's ICCCM title (WM_NAME) from the UTF-8 bytes: window managers and
// tools that read it show the Japanese title garbled. Choosing C.UTF-8 in the
// environment before either reads it gives both the same character set. Only
// character handling matters to this program, so the other categories may
// follow it.
void UseUtf8Locale() {
  if (std::setlocale(LC_ALL, "") != nullptr) {
    const char* codeset = nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0) return;
  }
  setenv("LC_ALL", "C.UTF-8", 1);
  std::setlocale(LC_ALL, "");
}

}  // namespace seqshift
