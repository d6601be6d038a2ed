#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "calc/InputPlace.h"
#include "cli/CommandLine.h"

namespace seqshift {

// Where a run's sequences come from: the command line's arguments, or
// standard input a line at a time. `take` gets each (it may change or take
// the text) with its place, "argument 2" or "line 3"; `beforeWaiting` runs
// whenever reading standard input may block, so that what was listed can go
// out.
using TakeSequence = std::function<void(std::string& text, const InputPlace& place)>;
void FeedSequences(
    const CommandLine& commandLine, int inputFd, const TakeSequence& take,
    const std::function<void()>& beforeWaiting = [] {});

// What a sheet does with each line of its input, which holds the file's own
// structure as well as sequences (see sheet::SheetLine): `take` gets an
// algorithm, with its label (empty for none); `section` a section's
// heading; `note` a cuber's note, a label with no algorithm; `skip` a line
// that is no sequence, a blank one, a heading or a note (before `section`
// or `note`), so that every line keeps its number.
struct SheetFeed {
  std::function<void(std::string& algorithm, const InputPlace& place, std::string_view label)> take;
  std::function<void(std::string_view heading)> section;
  std::function<void()> skip = [] {};
  std::function<void(std::string_view note)> note = [](std::string_view) {};
};
// Feeds the lines as FeedSequences does, read as a sheet reads them.
void FeedSheet(
    const CommandLine& commandLine, int inputFd, const SheetFeed& feed,
    const std::function<void()>& beforeWaiting = [] {});

}  // namespace seqshift
