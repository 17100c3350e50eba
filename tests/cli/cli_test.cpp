/*
 * Runs numira-cli through runCli with the eval, format and keys commands and compares stdout,
 * stderr and exit status. eval prints one line per expression, either the value or an "error:" or
 * "fault:" line, and exits 1 if any expression failed; with no expression argument it reads one
 * expression per stdin line. format shows numbers in a named style or mask, and keys replays key
 * words on a calculator, printing its display and history lines. Usage mistakes exit 2 with empty
 * stdout.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/random.h"
#include "cli/cli.h"
#include "support/runcli.h"

namespace {

using numira::testing::CliRun;
using numira::testing::runCli;

}  // namespace

TEST(Cli, Eval) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::string out;
    int status;
  };
  // After "--", text is taken as an expression even when it starts with dashes, while "-8-3" needs
  // no "--". A failing expression does not stop the later ones: the stdin case strips the carriage
  // return, prints 0 for the blank line, reports the unclosed bracket and still evaluates 7,
  // ending with status 1. An empty stdin prints nothing and exits 0.
  const Case cases[] = {
      {{"eval", "2+3*4"}, "", "14\n", 0},
      {{"eval", "1/3"}, "", "0.333333333333333\n", 0},
      {{"eval", "--notation", "E", "1/4", "1E20"}, "", "0,25\n1E20\n", 0},
      {{"eval", "--notation=E", "--mask", "#,##0.00", "1234.5"}, "", "1.234,50\n", 0},
      {{"eval", "--mask", "#,##0.##", "2.675"}, "", "2.68\n", 0},
      {{"eval", "-8-3"}, "", "-11\n", 0},
      {{"eval", "--", "--5"}, "", "error: Error parsing expression: - 5\n", 1},
      {{"eval", "1/0", "sqrt(-1)", "1E308*10"}, "",
       "fault: division by zero\nfault: invalid operation\nfault: overflow\n", 1},
      {{"eval", "1E400"}, "", "fault: overflow\n", 1},
      {{"eval", "1 + 2"}, "", "error: Expression has blanks\n", 1},
      {{"eval", ""}, "", "0\n", 0},
      {{"eval"}, "2*(3+4)\r\n\n(1+2\n7\n", "14\n0\nerror: Missing brackets in expression\n7\n", 1},
      {{"eval"}, "", "", 0},
  };
  for (const Case& c : cases) {
    // The trace names the last argument, or the stdin text when eval has no expression argument.
    SCOPED_TRACE(c.args.size() > 1 ? c.args.back() : c.input);
    const CliRun r = runCli(c.args, c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, c.status);
  }
}

TEST(Cli, OneParserServesTheWholeRun) {
  // Seeding the random state with 0 makes both draws fixed; the second value only matches if
  // RND(10) continues from the state left by RND(1E9) in the same run.
  numira::base::setRandomState(0);
  const CliRun r = runCli({"eval", "--mask", "0.000000", "RND(1E9)", "RND(10)"});
  EXPECT_EQ(r.out, "0.232831\n0.313799\n");
}

TEST(Cli, Format) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
    int status;
  };
  // The rnd2 and hex styles show 1E300 as 0, hex shows -1 as FFFFFFFF and drops the fraction of
  // 254.5, and a text that does not parse as a number is reported on stdout with status 1.
  const Case cases[] = {
      {{"format", "1234.5"}, "1234.5\n", 0},
      {{"format", "--notation", "E", "1234.5", "0.00002"}, "1234,5\n2E-5\n", 0},
      {{"format", "--notation", "E", "--style", "expr", "0.000025"}, "2.5E-5\n", 0},
      {{"format", "--notation", "E", "--style", "exp8", "12345678901"}, "1,2345679E+010\n", 0},
      {{"format", "--notation", "E", "--style", "sci6", "1234.5"}, "1,23450E+003\n", 0},
      // Every display form rounds halves away from zero, as the masks do.
      {{"format", "--notation", "E", "--style", "exp8", "12345678500"}, "1,2345679E+010\n", 0},
      {{"format", "--notation", "E", "--style", "sci6", "123456.5"}, "1,23457E+005\n", 0},
      {{"format", "--notation", "E", "--style", "rnd2", "12500000000", "0.000145"}, "1,3E+010\n1,5E-004\n", 0},
      {{"format", "--notation", "E", "--style", "rnd2", "1234.567", "0.0005", "1E300"},
       "1.234,57\n5,0E-004\n0\n", 0},
      {{"format", "--style", "hex", "254.5", "-1", "1E300"}, "FE\nFFFFFFFF\n0\n", 0},
      {{"format", "--notation", "E", "--mask", "#,##0.00", "-0.125"}, "-0,13\n", 0},
      {{"format", "12abc"}, "error: not a number: 12abc\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, c.status);
  }
}

TEST(Cli, UsageErrors) {
  // The cases are no arguments, an unknown command, an unknown notation, --mask without a value, a
  // style on eval, format with no numbers, an unknown style, and a mask with a style; each must
  // print the usage on stderr. --help instead prints to stdout and exits 0.
  const std::vector<std::string> cases[] = {
      {},
      {"frobnicate"},
      {"eval", "--notation", "X", "1"},
      {"eval", "--mask"},
      {"eval", "--style", "hex", "1"},
      {"format"},
      {"format", "--style", "roman", "1"},
      {"format", "--mask", "0", "--style", "hex", "1"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.empty() ? "(none)" : args.front());
    const CliRun r = runCli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("usage: numira-cli"), std::string::npos);
  }
  const CliRun help = runCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("eval"), std::string::npos);
  EXPECT_NE(help.out.find("format"), std::string::npos);
}

TEST(Cli, Keys) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
    std::string err;
  };
  // In these cases each run prints the display, the expression line and two more lines, then the
  // history, and a key string may be one argument or split into several. The default start shows
  // 12 decimals with grouping while the euro mode shows one decimal; in both, the history keeps
  // the unrounded 0.333333333333333.
  const Case cases[] = {
      {{"keys", "1+2="}, "3\n1+2\n0\n0\n1+2\n3\n", ""},
      {{"keys", "--notation", "E", "1+2="}, "3\n1+2\n0\n0\n1+2\n3\n", ""},
      {{"keys", "2", "*", "(", "3", "+", "4", ")", "="}, "14\n2*(3+4)\n0\n0\n2*(3+4)\n14\n", ""},
      {{"keys", "--notation", "E", "12", "pi"}, "123,14159265358979\n\n0\n0\nPi\n", ""},
      {{"keys", "0,5", "back", "back", "5"}, "05\n\n0\n0\n", ""},
      {{"keys", "((((1="}, "1\n((((1\n0\n0\n((((1\n", "notice: Parentesis no coinciden\n"},
      {{"keys", "1/0="}, "0\n1/0\n0\n0\n1/0\n", "message: Error en expresi\u00f3n\n"},
      {{"keys", "7", "clear"}, "0\n- Cancel \n0\n0\n", ""},
      {{"keys", "000"}, "000\n\n0\n0\n", ""},
      // numira's default start: calculator mode, up to 12 decimals with grouping.
      {{"keys", "1/8="}, "0.125\n1/8\n0\n0\n1/8\n0.125\n", ""},
      {{"keys", "1/3="}, "0.333333333333\n1/3\n0\n0\n1/3\n0.333333333333333\n", ""},
      {{"keys", "1000*1000="}, "1,000,000\n1000*1000\n0\n0\n1000*1000\n1000000\n", ""},
      // The converter's start: the settings' decimals (one, required); the euro display.
      {{"keys", "--mode", "euro", "1/8="}, "0.1\n1/8\n0\n0\n1/8\n0.125\n", ""},
      {{"keys", "--mode=local", "--notation", "E", "1000"}, "1000\n\n0\n0\nPts\n", ""},
      // Decimals chosen in the list, in either mode.
      {{"keys", "--decimals", "2", "1/3="}, "0.33\n1/3\n0\n0\n1/3\n0.333333333333333\n", ""},
      {{"keys", "--decimals", "2", "--rounding", "upto", "1/2="}, "0.5\n1/2\n0\n0\n1/2\n0.5\n", ""},
      {{"keys", "--mode", "euro", "--decimals", "all", "1/3="},
       "0.333333333333333\n1/3\n0\n0\n1/3\n0.333333333333333\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 0);
  }
  // Unknown key words and bad values for --mode, --decimals and --rounding are usage errors, as
  // are --mask on keys and --mode on eval.
  const std::vector<std::string> usageErrors[] = {
      {"keys", "1", "x"},
      {"keys", "--mode", "pesetas", "1"},
      {"keys", "--decimals", "9", "1"},
      {"keys", "--rounding", "half", "1"},
      {"keys", "--mask", "0", "1"},
      {"eval", "--mode", "calc", "1"},
  };
  for (const auto& args : usageErrors) {
    SCOPED_TRACE(args[1]);
    const CliRun bad = runCli(args);
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.out.empty());
  }
  const std::string help = runCli({"--help"}).out;
  for (const char* option : {"--mode", "--decimals", "--rounding", "calculator mode"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

// The key words of the trigonometric keys and the angle modes.
TEST(Cli, TrigonometricKeyWords) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
    std::string err;
  };
  // angulodeg converts 1 radian and switches to degrees, so cos 60 is 0.5. Two modeg presses go
  // from Deg to Grad, where sin 100 is 1, and a second hiperbolica clears the box, giving arctan 1
  // as 45 degrees. A key that opens a dialog after an operator takes the queued --answer or
  // --cancel and echoes the question on stderr. From the euro mode the key switches to calculator
  // mode, which shows up as a history line.
  const Case cases[] = {
      {{"keys", "30", "opesen"}, "0.5\n\n0\n0\nsin 30\n", ""},
      {{"keys", "radianes", "1", "angulodeg", "60", "opecos"}, "0.5\n\n0\n0\n->Deg 1\ncos 60\n", ""},
      {{"keys", "modeg", "modeg", "100", "opesen"}, "1\n\n0\n0\nsin 100\n", ""},
      {{"keys", "gradoscen", "1", "arcotan"}, "50\n\n0\n0\narctan 1\n", ""},
      {{"keys", "hiperbolica", "1", "opetan"}, "0.761594155956\n\n0\n0\ntan 1\n", ""},
      {{"keys", "hiperbolica", "hiperbolica", "1", "arcotan"}, "45\n\n0\n0\narctan 1\n", ""},
      {{"keys", "hiperbolica", "710", "opesen"}, "710\n\n0\n0\nsin 710\n", "notice: Valor muy grande\n"},
      {{"keys", "2", "arcocoseno"}, "2\n\n0\n0\narccos 2\n", "notice: El valor debe estar entre -1 y +1, listo\n"},
      {{"keys", "90", "opetan"}, "90\n\n0\n0\ntan 90\n", "notice: Tangente no definida\n"},
      {{"keys", "5", "+", "--answer", "30", "opesen", "="}, "5.5\n5+0.5\n0\n0\nsin 30\n5+0.5\n5.5\n",
       "dialog: sin | Valor x: | 5\n"},
      {{"keys", "5", "+", "--cancel", "arcosen"}, "5\n5+\n0\n0\n", "dialog: arcsin | Valor x: | 5\n"},
      {{"keys", "--mode", "euro", "90", "angulogra"}, "100\n\n0\n0\nModo calculadora autom\u00e1tico\n->Gra 90\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " ... " + c.args.back());
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 0);
  }
}

// The words of the scientific page, with their dialogs answered from the
// queue and echoed.
TEST(Cli, ScientificKeyWords) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
    std::string err;
  };
  // An --answer placed after its key word still answers that key's dialog, as logax and hexi show.
  // A bad binary answer leaves the display at 9 with a format message, and 10^400 shows 1E400 with
  // an extended-value line in the history.
  const Case cases[] = {
      {{"keys", "100", "loga10"}, "2\n\n0\n0\nlog 100\n", ""},
      {{"keys", "81", "logax", "--answer", "3"}, "4\n\n0\n0\nlogx 81\n", "dialog: logx | Base del logaritmo: | 10\n"},
      {{"keys", "hexi", "--answer", "ff"}, "255\n0\n0\n0\nHexadecimal 0\n",
       "dialog: Hexadecimal | Valor sistema Hexadecimal (0-F):  | 0\n"},
      {{"keys", "9", "bin", "--answer", "102"}, "9\n\n0\n0\nBinario 9\n",
       "dialog: Binario | Valor sistema Binario (0-1): | 1001\n"
       "message: Error en el formato\n"},
      {{"keys", "7", "expresion", "--answer", "2*3", "="}, "6\n2*3\n0\n0\n2*3\nFormula/expresion 6\n6\n",
       "dialog: Formula/expresion: | Ex: sqr(2) + sqrt(2^3+9) | \n"},
      {{"keys", "5", "+", "--cancel", "raizy"}, "5\n5+\n0\n0\n", "dialog: root | Valor x: | 5\n"},
      {{"keys", "400", "expo10"}, "1E400\n\n0\n0\n10^x 400\nExtended value - valor muy grande\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " ... " + c.args.back());
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 0);
  }
}

// The key words of the standard keys, memories, history and factorials,
// with dialogs answered from the queue.
TEST(Cli, KeyWords) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
    std::string err;
  };
  // Worked values: 10 % after 200+ is 20, so the total is 220; variacion of 10 with answer 3 is
  // 10*9*8 = 720; 5 factorial squared is 14400, shown grouped and negated. With notation E,
  // clip:12,5 is read back by mr1 as 12.5, and a clip text that is not a number leaves the display
  // at 7.
  const Case cases[] = {
      {{"keys", "200", "+", "10", "%", "="}, "220\n200+20\n0\n0\n% 10\n200+20\n220\n", ""},
      {{"keys", "50", "operciento"}, "0.5\n\n0\n0\n% 50\n", ""},
      {{"keys", "5", "+", "operaiz", "--answer", "16", "="}, "9\n5+4\n0\n0\nsqrt 16\n5+4\n9\n",
       "dialog: sqrt | Valor x: | 5\n"},
      {{"keys", "5", "+", "--cancel", "operaiz"}, "5\n5+\n0\n0\n", "dialog: sqrt | Valor x: | 5\n"},
      {{"keys", "10", "variacion", "--answer", "3"}, "720\n\n0\n0\n", "dialog: Variaciones V10  m | Valor m: | 0\n"},
      {{"keys", "10", "combinacion"}, "1\n\n0\n0\n", "dialog: Combinaciones C10 m | Valor m: | 0\n"},
      {{"keys", "5", "factorial", "cuadrado", "masmenos"}, "-14,400\n\n0\n0\n^2 120\nSigno 14400\n", ""},
      {{"keys", "--notation", "E", "clip:12,5", "mr1", "*", "2", "="},
       "25\n12.5*2\n0\n0\nRecupera memoria\n12.5*2\n25\n", ""},
      {{"keys", "clip:1-2", "7", "mr1"}, "7\n\n0\n0\nRecupera memoria\n", ""},
      {{"keys", "vle:5:7", "mr2"}, "7\n\n0\n0\nRecupera la memoria M5 7\n", ""},
      {{"keys", "3", "m1", "clear", "mr1"}, "3\n\n0\n0\nGuarda memoria\nRecupera memoria\n", ""},
      {{"keys", "2+3=", "7*", "memo1:-1", "botonpasa4", "="}, "35\n7*5\n0\n0\n2+3\n5\n7*5\n35\n", ""},
      {{"keys", "2+3=", "7*", "memo1:3", "botonpasa4"}, "17\n7*2+3\n0\n0\n2+3\n5\n", ""},
      {{"keys", "ans", "7*", "memo1:-1", "botonpasa4"}, "7\n7*\n0\n0\nAns\n",
       "notice: Especifique un valor num\u00e9rico\n"},
      {{"keys", "6*7=", "clear", "1+", "ans", "="}, "43\n1+42\n0\n0\n6*7\n42\nAns\n1+42\n43\n", ""},
      {{"keys", "1+2", "borrarlista"}, "2\n\n", ""},
      {{"keys", "decimales:2", "1/3="}, "0.33\n1/3\n0\n0\n1/3\n0.333333333333333\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " ... " + c.args.back());
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 0);
  }
  // Malformed words, out-of-range values and an unknown word are usage errors: status 2 with
  // nothing on stdout.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"keys", "vle:13"}, {"keys", "vle:x:1"}, {"keys", "memo1:0"}, {"keys", "decimales:9"}, {"keys", "raiz"}}) {
    SCOPED_TRACE(args[1]);
    const CliRun bad = runCli(args);
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.out.empty());
  }
}
