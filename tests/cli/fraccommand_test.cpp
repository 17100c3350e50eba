// numira-cli frac: the fractions and decimals handlers' outputs as
// key<TAB>value lines, tables one row a line, boxes, failures and usage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// Prefixing a newline lets a match start at the very first line, and the trailing newline in the
// needle keeps "nume3\t5" from matching a longer line such as "nume3\t56". A last line without its
// own newline never matches.
bool hasLine(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

// Each case runs one command and checks that every listed line appears somewhere in the output.
// Other lines may be printed too, and their order is not checked.
TEST(CliFrac, EachSubcommandPrintsItsHandlersOutputs) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  };
  // Table rows print as "left | right". An empty cell leaves its side blank, as in "2 | " and " |
  // 4". A key such as lista1 appears once per row, so each row is listed as its own line.
  const Case cases[] = {
      {{"frac", "add", "1", "2", "1", "3"},
       {"nume3\t5", "deno3\t6", "labeloperador\t+", "comun1\t2", "comun2\t3", "editmcd\t1", "editmcm\t6",
        "labeltipo\tFracción propia porque numerador < denominador", "editcociente\t0", "editresto\t5"}},
      {{"frac", "mul", "-7", "1", "1", "3"},
       {"nume3\t-7", "deno3\t3", "labeltipo\tFracción impropia porque numerador >= denominador"}},
      {{"frac", "div", "3", "4", "1", "2"}, {"labeloperador\t:", "nume3\t6", "deno3\t4"}},
      {{"frac", "sub", "1", "0", "1", "3"}, {"message\tNo es posible valor cero en el denominador", "deno3\t0"}},
      {{"frac", "simp", "4", "4"}, {"nume3\t1", "deno3\t1", "editmcd\t4", "labelcociente\tDivisión exacta (resto = 0)"}},
      {{"frac", "simp", "5", "6"}, {"labeltipo\tFrac. irreducible", "message\tFrac. irreducible"}},
      {{"frac", "division", "17", "5"},
       {"nume6\t17", "deno6\t5", "editcociente\t3", "editresto\t2", "labelcociente\t(3.4)"}},
      {{"frac", "division", "5", "0"}, {"editcociente\tInfinito", "editresto\tNo Aplic."}},
      {{"frac", "mcd", "12", "18"},
       {"labelcomun1\t12=·2·2·3", "labelcomun2\t18=·2·3·3", "lista1\t12 | 2", "lista1\t6 | 2", "lista1\t3 | 3",
        "lista12\t2", "lista12\t3", "listbox1\t2", "listbox2\t2", "editmcd\t6", "editmcm\t36"}},
      {{"frac", "primes"}, {"listaprimos\t2 | ", "listaprimos\t | 4", "listaprimos\t997 | "}},
      {{"frac", "multiples", "7"}, {"listaprimos\t7x1 | 7", "listaprimos\t7x100 | 700"}},
      {{"frac", "dec", "0.125"},
       {"resul1\t0", "resul2\t125", "resul3\t3", "resul5\t125", "resul6\t1000"}},
      {{"frac", "dec", "--simp", "0.125"}, {"resul5\t1", "resul6\t8", "comun1\t125", "editmcd\t125"}},
      {{"frac", "dec", "-0.25"}, {"resul2\t25", "resul5\t-25", "resul6\t100"}},
      {{"frac", "pure", "5", "5"}, {"puro3\t1", "purodec\t5.5", "puroper\t_", "puronume\t50", "purodeno\t9"}},
      {{"frac", "pure", "--simp", "5", "0"}, {"puronume\t5", "purodeno\t1"}},
      {{"frac", "mixed", "5", "5", "5"}, {"mixto4\t1", "mixto5\t1", "mixtodec\t5.55", "mixtonume\t500", "mixtodeno\t90"}},
      {{"frac", "mixed", "--simp", "0", "0", "3"}, {"mixtonume\t1", "mixtodeno\t30"}},
      {{"frac", "todec", "1", "8"}, {"numedec\t0.125", "resul2\t125", "resul3\t3"}},
      {{"frac", "todec", "1", "0"}, {"message\tDenominador no válido"}},
      // The notation's separator in the texts shown as typed and in the numbers.
      {{"frac", "pure", "--notation", "E", "2", "3"}, {"purodec\t2,3"}},
      {{"frac", "division", "--notation", "E", "17", "5"}, {"labelcociente\t(3,4)"}},
      // A negative operand is a number, not an option.
      {{"frac", "division", "-17", "5"}, {"nume6\t-17", "editcociente\t3"}},
  };
  for (const Case& c : cases) {
    std::string trace;
    // The arguments joined with spaces label any failure with the command that produced it.
    for (const std::string& a : c.args) trace += a + " ";
    SCOPED_TRACE(trace);
    const auto run = runCli(c.args);
    // ASSERT_EQ returns from the test body, so the cases after the first one to exit non-zero are
    // not run.
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    // On a miss, the message shows the missing line and then the whole output.
    for (const std::string& line : c.lines) EXPECT_TRUE(hasLine(run.out, line)) << line << "\n" << run.out;
  }
}

TEST(CliFrac, OnlyWhatTheHandlerWritesIsPrinted) {
  // A zero denominator leaves the numerator as it was.
  const auto run = runCli({"frac", "add", "1", "0", "1", "3"});
  // Searching for the key and tab alone catches the key with any value, so no numerator line of
  // any kind may be printed.
  EXPECT_EQ(run.out.find("nume3\t"), std::string::npos) << run.out;
  // A fraction back to a decimal touches neither the fraction nor the tables.
  const auto todec = runCli({"frac", "todec", "1", "4"});
  // The whole output is compared, so exactly these four lines must be printed, in this order.
  EXPECT_EQ(todec.out, "numedec\t0.25\nresul1\t0\nresul2\t25\nresul3\t2\n");
  // 1 is in neither column of the primes table.
  const auto primes = runCli({"frac", "primes"});
  // rfind(text, 0) == 0 is a starts-with test: the first line must be the row for 2, so no row for
  // 1 comes before it. The message shows only the first 40 characters.
  EXPECT_EQ(primes.out.rfind("listaprimos\t2 | \n", 0), 0u) << primes.out.substr(0, 40);
}

TEST(CliFrac, FailuresAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* text;  // in the output (status 1) or the error stream (status 2)
  };
  // For the overflowing product only the "error: " prefix is pinned, not the wording after it.
  const Case cases[] = {
      {{"frac", "mcd", "9007199254740994", "3"}, 1, "error: No Aplicable\n"},
      {{"frac", "mul", "1e300", "1", "1e300", "1"}, 1, "error: "},
      {{"frac"}, 2, "frac needs a subcommand"},
      {{"frac", "root", "2"}, 2, "unknown frac subcommand root"},
      {{"frac", "add", "1", "2", "3"}, 2, "frac add takes 4 operands"},
      {{"frac", "primes", "5"}, 2, "frac primes takes 0 operands"},
      {{"frac", "simp", "--simp", "1", "2"}, 2, "--simp"},
      {{"frac", "dec", "--deci", "5", "0.5"}, 2, "--deci takes 2|3|4|6|8"},
  };
  for (const Case& c : cases) {
    // The subcommand labels the case, or "frac" when it is absent, which keeps the index inside
    // the one-argument case.
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : c.args[0]);
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, c.status);
    // Failures (status 1) report on standard output, while usage errors (status 2) report on the
    // error stream.
    const std::string& where = c.status == 1 ? run.out : run.err;
    EXPECT_NE(where.find(c.text), std::string::npos) << where;
    if (c.status == 1) {
      // A failure must not only contain its text; the output must begin with "error: ".
      EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << run.out;
    }
  }
}

}  // namespace
