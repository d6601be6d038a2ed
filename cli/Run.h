#pragma once

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "cli/CommandLine.h"
#include "cli/OutputStream.h"
#include "cube/CaseNames.h"
#include "regexp/RegExpEngine.h"
#include "sheet/CaseCollection.h"

namespace seqshift {

// What every mode of the command line runs with: what was asked, where its
// sequences come from, where its output and its failures go, and how its
// regular-expression components are made.
struct Run {
  const CommandLine& commandLine;
  int inputFd;
  OutputStream& out;
  std::FILE* errors;
  const EngineFactory& engineFactory;
  // Each note of the run on the error output at once.
  sheet::Notes Notes() const;
};

// One runner a mode (see CommandLine::Mode); each answers the exit status.
int ListSequences(const Run& run);
int IdentifyCases(const Run& run);
int WriteSheet(const Run& run);
int ExportCases(const Run& run);
int FindAlgorithms(const Run& run);

// A usage error found while running, such as a wrong names file: exit 2.
class UsageFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one line a failure is told in.
std::string FailureMessage(const std::exception& failure);

// The built-in named cases, then those of each names file the command line
// gives in turn, a later one's name winning for the same case. A file that
// cannot be read or is wrong is a usage error, "FILE:LINE:COLUMN: reason",
// and no file is half used: the run ends.
cube::CaseNames ReadNames(const CommandLine& commandLine);

// A set asked must have names: a usage error otherwise.
void RequireSet(const CommandLine& commandLine, const cube::CaseNames& names);

// Runs `make`, which writes a sheet to `out`. A failure that stops it goes
// on, once `close` has ended what was written, with the failure's message,
// where writing is still possible; a failure of `close` itself is not the
// one to report.
template <typename Make, typename Close>
void ClosedOnFailure(OutputStream& out, const Make& make, const Close& close) {
  try {
    make();
  } catch (const std::exception& failure) {
    if (!out.Failed()) {
      try {
        close(FailureMessage(failure));
      } catch (const std::exception&) {
        // Out of memory or a failed write: the sheet stays as far as it
        // got, and the failure that cut it short is the one to report.
      }
    }
    throw;
  }
}

}  // namespace seqshift
