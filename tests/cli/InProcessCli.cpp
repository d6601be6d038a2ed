#include "tests/cli/InProcessCli.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "cli/SeqshiftCli.h"

namespace seqshift::testing {

namespace {

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  return text;
}

}  // namespace

CliRun RunCliInProcess(const std::vector<std::string_view>& arguments, const std::string& input,
                       const EngineFactory& factory,
                       const std::function<void(bool running)>& whileRunning) {
  using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
  File in(std::tmpfile(), std::fclose), out(std::tmpfile(), std::fclose),
      err(std::tmpfile(), std::fclose);
  std::fwrite(input.data(), 1, input.size(), in.get());
  std::fflush(in.get());
  ::lseek(fileno(in.get()), 0, SEEK_SET);
  if (whileRunning) whileRunning(true);
  const int status =
      RunSeqshiftCli(arguments, fileno(in.get()), fileno(out.get()), err.get(), factory);
  if (whileRunning) whileRunning(false);
  return {status, ReadAll(out.get()), ReadAll(err.get())};
}

}  // namespace seqshift::testing
