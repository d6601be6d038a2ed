/*
 * Runs the command line in-process against an engine that fails partway through a listing and a
 * factory that yields none, checking exit status, standard output and standard error together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/cli/InProcessCli.h"
#include "tests/support/ScriptedEngine.h"

namespace seqshift {
namespace {

using testing::CliRun;
using testing::FactoryFor;
using testing::RunCliInProcess;
using testing::ScriptedEngine;

CliRun RunWithInput(const std::string& input, const EngineFactory& factory) {
  return RunCliInProcess({}, input, factory);
}

TEST(CliFaults, AFailingEngineStopsTheRunAfterTheLinesAlreadyListed) {
  // Each input line runs four inversions: the sixth is the second line's 90.
  auto engine = std::make_shared<ScriptedEngine>([](int call) { return call == 6; });
  const CliRun run = RunWithInput("U\nD\nF\n", FactoryFor(engine));
  EXPECT_EQ(run.status, 1);
  // Calls 1 to 4 list U, which no turn changes, call 5 lists D unturned and call 6 fails, so five
  // whole lines remain and F is never reached.
  EXPECT_EQ(run.out,
            "<i>(U')</i><br>U\n<i>(U')</i><br>U\n<i>(U')</i><br>U\n<i>(U')</i><br>U\n"
            "<i>(D')</i><br>D\n");
  EXPECT_EQ(run.err, "seqshift-cli: engine failed\n");
}

TEST(CliFaults, AnUnavailableEngineIsReportedBeforeAnyOutput) {
  // The factory returns a failure code with a null engine, so the expected message is the system's
  // text for that code.
  const CliRun run = RunWithInput("U\n", [] {
    return EngineCreation{REGDB_E_CLASSNOTREG, nullptr};
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "seqshift-cli: Class not registered\n");
}

}  // namespace
}  // namespace seqshift
