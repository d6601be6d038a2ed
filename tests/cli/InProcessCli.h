#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "regexp/RegExpEngine.h"

namespace seqshift::testing {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the command line in this process on `arguments`, with `input` as its
// standard input and engines from `factory`. `whileRunning`, if given, is
// called with true just before the command line starts and with false just
// after it ends, with nothing of the harness's own work between.
CliRun RunCliInProcess(const std::vector<std::string_view>& arguments, const std::string& input,
                       const EngineFactory& factory,
                       const std::function<void(bool running)>& whileRunning = nullptr);

}  // namespace seqshift::testing
