/*
 * Runs "stats grouped" over classes written LI:LS:F and checks its name<TAB>value lines: results,
 * caption texts and per-class row columns ordered by lower limit, plus the notation and precision
 * options and the refusals. fieldsOf maps the output so single names can be looked up.
 */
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
    // A line with no tab keeps its whole text as the name and "<no tab>" as the value.
    const std::size_t tab = line.find('\t');
    fields[line.substr(0, tab)] = tab == std::string::npos ? "<no tab>" : line.substr(tab + 1);
  }
  return fields;
}

// Traced with marks 5, 15, 25 and frequencies 2, 5, 3: Σx·f = 160, mean 16, harmonic mean 10/(2/5
// + 5/15 + 3/25) = 11.71875, variance 3050/10 − 256 = 49; median and mode both 10 + 3/5·10 = 16;
// d3f.1 = (5 − 16)³·2 = −2662; qi.1 = 10/160 = 0.0625, so pi-qi.1 = 0.2 − 0.0625 = 0.1375.
TEST(CliStatsGrouped, ThreeClassesGiveResultsTextsAndRows) {
  // Given out of order: the rows follow the lower limit.
  const auto run = runCli({"stats", "grouped", "20:30:3", "0:10:2", "10:20:5"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find("mediana3\t")), "numero3\t10\nsumaxf1\t160\nmedia3\t16\nmedia_arm\t11.71875\n");
  const auto f = fieldsOf(run.out);
  const std::pair<const char*, const char*> expected[] = {
      {"labelmediana4", "Orden central: 5º  => Frec. acum.:7.000"},
      {"labelmediana", "Mediana: (F.ac. marca x = 15.00)"},
      {"ampli_infor", "Moda amplitud constante:"},
      {"mediana3b", "16"},
      {"me", "16"},
      {"moda4", "16"},
      {"di1", "3"},
      {"varianza3", "49"},
      {"tipica3", "7"},
      {"pearson32", "43.75"},
      {"v1", "0"},
      {"sumapi33", "0.9"},
      {"gini3", "0.340277777777778"},
      {"li.1", "0"},
      {"valor.1", "5"},
      {"frec_acum.2", "7"},
      {"frec_relat.2", "0.5"},
      {"qi.1", "0.0625"},
      {"frec_relat_acum_1.2", "0.7"},
      {"d3f.1", "-2662"},
      {"pi-qi.1", "0.1375"},
      {"h.3", "0.3"},
  };
  for (const auto& [name, value] : expected) {
    // Checking the count first turns a missing name into a named failure instead of an exception
    // from at.
    ASSERT_EQ(f.count(name), 1u) << name;
    EXPECT_EQ(f.at(name), value) << name;
  }
  EXPECT_EQ(f.count("li.4"), 0u);
}

TEST(CliStatsGrouped, NotationUndefinedResultsAndRefusals) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string expect;  // a line the output holds, or the whole output for refusals
  };
  // The "\n" on both sides of gini3 and pearson3 matches only an empty value, since classes −3..−1
  // and 1..3 have mean 0. Widths 10, 10 and 40 average 20, and a lone class with mark 0 counts as
  // no values.
  const Case cases[] = {
      {{"stats", "grouped", "--notation", "E", "0:1,5:2", "1,5:3:2"}, 0, "media3\t1,5\n"},
      {{"stats", "grouped", "--notation", "E", "0:10:2", "10:20:5", "20:30:3"}, 0,
       "labelmediana4\tOrden central: 5º  => Frec. acum.:7,000\n"},
      {{"stats", "grouped", "-3:-1:2", "1:3:2"}, 0, "\ngini3\t\n"},
      {{"stats", "grouped", "-3:-1:2", "1:3:2"}, 0, "\npearson3\t\n"},
      {{"stats", "grouped", "0:10:1", "10:20:5", "20:60:2"}, 0,
       "ampli_infor\tAmplitud no constante. Amplitud media: 20.000\n"},
      {{"stats", "grouped", "--deci", "1", "0:10:1", "10:20:2"}, 0, "desviacion.1\t-6.67\n"},
      {{"stats", "grouped", "-1:1:5"}, 1, "error: Introduzca valores en la tabla para calcular\n"},
      {{"stats", "grouped", "0:10:0", "10:20:0"}, 1, "error: Introduzca valores en la tabla para calcular\n"},
      {{"stats", "grouped"}, 1, "error: Introduzca valores en la tabla para calcular\n"},
      {{"stats", "grouped", "0:10"}, 1, "error: not a class LI:LS:F: 0:10\n"},
      {{"stats", "grouped", "0:10:1:2"}, 1, "error: not a class LI:LS:F: 0:10:1:2\n"},
      {{"stats", "grouped", "0:x:1"}, 1, "error: not a class LI:LS:F: 0:x:1\n"},
      {{"stats", "grouped", "--deci", "16", "0:1:1"}, 2, ""},
      {{"stats", "grouped", "--bogus", "0:1:1"}, 2, ""},
  };
  for (const Case& c : cases) {
    const auto run = runCli(c.args);
    SCOPED_TRACE(run.out + run.err);
    EXPECT_EQ(run.status, c.status);
    if (c.status == 0) {
      EXPECT_NE(run.out.find(c.expect), std::string::npos);
    } else if (c.status == 1) {
      EXPECT_EQ(run.out, c.expect);
    } else {
      EXPECT_NE(run.err.find("stats grouped"), std::string::npos);
    }
  }
}

}  // namespace
