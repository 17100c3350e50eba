/*
 * Runs polinomio's fraction, divisibility and decimal handlers from a command line. The subcommand
 * is looked up in kSubs, which fixes its operand count and whether it takes --simp;
 * modulecli::scan then reads the options and operands. Each operand is kept twice: as a number,
 * and as text with the notation's decimal separator, for the handlers that take the typed field
 * text. Handlers return FracWrites, and print turns these into key<TAB>value lines. A Failure
 * write or a thrown MathFault becomes an error with status 1, and usage problems go to err through
 * modulecli::usage.
 */
#include "cli/fraccommand.h"

#include <algorithm>
#include <cctype>

#include "base/faults.h"
#include "cli/modulecli.h"
#include "poly/fractions.h"

namespace numira::cli {

const char* const kFracUsage =
    "  frac <sub> [--notation E|A] [--deci 2|3|4|6|8] OPERANDS\n"
    "      Fractions, divisibility and decimals of polinomio: each prints the\n"
    "      outputs of its handler as key<TAB>value, key the control's name in\n"
    "      lower case; list and table rows repeat the key, cells joined by \" | \".\n"
    "        frac add|sub|mul|div N1 D1 N2 D2   the two fractions' operation\n"
    "        frac simp N D          simplifies the result N/D\n"
    "        frac division N D      whole-number division of N by D\n"
    "        frac mcd X Y           prime factors, greatest common divisor and\n"
    "                               least common multiple\n"
    "        frac primes            primes and composites from 2 to 1000\n"
    "        frac multiples M       the first 100 multiples of M\n"
    "        frac dec [--simp] T    exact decimal T to its fraction\n"
    "        frac pure [--simp] P1 P2          P1,(P2) to its fraction\n"
    "        frac mixed [--simp] M1 M2 M3      M1,M2(M3) to its fraction\n"
    "        frac todec N D         the fraction N/D as a decimal\n";

namespace {

using poly::FracWrite;
using poly::FracWrites;

// Control names become lower-case keys, so "Resul5" prints as "resul5".
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// An operand as its field shows it: with the notation's separator.
std::string typed(std::string operand, base::Notation notation) {
  // Every '.' becomes the notation's decimal character, so the text handlers receive the operand
  // as its field would hold it.
  std::replace(operand.begin(), operand.end(), '.', notation.decimal);
  return operand;
}

// Prints the writes; a failure prints "error:" alone and gives status 1.
int print(std::ostream& out, const FracWrites& writes, base::Notation notation) {
  // Failures are checked before anything is printed, so a result that contains a failure prints
  // only its error.
  for (const FracWrite& w : writes)
    if (w.kind == FracWrite::Kind::Failure) return modulecli::failure(out, w.text);
  for (const FracWrite& w : writes) {
    const std::string key = lower(w.control);
    switch (w.kind) {
      case FracWrite::Kind::Text: modulecli::put(out, key, w.text); break;
      case FracWrite::Kind::Number: modulecli::putNumber(out, key, w.number, notation); break;
      // Every message uses the key "message", whatever its control.
      case FracWrite::Kind::Message: modulecli::put(out, "message", w.text); break;
      case FracWrite::Kind::Rows:
        for (const auto& row : w.rows) {
          std::string line;
          // Each row is one line that repeats the key, with its cells joined by " | ".
          for (std::size_t i = 0; i < row.size(); ++i) line += (i > 0 ? " | " : "") + row[i];
          modulecli::put(out, key, line);
        }
        break;
      // Already handled by the first loop.
      case FracWrite::Kind::Failure: break;
    }
  }
  return 0;
}

// One subcommand: the exact number of operands it needs, and whether it accepts --simp.
struct Sub {
  const char* name;
  std::size_t operands;
  bool simplifies;  // takes --simp
};
// Looked up by exact name; only dec, pure and mixed accept --simp.
const Sub kSubs[] = {{"add", 4, false},      {"sub", 4, false},   {"mul", 4, false},  {"div", 4, false},
                     {"simp", 2, false},     {"division", 2, false}, {"mcd", 2, false}, {"primes", 0, false},
                     {"multiples", 1, false}, {"dec", 1, true},   {"pure", 2, true},  {"mixed", 3, true},
                     {"todec", 2, false}};

// The result the window shows when it opens: 1/1 x 1/1.
constexpr double kFirstNumerator = 1;

}  // namespace

int fracCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return modulecli::usage(err, "frac needs a subcommand", kFracUsage);
  const std::string& name = args[1];
  const auto* sub =
      std::find_if(std::begin(kSubs), std::end(kSubs), [&name](const Sub& s) { return name == s.name; });
  if (sub == std::end(kSubs)) return modulecli::usage(err, "unknown frac subcommand " + name, kFracUsage);

  modulecli::Options options;
  std::vector<std::string> operands;
  // Both branches allow the --deci values 2, 3, 4, 6 and 8, and only the simplifying subcommands
  // accept --simp; for example, `frac add --simp` is a scan problem.
  const std::string problem =
      sub->simplifies ? modulecli::scan(args, 2, {2, 3, 4, 6, 8}, {"--simp"}, options, operands)
                      : modulecli::scan(args, 2, {2, 3, 4, 6, 8}, {}, options, operands);
  if (!problem.empty()) return modulecli::usage(err, problem, kFracUsage);
  // Counts must match exactly; primes takes none, so any operand is a usage error.
  if (operands.size() != sub->operands)
    return modulecli::usage(err, "frac " + name + " takes " + std::to_string(sub->operands) + " operands",
                            kFracUsage);

  poly::SolverContext context;
  // The display mask comes from --deci, and the context carries both mask and notation into every
  // handler.
  context.mask = modulecli::displayMask(options.deci);
  context.notation = options.notation;
  std::vector<double> v;
  std::vector<std::string> t;
  // v and t follow the order of operands, so v[i] and t[i] always come from the same operand.
  for (const std::string& operand : operands) {
    v.push_back(modulecli::value(operand));
    t.push_back(typed(operand, options.notation));
  }
  const bool simp = options.flags.count("--simp") > 0;
  // A conversion followed by "Simplificar" on its fields.
  const auto thenSimplify = [&](FracWrites writes, poly::Simplified which, const char* num, const char* den) {
    // Without --simp, the conversion's writes come back unchanged.
    if (!simp) return writes;
    // The numerator and denominator are taken from the conversion's own writes by control name; if
    // either is missing, it stays 0.
    double n = 0, d = 0;
    for (const FracWrite& w : writes) {
      if (w.control == num) n = w.number;
      if (w.control == den) d = w.number;
    }
    // Each write from the simplification replaces the earlier write of the same control, or is
    // appended; a write with an empty control never matches, so it is always appended.
    for (FracWrite& w : poly::simplify(context, which, n, d)) {
      const auto same = std::find_if(writes.begin(), writes.end(), [&w](const FracWrite& old) {
        return !w.control.empty() && old.control == w.control;
      });
      if (same != writes.end())
        *same = std::move(w);
      else
        writes.push_back(std::move(w));
    }
    return writes;
  };

  // A MathFault from any handler is reported like a Failure write: an error line and status 1.
  try {
    FracWrites writes;
    if (name == "add" || name == "sub" || name == "mul" || name == "div") {
      const poly::FracOp op = name == "add"   ? poly::FracOp::Add
                              : name == "sub" ? poly::FracOp::Subtract
                              : name == "mul" ? poly::FracOp::Multiply
                                              : poly::FracOp::Divide;
      writes = poly::fractionOperation(context, op, v[0], v[1], v[2], v[3], kFirstNumerator);
    } else if (name == "simp") {
      writes = poly::simplify(context, poly::Simplified::Result, v[0], v[1]);
    } else if (name == "division") {
      writes = poly::wholeDivision(context, v[0], v[1]);
    } else if (name == "mcd") {
      writes = poly::divisors(context, v[0], v[1]);
    } else if (name == "primes") {
      writes = poly::primesTable(context);
    } else if (name == "multiples") {
      writes = poly::multiples(context, t[0], v[0]);
    } else if (name == "dec") {
      // The control names tell thenSimplify which writes hold the numerator and denominator of the
      // conversion.
      writes = thenSimplify(poly::exactToFraction(context, t[0], v[0]), poly::Simplified::Exact, "Resul5", "Resul6");
    } else if (name == "pure") {
      writes = thenSimplify(poly::pureToFraction(context, t[0], t[1]), poly::Simplified::Pure, "PuroNume", "PuroDeno");
    } else if (name == "mixed") {
      writes = thenSimplify(poly::mixedToFraction(context, t[0], t[1], t[2]), poly::Simplified::Mixed, "MixtoNume",
                            "MixtoDeno");
    } else {
      // Only todec is left after the kSubs lookup.
      writes = poly::toDecimal(context, v[0], v[1]);
    }
    return print(out, writes, options.notation);
  } catch (const base::MathFault& fault) {
    return modulecli::failure(out, fault.what());
  }
}

}  // namespace numira::cli
