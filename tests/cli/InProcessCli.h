#pragma once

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
// standard input and engines from `factory`.
CliRun RunCliInProcess(const std::vector<std::string_view>& arguments, const std::string& input,
                       const EngineFactory& factory);

}  // namespace seqshift::testing
