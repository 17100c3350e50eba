/*
 * Runs the finance, prog and normal subcommands and compares their whole stdout with fixed
 * key<TAB>value text. Inputs that give no defined result, such as a loan over 0 years, a base
 * index of 0, zero possible cases or a deviation of 0, leave those fields empty and still exit 0.
 * Only malformed arguments exit with status 2 and print nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

TEST(CliFinance, CommandsPrintTheirFields) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // Worked examples: simple interest is 1000 × 3 × 0.05 = 150, giving 1150. With --months, 18
  // months is 1.5 years, so the interest is 75. Compound with --initial gives 1102.5 / 1.05² =
  // 1000. The annuity is 1000 × 1.05 + 1000 × 1.05² = 2152.5.
  const Case cases[] = {
      {{"finance", "simple", "1000", "3", "5"},
       "i\t150\ncfis\t1150\ntis2\t3 años\ntiis2\t0.05\nlabelcis\tCapital inicial (Ci) :\nlabelfis\tCapital final (Cf) :\n"},
      {{"finance", "simple", "--months", "1000", "18", "5"},
       "i\t75\ncfis\t1075\ntis2\t1.5 años\ntiis2\t0.05\nlabelcis\tCapital inicial (Ci) :\nlabelfis\tCapital final (Cf) :\n"},
      {{"finance", "compound", "--initial", "1102.5", "2", "5"},
       "ic\t102.5\ncfic\t1000\ntis22\t2 años\ntiic2\t0.05\nlabelcic\tCapital final (Cf) :\nlabelfic\tCapital inicial (Ci) :\n"},
      {{"finance", "compound", "1000", "2", "-100"},
       "ic\t\ncfic\t\ntis22\t2 años\ntiic2\t-1\nlabelcic\tCapital inicial (Ci) :\nlabelfic\tCapital final (Cf) :\n"},
      {{"finance", "annuity", "1000", "5", "2"},
       "c8\t2152.5\nl8\t0.05\nlabela8\tAnualidad impuesta (a) :\nlabelc8\tCapital final (Cf) :\n"},
      {{"finance", "annuity", "--annuity", "4000", "0", "4"},
       "c8\t1000\nl8\t0\nlabela8\tCapital final (Cf) :\nlabelc8\tAnualidad impuesta (a) :\n"},
      {{"finance", "loan", "--monthly", "--notation", "E", "10000", "12", "1"},
       "d9\t888,487886783417\nl9\t0,12\nlabelr\tr = 0,01\nlabelt\tt = 12\nlabelmes\t12 cuotas o mensualidades\n"
       "labela9\tPréstamo (D) :\nlabelc9\tMensualidad a pagar:\n"},
      {{"finance", "loan", "--principal", "11200", "12", "1"},
       "d9\t10000\nl9\t0.12\nlabelr\tr = 0.12\nlabelt\tt = 1\nlabelmes\t1 cuotas o anualidades\n"
       "labela9\tCuota a pagar (a) :\nlabelc9\tPréstamo (D) :\n"},
      {{"finance", "loan", "10000", "12", "0"},
       "d9\t\nl9\t0.12\nlabelr\tr = 0.12\nlabelt\tt = 0\nlabelmes\t0 cuotas o anualidades\n"
       "labela9\tPréstamo (D) :\nlabelc9\tAnualidad a pagar:\n"},
      {{"finance", "index", "80", "100", "2000", "2010"},
       "indice\t1.25\nindicep\t125\nvariacion\t20\nperiodo\t10\ntvm\t2\n"},
      {{"finance", "index", "0", "100", "2000", "2000"}, "indice\t\nindicep\t\nvariacion\t100\nperiodo\t0\ntvm\t\n"},
      {{"prog", "arith", "1", "1", "4"},
       "pa_t1\t1\npa_t2\t2\npa_t3\t3\npa_tn\t4\npa_sn\t10\nstaticsuma\tSuma de los 4 primeros términos:\n"},
      {{"prog", "geom", "2", "3", "4"},
       "pg_t1\t2\npg_t2\t6\npg_t3\t18\npg_tn\t54\npg_sn\t80\npg_pn\t11664\n"
       "staticsuma2\tSuma de los 4 primeros términos:\nstaticproducto\tProducto de los 4 primeros términos:\n"},
      {{"prog", "laplace", "5", "4"},
       "proba\t1.25\nproba100\t125\nprobaneg\t-0.25\n"
       "mensaje\tSucesos favorables no pueden superar a los posibles. Cambie antes estos\n"},
      {{"prog", "laplace", "1", "0"}, "proba\t\nproba100\t\nprobaneg\t\n"},
      {{"normal", "z", "12", "10", "2"}, "z\t1\n"},
      {{"normal", "z", "--deci", "2", "1", "0", "3"}, "z\t0.33\n"},
      {{"normal", "z", "12", "10", "0"}, "z\t\n"},
      {{"normal", "cell", "1", ".96"}, "proba0\t1\nproba1\t.96\nproba2\t0.97500\n"},
      {{"normal", "cell", "-1", "96"}, "proba0\t-1\nproba1\t.96\nproba2\t0.02500\n"},
  };
  // The whole stdout must match, and the failure message names the subcommand and the operation.
  for (const Case& c : cases) {
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.args[0] << " " << c.args[1];
  }
}

TEST(CliFinance, BadArgumentsAreUsageErrors) {
  // Covers too few operands, a non-numeric operand, unknown operations, out-of-range cell or
  // --deci values, and an unknown loan period.
  const std::vector<std::vector<std::string>> bad = {
      {"finance"}, {"finance", "simple", "1", "2"}, {"finance", "simple", "x", "2", "3"}, {"finance", "bogus"},
      {"prog", "arith", "1", "2"}, {"prog", "nope", "1"}, {"normal", "cell", "5", ".10"}, {"normal", "cell", "1", "1.5"},
      {"normal", "z", "--deci", "20", "1", "2", "3"}, {"finance", "loan", "--weekly", "1", "2", "3"},
  };
  for (const auto& args : bad) {
    const auto run = runCli(args);
    EXPECT_EQ(run.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    // A usage error must print nothing on stdout. Only stderr may carry text.
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
