// numira-cli solve: the equation solvers' outputs as key<TAB>value lines,
// options, operands and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// Matches whole lines only. The "\n" put before the output lets the first line match, and the one
// after the wanted line keeps a longer line from passing, so "labelecugrado3\t" holds only for
// that name with an empty value.
bool hasLine(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

TEST(CliSolve, EachEquationPrintsItsHandlersOutputs) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  };
  // In the notation case 25 − 6 = 19 and √19 ≈ 4.3589, so x1 = 9.3589/3 ≈ 3.1196, with commas for
  // decimals.
  const Case cases[] = {
      {{"solve", "quad", "1", "-5", "6"},
       {"labelecugrado4\t(x -3)·(x -2) = 0", "labeldiscri\t1", "labelgraf1\tDos raíces o ceros en x1= 3 y en x2 = 2",
        "concava\tshown", "convexa\thidden", "labelorigen\tNo"}},
      {{"solve", "quad", "0", "2", "1"}, {"labelecugrado3\t", "labelx1\tNo aplicable", "concava\thidden"}},
      {{"solve", "sys3", "1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"},
       {"labelx222\tx = | Ax | / | A | = 7 / 7", "labelx22\tx = 1", "labely22\ty = 2", "labelz22\tz = 3"}},
      {{"solve", "linear", "2", "-4"},
       {"pendiente\t2", "desfase\t-4", "labelecu1\t2x  -4 = 0", "labelecu2\t2x = 4", "labelecu3\tx = 4/2",
        "labelecu4\tx = 2", "labelecu5\tFunción afín: Recta que no pasa por el origen",
        "labelimplicita\t Ax + By + C = 0"}},
      {{"solve", "linear", "0", "3"}, {"labelecu4\tx = Sin solución -> No es 1er grado"}},
      {{"solve", "line", "2", "4", "-8"},
       {"labelimplicita\t2x + 4y - 8 = 0", "updownpendiente\t-5", "pendiente\t-0.5", "desfase\t2"}},
      {{"solve", "inc1", "2", "-6"}, {"labeli1\t-> x2 = +3", "editc21\t2", "editc22\t-6", "editc23\t0"}},
      {{"solve", "inc2", "2", "-8"}, {"labeli2\t-> x1 = ± 2", "editc21\t2", "editc22\t0", "editc23\t-8"}},
      {{"solve", "biquad", "1", "-5", "4"}, {"labelbicuax1\tx1=+2", "labelbicuax4\tx4=-1", "labelbicua3\t"}},
      {{"solve", "sys2", "1", "1", "3", "1", "-1", "1"}, {"labelsis2\t1x  -1y   = 1", "labelx\tx = 2", "labely\ty = 1"}},
      {{"solve", "sys2", "1", "1", "3", "2", "2", "1"}, {"labelx\tx = sin solución", "labely\ty = sin solución"}},
      // Options: the notation's separator in the typed texts and results, the precision.
      {{"solve", "quad", "--notation", "E", "--deci", "4", "1.5", "-5", "1"},
       {"labelecugrado2\t1,5x²  -5x  +1  =  0", "labelx1\tx1 = (5+4,3589)/3 = 9,3589/3 = 3,1196"}},
      // An operand that is not a number reads 0 and shows as typed; "--" ends the options.
      {{"solve", "linear", "--", "x", "-4"}, {"labelecu3\tx = 4/x", "labelecu4\tx = Sin solución -> No es 1er grado"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    const auto run = runCli(c.args);
    // ASSERT returns from the whole test body, so a failed run also ends the remaining cases.
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& line : c.lines) EXPECT_TRUE(hasLine(run.out, line)) << line << "\n" << run.out;
  }
}

// Only names the handler sets are printed. In the singular system the second row is twice the
// first, so |A| = 0.
TEST(CliSolve, OutputsTheHandlerLeavesAloneAreNotPrinted) {
  // a = 0 in a·x² + c = 0 changes nothing.
  const auto none = runCli({"solve", "inc2", "0", "5"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
  // A singular 3 × 3 system writes no Cramer steps.
  const auto singular = runCli({"solve", "sys3", "1", "1", "1", "6", "2", "2", "2", "3", "1", "2", "-1", "2"});
  EXPECT_EQ(singular.out.find("labelx222"), std::string::npos);
  EXPECT_TRUE(hasLine(singular.out, "labelz22\tz = sin solución"));
  // The copy back into a and b of "linear" changes nothing.
  EXPECT_EQ(runCli({"solve", "linear", "1", "1"}).out.find("edita"), std::string::npos);
}

// Status 2 is a usage error with the usage on stderr; status 1 is an arithmetic failure written to
// stdout. With b = 1e300, b² = 1e600 is past the largest double, about 1.8e308.
TEST(CliSolve, UsageAndArithmeticErrors) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"solve"}, 2},
      {{"solve", "cubic", "1"}, 2},
      {{"solve", "quad", "1", "2"}, 2},
      {{"solve", "sys2", "1", "2", "3", "4", "5", "6", "7"}, 2},
      {{"solve", "quad", "--deci", "5", "1", "2", "3"}, 2},
      {{"solve", "quad", "--colour", "1", "2", "3"}, 2},
      {{"solve", "quad", "1", "1e300", "1"}, 1},
  };
  for (const Case& c : cases) {
    // The cases' argument counts all differ, so the count identifies a failing one.
    SCOPED_TRACE(c.args.size());
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    if (c.status == 1) {
      EXPECT_EQ(run.out, "error: overflow\n");
    } else {
      EXPECT_NE(run.err.find("usage"), std::string::npos);
    }
  }
}

}  // namespace
