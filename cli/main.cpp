#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/SeqshiftCli.h"
#include "regexp/Pcre2RegExp.h"

int main(int argc, char** argv) {
  // A closed pipe must show up as a failed write, reported, not as a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return seqshift::RunSeqshiftCli(arguments, STDIN_FILENO, STDOUT_FILENO, stderr,
                                  seqshift::Pcre2EngineFactory());
}
