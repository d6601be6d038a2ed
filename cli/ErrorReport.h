#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace seqshift {

inline constexpr std::string_view kProgramName = "seqshift-cli";

// One line of the error output: "seqshift-cli: " + `message` + "\n".
std::string ErrorLine(std::string_view message);

// Writes ErrorLine(`message`) to `errors` at once.
void ReportError(std::FILE* errors, std::string_view message);

}  // namespace seqshift
