#include "cli/SeqshiftCli.h"

#include <exception>
#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/ErrorReport.h"
#include "cli/OutputStream.h"
#include "cli/Run.h"

namespace seqshift {

namespace {

int RunMode(const CommandLine& commandLine, int inputFd, OutputStream& out, std::FILE* errors,
            const EngineFactory& engineFactory) {
  const Run run{commandLine, inputFd, out, errors, engineFactory};
  using Mode = CommandLine::Mode;
  switch (commandLine.mode) {
    case Mode::UsageError:
      ReportError(errors, commandLine.error + "; try '" + std::string(kProgramName) + " " +
                              SpellOptions("{help}'"));
      return 2;
    case Mode::Help:
      out.Write(HelpText(kProgramName));
      return 0;
    case Mode::Version:
      out.Write("seqshift " SEQSHIFT_VERSION "\n");
      return 0;
    case Mode::Listing:
      return ListSequences(run);
    case Mode::Identify:
      return IdentifyCases(run);
    case Mode::Sheet:
      return WriteSheet(run);
    case Mode::Export:
      return ExportCases(run);
    case Mode::Search:
      return FindAlgorithms(run);
  }
  return 1;
}

}  // namespace

int RunSeqshiftCli(const std::vector<std::string_view>& arguments, int inputFd, int outputFd,
                   std::FILE* errors, const EngineFactory& engineFactory) {
  std::optional<OutputStream> out;
  try {
    out.emplace(outputFd);
    const int status = RunMode(ParseCommandLine(arguments), inputFd, *out, errors, engineFactory);
    out->Flush();
    return status;
  } catch (const UsageFailure& wrong) {
    ReportError(errors, wrong.what());
    return 2;
  } catch (const std::exception& failure) {
    // Whatever was listed before the failure still goes out, unless writing
    // is what failed.
    try {
      if (out) out->Flush();
    } catch (const std::exception& writeFailure) {
      ReportError(errors, writeFailure.what());
      return 1;
    }
    ReportError(errors, FailureMessage(failure));
    return 1;
  }
}

}  // namespace seqshift
