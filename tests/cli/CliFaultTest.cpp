#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/SeqshiftCli.h"
#include "tests/support/ScriptedEngine.h"

namespace seqshift {
namespace {

using testing::FactoryFor;
using testing::ScriptedEngine;

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  return text;
}

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun RunWithInput(const std::string& input, const EngineFactory& factory) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::tmpfile(), std::fclose);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), std::fclose);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), std::fclose);
  std::fwrite(input.data(), 1, input.size(), in.get());
  std::fflush(in.get());
  ::lseek(fileno(in.get()), 0, SEEK_SET);
  const int status = RunSeqshiftCli({}, fileno(in.get()), fileno(out.get()), err.get(), factory);
  return {status, ReadAll(out.get()), ReadAll(err.get())};
}

TEST(CliFaults, AFailingEngineStopsTheRunAfterTheLinesAlreadyListed) {
  // Each input line runs four inversions: the sixth is the second line's 90.
  auto engine = std::make_shared<ScriptedEngine>([](int call) { return call == 6; });
  const CliRun run = RunWithInput("U\nD\nF\n", FactoryFor(engine));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "<i>(U')</i><br>U\n<i>(U')</i><br>U\n<i>(U')</i><br>U\n<i>(U')</i><br>U\n"
            "<i>(D')</i><br>D\n");
  EXPECT_EQ(run.err, "seqshift-cli: engine failed\n");
}

TEST(CliFaults, AnUnavailableEngineIsReportedBeforeAnyOutput) {
  const CliRun run = RunWithInput("U\n", [] {
    return EngineCreation{REGDB_E_CLASSNOTREG, nullptr};
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "seqshift-cli: Class not registered\n");
}

}  // namespace
}  // namespace seqshift
