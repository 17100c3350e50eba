// numira-cli si, imperial, paper and sizes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/runcli.h"
#include "cli/unitpagescommand.h"

namespace {

using numira::testing::CliRun;
using numira::testing::runCli;

// paper and sizes over the shipped tables of the source tree.
CliRun runTables(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  // Calls the command functions directly on the data folder set at build time as NUMIRA_DATA_DIR,
  // so paper and sizes read the source tree's tables. Any first argument but "paper" goes to
  // sizes.
  const QString folder = QStringLiteral(NUMIRA_DATA_DIR);
  const int status = args[0] == "paper" ? numira::cli::paperCommand(args, out, err, folder)
                                        : numira::cli::sizesCommand(args, out, err, folder);
  return {status, out.str(), err.str()};
}

struct Case {
  std::vector<std::string> args;
  int status;
  std::string out;
};

// Compares status and the whole stdout; the trace lists the arguments so a failing case can be
// found.
void check(const Case& c, CliRun (*runner)(const std::vector<std::string>&) = runCli) {
  std::string trace;
  for (const std::string& a : c.args) trace += a + " ";
  SCOPED_TRACE(trace);
  const CliRun r = runner(c.args);
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(r.out, c.out);
}

// Traced: 1 kilometro is 1,000 metro and 1E-6 gigametro; 1 mega_bytes is 1024 kilo_bytes and
// 1,048,576 bytes. A row is chosen by name or by number, "4" picking the gram row, and unit names
// match in either case. Under E, "." groups and "," marks decimals; the negative values print
// without grouping.
TEST(CliSi, EveryUnitOfTheRow) {
  const Case cases[] = {
      {{"si", "longitud", "1", "kilometro"}, 0,
       "gigametro\t1E-6\nmegametro\t0.001\nmiriametro\t0.1\nkilometro\t1\nhectometro\t10\ndecametro\t100\n"
       "metro\t1,000\ndecimetro\t10,000\ncentimetro\t100,000\nmilimetro\t1,000,000\nmicron\t1,000,000,000\n"
       "nanometro\t1,000,000,000,000\nangstromio\t10,000,000,000,000\n"},
      // The row's default unit: grams.
      {{"si", "4", "2500"}, 0,
       "tonelada_metrica\t0.0025\nquintal_metrico\t0.025\nmiriagramo\t0.25\nkilogramo\t2.5\nhectogramo\t25\n"
       "decagramo\t250\ngramo\t2,500\ndecigramo\t25,000\ncentigramo\t250,000\nmiligramo\t2,500,000\n"
       "microgramo\t2,500,000,000\n"},
      {{"si", "bytes", "1", "MEGA_BYTES"}, 0,
       "byte\t1,048,576\nkilo_bytes\t1,024\nmega_bytes\t1\ngiga_bytes\t0.001\ntera_bytes\t1E-6\n"},
      {{"si", "--notation", "E", "superficie", "1,5", "hectarea_o_hectometro_c"}, 0,
       "kilometro_cuadrado\t0,015\nhectarea_o_hectometro_c\t1,5\narea_o_decametro_cuad\t150\n"
       "centiarea_o_metro_cuadr\t15.000\ndecimetro_cuadrado\t1.500.000\ncentimetro_cuadrado\t150.000.000\n"
       "milimetro_cuadrado\t15.000.000.000\n"},
      {{"si", "capacidad", "-2", "litro"}, 0,
       "kilolitro\t-0.002\nhectolitro\t-0.02\ndecalitro\t-0.2\nlitro\t-2\ndecilitro\t-20\ncentilitro\t-200\n"
       "mililitro\t-2000\nmicrolitro\t-2000000\n"},
      // Nothing for an empty value; the notice for an unreadable one.
      {{"si", "volumen", ""}, 0, ""},
      {{"si", "volumen", "abc"}, 1, "error: Especifique un valor numérico\n"},
      {{"si", "7", "1"}, 1, "error: no row 7\n"},
      {{"si", "peso", "1", "libra"}, 1, "error: no unit libra in row peso\n"},
      {{"si", "peso"}, 2, ""},
      {{"si", "--decimals", "2", "peso", "1"}, 2, ""},
  };
  for (const Case& c : cases) check(c);
}

// The four weight and two temperature fields, all 0 when only length fields are used.
const std::string kZeroWeightsAndTemperatures =
    "kilo\t0\nonza\t0\narroba\t0\nlibra\t0\ncels\t0\nfarh\t0\n";

// Each operand either sets a field's text as name=value or presses a button; the output lists all
// sixteen fields, then one notice line for each notice. With --decimals 8, 100 cels gives 212 farh
// and 1 kilo gives 2.20462262 libra. An unknown button or field, no operands, or --decimals 3 with
// bkilo exit 2.
TEST(CliImperial, StepsAndTheSixteenFields) {
  const Case cases[] = {
      {{"imperial", "kilom=1", "bkilom"}, 0,
       "centi\t100,000\npulga\t39,370.0787\nkilom\t1\nmilla\t0.6214\nmetro\t1,000\npie\t3,280.8\nnudo\t0.54\n"
       "yarda\t1,093.61\njpie\t3,280\njpulga\t9.6\n" + kZeroWeightsAndTemperatures},
      // The grouped text the page wrote is read back by the next press.
      {{"imperial", "--notation", "E", "kilom=1", "bkilom", "bpyp"}, 0,
       "centi\t99.998,784\npulga\t39.369,6\nkilom\t1\nmilla\t0,6214\nmetro\t999,9878\npie\t3.280,76\n"
       "nudo\t0,54\nyarda\t1.093,5967\njpie\t3.280\njpulga\t9,12\n" + kZeroWeightsAndTemperatures},
      {{"imperial", "--decimals", "8", "kilo=1", "bkilo", "cels=100", "celsb"}, 0,
       "centi\t0\npulga\t0\nkilom\t0\nmilla\t0\nmetro\t0\npie\t0\nnudo\t0\nyarda\t0\njpie\t0\njpulga\t0\n"
       "kilo\t1\nonza\t35.27336861\narroba\t0.07873838\nlibra\t2.20462262\ncels\t100\nfarh\t212\n"},
      // Each notice shown is listed after the fields.
      {{"imperial", "jpulga=", "bcenti", "farh=x", "farhb"}, 0,
       "centi\t0\npulga\t0\nkilom\t0\nmilla\t0\nmetro\t0\npie\t0\nnudo\t0\nyarda\t0\njpie\t0\njpulga\t\n"
       "kilo\t0\nonza\t0\narroba\t0\nlibra\t0\ncels\t0\nfarh\tx\n"
       "notice\tEspecifique un valor numérico\nnotice\tEspecifique un valor numérico\n"},
      {{"imperial", "bfoo"}, 2, ""},
      {{"imperial", "feet=1"}, 2, ""},
      {{"imperial", "--decimals", "3", "bkilo"}, 2, ""},
      {{"imperial"}, 2, ""},
  };
  for (const Case& c : cases) check(c);
}

TEST(CliTables, PaperRowsBySize) {
  const Case cases[] = {
      {{"paper", "a4"}, 0,
       "norma\tDIN A\nmedida\tA4\nanchocm\t21\naltocm\t29.7\nmilim1\t210\nmilim2\t297\nsuperficie\t0.06237\n"
       "pulga1\t8.27\npulga2\t11.69\n"},
      {{"paper", "Z9"}, 1, "error: no paper size Z9\n"},
      {{"paper"}, 2, ""},
  };
  for (const Case& c : cases) check(c, runTables);
}

// The sex and kind are upper-cased into the filter line, and the columns line names euro, usa, uk
// and cm before the rows.
TEST(CliTables, SizesFilteredAsThePageDoes) {
  const CliRun women = runTables({"sizes", "mujer", "textil"});
  EXPECT_EQ(women.status, 0);
  EXPECT_EQ(women.out.substr(0, women.out.find("row\t")),
            "filter\tSEXO='MUJER' AND TIPO='TEXTIL'\ncolumns\teuro\tusa\tuk\tcm\n");
  EXPECT_NE(women.out.find("row\t34\t2\t"), std::string::npos);

  // Only the rows of that sex and kind, in the file's order.
  EXPECT_EQ(runTables({"sizes", "BEBE", "zapatos"}).out,
            "filter\tSEXO='BEBE' AND TIPO='ZAPATOS'\ncolumns\teuro\tusa\tuk\tcm\n"
            "row\t16\t1\t0½\t9,5\nrow\t17\t2\t1\t10\nrow\t18\t3\t2\t11\nrow\t19\t4\t3\t11,5\n"
            "row\t20\t5\t4\t12,5\nrow\t21\t5½\t4½\t13\nrow\t22\t6½\t5½\t13,5\nrow\t23\t7\t6\t14\n");

  const CliRun none = runTables({"sizes", "none", "zapatos"});
  EXPECT_EQ(none.status, 0);
  // "none" puts an empty sex in the filter; no rows match, yet the run exits 0 with its two header
  // lines.
  EXPECT_EQ(none.out, "filter\tSEXO='' AND TIPO='ZAPATOS'\ncolumns\teuro\tusa\tuk\tcm\n");

  // "nina" as the sex, or a missing kind, is refused as a usage error.
  EXPECT_EQ(runTables({"sizes", "nina", "zapatos"}).status, 2);
  EXPECT_EQ(runTables({"sizes", "hombre"}).status, 2);
}

}  // namespace
