#pragma once

#include <string>
#include <vector>

namespace seqshift::testing {

struct ProcessResult {
  int exitCode = -1;  // the exit status, or -1 when a signal ended the process
  std::string out;
  std::string err;
};

enum class Stdout { Capture, DevFull, ClosedPipe };

// Runs `program` with `arguments`, feeding it `input` on standard input.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = {}, Stdout stdoutMode = Stdout::Capture);

}  // namespace seqshift::testing
