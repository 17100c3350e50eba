// numira-cli graph: the value tables and texts of the line and the basic
// functions, as x<TAB>y and name<TAB>text lines; options and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// The leading newline lets the first line match. The trailing one requires the whole line, so the
// value-less rows "0\t" and "9\t" match only an empty y.
bool hasLine(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

// Table rows print as x<TAB>y, and text outputs as name<TAB>text, all in one stream. Each listed
// line need only appear somewhere in it.
TEST(CliGraph, TablesAndTexts) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{"graph", "line", "1", "0"},
       {"-5\t-5", "40\t40", "labelexplicita\ty = 1x ",
        "ascendente\tCreciente: Pendiente ascendente de 100.0 %;  Ángulo: 45.0º"}},
      {{"graph", "line", "0", "3"},
       {"ascendente\tParalela a eje X. Sin pendiente",
        "labelcorte\tCorta al eje ordenadas (vert.) en: y = 3;  Punto V: (0 , 3)"}},
      {{"graph", "func", "exp", "2", "2"}, {"1\t4", "labelzoom\tExponencial  1c=2", "lop1b\t2x"}},
      // Undefined logarithms and even roots have no value and are not out of range.
      {{"graph", "func", "log", "2", "2"}, {"0\t", "-1\t", "fuera\t0"}},
      {{"graph", "func", "rad", "3", "1"}, {"-8\t-2", "8\t2", "lop4\t3"}},
      {{"graph", "func", "rad", "2", "-1"}, {"-9\t3", "9\t"}},
      {{"graph", "func", "pow", "1", "-1"}, {"0\tFuera de rango", "fuera\t1", "labelzoom\tFunción Potencial"}},
      {{"graph", "func", "rad", "0", "1"}, {"5\tFuera de rango", "fuera\t61"}},
      {{"graph", "line", "--deci", "3", "--notation", "E", "0.5", "0"}, {"1\t0,5", "-5\t-2,5"}},
  };
  for (const Case& c : cases) {
    // Every case here has a third word, either the first operand or an option.
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    const auto r = runCli(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    for (const std::string& line : c.lines) EXPECT_TRUE(hasLine(r.out, line)) << line << "\n" << r.out;
  }
}

TEST(CliGraph, UsageErrors) {
  // The cases are a missing kind, an unknown kind, an unknown function, too few operands, and a
  // --deci value that is not accepted.
  const std::vector<std::string> cases[] = {
      {"graph"}, {"graph", "circle", "1", "2"}, {"graph", "func", "sin", "1", "2"}, {"graph", "line", "1"},
      {"graph", "line", "--deci", "5", "1", "2"}};
  for (const auto& args : cases) {
    // The argument count labels the case, since the first one has a single word.
    SCOPED_TRACE(args.size());
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 2);
    // Every usage error prints a usage text that contains "graph line".
    EXPECT_NE(r.err.find("graph line"), std::string::npos);
  }
}

}  // namespace
