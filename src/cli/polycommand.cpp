/*
 * Runs the `poly` subcommands. The options are scanned once into a shared `Context`, and the
 * operands are checked for count and, for the cubic commands, for whole-number coefficients. Each
 * subcommand then asks the `poly` calculations for its texts and prints them as key and value
 * lines through `put` and `putNumber`. `eval` and `roots` end in `cubicSection`, which also prints
 * a Ruffini division and a derived grid for the same cubic. Usage problems go to `err`,
 * calculation problems to `out`.
 */
#include "cli/polycommand.h"

#include <algorithm>
#include <cmath>

#include "cli/modulecli.h"
#include "poly/polynomial.h"

namespace numira::cli {

const char* const kPolyUsage =
    "  numira-cli poly eval    [--notation E|A] [--deci 2|3|4|6|8] A B C D X\n"
    "  numira-cli poly roots   [options] A B C D [X]     search a root as `Factor` does\n"
    "  numira-cli poly ruffini [options] A B C D E       divide by x + E\n"
    "  numira-cli poly grid    [options] X K...          1-13 coefficients, highest power first\n"
    "  numira-cli poly deriv   [options] X K...          the same grid, derived\n"
    "  numira-cli poly notable [options] A B             (Ax + B)^2, conjugates, cube, common factor\n"
    "  numira-cli poly binom   [options] M               (a+b)^M, M from 1 to 12\n";

namespace {

using modulecli::put;
using modulecli::putNumber;

// What the commands share: the options given and the number texts they
// imply.
struct Context {
  modulecli::Options options;
  poly::NumberStyle style;
  poly::PolyWords words;

  // An operand as its field shows it: typed with the notation's separator.
  std::string typed(const std::string& operand) const {
    // For example "2.5" with a European notation becomes "2,5"; the value is still read from the
    // operand with ".".
    std::string text = operand;
    std::replace(text.begin(), text.end(), '.', options.notation.decimal);
    return text;
  }
  poly::Entry entry(const std::string& operand) const { return {typed(operand), modulecli::value(operand)}; }
};

// The cubic's coefficients are whole numbers, as their fields take them.
std::string cubicOf(const Context& c, const std::vector<std::string>& operands, poly::Cubic& p) {
  // Precondition: at least four operands, which the callers' counts guarantee.
  poly::Entry* fields[] = {&p.a, &p.b, &p.c, &p.d};
  for (int i = 0; i < 4; ++i) {
    *fields[i] = c.entry(operands[static_cast<std::size_t>(i)]);
    // A fractional coefficient such as "1.5" is refused at the first one found, and NaN fails too
    // since it never equals itself; later fields are left unset.
    if (std::trunc(fields[i]->value) != fields[i]->value)
      return "the coefficients are whole numbers: " + operands[static_cast<std::size_t>(i)];
  }
  return {};
}

void putRuffini(std::ostream& out, const poly::RuffiniTexts& t) {
  put(out, "labelrufi", t.LabelRufi);
  put(out, "labelrufi2", t.Labelrufi2);
  // The keys run r1, r2, ..., one per entry of `t.r`.
  for (std::size_t i = 0; i < t.r.size(); ++i) put(out, "r" + std::to_string(i + 1), t.r[i]);
  put(out, "cociente", t.cociente);
  put(out, "resto", t.Resto);
  put(out, "tresto", t.Tresto);
}

// The degree-12 section over grid cells as typed (empty: no coefficient).
void putGrid(std::ostream& out, const Context& c, const std::array<std::string, poly::kGridColumns>& cells, double x,
             bool derivative) {
  std::array<double, poly::kGridColumns> k{};
  // An empty cell reads 0, so the unused higher powers add nothing.
  for (std::size_t i = 0; i < cells.size(); ++i) k[i] = cells[i].empty() ? 0 : modulecli::value(cells[i]);
  const poly::GridTexts t = poly::gridSection(k, x, derivative, c.style, c.words);
  std::string headers, coefficients;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The headers and the coefficient texts each join into one line with " | ", and both print
    // under the key "poligrid", headers first.
    headers += (i == 0 ? "" : " | ") + t.headers[i];
    coefficients += (i == 0 ? "" : " | ") + c.typed(cells[i]);
  }
  put(out, "poligrid", headers);
  put(out, "poligrid", coefficients);
  put(out, "poli1", t.poli1);
  put(out, "labelpoli", t.labelpoli);
  put(out, "labelpoly", t.Labelpoly);
  putNumber(out, "poli2", t.poli2, c.options.notation);
}

// `calcupolyClick` from its step 3 on, for x as typed; then the division by
// (x - x) that the new `Editruffini` starts and the grid the coefficients
// went to.
int cubicSection(std::ostream& out, const Context& c, const poly::Cubic& p, const poly::Entry& x) {
  const poly::CubicTexts t = poly::cubicTexts(p, x, c.options.deci, c.style, c.words);
  // Stops before any cubic output when the value at x overflowed.
  if (!std::isfinite(t.x1)) return modulecli::failure(out, "P(" + x.text + ") is beyond the range of numbers");
  putNumber(out, "x1", t.x1, c.options.notation);
  put(out, "labelfactor", t.Labelfactor);
  put(out, "labelc1", t.labelc1);
  put(out, "labelc1bis", t.labelc1);
  put(out, "labelpol", t.LabelPol);
  put(out, "labelc2", t.LabelC2);
  put(out, "labelc3", t.LabelC3);
  put(out, "derivasol", t.derivasol);
  put(out, "integrasol", t.IntegraSol);
  // The divisor is x + e with e = -x, so the division is by (x - x); adding 0.0 turns -0.0 into 0,
  // so that x = 0 prints "0" and not "-0".
  const double e = -x.value + 0.0;
  putNumber(out, "editruffini", e, c.options.notation);
  putRuffini(out, poly::ruffini(p, e, c.style));
  std::array<std::string, poly::kGridColumns> cells;
  // The four coefficients fill cells 9 to 12, the low-power end of the grid, so the constant d
  // sits in the last cell, as `grid` places it.
  cells[9] = p.a.text;
  cells[10] = p.b.text;
  cells[11] = p.c.text;
  cells[12] = p.d.text;
  // The grid cells hold the typed texts; read them back with ".".
  for (std::size_t i = 9; i < cells.size(); ++i) std::replace(cells[i].begin(), cells[i].end(), c.options.notation.decimal, '.');
  // The grid is the derived one, evaluated at x = 1.
  putGrid(out, c, cells, 1, true);
  return 0;
}

}  // namespace

int polyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // args[0] is the command word and args[1] the subcommand; options and operands are scanned from
  // args[2].
  if (args.size() < 2) return modulecli::usage(err, "poly needs a subcommand", kPolyUsage);
  const std::string& sub = args[1];
  Context c;
  std::vector<std::string> operands;
  // Only the precisions 2, 3, 4, 6 and 8 are accepted for --deci.
  if (const std::string problem = modulecli::scan(args, 2, {2, 3, 4, 6, 8}, {}, c.options, operands);
      !problem.empty())
    return modulecli::usage(err, problem, kPolyUsage);
  // Set after the scan because it copies the precision's mask and the notation that the scan
  // chose.
  c.style = {modulecli::displayMask(c.options.deci), c.options.notation};
  // Both bounds are inclusive: count(4, 5) accepts four or five operands.
  const auto count = [&](std::size_t low, std::size_t high) { return operands.size() >= low && operands.size() <= high; };

  if (sub == "eval" || sub == "roots") {
    const bool search = sub == "roots";
    if (!(search ? count(4, 5) : count(5, 5)))
      return modulecli::usage(err, search ? "poly roots takes A B C D [X]" : "poly eval takes A B C D X", kPolyUsage);
    poly::Cubic p;
    if (const std::string problem = cubicOf(c, operands, p); !problem.empty()) return modulecli::failure(out, problem);
    // Without X (roots with four operands) the point is 0, typed "0".
    poly::Entry x = operands.size() == 5 ? c.entry(operands[4]) : poly::Entry{"0", 0};
    // Checked before any output, so an overflow prints only the failure.
    if (!std::isfinite(p.at(x.value))) return modulecli::failure(out, "P(" + x.text + ") is beyond the range of numbers");
    put(out, "labelcoef", poly::fill(c.words.coefficients, p.a.text + "  " + p.b.text + "  " + p.c.text + "  " + p.d.text));
    // An all-zero cubic skips the search and goes straight to the section at the given point.
    if (search && !p.allZero()) {
      const poly::RootSearch found = poly::searchRoot(p, c.style, c.words);
      for (const std::string& message : found.messages) put(out, "message", message);
      if (!found.x) return 0;  // no sign change and no whole root: it ends silently
      // The found root replaces the point, its text written in the notation's general form.
      x = {poly::general(*found.x, c.options.notation), *found.x};
      putNumber(out, "editx", *found.x, c.options.notation);
    }
    return cubicSection(out, c, p, x);
  }
  if (sub == "ruffini") {
    if (!count(5, 5)) return modulecli::usage(err, "poly ruffini takes A B C D E", kPolyUsage);
    poly::Cubic p;
    if (const std::string problem = cubicOf(c, operands, p); !problem.empty()) return modulecli::failure(out, problem);
    putRuffini(out, poly::ruffini(p, modulecli::value(operands[4]), c.style));
    return 0;
  }
  if (sub == "grid" || sub == "deriv") {
    if (!count(2, 1 + poly::kGridColumns))
      return modulecli::usage(err, "poly " + sub + " takes X and 1 to 13 coefficients", kPolyUsage);
    std::array<std::string, poly::kGridColumns> cells;
    const std::size_t given = operands.size() - 1;
    // The coefficients are right-aligned: given X and three coefficients, they take the last three
    // cells and the leading cells stay empty.
    for (std::size_t i = 0; i < given; ++i) cells[poly::kGridColumns - given + i] = operands[1 + i];
    putGrid(out, c, cells, modulecli::value(operands[0]), sub == "deriv");
    return 0;
  }
  if (sub == "notable") {
    if (!count(2, 2)) return modulecli::usage(err, "poly notable takes A B", kPolyUsage);
    const poly::NotableTexts t = poly::notableProducts(c.entry(operands[0]), modulecli::value(operands[1]), c.style);
    put(out, "labelcuadrado", t.Labelcuadrado);
    put(out, "labelconju1", t.Labelconju1);
    put(out, "labelcubo", t.labelcubo);
    put(out, "labelcomun", t.Labelcomun);
    return 0;
  }
  if (sub == "binom") {
    if (!count(1, 1)) return modulecli::usage(err, "poly binom takes M", kPolyUsage);
    const double m = modulecli::value(operands[0]);
    // Refuses fractions, NaN and anything outside 1 to kMaxDegree before the cast to int.
    if (std::trunc(m) != m || m < 1 || m > poly::kMaxDegree)
      return modulecli::usage(err, "M is a whole number from 1 to 12: " + operands[0], kPolyUsage);
    // The power's text is the operand as typed in the notation.
    const poly::BinomialTexts t = poly::binomialPower(static_cast<int>(m), c.typed(operands[0]), c.options.notation);
    put(out, "coef4", t.Coef4);
    put(out, "coef2", t.coef2);
    put(out, "coef3", t.coef3);
    put(out, "coef", t.coef);
    put(out, "variaciones", t.variaciones);
    return 0;
  }
  return modulecli::usage(err, "unknown poly subcommand " + sub, kPolyUsage);
}

}  // namespace numira::cli
