#include "regexp/HResult.h"

#include <array>
#include <cstdio>
#include <utility>

namespace seqshift {

std::string SystemMessageText(HResult result) {
  static constexpr std::array<std::pair<HResult, const char*>, 9> kMessages{{
      {S_OK, "The operation completed successfully."},
      {E_FAIL, "Unspecified error"},
      {E_UNEXPECTED, "Catastrophic failure"},
      {E_NOINTERFACE, "No such interface supported"},
      {E_OUTOFMEMORY, "Not enough memory resources are available to complete this operation."},
      {E_INVALIDARG, "The parameter is incorrect."},
      {DISP_E_BADINDEX, "Invalid index."},
      {REGDB_E_CLASSNOTREG, "Class not registered"},
      {REGEXP_E_SYNTAX, "Syntax error in regular expression"},
  }};
  for (const auto& [code, text] : kMessages) {
    if (code == result) return text;
  }
  return {};
}

std::string TrimMessageEnd(std::string text) {
  while (!text.empty()) {
    const auto last = static_cast<unsigned char>(text.back());
    if (last > ' ' && last != '.') break;
    text.pop_back();
  }
  return text;
}

std::string OleErrorMessage(HResult result) {
  std::string text = TrimMessageEnd(SystemMessageText(result));
  if (!text.empty()) return text;
  char code[9];
  std::snprintf(code, sizeof code, "%.8X", static_cast<unsigned>(result));
  return std::string("OLE エラー ") + code;
}

}  // namespace seqshift
