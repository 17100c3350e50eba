// numira-cli stats freq: the discrete frequency table's results, captions
// and row columns as name<TAB>value lines.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

std::map<std::string, std::string> fieldsOf(const std::string& out) {
  std::map<std::string, std::string> fields;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    // A line with no tab is kept whole as the name with "<no tab>" as the value; a later line of
    // the same name wins.
    fields[line.substr(0, tab)] = tab == std::string::npos ? "<no tab>" : line.substr(tab + 1);
  }
  return fields;
}

// Traced for 3:3 1:2 2:5: N = 10, Σx·f = 9 + 2 + 10 = 21, mean 2.1, Σx²·f = 27 + 2 + 20 = 49,
// variance 4.9 − 4.41 = 0.49, typical 0.7; the mode 2 has frequency 5. Rows sort by value, so row
// 1 is x = 1, f = 2: relative 0.2, deviation −1.1, and row 2 accumulates 2 + 5 = 7.
TEST(CliStatsFreq, GivesResultsCaptionsAndRowsInValueOrder) {
  const auto run = runCli({"stats", "freq", "3:3", "1:2", "2:5"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find("staticmoda2")),
            "numero2\t10\nsuma2\t21\nmedia2\t2.1\nmax2\t3\nmin2\t1\nfrec2\t5\n");
  const auto f = fieldsOf(run.out);
  const std::pair<const char*, const char*> expected[] = {
      {"staticmoda2", "Moda única (Mo):"},
      {"moda2", "2"},
      {"labelmediana2", "Mediana (orden 5º):"},
      {"labelq1_2", "Q1 25% (orden 2.5º):"},
      {"q1_2", "2"},
      {"q3_2", "3"},
      {"varianza2", "0.49"},
      {"sumax2f2", "49"},
      {"tipica2", "0.7"},
      {"labeln", "N(0.7,2.1)"},
      {"valor.1", "1"},
      {"frec_acum.2", "7"},
      {"frec_relat.1", "0.2"},
      {"porciento.3", "30"},
      {"xf.3", "9"},
      {"frec_acum1.2", "0.7"},
      {"decil.2", "7"},
      {"qi.3", "1"},
      {"desviacion.1", "-1.1"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(f.at(name), value) << name;
  // Three distinct values give three rows.
  EXPECT_EQ(f.count("valor.4"), 0u);
}

TEST(CliStatsFreq, EuropeanNotationAndUndefinedResults) {
  // Two values put Q1 at order 0.5, which E notation prints as ",5".
  const auto f = fieldsOf(runCli({"stats", "freq", "--notation", "E", "-1:1", "1:1"}).out);
  EXPECT_EQ(f.at("labelq1_2"), "Q1 25% (orden ,5º):");
  EXPECT_EQ(f.at("labelq3_2"), "Q3 75% (orden 1,5º):");
  // A mean of 0 and Σx·f of 0: the relative measures and Qi are undefined.
  for (const char* name : {"recorridor2", "pearson2", "pearson22", "semiinterq", "qi.1", "ig", "pi-qi.2"})
    EXPECT_EQ(f.at(name), "") << name;
  EXPECT_EQ(f.at("z.1"), "-1");
  // One row of frequency 1 has no spread and N − 1 = 0, so these results are empty while the mode
  // is still named.
  const auto one = fieldsOf(runCli({"stats", "freq", "4:1"}).out);
  for (const char* name : {"cuasivarianza2", "simetria2", "curtosis3", "simetriap", "z.1"})
    EXPECT_EQ(one.at(name), "") << name;
  EXPECT_EQ(one.at("staticmoda2"), "Moda única (Mo):");
}

// Each case checks the whole stdout: refusals print one error line there, and usage errors leave
// it empty. A lone 0 value, or frequencies summing to 0, count as no values.
TEST(CliStatsFreq, RefusesAndReportsUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
  };
  const Case cases[] = {
      {{"stats", "freq"}, 1, "error: Introduzca valores en la tabla para calcular\n"},
      {{"stats", "freq", "0:3"}, 1, "error: Introduzca valores en la tabla para calcular\n"},
      {{"stats", "freq", "1:0", "2:0"}, 1, "error: Introduzca valores en la tabla para calcular\n"},
      {{"stats", "freq", "1:2", "2:-1"}, 1, "error: Las frecuencias no pueden ser negativas\n"},
      {{"stats", "freq", "1"}, 1, "error: a row is X:F: 1\n"},
      {{"stats", "freq", "1:x"}, 1, "error: not a number: 1:x\n"},
      {{"stats", "freq", "--deci", "16", "1:1"}, 2, ""},
      {{"stats", "freq", "--bogus", "1:1"}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
  }
}

// --deci rounds the row columns but not the results. With 1:1 2:2 the mean 5/3 prints in full,
// while 1 − 5/3 and 1/3 show as −0.67 and 0.33.
TEST(CliStatsFreq, DecimalsRoundTheColumns) {
  const auto f = fieldsOf(runCli({"stats", "freq", "--deci", "2", "1:1", "2:2"}).out);
  EXPECT_EQ(f.at("desviacion.1"), "-0.67");
  EXPECT_EQ(f.at("frec_relat.1"), "0.33");
  EXPECT_EQ(f.at("media2"), "1.66666666666667");
}

}  // namespace
