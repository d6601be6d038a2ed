#include "cli/ErrorReport.h"

namespace seqshift {

std::string ErrorLine(std::string_view message) {
  std::string line(kProgramName);
  line.append(": ").append(message).push_back('\n');
  return line;
}

// Written in parts, so that reporting needs no memory: the failure may be
// that there is none.
void ReportError(std::FILE* errors, std::string_view message) {
  for (const std::string_view part : {kProgramName, std::string_view(": "), message}) {
    std::fwrite(part.data(), 1, part.size(), errors);
  }
  std::fputc('\n', errors);
  std::fflush(errors);
}

}  // namespace seqshift
