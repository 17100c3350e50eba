/*
 * Computes the fraction page's results as lists of control writes. It covers fraction arithmetic
 * with a common denominator built from prime factors, whole division, simplification, the primes
 * table and multiples, and conversion between fractions and exact, pure periodic and mixed
 * periodic decimals. Every public entry builds an Out over the SolverContext, lets the shared
 * helpers write into it, and returns the collected writes with take. Numbers pass through finite,
 * so a non-finite value raises a fault instead of being written. Factorisation is bounded by
 * kFactorLimit so that whole values fit in long long.
 */
#include "poly/fractions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "base/faults.h"
#include "base/numberform.h"
#include "base/rounding.h"

namespace numira::poly {

namespace {

using Kind = FracWrite::Kind;
using Rows = std::vector<std::vector<std::string>>;

// The period marker under the periodic digits is at most this long.
constexpr std::size_t kMarkerLength = 66;
// The mixed conversion's denominator is built from at most 26 nines and 27
// zeros.
constexpr int kMostNines = 26;
constexpr int kMostZeros = 27;

// NaN raises InvalidOperation and an infinity raises Overflow; adding 0.0 turns -0 into +0.
double finite(double x) {
  if (!std::isfinite(x)) base::raise(std::isnan(x) ? base::Fault::InvalidOperation : base::Fault::Overflow);
  return x + 0.0;
}

// Collects a handler's writes. A later write of the same control replaces
// the earlier one in its place (the last one is what the window shows);
// boxes and failures are kept each.
class Out {
public:
  // Out holds a reference to the context, so it must not outlive it; each public function makes
  // one on its own stack.
  explicit Out(const SolverContext& context) : c_(context) {}

  void text(const std::string& control, const std::string& text) { put({control, Kind::Text, text, 0, {}}); }
  void number(const std::string& control, double value) { put({control, Kind::Number, {}, finite(value), {}}); }
  void rows(const std::string& control, Rows rows) { put({control, Kind::Rows, {}, 0, std::move(rows)}); }
  void message(const std::string& text) { writes_.push_back({{}, Kind::Message, text, 0, {}}); }
  void failure(const std::string& text) { writes_.push_back({{}, Kind::Failure, text, 0, {}}); }

  // G runs finite before plainForm, so formatting an infinite or NaN value raises instead of
  // printing it.
  std::string G(double x) const { return base::plainForm(finite(x), c_.notation); }
  std::string T(const std::string& key, const std::string& builtIn) const {
    return c_.texts ? c_.texts(key, builtIn) : builtIn;
  }
  char separator() const { return c_.notation.decimal; }

  FracWrites take() { return std::move(writes_); }

private:
  // The linear scan keeps the first write's position, so controls stay in the order of their first
  // write while the value is the last one; writes with an empty control never match.
  void put(FracWrite w) {
    for (FracWrite& old : writes_)
      if (!old.control.empty() && old.control == w.control) {
        old = std::move(w);
        return;
      }
    writes_.push_back(std::move(w));
  }

  const SolverContext& c_;
  FracWrites writes_;
};

double whole(double x) { return base::roundHalfAway(x); }

double power10(int n) { return std::pow(10.0, n); }

// A number written by joined digit texts ("5" "5" "5" is 555); the
// notation's separator reads as the decimal point, anything else reads 0.
double joinedValue(const SolverContext& context, std::string text) {
  // With ',' as the separator, "12,5" reads 12.5 and "+3" reads 3 once the plus is dropped; an
  // empty text, a stray letter or an out-of-range value gives 0.
  std::replace(text.begin(), text.end(), context.notation.decimal, '.');
  std::string_view view = text;
  if (!view.empty() && view.front() == '+') view.remove_prefix(1);
  double v = 0;
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), v);
  if (error != std::errc() || end != view.data() + view.size() || !std::isfinite(v)) return 0;
  return v;
}

// Nume5Change.
void divisionInto(Out& o, double nume5, double deno5) {
  o.number("Nume6", nume5);
  o.number("Deno6", deno5);
  // Denominators within 1e-12 of zero count as zero: the quotient shows Infinito and the remainder
  // No Aplic., and Labelcociente is not written.
  if (std::fabs(deno5) < 1e-12) {
    o.text("Editcociente", o.T("frac_infinito", "Infinito"));
    o.text("Editresto", o.T("frac_noaplic", "No Aplic."));
    return;
  }
  // Quotient and remainder use the rounded magnitudes, so -7/2 writes 3 and 1 and the sign shows
  // only in Labelcociente; b >= 1 keeps a denominator like 0.4, which rounds to 0, out of the
  // integer division.
  const double a = whole(std::fabs(nume5)), b = whole(std::fabs(deno5));
  bool exact = false;
  if (a <= kFactorLimit && b <= kFactorLimit && b >= 1) {
    const auto dividend = static_cast<long long>(a), divisor = static_cast<long long>(b);
    o.number("Editcociente", static_cast<double>(dividend / divisor));
    o.number("Editresto", static_cast<double>(dividend % divisor));
    exact = dividend % divisor == 0;
  } else {
    // Beyond whole numbers the fields hold exactly, the quotient is the real
    // one and there is no remainder to show (an old one would mislead).
    o.number("Editcociente", nume5 / deno5);
    o.text("Editresto", {});
  }
  // exact can be true only in the integer branch; 6/3 shows the exact-division text, while 7/2
  // shows 3.5 in brackets in the context's notation.
  o.text("Labelcociente", exact ? o.T("frac_exacta", "División exacta (resto = 0)") : "(" + o.G(nume5 / deno5) + ")");
}

// When ok is false, the lists were blanked and a failure was written; mcd and mcm then keep their
// defaults of 1 and 0.
struct Factorisation {
  bool ok = true;
  double mcd = 1;
  double mcm = 0;
};

// descomponer1Click on both numbers, then CalcularmcmClick.
Factorisation divisorsInto(Out& o, double comun1, double comun2) {
  Factorisation result;
  std::vector<long long> f1, f2;
  // The && short-circuits, so comun2 is not factorised when comun1 fails; the failure branch
  // blanks every list anyway.
  const bool ok = factorise(comun1, f1) && factorise(comun2, f2);
  // Each row pairs the value still left with the factor that divides it; 12 gives rows 12|2, 6|2
  // and 3|3. Negative values, 0 and 1 have no factors and give an empty table.
  const auto tableOf = [&o](double n, const std::vector<long long>& factors) {
    Rows rows;
    auto x = static_cast<long long>(whole(n));
    for (long long d : factors) {
      rows.push_back({o.G(static_cast<double>(x)), o.G(static_cast<double>(d))});
      x /= d;
    }
    return rows;
  };
  if (!ok) {
    for (const char* list : {"lista1", "Lista2", "Lista12", "lista11", "ListBox1", "ListBox2"}) o.rows(list, {});
    o.text("editmcd", {});
    o.text("editmcm", {});
    o.failure(o.T("frac_noaplicable", "No Aplicable"));
    result.ok = false;
    return result;
  }
  o.rows("lista1", tableOf(comun1, f1));
  o.rows("Lista2", tableOf(comun2, f2));
  const auto labelOf = [&o](double n, const std::vector<long long>& factors) {
    // Every factor, the first one included, is preceded by a middle dot, so 12 gives "12=·2·2·3".
    std::string text = o.G(whole(n)) + "=";
    for (long long d : factors) text += "·" + o.G(static_cast<double>(d));
    return text;
  };
  o.text("Labelcomun1", labelOf(comun1, f1));
  o.text("Labelcomun2", labelOf(comun2, f2));

  // Every equal pair of factors: the first of a value is a distinct common
  // factor, the later ones repeat it.
  std::vector<long long> distinct, repeated;
  // Factors come in ascending order, so equal pairs arrive grouped by value and comparing with the
  // last value is enough. For f1 = [2,2,3] and f2 = [2,3,3], distinct is [2,3] and repeated is
  // [2,3].
  long long last = 0;
  for (long long a : f1)
    for (long long b : f2)
      if (a == b) {
        if (a != last) {
          distinct.push_back(a);
          last = a;
        } else {
          repeated.push_back(a);
        }
      }
  Rows distinctRows, repeatedRows, counts1, counts2;
  long long g = 1;
  for (long long f : repeated) repeatedRows.push_back({o.G(static_cast<double>(f))});
  for (long long f : distinct) {
    const auto n1 = std::count(f1.begin(), f1.end(), f), n2 = std::count(f2.begin(), f2.end(), f);
    distinctRows.push_back({o.G(static_cast<double>(f))});
    counts1.push_back({o.G(static_cast<double>(n1))});
    counts2.push_back({o.G(static_cast<double>(n2))});
    // The smaller count is the exponent in the divisor: in that example 2 appears 2 and 1 times
    // and 3 appears 1 and 2 times, so g = 2·3 = 6.
    for (auto k = std::min(n1, n2); k > 0; --k) g *= f;
  }
  o.rows("Lista12", std::move(distinctRows));
  o.rows("lista11", std::move(repeatedRows));
  o.rows("ListBox1", std::move(counts1));
  o.rows("ListBox2", std::move(counts2));

  // The multiple as (comun1 / g)·comun2 in 64 bits: g divides comun1, and
  // a product past the exact range of the fields is refused.
  const auto c1 = static_cast<long long>(whole(comun1)), c2 = static_cast<long long>(whole(comun2));
  long long mcm = 0;
  // For 12 and 18 the multiple is (12/6)·18 = 36. On overflow, or on a product beyond
  // kFactorLimit, the divisor is still written but the multiple is blanked.
  if (__builtin_mul_overflow(c1 / g, c2, &mcm) || std::fabs(static_cast<double>(mcm)) > kFactorLimit) {
    o.number("editmcd", static_cast<double>(g));
    o.text("editmcm", {});
    o.failure(o.T("frac_noaplicable", "No Aplicable"));
    result.ok = false;
    return result;
  }
  o.number("editmcd", static_cast<double>(g));
  o.number("editmcm", static_cast<double>(mcm));
  result.mcd = static_cast<double>(g);
  result.mcm = static_cast<double>(mcm);
  return result;
}

void splitExactInto(Out& o, const std::string& typed, double value) {
  // trunc rounds toward zero, so -3,75 writes -3 as the whole part, "75" as the decimals and 2 in
  // Resul3; only the first separator splits the text.
  o.number("resul1", std::trunc(value));
  // The decimal part is the digits typed after the separator, so -0,25
  // gives "25" although its whole part 0 has lost the sign.
  std::string decimals;
  if (const std::size_t at = typed.find(o.separator()); at != std::string::npos) decimals = typed.substr(at + 1);
  o.text("Resul2", decimals);
  o.number("Resul3", static_cast<double>(decimals.size()));
}

// marker(3) is "___"; longer periods are capped at a marker of kMarkerLength underscores.
std::string marker(std::size_t digits) { return std::string(std::min(digits, kMarkerLength), '_'); }

// The digit counts come from the texts' lengths: a period "0" is one digit,
// so 5,(0) gives 45/9 rather than a denominator 0.
void splitPureInto(Out& o, const std::string& whole, const std::string& period) {
  o.number("Puro3", static_cast<double>(period.size()));
  o.text("Purodec", whole + o.separator() + period);
  o.text("Puroper", marker(period.size()));
}

void splitMixedInto(Out& o, const std::string& whole, const std::string& decimals, const std::string& period) {
  o.number("Mixto4", static_cast<double>(decimals.size()));
  o.number("Mixto5", static_cast<double>(period.size()));
  o.text("Mixtodec", whole + o.separator() + decimals + period);
  o.text("Mixtoper", marker(period.size()));
}

}  // namespace

// Tries every d with d² ≤ n; for example, 91 stops at 7.
bool isPrime(long long n) {
  if (n < 2) return false;
  for (long long d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

bool factorise(double n, std::vector<long long>& factors) {
  factors.clear();
  const double rounded = whole(n);
  // The negated comparison also rejects NaN, since any comparison with NaN is false.
  if (!(std::fabs(rounded) <= kFactorLimit)) return false;
  auto x = static_cast<long long>(rounded);
  // A divisor above √x cannot be the smallest one: what is left is prime.
  for (long long d = 2; x > 1 && d * d <= x; d += (d == 2 ? 1 : 2))
    while (x % d == 0) {
      factors.push_back(d);
      x /= d;
    }
  // For 84: 2 twice leaves 21, 3 leaves 7, 5·5 > 7 ends the loop, and 7 is pushed, giving
  // [2,2,3,7].
  if (x > 1) factors.push_back(x);
  return true;
}

FracWrites fractionOperation(const SolverContext& context, FracOp op, double nume1, double deno1, double nume2,
                             double deno2, double previousNume3) {
  Out o(context);
  // nume3 starts from the field's current value because the add/subtract path with a zero
  // denominator keeps it, yet still classifies and divides it.
  double nume3 = previousNume3, deno3 = 0;
  bool numeratorWritten = true;
  switch (op) {
    case FracOp::Multiply:
      o.text("LabelOperador", "x");
      nume3 = nume1 * nume2;
      deno3 = deno1 * deno2;
      break;
    case FracOp::Divide:
      o.text("LabelOperador", ":");
      // Division multiplies by the inverse: 1/2 : 3/4 gives 4/6.
      nume3 = nume1 * deno2;
      deno3 = deno1 * nume2;
      break;
    case FracOp::Add:
    case FracOp::Subtract: {
      const bool add = op == FracOp::Add;
      o.text("LabelOperador", add ? "+" : "-");
      o.number("comun1", whole(deno1));
      o.number("comun2", whole(deno2));
      // A zero denominator factorises to nothing, so g is 1 and the multiple is 0·deno2 = 0, which
      // lands in Deno3.
      const Factorisation f = divisorsInto(o, deno1, deno2);
      // On failure only the writes so far are returned (operator, comun fields, blanked lists and
      // the failure); Nume3 and Deno3 keep their old values.
      if (!f.ok) return o.take();
      deno3 = f.mcm;
      if (deno1 != 0 && deno2 != 0) {
        // For 1/4 + 1/6 the multiple is 12, a = 1·3 = 3 and b = 1·2 = 2, giving 5/12.
        const double a = nume1 * (deno3 / deno1), b = nume2 * (deno3 / deno2);
        nume3 = add ? a + b : a - b;
      } else {
        // The numerator keeps its value; the denominator shows the multiple.
        numeratorWritten = false;
        o.message(o.T("frac_cerodeno", "No es posible valor cero en el denominador"));
      }
      break;
    }
  }
  if (numeratorWritten) o.number("Nume3", nume3);
  o.number("Deno3", deno3);
  // Proper or improper by the magnitudes: -7/3 is improper.
  o.text("Labeltipo", std::fabs(nume3) < std::fabs(deno3)
                          ? o.T("frac_propia", "Fracción propia porque numerador < denominador")
                          : o.T("frac_impropia", "Fracción impropia porque numerador >= denominador"));
  // The result is copied into the division fields and divided at once, so the quotient, remainder
  // and Labelcociente follow it.
  o.number("Nume5", nume3);
  o.number("Deno5", deno3);
  divisionInto(o, nume3, deno3);
  return o.take();
}

FracWrites wholeDivision(const SolverContext& context, double nume5, double deno5) {
  Out o(context);
  divisionInto(o, nume5, deno5);
  return o.take();
}

FracWrites divisors(const SolverContext& context, double comun1, double comun2) {
  Out o(context);
  divisorsInto(o, comun1, comun2);
  return o.take();
}

FracWrites simplify(const SolverContext& context, Simplified which, double num, double den) {
  struct Fields {
    const char* num;
    const char* den;
  };
  static const Fields kFields[] = {{"Nume3", "Deno3"}, {"Resul5", "Resul6"}, {"PuroNume", "PuroDeno"},
                                   {"MixtoNume", "MixtoDeno"}};
  // The enum's value indexes kFields, so the enum order must match the four field pairs.
  const Fields& fields = kFields[static_cast<int>(which)];
  const bool result = which == Simplified::Result;
  Out o(context);
  // For Result the unreduced fraction is divided first; if it reduces, Nume5, Deno5 and the
  // division writes are replaced in place, because Out keeps one write per control.
  if (result) {
    o.number("Nume5", num);
    o.number("Deno5", den);
    divisionInto(o, num, den);
  }
  // The magnitudes are factorised, so a negative fraction simplifies too.
  const double a = std::fabs(whole(num)), b = std::fabs(whole(den));
  o.number("comun1", a);
  o.number("comun2", b);
  const Factorisation f = divisorsInto(o, a, b);
  if (!f.ok) return o.take();
  // For -8/12 the magnitudes 8 and 12 give mcd 4, and -2/3 is written with the sign kept from num.
  if (f.mcd > 1) {
    o.number(fields.num, num / f.mcd);
    o.number(fields.den, den / f.mcd);
    if (result) {
      o.number("Nume5", num / f.mcd);
      o.number("Deno5", den / f.mcd);
      divisionInto(o, num / f.mcd, den / f.mcd);
    }
  } else if (result) {
    const std::string text = o.T("frac_irreducible", "Frac. irreducible");
    o.text("Labeltipo", text);
    o.message(text);
  } else {
    o.message(o.T("frac_irreducibleNA", "Frac. irreducible o NA"));
  }
  return o.take();
}

FracWrites primesTable(const SolverContext& context) {
  Out o(context);
  Rows rows;
  for (long long n = 2; n <= 1000; ++n) {
    const std::string text = o.G(static_cast<double>(n));
    // Primes go in the first column and other numbers in the second, for every n from 2 to 1000.
    rows.push_back(isPrime(n) ? std::vector<std::string>{text, {}} : std::vector<std::string>{{}, text});
  }
  o.rows("Listaprimos", std::move(rows));
  return o.take();
}

FracWrites multiples(const SolverContext& context, const std::string& typed, double value) {
  Out o(context);
  const double m = whole(value);
  Rows rows;
  // Each row pairs the typed text with i times the rounded value; a typed "2,6" rounds to 3, so
  // row 4 is "2,6x4" and 12.
  for (int i = 1; i <= 100; ++i) rows.push_back({typed + "x" + std::to_string(i), o.G(i * m)});
  o.rows("Listaprimos", std::move(rows));
  return o.take();
}

FracWrites splitExact(const SolverContext& context, const std::string& typed, double value) {
  Out o(context);
  splitExactInto(o, typed, value);
  return o.take();
}

FracWrites splitPure(const SolverContext& context, const std::string& whole, const std::string& period) {
  Out o(context);
  splitPureInto(o, whole, period);
  return o.take();
}

FracWrites splitMixed(const SolverContext& context, const std::string& whole, const std::string& decimals,
                      const std::string& period) {
  Out o(context);
  splitMixedInto(o, whole, decimals, period);
  return o.take();
}

FracWrites exactToFraction(const SolverContext& context, const std::string& typed, double value) {
  Out o(context);
  splitExactInto(o, typed, value);
  std::string decimals;
  if (const std::size_t at = typed.find(context.notation.decimal); at != std::string::npos)
    decimals = typed.substr(at + 1);
  // For 3,125 there are three decimals, so the scale is 1000 and the fraction is 3125/1000; a
  // negative value keeps its sign in the numerator.
  const double scale = power10(static_cast<int>(decimals.size()));
  // The numerator is a whole number: 0,29·100 is 28,999… in binary.
  o.number("Resul5", whole(value * scale));
  o.number("Resul6", scale);
  return o.take();
}

FracWrites pureToFraction(const SolverContext& context, const std::string& whole, const std::string& period) {
  Out o(context);
  splitPureInto(o, whole, period);
  // For whole "2" and period "36": 236 − 2 = 234 over 10² − 1 = 99, so 2,(36) = 234/99.
  o.number("PuroNume", joinedValue(context, whole + period) - joinedValue(context, whole));
  o.number("PuroDeno", power10(static_cast<int>(period.size())) - 1);
  return o.take();
}

FracWrites mixedToFraction(const SolverContext& context, const std::string& whole, const std::string& decimals,
                           const std::string& period) {
  Out o(context);
  splitMixedInto(o, whole, decimals, period);
  // For whole "1", decimals "2" and period "3": 123 − 12 = 111 over (10 − 1)·10 = 90, so 1,2(3) =
  // 111/90.
  o.number("MixtoNume",
           joinedValue(context, whole + decimals + period) - joinedValue(context, whole + decimals));
  // The exponents are capped, so a 30-digit period still uses 26 nines and 33 decimals still use
  // 27 zeros, while the numerator uses every digit.
  const int nines = std::min(static_cast<int>(period.size()), kMostNines);
  const int zeros = std::min(static_cast<int>(decimals.size()), kMostZeros);
  o.number("MixtoDeno", (power10(nines) - 1) * power10(zeros));
  return o.take();
}

FracWrites toDecimal(const SolverContext& context, double resul5, double resul6) {
  Out o(context);
  // Only an exact zero is refused here; any other quotient goes through finite, which raises when
  // the result is not finite.
  if (resul6 == 0) {
    o.message(o.T("frac_denonovalido", "Denominador no válido"));
    return o.take();
  }
  const double value = finite(resul5 / resul6);
  o.number("numedec", value);
  // The quotient's own plain form is split, so the digits after the separator in G(value) become
  // Resul2 and their count becomes Resul3.
  splitExactInto(o, o.G(value), value);
  return o.take();
}

}  // namespace numira::poly
