#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace seqshift {

inline constexpr std::string_view kProgramName = "seqshift-cli";

// One line of the error output: "seqshift-cli: " + `message` + "\n".
std::string ErrorLine(std::string_view message);

// Writes ErrorLine(`message`) to `errors` at once.
void ReportError(std::FILE* errors, std::string_view message);

// A note on one sequence, named by `kind` and `number`: "line 3, " + `note`.
std::string SequenceNote(const char* kind, std::size_t number, std::string_view note);

// Sequences by their numbers, `kind` "line" or "argument", in ascending
// order, runs of numbers shortened: "line 4", "lines 22–51", "lines 3, 7–9 and 12".
std::string NumbersText(std::string_view kind, const std::vector<std::size_t>& numbers);

}  // namespace seqshift
