#include "cli/SequenceFeed.h"

#include "cli/LineReader.h"

namespace seqshift {

void FeedSequences(const CommandLine& commandLine, int inputFd, const TakeSequence& take,
                   const std::function<void()>& beforeWaiting) {
  std::size_t number = 0;
  if (commandLine.action == CommandLine::Action::ListSequences) {
    for (const std::string_view sequence : commandLine.sequences) {
      std::string text(sequence);
      take(text, "argument", ++number);
    }
    return;
  }
  LineReader reader(inputFd, commandLine.maxLineBytes);
  reader.ForEachLine([&](std::string& line) { take(line, "line", ++number); }, beforeWaiting);
}

}  // namespace seqshift
