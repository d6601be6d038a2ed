#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Listing.h"
#include "cli/CommandLine.h"
#include "cli/LineReader.h"
#include "cli/OutputStream.h"
#include "regexp/Pcre2RegExp.h"
#include "regexp/VBScript_RegExp_55_TLB.h"

namespace {

constexpr std::string_view kProgramName = "seqshift-cli";

void ReportError(std::string_view message) {
  std::fprintf(stderr, "%s: %.*s\n", kProgramName.data(), static_cast<int>(message.size()),
               message.data());
}

// A regular-expression component set up as the window sets up its own.
std::unique_ptr<seqshift::TRegExp> MakeRegExp() {
  auto regExp = std::make_unique<seqshift::TRegExp>(seqshift::Pcre2EngineFactory());
  regExp->SetIgnoreCase(true);
  regExp->SetGlobal(true);
  return regExp;
}

void ListInto(seqshift::OutputStream& out, seqshift::TRegExp& regExp, std::string_view sequence) {
  seqshift::EmitListing(regExp, sequence, [&](const std::string& line) {
    out.Write(line);
    out.Write("\n");
  });
}

int Run(const seqshift::CommandLine& commandLine, seqshift::OutputStream& out) {
  using Action = seqshift::CommandLine::Action;
  switch (commandLine.action) {
    case Action::UsageError:
      ReportError(commandLine.error + "; try '" + std::string(kProgramName) + " --help'");
      return 2;
    case Action::ShowHelp:
      out.Write(seqshift::HelpText(kProgramName));
      return 0;
    case Action::ShowVersion:
      out.Write("seqshift " SEQSHIFT_VERSION "\n");
      return 0;
    case Action::ListSequences: {
      const auto regExp = MakeRegExp();
      for (const std::string_view sequence : commandLine.sequences)
        ListInto(out, *regExp, sequence);
      return 0;
    }
    case Action::ListStandardInput: {
      const auto regExp = MakeRegExp();
      seqshift::LineReader(STDIN_FILENO)
          .ForEachLine([&](std::string_view line) { ListInto(out, *regExp, line); },
                       [&] { out.Flush(); });
      return 0;
    }
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe must show up as a failed write, reported, not as a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  seqshift::OutputStream out(STDOUT_FILENO);
  try {
    const int status = Run(seqshift::ParseCommandLine(arguments), out);
    out.Flush();
    return status;
  } catch (const std::exception& failure) {
    // Whatever was listed before the failure still goes out, unless writing
    // is what failed.
    try {
      out.Flush();
    } catch (const std::exception& writeFailure) {
      ReportError(writeFailure.what());
      return 1;
    }
    ReportError(failure.what());
    return 1;
  }
}
