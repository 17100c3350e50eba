// numira-cli matrix: the determinant, the operations and the fillings of B
// as commands, their lines, and the errors that end them.
#include <gtest/gtest.h>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// The leading newline lets the first line match. The trailing one requires the exact whole line,
// so "mat3\t1 | 3" does not match a longer row.
bool hasLine(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

// Each command takes the order n and then n·n entries of A, with B's entries after them where
// needed. In the sum case, "x" reads 0, so [1 2;3 4] + [0 1;1 0] gives rows 1 | 3 and 4 | 4. In
// the mul case, the same A times [0 1;1 0] swaps its columns, giving 2 | 1 and 4 | 3.
TEST(MatrixCommand, LinesOfEachSubcommand) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  };
  // The fillb mode word may come before or after --notation, as the transpose and lower cases
  // show. A 3×3 diagonal matrix of 2s has determinant 8, which appears as the 1/8 factor.
  const Case cases[] = {
      {{"matrix", "det", "2", "1", "2", "3", "4"}, {"labeldet\t1·4 - 2·3 = 4 - 6 = -2"}},
      {{"matrix", "det", "1", "-7"}, {"labeldet\t-7"}},
      {{"matrix", "det", "--notation", "E", "2", "0.5", "1", "1", "3"}, {"labeldet\t0,5·3 - 1·1 = 1,5 - 1 = 0,5"}},
      {{"matrix", "det", "3", "1", "0", "0", "0", "1", "0", "0", "0", "1"}, {"labeldet\t1 - 0 = 1"}},
      {{"matrix", "sum", "2", "1", "2", "3", "4", "0", "1", "1", "x"},
       {"flecha_resultado\t-->", "resultado\tResultado (A) + (B):", "mat3\t1 | 3", "mat3\t4 | 4"}},
      {{"matrix", "mul", "2", "1", "2", "3", "4", "0", "1", "1", "0"}, {"resultado\tResultado (A) * (B):", "mat3\t2 | 1", "mat3\t4 | 3"}},
      {{"matrix", "sq", "2", "1", "2", "3", "4"},
       {"mat2\t1 | 2", "mat2\t3 | 4", "resultado\tResultado (A) * (A) = (A)²:", "mat3\t7 | 10", "mat3\t15 | 22"}},
      {{"matrix", "inv", "3", "2", "0", "0", "0", "2", "0", "0", "0", "2"},
       {"flecha_resultado\t(1/8)·Adj", "orden_det\t3", "det\t2 | 0 | 0", "labeldet\t8 - 0 = 8",
        "resultado\tResultado: Inversa de (A)", "mat3\t2 | 0 | 0"}},
      {{"matrix", "inv", "2", "1", "2", "2", "4"},
       {"flecha_resultado\t-->", "resultado\tResultado: (A) no tiene inversa", "mat3\t0 | 0"}},
      {{"matrix", "rank", "4", "1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1"},
       {"message\tRango 4 = nº de incognitas o columnas (Sistema Determinable)", "resultado\tPosicion Gauss triangular superior"}},
      {{"matrix", "rank", "1", "0"},
       {"message\tRango menor al orden de la matriz (1) Sistema Indeterminable", "message\tRango 0", "mat3\t0"}},
      {{"matrix", "rank", "3", "1", "2", "3", "2", "4", "6", "1", "0", "1"},
       {"message\tRango 2", "mat3\t1 | 2 | 3", "mat3\t0 | -2 | -2", "mat3\t0 | 0 | 0"}},
      {{"matrix", "fillb", "sym", "2", "1", "2", "3", "4"}, {"mat2\t1 | 2", "mat2\t2 | 4"}},
      {{"matrix", "fillb", "transpose", "--notation", "E", "2", "1.5", "2", "3", "4"}, {"mat2\t1,5 | 3", "mat2\t2 | 4"}},
      {{"matrix", "fillb", "--notation", "E", "lower", "2", "1.5", "2", "3", "4"}, {"mat2\t1,5 | 0", "mat2\t3 | 4"}},
      {{"matrix", "inv", "2", "0.1", "0.2", "0.3", "0.6"},
       {"labeldet\t0.1·0.6 - 0.2·0.3 = 0.06 - 0.06 = 0", "resultado\tResultado: (A) no tiene inversa"}},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    // Only presence is checked, so extra lines such as the rank's row echelon rows may be printed
    // around the listed ones.
    for (const std::string& expected : c.lines) EXPECT_TRUE(hasLine(run.out, expected)) << expected << "\n" << run.out;
  }
}

TEST(MatrixCommand, TheDeterminantPrintsOnlyItsLine) {
  const auto run = runCli({"matrix", "det", "2", "1", "2", "3", "4"});
  // Exact comparison: det writes its one labeldet line and nothing else.
  EXPECT_EQ(run.out, "labeldet\t1·4 - 2·3 = 4 - 6 = -2\n");
}

TEST(MatrixCommand, ErrorsAndUsage) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // Orders 0, -1, 5 and 1.5 are usage errors, while orders 1 to 4 are accepted above. "sum 1 1"
  // lacks B's entry, and fillb needs a mode word.
  const Case cases[] = {
      {{"matrix"}, 2},
      {{"matrix", "power", "2", "1", "2", "3", "4"}, 2},
      {{"matrix", "det", "0"}, 2},
      {{"matrix", "det", "-1", "1"}, 2},
      {{"matrix", "det", "5", "1"}, 2},
      {{"matrix", "det", "1.5", "1"}, 2},
      {{"matrix", "det", "2", "1", "2", "3"}, 2},
      {{"matrix", "sum", "1", "1"}, 2},
      {{"matrix", "fillb", "2", "1", "2", "3", "4"}, 2},
      {{"matrix", "fillb"}, 2},
      {{"matrix", "fillb", "upper", "2", "1", "2", "3"}, 2},
      {{"matrix", "det", "--deci", "5", "1", "1"}, 2},
      {{"matrix", "mul", "1", "1e300", "1e300"}, 1},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    if (c.status == 1) {
      // A failure's output must begin with "error: ".
      EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << run.out;
    }
  }
}

}  // namespace
