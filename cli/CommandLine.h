#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace seqshift {

struct CommandLine {
  enum class Action { ListSequences, ListStandardInput, ShowHelp, ShowVersion, UsageError };
  // How sequences are read: by the plain listing's rules, or as full cube
  // notation (--notation=full).
  enum class Notation { Plain, Full };

  Action action = Action::ListStandardInput;
  Notation notation = Notation::Plain;
  std::vector<std::string_view> sequences;
  // For UsageError: what was wrong, in one line.
  std::string error;
};

// Reads the arguments after the program name. Options may stand anywhere
// before "--"; everything after "--" is a sequence.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// The text of --help.
std::string HelpText(std::string_view programName);

}  // namespace seqshift
