// numira-cli geom area, volume and polygon.
#include <gtest/gtest.h>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// The whole output is compared, so these cases also pin that nothing else is printed and that
// lines appear in this order.
TEST(GeomFiguresCommand, PrintsTheRowsResults) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"geom", "area", "cuadrado", "3"}, "s0\t9\np0\t12\n"},
      {{"geom", "area", "--reverse", "16", "cuadrado", "3"}, "ca\t4\ns0\t16\np0\t16\n"},
      {{"geom", "area", "rectangulo", "4", "2.5"}, "s1\t10\np1\t13\n"},
      {{"geom", "area", "--notation", "E", "rectangulo", "4", "2.5"}, "s1\t10\np1\t13\n"},
      {{"geom", "area", "--notation", "E", "--deci", "8", "triangulo", "1", "0.25"}, "s4\t0,125\np4\t2,11803398874989\n"},
      // b1 + b2 = 0 keeps the height: nothing is written for it.
      {{"geom", "area", "--reverse", "5", "trapezoide", "2", "-2", "3"}, "s7\t5\np7\t7,21110255092798\n"},
      {{"geom", "volume", "--reverse", "27", "cubo", "1"}, "cu1\t3\nv0\t27\nal0\t36\na0\t54\n"},
      {{"geom", "volume", "prismarect", "2", "3", "4"}, "v1\t24\nal1\t40\na1\t52\n"},
      {{"geom", "volume", "toroide", "1", "0"}, "vt\t0\nst\t0\n"},
      // A text that is not a number reads 0, as in the window.
      {{"geom", "area", "cuadrado", "abc"}, "s0\t0\np0\t0\n"},
      // "--" ends the options; a single "-" starts a number.
      {{"geom", "area", "--", "rectangulo", "-2", "3"}, "s1\t-6\np1\t2\n"},
      {{"geom", "polygon", "5"},
       "poliangulos\t72\npoliangulos2\t108\ndiagonales1\t2\ndiagonales2\t5\ntriangulos\t3\nsuma_angulos\t540\n"
       "tipo\tPentágono\n"},
      {{"geom", "polygon", "16"},
       "poliangulos\t22.5\npoliangulos2\t157.5\ndiagonales1\t13\ndiagonales2\t104\ntriangulos\t14\n"
       "suma_angulos\t2520\ntipo\t\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    // The European cases print the decimal comma; the rest the point.
    std::string expected = c.out;
    // The test looks for the two adjacent words "--notation E" in the space-joined arguments.
    // Outside those cases every comma becomes a point, so those cases cannot expect a literal
    // comma.
    if (line.find("--notation E") == std::string::npos) {
      // Replacing commas in expected lets a single expected text serve both notations. The
      // rectangulo pair shows that whole results print the same either way.
      for (char& ch : expected)
        if (ch == ',') ch = '.';
    }
    EXPECT_EQ(run.out, expected);
  }
}

// An impossible target area or volume exits with 1, and the output begins with the error rather
// than with any result.
TEST(GeomFiguresCommand, AReverseWithoutSolutionIsAnError) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"geom", "area", "--reverse", "-16", "cuadrado", "3"},
           {"geom", "volume", "--reverse", "-8", "cubo", "1"},
           {"geom", "volume", "--reverse", "5", "casquete", "2", "0"},
           {"geom", "volume", "--reverse", "5", "troncocono", "0", "0", "1"},
           {"geom", "area", "--reverse", "-50", "corona", "2", "1"},
       }) {
    // With "--reverse" and its value in positions 2 and 3, args[4] is the figure name.
    SCOPED_TRACE(args[4]);
    const auto run = runCli(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.rfind("error: Operación no válida", 0), 0u) << run.out;
  }
}

// Every case is a usage error: exit 2 with nothing on standard output. This holds even for an
// option written after the operands and for polygon sides of 2 or 101.
TEST(GeomFiguresCommand, UsageErrors) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"geom", "area"},
           {"geom", "area", "hexagono", "1"},
           {"geom", "area", "cubo", "1"},            // a solid is not an area
           {"geom", "area", "cuadrado"},            // too few dimensions
           {"geom", "area", "cuadrado", "1", "2"},  // too many
           {"geom", "area", "--deci", "3", "cuadrado", "1"},
           {"geom", "area", "cuadrado", "1", "--reverse"},
           {"geom", "volume", "--reverse"},
           {"geom", "polygon", "2"},
           {"geom", "polygon", "101"},
           {"geom", "polygon", "x"},
           {"geom", "polygon"},
       }) {
    // The space-joined arguments name the failing case.
    std::string line;
    for (const auto& a : args) line += a + " ";
    SCOPED_TRACE(line);
    const auto run = runCli(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

}  // namespace
