// numira-cli complex: the other form of each number, then the operation, as
// key<TAB>value lines; polar operands, options and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// Prepending "\n" lets the first line match. The match also needs a "\n" after the line, so only
// whole lines count: "rea\t2" will not match "rea\t2.5".
bool hasLine(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

// Each case lists only the lines it cares about. Other lines and their order are not checked here.
TEST(CliComplex, EachOperationPrintsBothFormsAndTheResult) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{"complex", "add", "1", "4", "1", "4"},
       {"modulo1\t4.12310562561766", "angulo1\t75.9637565320735", "modulo2\t4.12310562561766",
        "operacion\tNumero 1 + Numero 2", "rea\t2", "imag\t8", "modulo\t8.24621125123532",
        "angulo\t75.9637565320735"}},
      // The product's argument is in the second quadrant.
      {{"complex", "mul", "1", "4", "1", "4"},
       {"operacion\tNumero 1 * Numero 2", "rea\t-15", "imag\t8", "modulo\t17", "angulo\t151.927513064147"}},
      {{"complex", "div", "3", "4", "1", "2"}, {"operacion\tNumero 1 / Numero 2", "rea\t2.2", "imag\t-0.4"}},
      {{"complex", "sub", "1", "4", "0", "-4"},
       {"angulo2\t-90", "operacion\tNumero 1 - Numero 2", "rea\t1", "imag\t8"}},
      {{"complex", "conj", "1", "4", "7", "7"}, {"operacion\tConjugado del numero 1", "rea\t1", "imag\t-4"}},
      {{"complex", "opp", "1", "0", "0", "0"},
       {"angulo2\t0", "operacion\tOpuesto del numero 1", "rea\t-1", "imag\t0", "angulo\t180"}},
      // Polar operands: the binomial forms come first, exact at 90°.
      {{"complex", "add", "--polar", "2", "90", "1", "180"},
       {"real1\t0", "imag1\t2", "real2\t-1", "imag2\t0", "rea\t-1", "imag\t2", "angulo\t116.565051177078"}},
      // The notation's separator; a text that is not a number reads 0.
      {{"complex", "add", "--notation", "E", "--deci", "4", "--", "1.5", "x", "-1", "0"},
       {"modulo1\t1,5", "angulo1\t0", "angulo2\t180", "rea\t0,5", "imag\t0", "angulo\t0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    const auto run = runCli(c.args);
    // ASSERT ends the case on a failed run, so that each of its line checks does not report a
    // missing line on its own.
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& line : c.lines) EXPECT_TRUE(hasLine(run.out, line)) << line << "\n" << run.out;
  }
}

TEST(CliComplex, LinesComeInTheOrderOfTheHandlers) {
  const auto run = runCli({"complex", "add", "1", "4", "1", "4"});
  std::string keys;
  // Collects the text before the first tab of each line, then moves past the next newline. The
  // result is the key sequence, with a space after each key.
  for (std::size_t at = 0; at < run.out.size();) {
    keys += run.out.substr(at, run.out.find('\t', at) - at) + " ";
    at = run.out.find('\n', at) + 1;
  }
  EXPECT_EQ(keys, "modulo1 angulo1 modulo2 angulo2 operacion rea imag modulo angulo ");
}

// Usage errors exit 2 with an empty stdout. Arithmetic errors exit 1 and print a single "error: "
// line on stdout.
TEST(CliComplex, UsageAndArithmeticErrors) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;
  };
  const Case cases[] = {
      {{"complex"}, 2, ""},
      {{"complex", "pow", "1", "2", "3", "4"}, 2, ""},
      {{"complex", "add", "1", "2", "3"}, 2, ""},
      {{"complex", "add", "1", "2", "3", "4", "5"}, 2, ""},
      {{"complex", "add", "--deci", "5", "1", "2", "3", "4"}, 2, ""},
      {{"complex", "add", "--exact", "1", "2", "3", "4"}, 2, ""},
      {{"complex", "div", "3", "4", "0", "0"}, 1, "error: División por cero\n"},
      // A modulus of 0 is 0 + 0i at any angle.
      {{"complex", "div", "--polar", "5", "30", "0", "45"}, 1, "error: División por cero\n"},
      {{"complex", "add", "1.7e308", "1.7e308", "1", "1"}, 1, "error: Resultado fuera de rango\n"},
      {{"complex", "mul", "1e200", "0", "1e200", "0"}, 1, "error: Resultado fuera de rango\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    // Joins all the arguments with spaces so that a failure names the exact command line.
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    // Only usage errors are expected to print the usage text, which lists the six operations.
    if (c.status == 2) EXPECT_NE(run.err.find("complex add|sub|mul|div|conj|opp"), std::string::npos) << run.err;
  }
}

}  // namespace
