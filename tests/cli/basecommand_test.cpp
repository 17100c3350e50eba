/*
 * Runs the base command of numira-cli through runCli and checks stdout, stderr and exit status.
 * Each TEXT argument yields six tab-separated name and value lines in a fixed order, one block per
 * text, while --notation chooses how the text is read and -- ends the options. Bad usage exits
 * with status 2, nothing on stdout and a message starting "numira-cli: " that repeats the
 * command's usage line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/runcli.h"

namespace {

using numira::testing::CliRun;
using numira::testing::runCli;

TEST(CliBase, PrintsTheSixResultsOfEachText) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // The E and A notations read "1.234,5" and "1,234.5" alike, and both give the lines of 1234, so
  // the fraction is not carried into the conversions.
  const Case cases[] = {
      {{"base", "65"}, "editascii\tA\nedithex\t41\neditoctal\t101\neditbin\t1000001\neditromano\tLXV\nnumprimo\tNO\n"},
      {{"base", "--notation", "E", "--", "1.234,5"},
       "editascii\t-\nedithex\t4D2\neditoctal\t2322\neditbin\t10011010010\neditromano\tMCCXXXIV\nnumprimo\tNO\n"},
      {{"base", "--notation=A", "1,234.5"},
       "editascii\t-\nedithex\t4D2\neditoctal\t2322\neditbin\t10011010010\neditromano\tMCCXXXIV\nnumprimo\tNO\n"},
      // A single "-" starts a negative number, with or without "--".
      {{"base", "-7"}, "editascii\t-\nedithex\t-07\neditoctal\t-07\neditbin\t-111\neditromano\t\nnumprimo\tNO\n"},
      {{"base", "--", "-7"}, "editascii\t-\nedithex\t-07\neditoctal\t-07\neditbin\t-111\neditromano\t\nnumprimo\tNO\n"},
      {{"base", "--notation", "e", "128", "999999999989"},
       "editascii\t\xE2\x82\xAC\nedithex\t80\neditoctal\t200\neditbin\t10000000\neditromano\tCXXVIII\nnumprimo\tNO\n"
       "editascii\t-\nedithex\tE8D4A50FF5\neditoctal\t16432451207765\neditbin\t1110100011010100101001010000111111110101\n"
       "editromano\t\nnumprimo\tSI\n"},
      {{"base", "nada"}, std::string("editascii\t") + '\0' +
                             "\nedithex\t00\neditoctal\t00\neditbin\t00\neditromano\t\nnumprimo\tNO\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CliRun run = runCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST(CliBase, UsageErrors) {
  // The cases are a missing text, a notation with no text after it, "--" alone, an unknown
  // notation letter, --notation with no value, and --mask, which this command does not take.
  const std::vector<std::string> cases[] = {
      {"base"},
      {"base", "--notation", "E"},
      {"base", "--", },
      {"base", "--notation", "X", "5"},
      {"base", "--notation"},
      {"base", "--mask", "#", "5"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    const CliRun run = runCli(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("numira-cli: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("base [--notation E|A] [--] TEXT"), std::string::npos);
  }
}

TEST(CliBase, HelpNamesTheCommand) {
  const CliRun run = runCli({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("base [--notation E|A] [--] TEXT ..."), std::string::npos);
}

}  // namespace
