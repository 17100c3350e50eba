/*
 * Runs the financial calculators, the progressions and Laplace's rule, and the normal table from a
 * command line. Each subcommand calls parse to read its flags and operands, calls one stats
 * function, and prints named results as name<TAB>value lines. Numbers are printed through
 * statscli::line, and captions and preformatted values through text. parse reads numbers in the
 * chosen notation, so the handlers only check Parsed::problem and then index numbers or words.
 * Every problem found here, including a wrong operand count or an unreadable number, prints the
 * finance usage to err with status 2; the other paths return 0.
 */
#include "financecommand.h"

#include <charconv>
#include <ostream>

#include "base/mask.h"
#include "base/notation.h"
#include "base/numberform.h"
#include "cli/options.h"
#include "cli/statscli.h"
#include "stats/finance.h"
#include "stats/normaltable.h"
#include "stats/progression.h"

namespace numira::cli {

const char* const kFinanceUsage =
    "  finance simple|compound [--months] [--initial] CAPITAL TIME RATE\n"
    "      Simple or compound interest on CAPITAL for TIME years (--months:\n"
    "      months) at RATE % a year: i and cfis (ic and cfic), the interest and\n"
    "      the final capital, or with --initial the initial capital CAPITAL\n"
    "      being the final one; tis2/tis22 the time in years, tiis2/tiic2 the\n"
    "      rate as a ratio, the two capital captions.\n"
    "  finance annuity [--annuity] AMOUNT RATE YEARS\n"
    "      The capital c8 that AMOUNT saved each year forms, or with --annuity\n"
    "      the amount that forms the capital AMOUNT; l8 the rate as a ratio.\n"
    "  finance loan [--monthly] [--principal] AMOUNT RATE YEARS\n"
    "      French amortisation: the instalment d9 of a loan AMOUNT, or with\n"
    "      --principal the loan an instalment AMOUNT pays off, yearly or\n"
    "      monthly; labelr, labelt, labelmes and the captions.\n"
    "  finance index PO PN YEAR0 YEARN\n"
    "      The price index: indice, indicep, variacion, periodo, tvm.\n"
    "  prog arith A D N | prog geom A R N | prog laplace F P\n"
    "      The arithmetic progression (pa_t1 pa_t2 pa_t3 pa_tn pa_sn\n"
    "      staticsuma), the geometric one (pg_t1 pg_t2 pg_t3 pg_tn pg_sn pg_pn\n"
    "      staticsuma2 staticproducto) and Laplace's rule (proba proba100\n"
    "      probaneg; mensaje when F > P).\n"
    "  normal z [--deci K] X MU SIGMA | normal cell COLUMN ROW\n"
    "      The standardised z of X in N(MU,SIGMA) rounded to K decimals\n"
    "      (default 6); the normal table's cell of COLUMN -4..4 and ROW .00..99\n"
    "      (proba0 proba1 proba2).\n";

namespace {

using statscli::line;

// Shared by finance, prog and normal, so all three print the same usage text.
int usage(std::ostream& err, const std::string& problem) {
  err << "numira-cli: " << problem << "\nusage:\n" << kFinanceUsage;
  return 2;
}

// The operands and flags of one command; values in the notation.
struct Parsed {
  // Defaults to A; --notation replaces it through takeNotation.
  base::Notation notation = base::Notation::american();
  // Filled only when parse is asked for numbers, in the same order as words.
  std::vector<double> numbers;
  std::vector<std::string> words;
  // Every flag is accepted by every subcommand, and each handler reads only the ones it uses; for
  // example, --monthly given to finance simple has no effect.
  bool months = false, initial = false, annuity = false, monthly = false, principal = false;
  // K for normal z: defaults to 6, and parse allows only 0 to 15.
  int decimals = 6;
  // Empty on success; parsing stops at the first problem.
  std::string problem;
};

// Scans options from index 2, after the command and subcommand words, and requires exactly count
// operands. When numbers is true it then reads each operand. Operands are read only after the
// whole scan, so --notation applies to them wherever it appears on the line.
Parsed parse(const std::vector<std::string>& args, std::size_t count, bool numbers) {
  Parsed p;
  const auto use = [](const std::string& name) {
    if (name == "--notation" || name == "--deci") return OptionUse::Value;
    if (name == "--months" || name == "--initial" || name == "--annuity" || name == "--monthly" ||
        name == "--principal")
      return OptionUse::Flag;
    return OptionUse::Unknown;
  };
  const auto take = [&p](const std::string& name, const std::string& value) -> std::string {
    if (name == "--notation") return takeNotation(value, p.notation);
    if (name == "--deci") {
      int k = -1;
      // from_chars must consume the whole value: "6x" stops early, and "-1" or "16" fall outside 0
      // to 15, so each gives the problem text.
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), k);
      if (error != std::errc() || end != value.data() + value.size() || k < 0 || k > 15)
        return "--deci takes a whole number from 0 to 15: " + value;
      p.decimals = k;
    }
    // Flags are ORed in, so repeating one changes nothing; for value options every test here is
    // false.
    p.months |= name == "--months";
    p.initial |= name == "--initial";
    p.annuity |= name == "--annuity";
    p.monthly |= name == "--monthly";
    p.principal |= name == "--principal";
    return {};
  };
  p.problem = scanOptions(args, 2, use, take, p.words);
  if (!p.problem.empty()) return p;
  // For example, `finance loan 1000 5` has 2 words against 3 and fails with "finance loan takes 3
  // values".
  if (p.words.size() != count) {
    p.problem = args[0] + " " + args[1] + " takes " + std::to_string(count) + " values";
    return p;
  }
  // normal cell keeps its operands as words, because the normal table reads its own column and row
  // forms.
  if (!numbers) return p;
  for (const std::string& word : p.words) {
    const auto value = statscli::readValue(word, p.notation);
    if (!value) {
      p.problem = "not a number: " + word;
      return p;
    }
    p.numbers.push_back(*value);
  }
  return p;
}

// Writes a caption or an already formatted value, tab-separated.
void text(std::ostream& out, const char* name, const std::string& value) { out << name << '\t' << value << '\n'; }

// Shows a rate as a ratio with at most four decimals, in the notation; the callers pass RATE/100,
// so RATE 5 is formatted from 0.05.
std::string ratio(double value, base::Notation n) { return base::formatMask(value, "#,##0.####", n); }

// Handles both interest kinds: compound changes only the stats function and the output names, so
// both write six lines in the same order.
int simpleOrCompound(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool compound) {
  const Parsed p = parse(args, 3, true);
  if (!p.problem.empty()) return usage(err, p.problem);
  // With --months, TIME is converted to years by stats::yearsOf; that years value is also what
  // tis2 or tis22 shows.
  const double years = stats::yearsOf(p.numbers[1], p.months);
  // With --initial, CAPITAL is the final capital and r.capital is the initial one; the two
  // captions below swap to match.
  const auto target = p.initial ? stats::InterestTarget::Initial : stats::InterestTarget::Final;
  const stats::InterestResult r = compound ? stats::compoundInterest(p.numbers[0], years, p.numbers[2], target)
                                           : stats::simpleInterest(p.numbers[0], years, p.numbers[2], target);
  const std::string finalCaption = "Capital final (Cf) :";
  const std::string initialCaption = "Capital inicial (Ci) :";
  line(out, compound ? "ic" : "i", r.interest, p.notation);
  line(out, compound ? "cfic" : "cfis", r.capital, p.notation);
  // Time and rate are formatted here with their own masks and printed as text, while the interest
  // and capital above go through line.
  text(out, compound ? "tis22" : "tis2", base::formatMask(years, "#,##0.##", p.notation) + " años");
  text(out, compound ? "tiic2" : "tiis2", ratio(p.numbers[2] / 100, p.notation));
  // labelcis/labelcic names the capital that was typed and labelfis/labelfic the computed one, so
  // with --initial the typed amount is labelled final.
  text(out, compound ? "labelcic" : "labelcis", p.initial ? finalCaption : initialCaption);
  text(out, compound ? "labelfic" : "labelfis", p.initial ? initialCaption : finalCaption);
  return 0;
}

int annuity(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Parsed p = parse(args, 3, true);
  if (!p.problem.empty()) return usage(err, p.problem);
  // With --annuity, AMOUNT is the capital to form and c8 is the yearly amount; the two captions
  // swap accordingly.
  const auto target = p.annuity ? stats::AnnuityTarget::Annuity : stats::AnnuityTarget::Capital;
  line(out, "c8", stats::capitalisation(p.numbers[0], p.numbers[1], p.numbers[2], target), p.notation);
  text(out, "l8", ratio(p.numbers[1] / 100, p.notation));
  text(out, "labela8", p.annuity ? "Capital final (Cf) :" : "Anualidad impuesta (a) :");
  text(out, "labelc8", p.annuity ? "Anualidad impuesta (a) :" : "Capital final (Cf) :");
  return 0;
}

int loan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Parsed p = parse(args, 3, true);
  if (!p.problem.empty()) return usage(err, p.problem);
  const auto target = p.principal ? stats::LoanTarget::Principal : stats::LoanTarget::Instalment;
  // Computed from the rate and years alone, with --monthly changing both; it supplies the
  // per-period rate r and the period count t for the captions.
  const stats::LoanTerms terms = stats::loanTerms(p.numbers[1], p.numbers[2], p.monthly);
  line(out, "d9", stats::amortisation(p.numbers[0], p.numbers[1], p.numbers[2], p.monthly, target), p.notation);
  text(out, "l9", ratio(p.numbers[1] / 100, p.notation));
  text(out, "labelr", "r = " + ratio(terms.rate, p.notation));
  text(out, "labelt", "t = " + ratio(static_cast<double>(terms.periods), p.notation));
  // Counts instalments: YEARS 10 gives 120 with --monthly and 10 without.
  text(out, "labelmes", ratio(p.monthly ? p.numbers[2] * 12 : p.numbers[2], p.notation) +
                            (p.monthly ? " cuotas o mensualidades" : " cuotas o anualidades"));
  text(out, "labela9", p.principal ? "Cuota a pagar (a) :" : "Préstamo (D) :");
  // With --principal the typed amount is the instalment, so labelc9 names the loan; otherwise it
  // names the monthly or yearly instalment.
  text(out, "labelc9", p.principal ? "Préstamo (D) :" : (p.monthly ? "Mensualidad a pagar:" : "Anualidad a pagar:"));
  return 0;
}

int index(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Parsed p = parse(args, 4, true);
  if (!p.problem.empty()) return usage(err, p.problem);
  // The operands are PO, PN, YEAR0 and YEARN, in that order.
  const stats::PriceIndex r = stats::priceIndex(p.numbers[0], p.numbers[1], p.numbers[2], p.numbers[3]);
  line(out, "indice", r.indice, p.notation);
  line(out, "indicep", r.indiceP, p.notation);
  line(out, "variacion", r.variacion, p.notation);
  line(out, "periodo", r.periodo, p.notation);
  line(out, "tvm", r.tvm, p.notation);
  return 0;
}

}  // namespace

int financeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // args[0] is the command word; only the subcommand in args[1] is checked.
  if (args.size() < 2) return usage(err, "finance needs simple, compound, annuity, loan or index");
  const std::string& what = args[1];
  if (what == "simple") return simpleOrCompound(args, out, err, false);
  if (what == "compound") return simpleOrCompound(args, out, err, true);
  if (what == "annuity") return annuity(args, out, err);
  if (what == "loan") return loan(args, out, err);
  if (what == "index") return index(args, out, err);
  return usage(err, "unknown finance command " + what);
}

int progCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return usage(err, "prog needs arith, geom or laplace");
  const std::string& what = args[1];
  if (what != "arith" && what != "geom" && what != "laplace") return usage(err, "unknown prog command " + what);
  // The subcommand is checked before the operands, so an unknown one is reported first; laplace
  // takes F and P, the others three values.
  const Parsed p = parse(args, what == "laplace" ? 2 : 3, true);
  if (!p.problem.empty()) return usage(err, p.problem);
  const base::Notation n = p.notation;
  if (what == "arith") {
    const stats::Arithmetic r = stats::arithmetic(p.numbers[0], p.numbers[1], p.numbers[2]);
    line(out, "pa_t1", r.t1, n);
    line(out, "pa_t2", r.t2, n);
    line(out, "pa_t3", r.t3, n);
    line(out, "pa_tn", r.tn, n);
    line(out, "pa_sn", r.sn, n);
    // N is shown in the caption through base::plainForm in the notation.
    text(out, "staticsuma", "Suma de los " + base::plainForm(p.numbers[2], n) + " primeros términos:");
  } else if (what == "geom") {
    const stats::Geometric r = stats::geometric(p.numbers[0], p.numbers[1], p.numbers[2]);
    line(out, "pg_t1", r.t1, n);
    line(out, "pg_t2", r.t2, n);
    line(out, "pg_t3", r.t3, n);
    line(out, "pg_tn", r.tn, n);
    line(out, "pg_sn", r.sn, n);
    line(out, "pg_pn", r.pn, n);
    text(out, "staticsuma2", "Suma de los " + base::plainForm(p.numbers[2], n) + " primeros términos:");
    text(out, "staticproducto", "Producto de los " + base::plainForm(p.numbers[2], n) + " primeros términos:");
  } else {
    const stats::Laplace r = stats::laplace(p.numbers[0], p.numbers[1]);
    line(out, "proba", r.proba, n);
    line(out, "proba100", r.proba100, n);
    line(out, "probaneg", r.probaneg, n);
    // mensaje appears only when stats reports more favourable cases than possible; the three
    // probability lines are printed either way.
    if (r.tooMany) text(out, "mensaje", stats::kTooManyFavourable);
  }
  return 0;
}

int normalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return usage(err, "normal needs z or cell");
  const std::string& what = args[1];
  if (what == "z") {
    const Parsed p = parse(args, 3, true);
    if (!p.problem.empty()) return usage(err, p.problem);
    // Only this command reads --deci; the others accept it and ignore it.
    line(out, "z", stats::standardise(p.numbers[0], p.numbers[1], p.numbers[2], p.decimals), p.notation);
    return 0;
  }
  if (what == "cell") {
    const Parsed p = parse(args, 2, false);
    if (!p.problem.empty()) return usage(err, p.problem);
    // A negative index means the word was refused; for example, column 5 lies outside -4 to 4.
    const int column = stats::normalColumnOf(QString::fromStdString(p.words[0]));
    const int row = stats::normalRowOf(QString::fromStdString(p.words[1]));
    if (column < 0) return usage(err, "the column is a whole number from -4 to 4: " + p.words[0]);
    if (row < 0) return usage(err, "the row is .00 to .99: " + p.words[1]);
    // column indexes the titles directly, and the checks above let through only indices that are
    // not negative.
    text(out, "proba0", stats::normalColumnTitles()[column].toStdString());
    text(out, "proba1", stats::normalRowText(row).toStdString());
    // The notation affects the cell only through the decimal character passed here.
    text(out, "proba2", stats::normalCellText(column, row, QLatin1Char(p.notation.decimal)).toStdString());
    return 0;
  }
  return usage(err, "unknown normal command " + what);
}

}  // namespace numira::cli
