#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace seqshift {

// Where a sequence stands in a run's input, as notes name it: "line 3",
// "argument 2".
struct InputPlace {
  const char* kind = "line";  // "line" or "argument"
  std::size_t number = 0;     // from 1
  std::string Text() const;
};

// A note on the sequence at `place`: "line 3, " + `note`.
std::string SequenceNote(const InputPlace& place, std::string_view note);

// Sequences by their numbers, `kind` "line" or "argument", in ascending
// order, runs of numbers shortened: "line 4", "lines 22–51", "lines 3, 7–9
// and 12".
std::string NumbersText(std::string_view kind, const std::vector<std::size_t>& numbers);

}  // namespace seqshift
