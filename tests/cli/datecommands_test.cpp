/*
 * Runs the date and planner subcommands and reads their output as name<TAB>value lines. The first
 * test picks out only the names that each case lists, so any other lines are ignored. The second
 * test checks only exit statuses: 1 means a date or value was rejected and stdout starts with
 * "error: ", and 2 means the arguments themselves are malformed.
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

// The lines of an output with the given name.
std::string line(const std::string& out, const std::string& name) {
  // Returns the text after the tab on the first line that starts with name<TAB>. The "<missing …>"
  // placeholder keeps an absent line apart from an expected empty value, such as the "romano"
  // result for 10000.
  std::istringstream lines(out);
  for (std::string l; std::getline(lines, l);) {
    if (l.rfind(name + "\t", 0) == 0) return l.substr(name.size() + 1);
  }
  return "<missing " + name + ">";
}

TEST(CliDates, PrintsTheNamedFieldsInTheChosenNotation) {
  struct Case {
    std::vector<std::string> args;
    // Pairs rather than a map, so that a case reads in the same order as the output.
    std::vector<std::pair<std::string, std::string>> lines;
  };
  const Case cases[] = {
      {{"date", "period", "--notation", "E", "0", "2025-01-01"},
       {{"intervalo1", "280"}, {"fecha2", "2025-01-01"}, {"fecha3", "2025-10-08"}, {"textdias", "280"},
        {"textsemanas", "40"}, {"textmeses", "9,0323"}, {"textmilenios", "0,0008"}}},
      {{"date", "period", "--end", "17", "2025-01-01", "2"},
       {{"intervalo1", "2"}, {"fecha2", "2024-12-18"}, {"fecha3", "2025-01-01"}, {"textdias", "14"}}},
      {{"date", "period", "16", "2025-01-01"}, {{"intervalo1", "0"}, {"fecha3", "2025-01-01"}, {"textanos", "0"}}},
      {{"date", "diff", "2025-03-01", "2024-03-01"},
       {{"textdias", "365"}, {"textsemanas", "52.1429"}, {"textanos", "1"}, {"textquincenas", "26.0714"}}},
      {{"date", "diff", "--notation", "E", "1601-01-01", "9999-12-31"}, {{"textdias", "3.067.670"}}},
      {{"date", "info", "2024-03-20"},
       {{"labelano", "2024"}, {"labelbisiesto", "SI"}, {"labelromano", "MMXXIV"}, {"labelsiglo", "XXI"},
        {"labelmusulman", "1446"}, {"labellustro", "405"}, {"combobox1", "Piscis (21/feb - 20/mar) - Pisces"},
        {"estacion", "Invierno "}, {"semana", "12"}}},
      {{"date", "info", "1900-12-23"},
       {{"labelbisiesto", "NO"}, {"labelsiglo", "XX"}, {"combobox1", "Capricornio (22/dic - 20/ene) - Capricorn"}}},
      {{"date", "roman", "3999"}, {{"romano", "MMMCMXCIX"}}},
      {{"date", "roman", "10000"}, {{"romano", ""}}},
      {{"planner", "day", "--color", "255,128,0", "--note", "Excursión", "2025-03-01"},
       {{"row", "3"}, {"col", "6"}, {"weekend", "true"},
        {"labelplaning", "sábado, 01 de marzo de 2025 -> Picnik  Excursión"}}},
      {{"planner", "day", "2025-06-30"},
       {{"row", "6"}, {"col", "36"}, {"weekend", "false"}, {"labelplaning", "lunes, 30 de junio de 2025  "}}},
  };
  for (const Case& c : cases) {
    const CliRun run = runCli(c.args);
    // The subcommand and the last argument, usually the date, identify the case.
    SCOPED_TRACE(c.args[1] + " " + c.args.back());
    EXPECT_EQ(run.status, 0) << run.err;
    for (const auto& [name, value] : c.lines) EXPECT_EQ(line(run.out, name), value) << name;
  }
}

TEST(CliDates, RefusesBadDatesAndArguments) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // 1601-01-01 is accepted by the diff case above and 1600-12-31 is refused here. 9999-12-31 is
  // accepted as a date, but a period past it is refused.
  const Case cases[] = {
      {{"date", "info", "2025-02-30"}, 1},
      {{"date", "info", "1600-12-31"}, 1},
      {{"date", "info", "25-1-1"}, 1},
      {{"date", "period", "16", "9999-12-31", "1"}, 1},
      {{"date", "period", "--end", "18", "1601-06-01", "1"}, 1},
      {{"date", "period", "16", "2025-01-01", "32001"}, 1},
      {{"date", "period", "19", "2025-01-01"}, 1},
      {{"planner", "day", "--color", "256,0,0", "2025-01-01"}, 1},
      {{"date", "period", "0", "2025-01-01", "5"}, 2},
      {{"date", "info"}, 2},
      {{"date", "diff", "--end", "2025-01-01", "2025-01-02"}, 2},
      {{"date", "weekday", "2025-01-01"}, 2},
      {{"planner", "week", "2025-01-01"}, 2},
  };
  for (const Case& c : cases) {
    const CliRun run = runCli(c.args);
    SCOPED_TRACE(c.args[1] + " " + c.args.back());
    // Usage errors (status 2) are checked by status only. Their stdout and stderr are not
    // inspected.
    EXPECT_EQ(run.status, c.status);
    if (c.status == 1) {
      EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << run.out;
    }
  }
}

}  // namespace
