#include "cli/SeqshiftCli.h"

#include <exception>
#include <memory>
#include <string>

#include "calc/Listing.h"
#include "cli/CommandLine.h"
#include "cli/LineReader.h"
#include "cli/OutputStream.h"
#include "regexp/VBScript_RegExp_55_TLB.h"

namespace seqshift {

namespace {

constexpr std::string_view kProgramName = "seqshift-cli";

void ReportError(std::FILE* errors, std::string_view message) {
  std::fprintf(errors, "%s: %.*s\n", kProgramName.data(), static_cast<int>(message.size()),
               message.data());
  std::fflush(errors);
}

// A regular-expression component set up as the window sets up its own.
std::unique_ptr<TRegExp> MakeRegExp(const EngineFactory& engineFactory) {
  auto regExp = std::make_unique<TRegExp>(engineFactory);
  SwitchListingFlagsOn(*regExp);
  return regExp;
}

void ListInto(OutputStream& out, TRegExp& regExp, std::string_view sequence) {
  EmitListing(regExp, sequence, [&](const std::string& line) {
    out.Write(line);
    out.Write("\n");
  });
}

int Run(const CommandLine& commandLine, int inputFd, OutputStream& out, std::FILE* errors,
        const EngineFactory& engineFactory) {
  using Action = CommandLine::Action;
  switch (commandLine.action) {
    case Action::UsageError:
      ReportError(errors, commandLine.error + "; try '" + std::string(kProgramName) + " --help'");
      return 2;
    case Action::ShowHelp:
      out.Write(HelpText(kProgramName));
      return 0;
    case Action::ShowVersion:
      out.Write("seqshift " SEQSHIFT_VERSION "\n");
      return 0;
    case Action::ListSequences: {
      const auto regExp = MakeRegExp(engineFactory);
      for (const std::string_view sequence : commandLine.sequences)
        ListInto(out, *regExp, sequence);
      return 0;
    }
    case Action::ListStandardInput: {
      const auto regExp = MakeRegExp(engineFactory);
      LineReader(inputFd).ForEachLine([&](std::string_view line) { ListInto(out, *regExp, line); },
                                      [&] { out.Flush(); });
      return 0;
    }
  }
  return 1;
}

}  // namespace

int RunSeqshiftCli(const std::vector<std::string_view>& arguments, int inputFd, int outputFd,
                   std::FILE* errors, const EngineFactory& engineFactory) {
  OutputStream out(outputFd);
  try {
    const int status = Run(ParseCommandLine(arguments), inputFd, out, errors, engineFactory);
    out.Flush();
    return status;
  } catch (const std::exception& failure) {
    // Whatever was listed before the failure still goes out, unless writing
    // is what failed.
    try {
      out.Flush();
    } catch (const std::exception& writeFailure) {
      ReportError(errors, writeFailure.what());
      return 1;
    }
    ReportError(errors, failure.what());
    return 1;
  }
}

}  // namespace seqshift
