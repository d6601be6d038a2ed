#include <string>

#include "cli/Identifier.h"
#include "cli/Run.h"
#include "cli/SequenceFeed.h"

namespace seqshift {

int IdentifyCases(const Run& run) {
  const cube::CaseNames names = ReadNames(run.commandLine);
  const Identifier identifier(run.commandLine, names);
  FeedSequences(
      run.commandLine, run.inputFd,
      [&](std::string& text, const InputPlace& place) {
        identifier.Identify(text, place, run.out, run.errors);
      },
      [&] { run.out.Flush(); });
  return 0;
}

}  // namespace seqshift
