#include "cli/SeqshiftCli.h"

#include <exception>
#include <memory>
#include <string>

#include "calc/FullListing.h"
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

// Lists sequences in the notation the command line asked for; a sequence that
// is not full notation is listed the plain way, with a note on `errors`.
class Lister {
 public:
  Lister(CommandLine::Notation notation, OutputStream& out, std::FILE* errors,
         const EngineFactory& engineFactory)
      : notation_(notation), out_(out), errors_(errors), regExp_(MakeRegExp(engineFactory)) {}

  // `kind` and `number` name the sequence in a note: "line 3", "argument 2".
  // The plain listing re-orients `text` itself, so a long line is held once.
  void List(std::string& text, const char* kind, std::size_t number) {
    // Written in parts: a long line is never copied whole.
    const auto write = [this](std::string_view inverse, std::string_view sequence) {
      out_.Write("<i>(");
      out_.Write(inverse);
      out_.Write(")</i><br>");
      out_.Write(sequence);
      out_.Write("\n");
    };
    if (notation_ == CommandLine::Notation::Plain) {
      EmitListingInPlace(*regExp_, text, write);
      return;
    }
    if (const auto problem = EmitFullListing(*regExp_, text, write)) {
      ReportError(errors_, std::string(kind) + " " + std::to_string(number) + ", column " +
                               std::to_string(problem->column) + ": " + problem->reason +
                               "; listed as plain text");
    }
  }

 private:
  CommandLine::Notation notation_;
  OutputStream& out_;
  std::FILE* errors_;
  std::unique_ptr<TRegExp> regExp_;
};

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
      Lister lister(commandLine.notation, out, errors, engineFactory);
      std::size_t number = 0;
      for (const std::string_view sequence : commandLine.sequences) {
        std::string text(sequence);
        lister.List(text, "argument", ++number);
      }
      return 0;
    }
    case Action::ListStandardInput: {
      Lister lister(commandLine.notation, out, errors, engineFactory);
      std::size_t number = 0;
      LineReader(inputFd, commandLine.maxLineBytes)
          .ForEachLine([&](std::string& line) { lister.List(line, "line", ++number); },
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
