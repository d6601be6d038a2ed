#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "regexp/RegExpEngine.h"

namespace seqshift {

// The whole command line: reads `arguments` (after the program name), lists
// the sequences they name or the lines of `inputFd`, and writes the listings
// to `outputFd` and any failure, in one line, to `errors`. Returns the exit
// status: 0 on success, 1 on a failure (lines listed before it are written),
// 2 on a usage error.
int RunSeqshiftCli(const std::vector<std::string_view>& arguments, int inputFd, int outputFd,
                   std::FILE* errors, const EngineFactory& engineFactory);

}  // namespace seqshift
