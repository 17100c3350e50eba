/*
 * Runs graph line and graph func, which print a value table as x and text lines, followed by the
 * named texts of the graph. For func the function kind comes right after the subcommand, so
 * options are scanned from the argument after it. Both forms then take two operands, build a
 * SolverContext from the notation and the display mask for --deci, and call the poly graph
 * functions.
 */
#include "cli/graphcommand.h"

#include <algorithm>
#include <cctype>

#include "cli/modulecli.h"
#include "poly/graphs.h"
#include "poly/polymasks.h"

namespace numira::cli {

const char* const kGraphUsage =
    "  graph line [--notation E|A] [--deci 2|3|4|6|8] M N\n"
    "  graph func exp|log|pow|rad [--notation E|A] [--deci 2|3|4|6|8] A B\n"
    "      The value tables of polinomio's graphs: the line y = M·x + N for\n"
    "      x = -5 … 40, or a basic function of a = A and b = B (a^(b·x),\n"
    "      a·log(b·x), (a·x)^b, the a-th root of b·x) for x = -30 … 30, as\n"
    "      x<TAB>y lines; a point without a value shows \"Fuera de rango\" or\n"
    "      nothing (outside the function's domain). Then the texts of the\n"
    "      line, or the caption and formulas of the function, as name<TAB>text,\n"
    "      and fuera<TAB>count of the points out of range.\n";

namespace {

struct Kind {
  const char* name;
  poly::FunctionKind kind;
};
const Kind kKinds[] = {{"exp", poly::FunctionKind::Exponencial},
                       {"log", poly::FunctionKind::Logaritmica},
                       {"pow", poly::FunctionKind::Potencial},
                       {"rad", poly::FunctionKind::Radical}};

std::string lower(std::string text) {
  // Goes through unsigned char so tolower never receives a negative value from a non-ASCII byte.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

void printTable(std::ostream& out, const std::vector<poly::TableRow>& table) {
  // x is written with the stream's default formatting. The second column is the row's text as the
  // table built it, which can be empty or an out-of-range note.
  for (const poly::TableRow& row : table) out << row.x << '\t' << row.text << '\n';
}

void printTexts(std::ostream& out, const poly::Writes& writes) {
  for (const poly::Write& w : writes) modulecli::put(out, lower(w.control), w.text);
}

}  // namespace

int graphCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return modulecli::usage(err, "graph needs line or func", kGraphUsage);
  const std::string& sub = args[1];
  std::size_t first = 2;
  const Kind* kind = nullptr;
  if (sub == "func") {
    // The kind must come before any option, since options for func are scanned from args[3].
    if (args.size() < 3) return modulecli::usage(err, "graph func needs exp, log, pow or rad", kGraphUsage);
    kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& k) { return args[2] == k.name; });
    if (kind == std::end(kKinds)) return modulecli::usage(err, "unknown function " + args[2], kGraphUsage);
    first = 3;
  } else if (sub != "line") {
    return modulecli::usage(err, "unknown graph " + sub, kGraphUsage);
  }
  modulecli::Options options;
  std::vector<std::string> operands;
  // first is 2 for line and 3 for func; graphs also accept 3 decimals, unlike the geom commands.
  if (const std::string problem = modulecli::scan(args, first, {2, 3, 4, 6, 8}, {}, options, operands);
      !problem.empty())
    return modulecli::usage(err, problem, kGraphUsage);
  if (operands.size() != 2) return modulecli::usage(err, "graph " + sub + " takes 2 operands", kGraphUsage);

  poly::SolverContext context;
  context.mask = modulecli::displayMask(options.deci);
  context.notation = options.notation;
  // kind stays null only for line, so this branch handles line.
  if (kind == nullptr) {
    // Each coefficient is passed both as typed text and as its number.
    const poly::LineGraph graph = poly::lineGraph(context, {operands[0], modulecli::value(operands[0])},
                                                  {operands[1], modulecli::value(operands[1])}, 0);
    printTable(out, graph.table);
    printTexts(out, graph.texts);
    return 0;
  }
  // The formulas take the coefficients as whole numbers, as their fields do.
  const double a = static_cast<double>(static_cast<long long>(modulecli::value(operands[0])));
  const double b = static_cast<double>(static_cast<long long>(modulecli::value(operands[1])));
  const poly::FunctionGraph graph = poly::functionGraph(context, kind->kind, a, b, 0, 10, 10);
  printTable(out, graph.table);
  modulecli::put(out, "labelzoom", poly::zoomCaption(context, kind->kind));
  // The formula labels take the truncated coefficients as masked texts in the chosen notation.
  const std::string at = poly::masked(a, "0", context.notation), bt = poly::masked(b, "0", context.notation);
  printTexts(out, poly::formulaLabels(at, bt));
  // fuera is the number of points the table found out of range.
  modulecli::put(out, "fuera", std::to_string(graph.outOfRange));
  return 0;
}

}  // namespace numira::cli
