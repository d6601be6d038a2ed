#include "cli/SequenceFeed.h"

#include "cli/LineReader.h"
#include "sheet/SheetLine.h"

namespace seqshift {

void FeedSequences(const CommandLine& commandLine, int inputFd, const TakeSequence& take,
                   const std::function<void()>& beforeWaiting) {
  std::size_t number = 0;
  if (!commandLine.sequences.empty()) {
    for (const std::string_view sequence : commandLine.sequences) {
      std::string text(sequence);
      take(text, {"argument", ++number});
    }
    return;
  }
  LineReader reader(inputFd, commandLine.maxLineBytes);
  reader.ForEachLine([&](std::string& line) { take(line, {"line", ++number}); }, beforeWaiting);
}

void FeedSheet(const CommandLine& commandLine, int inputFd, const SheetFeed& feed,
               const std::function<void()>& beforeWaiting) {
  FeedSequences(
      commandLine, inputFd,
      [&](std::string& text, const InputPlace& place) {
        using sheet::SheetLine;
        const SheetLine line = sheet::ReadSheetLine(text);
        switch (line.kind) {
          case SheetLine::Kind::Blank:
            return feed.skip();
          case SheetLine::Kind::Section:
            // The skip first: it writes out what came before. A marker with
            // no heading only ends what came before.
            feed.skip();
            if (!line.heading.empty()) feed.section(line.heading);
            return;
          case SheetLine::Kind::Note:
            feed.skip();
            feed.note(line.note);
            return;
          case SheetLine::Kind::Algorithm:
            break;
        }
        // A line without a label is handed over itself, not copied.
        if (line.algorithm.size() == text.size()) return feed.take(text, place, {});
        std::string algorithm(line.algorithm);
        feed.take(algorithm, place, line.label);
      },
      beforeWaiting);
}

}  // namespace seqshift
