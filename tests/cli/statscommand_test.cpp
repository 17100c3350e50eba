/*
 * Runs "stats one" over numbers from operands or standard input and checks its name<TAB>value
 * lines: the results, then columns for each row numbered from 1 in increasing value, empty values
 * for undefined results, the --notation, --deci and --rows options, and the refusals. fieldsOf
 * gives a map for looking up single names, while exact prefixes of the output pin the order of the
 * first lines.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// The lines of a run as name → value.
std::map<std::string, std::string> fieldsOf(const std::string& out) {
  std::map<std::string, std::string> fields;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    // A line with no tab keeps its whole text as the name and "<no tab>" as the value; a repeated
    // name keeps its last value.
    fields[line.substr(0, tab)] = tab == std::string::npos ? "<no tab>" : line.substr(tab + 1);
  }
  return fields;
}

// Traced for 8 2 6 4: squares 64 + 4 + 36 + 16 = 120, mean 5, variance 120/4 − 25 = 5, geometric
// mean 384^(1/4) ≈ 4.4267, recorridor1 (8 − 2)/5 = 1.2, and the deviations ±1, ±3 give 164/4/5² =
// 1.64.
TEST(CliStats, OneGivesEveryResultAndTheRowColumns) {
  const auto run = runCli({"stats", "one", "8", "2", "6", "4"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find("mediana1")),
            "numero1\t4\nsuma1\t20\nsumacuad1\t120\nmedia1\t5\nmg1\t4.42672767880129\nmax1\t8\nmin1\t2\nmediana0\t5\n");
  const auto f = fieldsOf(run.out);
  EXPECT_EQ(f.at("mediana1"), "Valor medio entre el 2º y el 3º en órden creciente");
  EXPECT_EQ(f.at("varianza1"), "5");
  EXPECT_EQ(f.at("tipica1"), "2.23606797749979");
  EXPECT_EQ(f.at("recorridor1"), "1.2");
  EXPECT_EQ(f.at("sima"), "0");
  EXPECT_EQ(f.at("kurtoa"), "1.64");
  // Rows in increasing order of value.
  EXPECT_EQ(f.at("porciento.1"), "10");
  EXPECT_EQ(f.at("desviacion.1"), "-3");
  EXPECT_EQ(f.at("decil.4"), "4");
  EXPECT_EQ(f.at("cuartil.4"), "1.6");
  EXPECT_EQ(f.at("porcientoacum.4"), "100");
  EXPECT_EQ(f.count("porciento.5"), 0u);
}

TEST(CliStats, UndefinedResultsHaveNoValue) {
  // The mean and sum of −3 and 3 are 0, so results divided by them are empty.
  const auto f = fieldsOf(runCli({"stats", "one", "-3", "3"}).out);
  for (const char* name : {"recorridor1", "pearson1", "porciento.1", "decil.1", "cuartil.2"}) EXPECT_EQ(f.at(name), "") << name;
  EXPECT_EQ(f.at("sima"), "0");
  const auto one = fieldsOf(runCli({"stats", "one", "7"}).out);
  EXPECT_EQ(one.at("sima"), "");
  EXPECT_EQ(one.at("kurtoa"), "");
  EXPECT_EQ(one.at("mediana1"), "Valor del 1º en órden creciente");
}

TEST(CliStats, StandardInputNotationPrecisionAndRefusals) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string expect;  // a line the output holds, or the whole output for errors
  };
  // The blank input line is skipped, leaving the median 2 of 1, 2, 9; --deci 2 rounds 0 − 1/3 to
  // −0.33.
  const Case cases[] = {
      {{"stats", "one"}, "1\n2\n\n9\n", 0, "mediana0\t2\n"},
      {{"stats", "one", "--notation", "E"}, "0,5\n1,5\n", 0, "media1\t1\n"},
      {{"stats", "one", "--notation", "E", "2,5", "3"}, "", 0, "suma1\t5,5\n"},
      {{"stats", "one", "--deci", "2", "0", "0", "1"}, "", 0, "desviacion.1\t-0.33\n"},
      {{"stats", "one", "--deci", "0", "0", "0", "1"}, "", 0, "desviacion.3\t1\n"},
      {{"stats", "one"}, "", 1, "error: Introduzca valores en la tabla para calcular\n"},
      {{"stats", "one", "0"}, "", 1, "error: Introduzca valores en la tabla para calcular\n"},
      {{"stats", "one", "1", "x"}, "", 1, "error: not a number: x\n"},
      {{"stats", "one", "--notation", "E", "1.5"}, "", 1, "error: not a number: 1.5\n"},
      {{"stats", "one", "--deci", "16", "1"}, "", 2, ""},
      {{"stats", "one", "--bogus", "1"}, "", 2, ""},
      {{"stats", "two", "1"}, "", 2, ""},
  };
  for (const Case& c : cases) {
    const auto run = runCli(c.args, c.input);
    SCOPED_TRACE(run.out + run.err);
    EXPECT_EQ(run.status, c.status);
    if (c.status == 0) {
      EXPECT_NE(run.out.find(c.expect), std::string::npos);
    } else if (c.status == 1) {
      EXPECT_EQ(run.out, c.expect);
    } else {
      EXPECT_NE(run.err.find("stats one"), std::string::npos);  // the usage is shown
    }
  }
}

TEST(CliStats, RowColumnsOnlyUpToTenThousandRowsUnlessAsked) {
  std::string many;
  // 10001 values, one more than the ten thousand rows that still get columns without --rows.
  for (int i = 0; i < 10001; ++i) many += std::to_string(i % 7) + "\n";
  const auto plain = runCli({"stats", "one"}, many);
  EXPECT_EQ(plain.out.find("porciento.1\t"), std::string::npos);
  EXPECT_NE(plain.out.find("numero1\t10001\n"), std::string::npos);
  const auto rows = runCli({"stats", "one", "--rows"}, many);
  EXPECT_NE(rows.out.find("porciento.10001\t"), std::string::npos);
}

}  // namespace
