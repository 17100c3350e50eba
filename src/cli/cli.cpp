/*
 * Parses the numira-cli command line and runs the chosen command. run checks the first argument:
 * the help words print every command's usage text, eval and format are handled in this file, and
 * any other known word hands the whole argument list to that command's own function. eval and
 * format share parseOptions, which fills an Options record through scanOptions. eval then feeds
 * each operand, or each stdin line, to one expr::TParser; format reads each operand as a number
 * and prints it in the chosen form. The status is 0, 1 when some item gave no value, or 2 after a
 * usage error.
 */
#include "cli.h"

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "base/faults.h"
#include "base/mask.h"
#include "base/numberform.h"
#include "base/numread.h"
#include "base/paths.h"
#include "base/services.h"
#include "calc/calculator.h"
#include "cli/basecommand.h"
#include "cli/convertcommand.h"
#include "cli/datecommands.h"
#include "cli/exportcommand.h"
#include "cli/keyscommand.h"
#include "cli/options.h"
#include "financecommand.h"
#include "complexcommand.h"
#include "graphcommand.h"
#include "fraccommand.h"
#include "geomcommand.h"
#include "matrixcommand.h"
#include "polycommand.h"
#include "solvecommand.h"
#include "statscli.h"
#include "statscommand.h"
#include "cli/timecommand.h"
#include "cli/unitpagescommand.h"
#include "expr/parser.h"

namespace numira::cli {

namespace {

using base::Notation;

// Printed after every usage error found in this file and as the first part of --help. It also
// carries the keys command's usage, because keysCommand reports its problems through usageError.
constexpr std::string_view kUsage =
    "usage: numira-cli <command> [options] [arguments]\n"
    "\n"
    "Commands:\n"
    "  eval [--notation E|A] [--mask MASK] [EXPR ...]\n"
    "      Evaluates each EXPR, or each line of standard input when none is\n"
    "      given, and prints one line per expression: its value, 'error: '\n"
    "      and the compile error, or 'fault: ' and the arithmetic fault.\n"
    "  format [--notation E|A] [--mask MASK | --style STYLE] VALUE ...\n"
    "      Prints each VALUE (written with '.' as decimal separator) in a\n"
    "      display form. STYLE is plain (default), expr, exp8, sci6, rnd2 or hex.\n"
    "  keys [--notation E|A] [--mode MODE] [--decimals N] [--rounding R] KEY ...\n"
    "      Starts the calculator as numira starts with default settings\n"
    "      (calculator mode, up to 12 decimals, one '=' press), replays the\n"
    "      keys and prints the input display, the expression line and each\n"
    "      history line. A KEY is characters of the keyboard map\n"
    "      (0-9 , . + - * / = ( )) or a key word, each the lower-cased name of\n"
    "      its key: back, clear, pi, e, 000; % (or operciento), cuadrado, cubo,\n"
    "      operaiz, opeinverso, masmenos, redondeo0; m1 (store in the main\n"
    "      memory and the clipboard), mr1 (recall from the clipboard), m2, mr2,\n"
    "      mc2 (store, recall, clear the selected memory), guardamem, abremem\n"
    "      (save, load the memories); ans; borrarlista, botonpasa4 (the history\n"
    "      line at the caret onto the expression line), guardar (save the\n"
    "      history); requeridos (tick or untick the box), cal, euros, pesetas;\n"
    "      factorial, variacion, combinacion. The scientific page: logar,\n"
    "      expoe, x2, expo10, cuarta, quinta, loga10, loga2, logax, modulo,\n"
    "      redonmenos, redonmas, truncar, frac2, raiz3, raizy, exponente, hipo,\n"
    "      cir_peri, circ_area, esfe_area, esfe_volum, multi1 ... multi10, hexi,\n"
    "      bin, octal, gms, expresion, expoxy; opesen, opecos, opetan, arcosen,\n"
    "      arcocoseno, arcotan, angulodeg, angulorad, angulogra; gradossex,\n"
    "      radianes, gradoscen (the angle mode), hiperbolica (tick or untick\n"
    "      Hyp), modeg (the next angle mode). Words with a value:\n"
    "        clip:TEXT       another program put TEXT on the clipboard\n"
    "        vle:N           select memory N (2 to 12)\n"
    "        vle:N:TEXT      type TEXT into memory N's cell\n"
    "        memo1:N         the caret on history line N (1 first, -1 last)\n"
    "        decimales:N     choose N decimals (0 to 8 or all)\n"
    "        cte:REP         put the constant REP on the display (from\n"
    "                        Constante.xml in the program folder)\n"
    "      Dialogs are echoed on standard error as 'dialog: heading | prompt |\n"
    "      default' and take the queued answers in order: --answer TEXT (OK\n"
    "      with TEXT in the run's notation) and --cancel, anywhere among the\n"
    "      keys; a dialog with no answer left is closed with OK on its default.\n"
    "  --help\n"
    "      Shows this text.\n"
    "\n"
    "Options:\n"
    "  --notation E|A   European (1.234,5) or American (1,234.5) notation; default A.\n"
    "  --mask MASK      Number-format mask such as #,##0.00.\n"
    "  --mode MODE      keys: calc (default), euro (numira set to the converter)\n"
    "                   or local (euro, then the local-currency key).\n"
    "  --decimals N     keys: the decimals chosen in the list, 0 to 8 or all;\n"
    "                   without it numira's default, which calculator mode\n"
    "                   replaces by up to 12 decimals.\n"
    "  --rounding R     keys: exact (default, the box \"Requeridos\" ticked: exactly\n"
    "                   N decimals) or upto (up to N decimals).\n"
    "  --               Ends the options; an argument starting with a single '-'\n"
    "                   is an expression or value anyway.\n";

// Display forms for format --style. Each one maps to a single call in formatCommand's switch, and
// Plain applies when no style is given.
enum class Style { Plain, Expr, Exp8, Sci6, Rnd2, Hex };

// Options of eval and format. mask and style are optional so parseOptions can tell whether each
// was given and refuse both together. operands receives the arguments that scanOptions does not
// take as options.
struct Options {
  Notation notation = Notation::american();
  std::optional<std::string> mask;
  std::optional<Style> style;
  std::vector<std::string> operands;
};

// Which options a command takes besides --notation.
enum class Command { Eval, Format };

// Writes the problem and the whole usage text to err. The returned 2 is the usage-error status
// that run passes back.
int usageError(std::ostream& err, const std::string& problem) {
  err << "numira-cli: " << problem << "\n" << kUsage;
  return 2;
}

// Names match exactly and in lower case, so 'Hex' is refused. nullopt becomes an unknown-style
// error in parseOptions.
std::optional<Style> parseStyle(std::string_view name) {
  if (name == "plain") return Style::Plain;
  if (name == "expr") return Style::Expr;
  if (name == "exp8") return Style::Exp8;
  if (name == "sci6") return Style::Sci6;
  if (name == "rnd2") return Style::Rnd2;
  if (name == "hex") return Style::Hex;
  return std::nullopt;
}

// Parses the options of a command; returns an error text, empty on success.
std::string parseOptions(const std::vector<std::string>& args, Command command, Options& options) {
  // --notation and --mask take a value for both commands, while --style does only for format. For
  // eval, --style falls under OptionUse::Unknown like any other name.
  const auto use = [command](const std::string& name) {
    const bool takesValue =
        name == "--notation" || name == "--mask" || (command == Command::Format && name == "--style");
    return takesValue ? OptionUse::Value : OptionUse::Unknown;
  };
  // The last branch handles --style, the only other name that use admits as a value option. If an
  // option is given twice, the later value replaces the earlier one.
  const auto take = [&options](const std::string& name, const std::string& value) -> std::string {
    if (name == "--notation") {
      if (std::string problem = takeNotation(value, options.notation); !problem.empty()) return problem;
    } else if (name == "--mask") {
      options.mask = value;
    } else {
      options.style = parseStyle(value);
      if (!options.style) return "unknown style " + value;
    }
    return {};
  };
  if (std::string problem = scanOptions(args, 1, use, take, options.operands); !problem.empty()) return problem;
  // This check runs after the whole scan, so it refuses the pair whichever order they were given
  // in.
  if (options.mask && options.style) return "--mask and --style exclude each other";
  return {};
}

// A mask, when given, decides the whole form. Otherwise the plain form in the chosen notation is
// used.
std::string valueText(double value, const Options& options) {
  if (options.mask) return base::formatMask(value, *options.mask, options.notation);
  return base::plainForm(value, options.notation);
}

// One expression, as the "=" key evaluates it: write Expression, read Value.
bool evaluateLine(expr::TParser& parser, const std::string& text, const Options& options, std::ostream& out) {
  // setExpression compiles the text. A compile error, or an arithmetic fault raised while
  // compiling, prints one line and returns false, so Value is never read for that text.
  try {
    parser.setExpression(text);
  } catch (const expr::EMathParserError& error) {
    // Carriage returns in the parser's message become blanks so each result stays on one output
    // line; for example 'a\rb' prints as 'a b'.
    std::string message = error.what();
    for (char& c : message) {
      if (c == '\r') c = ' ';
    }
    out << "error: " << message << "\n";
    return false;
  } catch (const base::MathFault& fault) {
    out << "fault: " << base::faultName(fault.fault()) << "\n";
    return false;
  }
  try {
    const double value = static_cast<double>(parser.Value());
    out << valueText(value, options) << "\n";
    return true;
  } catch (const base::MathFault& fault) {
    out << "fault: " << base::faultName(fault.fault()) << "\n";
    return false;
  }
}

int evalCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  Options options;
  if (const std::string problem = parseOptions(args, Command::Eval, options); !problem.empty()) {
    return usageError(err, problem);
  }
  // One parser object serves all texts in turn.
  expr::TParser parser;
  bool allValues = true;
  if (!options.operands.empty()) {
    // The compound &= still calls evaluateLine for every text after a failure, unlike &&, so each
    // operand prints its line. A single false makes the status 1.
    for (const std::string& text : options.operands) allValues &= evaluateLine(parser, text, options, out);
  } else {
    std::string line;
    while (std::getline(in, line)) {
      // A trailing carriage return from CRLF input is dropped before compiling. An empty line is
      // still passed to the parser and gets its own result line.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      allValues &= evaluateLine(parser, line, options, out);
    }
  }
  return allValues ? 0 : 1;
}

int formatCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  if (const std::string problem = parseOptions(args, Command::Format, options); !problem.empty()) {
    return usageError(err, problem);
  }
  // format has no stdin mode, so an empty operand list is a usage error.
  if (options.operands.empty()) return usageError(err, "format needs at least one VALUE");
  bool allValues = true;
  for (const std::string& text : options.operands) {
    // Values are always read in American notation, whatever --notation says; the notation only
    // shapes the output. For example, with --notation E the text '1234.5' is read as 1234.5 and
    // printed in the European form.
    const auto value = base::readPlain(text, Notation::american());
    // An unreadable value prints an error line and makes the status 1, but the remaining values
    // are still printed.
    if (!value) {
      out << "error: not a number: " << text << "\n";
      allValues = false;
      continue;
    }
    if (options.mask) {
      out << base::formatMask(*value, *options.mask, options.notation) << "\n";
      continue;
    }
    // parseOptions has already refused a mask together with a style, so the style is the only form
    // choice here. No style means Plain.
    switch (options.style.value_or(Style::Plain)) {
      case Style::Plain: out << base::plainForm(*value, options.notation); break;
      case Style::Expr: out << base::expressionForm(*value); break;
      // Exp8 and Sci6 use the same exponent form, with 8 and 6 as its second argument.
      case Style::Exp8: out << base::exponentForm(*value, 8, options.notation); break;
      case Style::Sci6: out << base::exponentForm(*value, 6, options.notation); break;
      // Rnd2 and Hex each print one field of the side displays computed for the value.
      case Style::Rnd2: out << base::sideDisplays(*value, options.notation).otronum; break;
      case Style::Hex: out << base::sideDisplays(*value, options.notation).hexa; break;
    }
    out << "\n";
  }
  return allValues ? 0 : 1;
}

}  // namespace

// args[0] is the command word, and each command function receives the full args with that word
// still at the front.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (args.empty()) return usageError(err, "no command given");
  const std::string& command = args[0];
  // The help words print the usage texts of all commands in one go, with section headings between
  // them, and return 0.
  if (command == "--help" || command == "-h" || command == "help") {
    out << kUsage << "\nDate commands:\n" << kDateUsage << "\nTimers:\n" << kTimeUsage << "\nNumber bases:\n" << kBaseUsage
        << "\nUnit conversion:\n" << kConvertUsage << kUnitPagesUsage << "\nOrganizer:\n" << kExportUsage << "\nStatistics:\n" << kStatsUsage << kStatsFreqUsage
        << kStatsGroupedUsage << kStatsRegressUsage << "\nFinance, progressions, normal distribution:\n" << kFinanceUsage
        << "\nPolynomials and equations:\n" << kPolyUsage << kSolveUsage << kFracUsage
        << kMatrixUsage << kComplexUsage << kGraphUsage << kGeomFiguresUsage << kGeomAnglesUsage
        << kGeomPlaneUsage << kGeomSpaceUsage;
    return 0;
  }
  if (command == "eval") return evalCommand(args, in, out, err);
  if (command == "format") return formatCommand(args, out, err);
  if (command == "keys") return keysCommand(args, out, err, usageError);
  if (command == "date") return dateCommand(args, out, err);
  if (command == "planner") return plannerCommand(args, out, err);
  if (command == "time") return timeCommand(args, out, err);
  if (command == "stats") return statsCommand(args, in, out, err);
  if (command == "finance") return financeCommand(args, out, err);
  if (command == "prog") return progCommand(args, out, err);
  if (command == "normal") return normalCommand(args, out, err);
  if (command == "poly") return polyCommand(args, out, err);
  if (command == "solve") return solveCommand(args, out, err);
  if (command == "frac") return fracCommand(args, out, err);
  if (command == "matrix") return matrixCommand(args, out, err);
  if (command == "complex") return complexCommand(args, out, err);
  if (command == "graph") return graphCommand(args, out, err);
  if (command == "geom") return geomCommand(args, out, err);
  if (command == "base") return baseCommand(args, out, err);
  if (command == "convert") return convertCommand(args, out, err);
  if (command == "si") return siCommand(args, out, err);
  if (command == "imperial") return imperialCommand(args, out, err);
  // paper and sizes receive the program folder as computed at this point. export is passed the
  // function base::programFolder itself rather than its result.
  if (command == "paper") return paperCommand(args, out, err, base::programFolder());
  if (command == "sizes") return sizesCommand(args, out, err, base::programFolder());
  if (command == "export") return exportCommand(args, out, err, base::programFolder);
  // An empty args was already caught at the top. Any word not matched above ends here with status
  // 2.
  return usageError(err, "unknown command " + command);
}

}  // namespace numira::cli
