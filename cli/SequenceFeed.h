#pragma once

#include <cstddef>
#include <functional>
#include <string>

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

}  // namespace seqshift
