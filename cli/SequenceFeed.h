#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"

namespace seqshift {

// Where a run's sequences come from: the command line's arguments, or
// standard input a line at a time. `take` gets each (it may change or take
// the text) with its kind, "argument" or "line", and its number from 1;
// `beforeWaiting` runs whenever reading standard input may block, so that
// what was listed can go out.
using TakeSequence = std::function<void(std::string& text, const char* kind, std::size_t number)>;
void FeedSequences(
    const CommandLine& commandLine, int inputFd, const TakeSequence& take,
    const std::function<void()>& beforeWaiting = [] {});

// What a sheet does with each line of its input, which holds the file's own
// structure as well as sequences (see SheetLine): `take` gets an algorithm,
// with its label (empty for none); `section` a section's heading; `note` a
// cuber's note, a label with no algorithm (a sheet of cases leaves it out);
// `skip` a line that is no sequence, a blank one, a heading or a note
// (before `section` or `note`), so that every line keeps its number.
struct SheetFeed {
  std::function<void(std::string& algorithm, const char* kind, std::size_t number,
                     std::string_view label)>
      take;
  std::function<void(std::string_view heading)> section;
  std::function<void()> skip = [] {};
  std::function<void(std::string_view note)> note = [](std::string_view) {};
};
// Feeds the lines as FeedSequences does, read as a sheet reads them.
void FeedSheet(
    const CommandLine& commandLine, int inputFd, const SheetFeed& feed,
    const std::function<void()>& beforeWaiting = [] {});

}  // namespace seqshift
