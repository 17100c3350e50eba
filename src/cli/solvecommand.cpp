/*
 * Runs `solve <equation>`. The equation name is looked up in `kEquations`, which fixes how many
 * coefficients it takes. Then the options are scanned, each operand becomes a `Coef`, and the
 * matching solver in `poly` returns a list of writes to controls. `print` turns each write into a
 * key and value line keyed by the lower-cased control name. Printing starts only once the writes
 * are complete, so a `base::MathFault` thrown by a solver prints only the failure message.
 */
#include "cli/solvecommand.h"

#include <algorithm>
#include <cctype>

#include "base/faults.h"
#include "cli/modulecli.h"
#include "poly/solvers.h"

namespace numira::cli {

const char* const kSolveUsage =
    "  solve <equation> [--notation E|A] [--deci 2|3|4|6|8] COEFFICIENTS\n"
    "      The equation solvers of polinomio: each prints the outputs of its\n"
    "      handler as key<TAB>value, key the control's name in lower case.\n"
    "      Coefficients are typed as into the fields (\".\" before decimals,\n"
    "      a text that is not a number reads 0); --deci is the precision\n"
    "      selector (default 2).\n"
    "        solve linear A B      a·x + b = 0 (the slope and intercept fields,\n"
    "                              then the first-degree steps)\n"
    "        solve line A B C      A·x + B·y + C = 0 to y = m·x + n\n"
    "        solve quad A B C      a·x² + b·x + c = 0 (pictures concava and\n"
    "                              convexa print shown or hidden)\n"
    "        solve inc1 A B        a·x² + b·x = 0\n"
    "        solve inc2 A C        a·x² + c = 0 (nothing when a = 0)\n"
    "        solve biquad A B C    a·x⁴ + b·x² + c = 0\n"
    "        solve sys2 A B C D E F                 A·x + B·y = C, D·x + E·y = F\n"
    "        solve sys3 A1 B1 C1 D1 ... A3 B3 C3 D3  Ai·x + Bi·y + Ci·z = Di\n";

namespace {

using poly::Coef;
using poly::Write;
using poly::Writes;

std::string lower(std::string text) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A coefficient as its field would hold the operand: the text with the
// notation's separator, the value it reads.
Coef coef(const std::string& operand, base::Notation notation) {
  // For example "0.5" with a European notation is held as "0,5" and still reads 0.5.
  std::string typed = operand;
  std::replace(typed.begin(), typed.end(), '.', notation.decimal);
  return {typed, modulecli::value(operand)};
}

void print(std::ostream& out, const Writes& writes, base::Notation notation) {
  for (const Write& w : writes) {
    const std::string key = lower(w.control);
    switch (w.kind) {
      case Write::Kind::Text: modulecli::put(out, key, w.text); break;
      // A visible write prints "shown" for any nonzero number and "hidden" for 0.
      case Write::Kind::Visible: modulecli::put(out, key, w.number != 0 ? "shown" : "hidden"); break;
      case Write::Kind::Number:
      // Number and Position writes both print through the notation's number form.
      case Write::Kind::Position: modulecli::putNumber(out, key, w.number, notation); break;
    }
  }
}

struct Equation {
  const char* name;
  std::size_t operands;
};
// Each entry's count is checked before solving, so the solvers index `k` within bounds; sys3
// relies on exactly 12.
const Equation kEquations[] = {{"linear", 2}, {"line", 3},   {"quad", 3}, {"inc1", 2},
                               {"inc2", 2},   {"biquad", 3}, {"sys2", 6}, {"sys3", 12}};

}  // namespace

int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return modulecli::usage(err, "solve needs an equation", kSolveUsage);
  const std::string& sub = args[1];
  const auto* equation = std::find_if(std::begin(kEquations), std::end(kEquations),
                                      [&sub](const Equation& e) { return sub == e.name; });
  // The equation name is checked before the options, so an unknown equation is reported even when
  // the options are also wrong.
  if (equation == std::end(kEquations)) return modulecli::usage(err, "unknown equation " + sub, kSolveUsage);

  modulecli::Options options;
  std::vector<std::string> operands;
  if (const std::string problem = modulecli::scan(args, 2, {2, 3, 4, 6, 8}, {}, options, operands); !problem.empty())
    return modulecli::usage(err, problem, kSolveUsage);
  if (operands.size() != equation->operands)
    return modulecli::usage(err, "solve " + sub + " takes " + std::to_string(equation->operands) + " coefficients",
                            kSolveUsage);

  poly::SolverContext context;
  context.mask = modulecli::displayMask(options.deci);
  context.notation = options.notation;
  std::vector<Coef> k;
  for (const std::string& operand : operands) k.push_back(coef(operand, options.notation));

  try {
    Writes writes;
    if (sub == "linear") {
      // EditaChange: the slope and intercept take a and b, which runs the
      // first-degree solver; its copy back into a and b changes nothing.
      writes = {{"Pendiente", Write::Kind::Number, {}, k[0].value}, {"Desfase", Write::Kind::Number, {}, k[1].value}};
      // The two field writes come first, then the solver's writes in their own order.
      for (Write& w : poly::firstDegree(context, k[0], k[1], true))
        if (w.control != "Edita" && w.control != "Editb") writes.push_back(std::move(w));
    } else if (sub == "line") {
      writes = poly::implicitToExplicit(context, k[0], k[1], k[2]);
    } else if (sub == "quad") {
      writes = poly::quadratic(context, k[0], k[1], k[2]);
    } else if (sub == "inc1") {
      writes = poly::incompleteNoC(context, k[0], k[1]);
    } else if (sub == "inc2") {
      writes = poly::incompleteNoB(context, k[0], k[1]);
    } else if (sub == "biquad") {
      writes = poly::biquadratic(context, k[0], k[1], k[2]);
    } else if (sub == "sys2") {
      writes = poly::system2(context, {k[0], k[1], k[2], k[3], k[4], k[5]});
    } else {
      std::array<Coef, 12> all;
      // By the count check `k` holds exactly 12 coefficients here, filling the array.
      std::copy(k.begin(), k.end(), all.begin());
      writes = poly::system3(context, all);
    }
    print(out, writes, options.notation);
  } catch (const base::MathFault& fault) {
    // Writes made before the fault are not printed; only the message goes to `out`, with failure's
    // status.
    return modulecli::failure(out, fault.what());
  }
  return 0;
}

}  // namespace numira::cli
