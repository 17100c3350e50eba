/*
 * Runs "time diff" and "time countdown" and compares their status and whole stdout. diff gives the
 * interval between two clock times as H:M:S and in minutes, hours and seconds; countdown gives a
 * length in seconds. Rejected values exit 1 with a line on stdout, and wrong command lines exit 2
 * with the usage on stderr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::CliRun;
using numira::testing::runCli;

// Traced: 10:00 to 11:30:30 is 5430 s, 90.5 min and 5430/3600 ≈ 1.508 h, grouped with "." under E;
// 23:00 to 01:00 wraps to 2 h = 7200 s; 86399 s is about 23.9997 h, shown as 24. Times need hours
// below 24 and two-digit minutes and seconds below 60; countdown takes a whole N from 1, up to 179
// m or 23 h, as N·60 or N·3600 s.
TEST(CliTime, PrintsTheIntervalAndTheCountdownLength) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
  };
  const Case cases[] = {
      {{"time", "diff", "--notation", "E", "10:00", "11:30:30"},
       0,
       "tiempotrans\t1:30:30\nresminutos\t90,5\nreshoras\t1,508\nressegundos\t5.430\n"},
      // An end before the start is on the next day.
      {{"time", "diff", "23:00", "01:00"}, 0, "tiempotrans\t2:0:0\nresminutos\t120\nreshoras\t2\nressegundos\t7,200\n"},
      {{"time", "diff", "9:05:09", "9:05:09"}, 0, "tiempotrans\t0:0:0\nresminutos\t0\nreshoras\t0\nressegundos\t0\n"},
      {{"time", "diff", "0:00", "23:59:59"},
       0,
       "tiempotrans\t23:59:59\nresminutos\t1,439.983\nreshoras\t24\nressegundos\t86,399\n"},
      {{"time", "diff", "24:00", "1:00"}, 1, "error: not a time (HH:MM[:SS]): 24:00\n"},
      {{"time", "diff", "10:00", "10:60"}, 1, "error: not a time (HH:MM[:SS]): 10:60\n"},
      {{"time", "diff", "10:5", "11:00"}, 1, "error: not a time (HH:MM[:SS]): 10:5\n"},
      {{"time", "diff", "10:00", "11:00:7"}, 1, "error: not a time (HH:MM[:SS]): 11:00:7\n"},
      {{"time", "countdown", "1", "m"}, 0, "length\t60\n"},
      {{"time", "countdown", "59", "m"}, 0, "length\t3540\n"},
      {{"time", "countdown", "60", "m"}, 0, "length\t3600\n"},
      {{"time", "countdown", "179", "m"}, 0, "length\t10740\n"},
      {{"time", "countdown", "180", "m"}, 1, "error: Num. max. 180 Minutos\n"},
      {{"time", "countdown", "23", "h"}, 0, "length\t82800\n"},
      {{"time", "countdown", "24", "h"}, 1, "error: Num. max. 24 Horas\n"},
      {{"time", "countdown", "-1", "m"}, 1, "error: Reduzca numero\n"},
      {{"time", "countdown", "0", "h"}, 1, "error: the count must be above 0\n"},
      {{"time", "countdown", "1.5", "m"}, 1, "error: not a whole number: 1.5\n"},
  };
  for (const Case& c : cases) {
    // Each case has at least four arguments, so both indexes are in range.
    SCOPED_TRACE(c.args[1] + " " + c.args[c.args.size() - 2] + " " + c.args.back());
    const CliRun run = runCli(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

// Unknown subcommands, missing operands, a bad notation or unit, and --notation on countdown all
// get the usage.
TEST(CliTime, RefusesAWrongCommandLineWithTheUsage) {
  const std::vector<std::string> cases[] = {
      {"time"},
      {"time", "elapsed", "10:00"},
      {"time", "diff", "10:00"},
      {"time", "diff", "--notation", "X", "10:00", "11:00"},
      {"time", "countdown", "5", "s"},
      {"time", "countdown", "5"},
      {"time", "countdown", "--notation", "E", "5", "m"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    const CliRun run = runCli(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("time countdown N m|h"), std::string::npos);
  }
}

}  // namespace

namespace {

TEST(CliTime, TheHelpListsTheTimeCommands) {
  const numira::testing::CliRun help = numira::testing::runCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("time diff [--notation E|A] START END"), std::string::npos);
  EXPECT_NE(help.out.find("time countdown N m|h"), std::string::npos);
}

}  // namespace
