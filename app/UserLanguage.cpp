#include "app/UserLanguage.h"

namespace seqshift {

namespace {

bool IsPlainC(const std::string& name) {
  return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

}  // namespace

std::string UserLanguage(const std::function<const char*(const char*)>& variable) {
  const auto read = [&](const char* name) {
    const char* value = variable(name);
    return std::string(value ? value : "");
  };
  // The category that sets the messages' locale; LANGUAGE counts only when
  // that is not the plain C locale, as in gettext.
  std::string messages;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = read(name);
    if (!messages.empty()) break;
  }
  if (IsPlainC(messages)) return {};
  const std::string languages = read("LANGUAGE");
  const std::string first = languages.substr(0, languages.find(':'));
  return first.empty() ? messages : first;
}

}  // namespace seqshift
