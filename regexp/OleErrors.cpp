#include "regexp/OleErrors.h"

namespace seqshift {

namespace {

std::string DescriptionOrSystemText(const std::string& description, HResult errorCode) {
  std::string trimmed = TrimMessageEnd(description);
  return trimmed.empty() ? OleErrorMessage(errorCode) : trimmed;
}

}  // namespace

EOleException::EOleException(const std::string& description, HResult errorCode, std::string source,
                             std::string helpFile, int helpContext)
    : EOleSysError(DescriptionOrSystemText(description, errorCode), errorCode),
      source_(std::move(source)),
      helpFile_(std::move(helpFile)),
      helpContext_(helpContext) {}

EAssertionFailed::EAssertionFailed(const std::string& message, const std::string& unitName,
                                   int line)
    : Exception(message + " (" + unitName + ", line " + std::to_string(line) + ")") {}

}  // namespace seqshift
