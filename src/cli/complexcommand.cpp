/*
 * Runs the complex-number command. The operation word picks a poly::ComplexOperation from kSubs,
 * modulecli::scan reads --polar, the notation and the decimals, and exactly four operands A B C D
 * make the two numbers. Each number is first converted to its other form. The binomial parts then
 * feed poly::operate, and all the writes are printed as lower-cased control<TAB>value lines. A
 * notice from operate, or a MathFault, gives an error line and status 1.
 */
#include "cli/complexcommand.h"

#include <algorithm>
#include <cctype>

#include "base/faults.h"
#include "cli/modulecli.h"
#include "poly/complexnumbers.h"

namespace numira::cli {

const char* const kComplexUsage =
    "  complex add|sub|mul|div|conj|opp [--polar] [--notation E|A] [--deci 2|3|4|6|8] A B C D\n"
    "      The complex numbers of polinomio: number 1 is A + Bi and number 2\n"
    "      is C + Di; with --polar, A and C are the moduli and B and D the\n"
    "      angles in degrees. Prints the other form of each number (modulo1\n"
    "      angulo1 modulo2 angulo2, or real1 imag1 real2 imag2 with --polar),\n"
    "      then the operation: operacion rea imag modulo angulo, as\n"
    "      key<TAB>value. conj and opp act on number 1. The angle is the\n"
    "      argument in (-180, 180]; a quotient by 0 + 0i is an error.\n";

namespace {

struct Sub {
  const char* name;
  poly::ComplexOperation op;
};
// Maps each operation word to its operation. The word must match exactly, so 'Add' is an unknown
// operation.
const Sub kSubs[] = {{"add", poly::ComplexOperation::Sumar},     {"sub", poly::ComplexOperation::Restar},
                     {"mul", poly::ComplexOperation::Multiplicar}, {"div", poly::ComplexOperation::Dividir},
                     {"conj", poly::ComplexOperation::Conjugado},  {"opp", poly::ComplexOperation::Opuesto}};

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Text writes go out unchanged, and number writes go through modulecli::putNumber in the run's
// notation. The key is the write's control name in lower case.
void print(std::ostream& out, const poly::Writes& writes, base::Notation notation) {
  for (const poly::Write& w : writes) {
    if (w.kind == poly::Write::Kind::Text)
      modulecli::put(out, lower(w.control), w.text);
    else
      modulecli::putNumber(out, lower(w.control), w.number, notation);
  }
}

}  // namespace

int complexCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return modulecli::usage(err, "complex needs an operation", kComplexUsage);
  const std::string& name = args[1];
  const auto* sub =
      std::find_if(std::begin(kSubs), std::end(kSubs), [&name](const Sub& s) { return name == s.name; });
  if (sub == std::end(kSubs)) return modulecli::usage(err, "unknown operation " + name, kComplexUsage);

  modulecli::Options options;
  std::vector<std::string> operands;
  // Scanning starts after the operation word. 2, 3, 4, 6 and 8 are the accepted --deci values, and
  // --polar is the only extra flag.
  if (const std::string problem = modulecli::scan(args, 2, {2, 3, 4, 6, 8}, {"--polar"}, options, operands);
      !problem.empty())
    return modulecli::usage(err, problem, kComplexUsage);
  if (operands.size() != 4) return modulecli::usage(err, "complex " + name + " takes 4 operands", kComplexUsage);

  const bool polar = options.flags.count("--polar") > 0;
  double k[4];
  for (int i = 0; i < 4; ++i) k[i] = modulecli::value(operands[i]);
  try {
    // real1Change and Real2Change, then the operation on the binomial forms.
    poly::Writes writes = poly::convertNumber(1, polar, k[0], k[1]);
    const poly::Writes second = poly::convertNumber(2, polar, k[2], k[3]);
    writes.insert(writes.end(), second.begin(), second.end());
    double a = k[0], b = k[1], c = k[2], d = k[3];
    // With --polar the operands are modulus and angle, so the binomial parts are taken from the
    // conversion writes. The indexing takes the first two writes as number 1's real and imaginary
    // parts and the next two as number 2's. For example, modulus 2 at 90 degrees gives a near 0
    // and b near 2.
    if (polar) {
      a = writes[0].number;
      b = writes[1].number;
      c = writes[2].number;
      d = writes[3].number;
    }
    const poly::ComplexOutcome outcome = poly::operate(sub->op, a, b, c, d);
    // A non-empty notice, such as the refused quotient by 0 + 0i, replaces all output with an
    // error line and status 1.
    if (!outcome.notice.empty()) return modulecli::failure(out, outcome.notice);
    writes.insert(writes.end(), outcome.writes.begin(), outcome.writes.end());
    print(out, writes, options.notation);
  } catch (const base::MathFault&) {
    // A form beyond the number range, as the page reports it.
    return modulecli::failure(out, "Resultado fuera de rango");
  }
  return 0;
}

}  // namespace numira::cli
