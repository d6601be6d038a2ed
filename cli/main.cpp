#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

#include "cli/ErrorReport.h"
#include "cli/ListingThread.h"
#include "cli/SeqshiftCli.h"
#include "regexp/Pcre2RegExp.h"

namespace {

constexpr std::size_t kStartingRoom = 64 * 1024;

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe must show up as a failed write, reported, not as a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  // So must a file grown past the size limit (ulimit -f): the write fails
  // with "File too large", as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  // One heap for every thread. A thread's heap of its own reserves 64 MiB
  // of address space up front and keeps it: under a memory limit that fails
  // (and every allocation of the thread then maps pages of its own) or
  // leaves less for a later long line than a run on one thread would have.
  mallopt(M_ARENA_MAX, 1);
  // Under a memory limit the C++ library may have had no room for the
  // exceptions it throws when memory runs out, and a throw then aborts: a
  // run that cannot have a little heap says so plainly before anything
  // could throw. Freed, the room stays in the heap for the start of the run.
  void* room = std::malloc(kStartingRoom);
  if (room == nullptr) {
    std::fputs("seqshift-cli: out of memory\n", stderr);
    return 1;
  }
  std::free(room);
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  // The listing runs on a stack reserved whole for the deepest nesting, so
  // no input ends in a signal under a memory or stack limit.
  int status = 1;
  try {
    seqshift::RunOnListingStack([&] {
      status = seqshift::RunSeqshiftCli(arguments, STDIN_FILENO, STDOUT_FILENO, stderr,
                                        seqshift::Pcre2EngineFactory());
    });
  } catch (const std::bad_alloc&) {
    seqshift::ReportError(stderr, "out of memory");
  }
  return status;
}
