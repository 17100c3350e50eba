// numira-cli poly: the polynomial page's handlers as commands, their lines,
// and the errors that end them.
#include <gtest/gtest.h>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// Whether `out` holds the line exactly.
bool hasLine(const std::string& out, const std::string& line) {
  // Prefixing a newline lets the first line match, and the trailing newline stops a line from
  // matching a longer one with the same start.
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

// eval takes four coefficients and then x. For x³-6x²+11x-6 at 2, P(2) is 8-24+22-6 = 0, so 2 is a
// root. ruffini's last operand is the negated root: -2 divides by (x-2), and for 2x³-3x+5 with
// -0.5 the remainder is P(0.5) = 0.25-1.5+5 = 3.75.
TEST(PolyCommand, LinesOfEachSubcommand) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  };
  // grid and deriv take x and then up to 13 coefficients, highest power first, with the constant
  // last. So "2 3 -1" is 3x-1 at 2, which is 5. In the roots case with --deci 4, the search
  // announces 1.2599, but editx keeps 1.26, and the cubic evaluated at 1.26 is not 0.
  const Case cases[] = {
      {{"poly", "eval", "1", "-6", "11", "-6", "2"},
       {"labelcoef\t1  -6  11  -6 -> Introduzca los coeficientes en el polinomio superior P(x) ", "x1\t0",
        "labelfactor\tx = 2 -> P(2) =0 SI es factor o raíz", "derivasol\t3x² -12x +11",
        "integrasol\t0.25x^4 -2x³ +5.5x²-6x+ C", "editruffini\t-2", "labelrufi\t(x-2)", "r7\t-4", "r11\t0",
        "cociente\t1x² -4x +3", "resto\t0", "tresto\tP(2) = 0", "poli1\t3x^2 -12x + 11",
        "poligrid\tx^12 | x^11 | x^10 | x^9 | x^8 | x^7 | x^6 | x^5 | x^4 | x^3 | x^2 | x | Ind."}},
      {{"poly", "ruffini", "1", "-6", "11", "-6", "-2"},
       {"labelrufi\t(x-2)", "labelrufi2\t+2", "r1\t1", "r6\t2", "r10\t6", "cociente\t1x² -4x +3", "tresto\tP(2) = 0"}},
      {{"poly", "ruffini", "--notation", "E", "2", "0", "-3", "5", "-0.5"},
       {"labelrufi\t(x-0,5)", "cociente\t2x² +1x -2,5", "resto\t3,75", "tresto\tP(0,5) = 3,75"}},
      {{"poly", "eval", "--notation", "E", "1", "0", "0", "0", "1.5"},
       {"x1\t3,375", "derivasol\t3x²  ", "integrasol\t0,25x^4  + C",
        "labelfactor\tx = 1,5 -> P(1,5) <>0 NO es factor o raíz", "editruffini\t-1,5"}},
      // Roots: each announced, the last one kept, the cubic evaluated there.
      {{"poly", "roots", "1", "0", "-1", "0"},
       {"message\tEncontrada una raíz en x= -1", "message\tEncontrada una raíz en x= 0",
        "message\tEncontrada una raíz en x= 1", "editx\t1", "labelfactor\tx = 1 -> P(1) =0 SI es factor o raíz"}},
      {{"poly", "roots", "1", "2", "0", "0", "5"}, {"message\tEncontrada una raíz en x= 0", "editx\t0", "x1\t0"}},
      {{"poly", "roots", "0", "0", "2", "-625"},
       {"message\tEncontrada una raíz aproximadamente en x= 312.5", "editx\t312.5",
        "labelfactor\tx = 312.5 -> P(312.5) =0 SI es factor o raíz"}},
      {{"poly", "roots", "--deci", "4", "1", "0", "0", "-2"},
       {"message\tEncontrada una raíz aproximadamente en x= 1.2599", "editx\t1.26",
        "labelfactor\tx = 1.26 -> P(1.26) <>0 NO es factor o raíz"}},
      {{"poly", "grid", "1", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"},
       {"poli1\t2x^12 + 1", "poli2\t3", "labelpoli\tExpresión del polinomio P(x):"}},
      {{"poly", "deriv", "1", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"},
       {"poli1\t24x^11", "poli2\t24", "labelpoly\tValor de la derivada P(x):"}},
      {{"poly", "grid", "2", "3", "-1"}, {"poli1\t3x^1 -1", "poli2\t5", "poligrid\t |  |  |  |  |  |  |  |  |  |  | 3 | -1"}},
      {{"poly", "notable", "2", "3"},
       {"labelcuadrado\t(2x +3)² = 4x²  +12x  +9", "labelconju1\t(2x +3)·(2x -3) =4x² -9",
        "labelcubo\t(2x +3)³ = 8x³ +36x² +54x +27", "labelcomun\tx(2+3) = 2x +3x = 5x"}},
      {{"poly", "binom", "3"},
       {"coef4\t1-3-3-1", "coef2\t(a+b)^3 =", "coef3\t(a+b)^3", "coef\t1a^3*b^0+3a^2*b^1+3a^1*b^2+1a^0*b^3",
        "variaciones\t3 ! = 6"}},
      {{"poly", "binom", "1"}, {"coef4\t1-1"}},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    // Only presence is checked, so the many other lines each handler prints are not pinned.
    for (const std::string& expected : c.lines) EXPECT_TRUE(hasLine(run.out, expected)) << expected << "\n" << run.out;
  }
}

TEST(PolyCommand, ASearchThatEndsSilentlyPrintsOnlyTheCoefficients) {
  // x²+1 has no real root, so the search ends without a message and only the coefficients line is
  // printed.
  const auto none = runCli({"poly", "roots", "0", "1", "0", "1"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "labelcoef\t0  1  0  1 -> Introduzca los coeficientes en el polinomio superior P(x) \n");
  // All coefficients 0: no search, the cubic is shown at x.
  const auto zero = runCli({"poly", "roots", "0", "0", "0", "0", "3"});
  EXPECT_EQ(zero.status, 0);
  EXPECT_EQ(zero.out.find("message"), std::string::npos);
  EXPECT_TRUE(hasLine(zero.out, "labelfactor\tx = 3 -> P(3) =0 SI es factor o raíz"));
}

TEST(PolyCommand, ErrorsAndUsage) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;
  };
  // binom accepts whole orders from 1 to 12, so 13, 0, 2.5 and "x" are usage errors, as are more
  // than 14 grid operands. A fractional coefficient and a value whose cube overflows are failures
  // with exact messages.
  const Case cases[] = {
      {{"poly", "eval", "1", "2", "3", "4"}, 2, ""},
      {{"poly", "roots", "1", "2", "3"}, 2, ""},
      {{"poly", "grid", "1"}, 2, ""},
      {{"poly", "grid", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, 2, ""},
      {{"poly", "binom", "13"}, 2, ""},
      {{"poly", "binom", "0"}, 2, ""},
      {{"poly", "binom", "2.5"}, 2, ""},
      {{"poly", "binom", "x"}, 2, ""},
      {{"poly", "notable", "1"}, 2, ""},
      {{"poly", "eval", "--deci", "5", "1", "2", "3", "4", "5"}, 2, ""},
      {{"poly", "square", "1"}, 2, ""},
      {{"poly"}, 2, ""},
      {{"poly", "eval", "1.5", "0", "0", "0", "1"}, 1, "error: the coefficients are whole numbers: 1.5\n"},
      {{"poly", "eval", "1", "0", "0", "0", "1e300"}, 1, "error: P(1e300) is beyond the range of numbers\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, c.status);
    // Usage errors print "usage:" on the error stream. Failures are compared exactly on standard
    // output.
    if (c.status == 2) {
      EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
    } else {
      EXPECT_EQ(run.out, c.out);
    }
  }
}

TEST(PolyCommand, ANonNumberReadsZeroAndNegativesAreOperands) {
  // "--" ends the options, so "abc" and "-1" are operands. "abc" is shown as typed in r1 but reads
  // 0. Dividing 0x³-x²+4 by (x-2) gives the quotient 0x²-1x-2 and the remainder 4-4 = 0.
  const auto run = runCli({"poly", "ruffini", "--", "abc", "-1", "0", "4", "-2"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(hasLine(run.out, "r1\tabc"));
  EXPECT_TRUE(hasLine(run.out, "cociente\t0x² -1x -2"));
  EXPECT_TRUE(hasLine(run.out, "resto\t0"));
}

}  // namespace
