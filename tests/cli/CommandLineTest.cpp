#include <gtest/gtest.h>

#include "cli/CommandLine.h"

namespace seqshift {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ReadsOptionsAndSequences) {
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    std::vector<std::string_view> sequences;
  };
  const Case cases[] = {
      {{}, Action::ListStandardInput, {}},
      {{"R U"}, Action::ListSequences, {"R U"}},
      {{"R", "", "-"}, Action::ListSequences, {"R", "", "-"}},
      {{"--", "-x", "--help"}, Action::ListSequences, {"-x", "--help"}},
      {{"--"}, Action::ListStandardInput, {}},
      {{"R", "--help"}, Action::ShowHelp, {}},
      {{"-h"}, Action::ShowHelp, {}},
      {{"--version", "R"}, Action::ShowVersion, {}},
      {{"R", "-x"}, Action::UsageError, {}},
      {{"--verbose"}, Action::UsageError, {}},
  };
  for (const Case& c : cases) {
    const CommandLine commandLine = ParseCommandLine(c.arguments);
    EXPECT_EQ(commandLine.action, c.action);
    EXPECT_EQ(commandLine.sequences, c.sequences);
  }
  EXPECT_EQ(ParseCommandLine({"-x"}).error, "unknown option '-x'");
}

}  // namespace
}  // namespace seqshift
