/*
 * Runs "stats regress" over X:Y pairs and checks its lines: the results in a fixed order, then
 * eight columns for each pair in entry order, empty values for undefined results, the notation and
 * precision options, and the refusals. linesOf keeps both a name → value map and the names in
 * output order, so tests check order as well as values; number reads one value as a double.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// The lines of a run as name → value, and the names in their order.
struct Lines {
  std::map<std::string, std::string> fields;
  // Every name in output order, repeats included, for checking the sequence.
  std::vector<std::string> names;
};
Lines linesOf(const std::string& out) {
  Lines lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    lines.names.push_back(line.substr(0, tab));
    // A line with no tab keeps its whole text as the name with "<no tab>" as the value; a repeated
    // name keeps its last value in fields.
    lines.fields[line.substr(0, tab)] = tab == std::string::npos ? "<no tab>" : line.substr(tab + 1);
  }
  return lines;
}

// at throws for a missing name and stod for an empty or non-numeric value, so either fails the
// test.
double number(const Lines& lines, const char* name) { return std::stod(lines.fields.at(name)); }

// Traced for 1:2, 2:4, 3:6: Σxy = 2 + 8 + 18 = 28; x deviations −1, 0, 1 give Σdx² = 2 and Σdx·dy
// = 2 + 0 + 2 = 4; desvx = √(2/3), covariance 4/3, slope 4/2 = 2 and intercept 4 − 2·2 = 0, and x
// on y has slope 4/8 = 0.5.
TEST(CliStatsRegress, ProportionalPairsGiveEveryResultAndTheRowColumns) {
  const auto run = runCli({"stats", "regress", "1:2", "2:4", "3:6"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const Lines l = linesOf(run.out);
  const std::vector<std::string> results = {
      "n4",          "sumax4",      "sumay4",       "sumaxy4",        "mediax", "mediay",     "sumadesx",
      "sumadesy",    "sumadesx2",   "sumadesy2",    "sumadesxy",      "desvx",  "desvy",      "covarianza1",
      "correlacion1", "determinacion1", "rectab",    "rectaa",         "labelrecta", "rectaxb", "rectaxa",
      "labelrectax"};
  // Checked first so the slices below stay within names.
  ASSERT_GE(l.names.size(), results.size());
  EXPECT_EQ(std::vector<std::string>(l.names.begin(), l.names.begin() + long(results.size())), results);
  EXPECT_EQ(run.out.substr(0, run.out.find("sumadesx\t")),
            "n4\t3\nsumax4\t6\nsumay4\t12\nsumaxy4\t28\nmediax\t2\nmediay\t4\n");
  EXPECT_EQ(l.fields.at("sumadesx2"), "2");
  EXPECT_EQ(l.fields.at("sumadesxy"), "4");
  EXPECT_EQ(l.fields.at("desvx"), "0.816496580927726");
  EXPECT_EQ(l.fields.at("desvy"), "1.63299316185545");
  EXPECT_EQ(l.fields.at("covarianza1"), "1.33333333333333");
  // Exact data give exact lines, with no rounding noise in the intercepts.
  const std::pair<const char*, const char*> exact[] = {{"correlacion1", "1"}, {"determinacion1", "1"},
                                                       {"rectab", "2"},       {"rectaa", "0"},
                                                       {"rectaxb", "0.5"},    {"rectaxa", "0"}};
  for (const auto& [name, value] : exact) EXPECT_EQ(l.fields.at(name), value) << name;
  EXPECT_EQ(l.fields.at("labelrecta"), "y =2.000x +0.000");
  EXPECT_EQ(l.fields.at("labelrectax"), "x =0.500y +0.000");
  // The rows in entry order, each with its eight columns.
  const std::vector<std::string> row1 = {"xy.1", "x2.1", "y2.1", "dx.1", "dy.1", "d2x.1", "d2y.1", "dxy.1"};
  // Row 1's eight columns follow the results directly, and the output ends at dxy.3.
  EXPECT_EQ(std::vector<std::string>(l.names.begin() + long(results.size()),
                                     l.names.begin() + long(results.size() + row1.size())),
            row1);
  EXPECT_EQ(l.names.back(), "dxy.3");
  const std::pair<const char*, const char*> columns[] = {
      {"xy.1", "2"},  {"x2.1", "1"},  {"y2.1", "4"},  {"dx.1", "-1"}, {"dy.1", "-2"},
      {"d2x.1", "1"}, {"d2y.1", "4"}, {"dxy.1", "2"}, {"dx.2", "0"},  {"xy.3", "18"}};
  for (const auto& [name, value] : columns) EXPECT_EQ(l.fields.at(name), value) << name;
}

// A single pair has no spread in x or y, so the correlation and both lines are empty while desvx
// and covarianza1 still print. A constant x loses only y on x, and a constant y loses only x on y.
TEST(CliStatsRegress, UndefinedResultsPrintTheirNameAlone) {
  struct Case {
    std::vector<std::string> args;
    std::vector<const char*> empty;
    std::vector<const char*> defined;
  };
  const Case cases[] = {
      {{"stats", "regress", "4:9"},
       {"correlacion1", "determinacion1", "rectab", "rectaa", "labelrecta", "rectaxb", "rectaxa", "labelrectax"},
       {"desvx", "covarianza1"}},
      {{"stats", "regress", "2:1", "2:5", "2:9"},
       {"correlacion1", "determinacion1", "rectab", "rectaa", "labelrecta"},
       {"rectaxb", "rectaxa", "labelrectax"}},
      {{"stats", "regress", "1:4", "5:4"},
       {"correlacion1", "determinacion1", "rectaxb", "rectaxa", "labelrectax"},
       {"rectab", "rectaa", "labelrecta"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size());
    const auto run = runCli(c.args);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const Lines l = linesOf(run.out);
    for (const char* name : c.empty) EXPECT_EQ(l.fields.at(name), "") << name;
    for (const char* name : c.defined) EXPECT_NE(l.fields.at(name), "") << name;
  }
  // With x fixed at 2, x on y has slope 0 and intercept 2.
  EXPECT_EQ(linesOf(runCli({"stats", "regress", "2:1", "2:5", "2:9"}).out).fields.at("labelrectax"),
            "x =0.000y +2.000");
}

TEST(CliStatsRegress, FallingPairsNotationAndPrecision) {
  // A negative intercept keeps the literal "x +".
  const Lines falling = linesOf(runCli({"stats", "regress", "1:-4", "2:-6", "3:-8"}).out);
  // Slope −2 and intercept −6 − (−2)·2 = −2; x on y gives −0.5 and 2 − (−0.5)(−6) = −1.
  EXPECT_EQ(falling.fields.at("labelrecta"), "y =-2.000x +-2.000");
  EXPECT_EQ(falling.fields.at("labelrectax"), "x =-0.500y +-1.000");
  // Compared within 1e-14, not as text.
  EXPECT_NEAR(number(falling, "correlacion1"), -1, 1e-14);

  // 0,5:1 and 1,5:2 give Σx = 2, xy.2 = 1.5·2 = 3, mean 1, dx.1 = −0.5, slope 0.5/0.5 = 1 and
  // intercept 1.5 − 1 = 0.5.
  const auto european = runCli({"stats", "regress", "--notation", "E", "0,5:1", "1,5:2"});
  ASSERT_EQ(european.status, 0) << european.out << european.err;
  const Lines e = linesOf(european.out);
  EXPECT_EQ(e.fields.at("sumax4"), "2");
  EXPECT_EQ(e.fields.at("xy.2"), "3");
  EXPECT_EQ(e.fields.at("mediax"), "1");
  EXPECT_EQ(e.fields.at("dx.1"), "-0,5");
  EXPECT_EQ(e.fields.at("labelrecta"), "y =1,000x +0,500");

  // --deci rounds the columns: x̄ = 1/3.
  const Lines rounded = linesOf(runCli({"stats", "regress", "--deci", "2", "0:0", "0:0", "1:1"}).out);
  EXPECT_EQ(rounded.fields.at("dx.1"), "-0.33");
  EXPECT_EQ(rounded.fields.at("d2x.3"), "0.45");
  // Σdx² = 1/9 + 1/9 + 4/9 = 2/3 shows as 0.67.
  EXPECT_EQ(rounded.fields.at("sumadesx2"), "0.67");
}

// Refusals exit 1 with one error line on stdout; usage errors exit 2 with stdout empty and a
// "numira-cli: " message on stderr. "1.5:2" is read in the default notation but refused under E,
// and --rows is refused for this command.
TEST(CliStatsRegress, RefusalsAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;  // the refusal on the output, or empty
  };
  const Case cases[] = {
      {{"stats", "regress"}, 1, "error: Introduzca valores en la tabla para calcular\n"},
      {{"stats", "regress", "1:2", "3"}, 1, "error: not a pair X:Y: 3\n"},
      {{"stats", "regress", "1:2:3"}, 1, "error: not a pair X:Y: 1:2:3\n"},
      {{"stats", "regress", "1:a"}, 1, "error: not a pair X:Y: 1:a\n"},
      {{"stats", "regress", ":2"}, 1, "error: not a pair X:Y: :2\n"},
      {{"stats", "regress", "1.5:2"}, 0, ""},
      {{"stats", "regress", "--notation", "E", "1.5:2"}, 1, "error: not a pair X:Y: 1.5:2\n"},
      {{"stats", "regress", "--deci", "16", "1:2"}, 2, ""},
      {{"stats", "regress", "--notation", "X", "1:2"}, 2, ""},
      {{"stats", "regress", "--rows", "1:2"}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    if (c.status == 1) {
      EXPECT_EQ(run.out, c.out);
    }
    if (c.status == 2) {
      EXPECT_TRUE(run.out.empty());
      EXPECT_NE(run.err.find("numira-cli: "), std::string::npos) << run.err;
    }
  }
}

TEST(CliStatsRegress, TheHelpListsTheCommand) {
  const auto run = runCli({"--help"});
  // The synopsis may be on either stream, so both are searched.
  EXPECT_NE((run.out + run.err).find("stats regress [--notation E|A] [--deci K] X:Y ..."), std::string::npos);
}

}  // namespace
