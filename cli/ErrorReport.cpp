#include "cli/ErrorReport.h"

namespace seqshift {

std::string ErrorLine(std::string_view message) {
  std::string line(kProgramName);
  line.append(": ").append(message).push_back('\n');
  return line;
}

void ReportError(std::FILE* errors, std::string_view message) {
  const std::string line = ErrorLine(message);
  std::fwrite(line.data(), 1, line.size(), errors);
  std::fflush(errors);
}

}  // namespace seqshift
