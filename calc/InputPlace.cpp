#include "calc/InputPlace.h"

namespace seqshift {

std::string InputPlace::Text() const {
  std::string text(kind);
  text += ' ';
  text += std::to_string(number);
  return text;
}

std::string SequenceNote(const InputPlace& place, std::string_view note) {
  std::string said = place.Text();
  said += ", ";
  said += note;
  return said;
}

std::string NumbersText(std::string_view kind, const std::vector<std::size_t>& numbers) {
  std::vector<std::string> runs;
  for (std::size_t at = 0; at < numbers.size();) {
    std::size_t end = at + 1;
    while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1) ++end;
    std::string run = std::to_string(numbers[at]);
    if (end - at > 1) {
      run += "\u2013";
      run += std::to_string(numbers[end - 1]);
    }
    runs.push_back(std::move(run));
    at = end;
  }
  std::string text(kind);
  if (numbers.size() > 1) text += 's';
  for (std::size_t run = 0; run < runs.size(); ++run) {
    text += run == 0 ? " " : run + 1 == runs.size() ? " and " : ", ";
    text += runs[run];
  }
  return text;
}

}  // namespace seqshift
