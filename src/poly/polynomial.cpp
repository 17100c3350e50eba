/*
 * Turns the numbers of the polynomial pages into display texts: a cubic's value, roots, derivative
 * and integral, Ruffini's division table, the degree-12 grid, notable products and the binomial
 * power. Each function takes coefficients as Entry texts and values plus a NumberStyle and returns
 * a text struct for the page to show, keeping no state between calls.
 */
#include "poly/polynomial.h"

#include <algorithm>
#include <cmath>

#include "base/numberform.h"
#include "base/rounding.h"
#include "poly/polymasks.h"

namespace numira::poly {

namespace {

// -0 would show as "-0" in a signed section.
double unsignedZero(double v) { return v + 0.0; }

// A result written in the general number format and read back, as the next
// step of the layout reads it.
double readBack(double v) { return std::isfinite(v) ? unsignedZero(base::roundToSignificant(v, 15)) : v; }

std::string signedOf(double v, const NumberStyle& s) { return signedText(unsignedZero(v), s.mask, s.notation); }
std::string maskedOf(double v, const NumberStyle& s) { return masked(unsignedZero(v), s.mask, s.notation); }

// The general number format with its sign always written ("+3", "-3").
std::string signedGeneral(double v, base::Notation notation) {
  return (v >= 0 ? "+" : "") + general(v, notation);
}

}  // namespace

// Replaces each %1 with one and each %2 with two, copying every other character, a lone % or a %3
// included; fill("P(%1)", "2") gives "P(2)".
std::string fill(const std::string& pattern, const std::string& one, const std::string& two) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      out += pattern[i + 1] == '1' ? one : two;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string general(double value, base::Notation notation) { return base::plainForm(unsignedZero(value), notation); }

// ---- The cubic ----

double Cubic::at(double x) const { return ((a.value * x + b.value) * x + c.value) * x + d.value; }

// Finds every whole root exactly by trying each divisor d of the lowest non-zero coefficient as d
// and -d; for x³-6x²+11x-6, P(1)=P(2)=P(3)=0 and P(6)=60, so the result is {1, 2, 3}.
std::vector<long long> wholeRoots(const Cubic& p) {
  constexpr double kExact = 9007199254740992.0;  // 2^53
  constexpr long long kRange = 1000000;
  long long k[4];  // A, B, C, D
  const double values[4] = {p.a.value, p.b.value, p.c.value, p.d.value};
  for (int i = 0; i < 4; ++i) {
    // A coefficient that is not a finite whole number within 2^53 yields no whole roots, leaving
    // the caller to bisect.
    if (!std::isfinite(values[i]) || std::trunc(values[i]) != values[i] || std::fabs(values[i]) > kExact) return {};
    k[i] = static_cast<long long>(values[i]);
  }
  const auto at = [&k](long long x) {
    // With |k| ≤ 2^53 and |x| ≤ 10^6 every term stays below 10^34, which 128 bits hold, so the
    // zero test is exact.
    const __int128 v = ((static_cast<__int128>(k[0]) * x + k[1]) * x + k[2]) * x + k[3];
    return v;
  };
  // The lowest non-zero coefficient: every whole root but 0 divides it.
  long long lowest = 0;
  for (int i = 3; i >= 0 && lowest == 0; --i) lowest = k[i];
  if (lowest == 0) return {};
  std::vector<long long> roots;
  // A zero constant makes 0 a root that the divisor loop never tries; x³-x gives {-1, 0, 1}.
  if (k[3] == 0) roots.push_back(0);
  const long long magnitude = lowest < 0 ? -lowest : lowest;
  for (long long d = 1; d <= std::min(magnitude, kRange); ++d) {
    if (magnitude % d != 0) continue;
    if (at(d) == 0) roots.push_back(d);
    if (at(-d) == 0) roots.push_back(-d);
  }
  std::sort(roots.begin(), roots.end());
  return roots;
}

// Halves [-10000, 10000] for up to 1001 rounds, keeping the half whose ends differ in sign, and
// returns the last midpoint.
std::optional<double> bisectRoot(const Cubic& p) {
  double low = -10000, high = 10000, mid = 0;
  for (int round = 0; round < 1001; ++round) {
    mid = (low + high) / 2;
    // Gives up when both ends share a sign, as for x²+1, or for x-20000, whose root lies outside
    // the range.
    if (p.at(low) * p.at(high) > 0) return std::nullopt;
    const double atMid = p.at(mid);
    // Once the midpoint is a root, halving on would walk away from it.
    if (atMid == 0) return mid;
    if (p.at(low) * atMid >= 0)
      low = mid;
    else
      high = mid;
  }
  return mid;
}

// Reports every whole root and sets x to the largest; only when there is none does it bisect,
// rounding the approximate root to 3 decimals for x. An all-zero polynomial returns the empty
// result.
RootSearch searchRoot(const Cubic& p, const NumberStyle& style, const PolyWords& words) {
  RootSearch out;
  if (p.allZero()) return out;
  const std::vector<long long> roots = wholeRoots(p);
  for (long long r : roots) out.messages.push_back(fill(words.rootFound, maskedOf(static_cast<double>(r), style)));
  if (!roots.empty()) {
    out.x = static_cast<double>(roots.back());
    return out;
  }
  const std::optional<double> mid = bisectRoot(p);
  if (!mid) return out;
  out.messages.push_back(fill(words.rootApprox, maskedOf(*mid, style)));
  out.x = unsignedZero(base::roundToDecimals(*mid, 3));
  return out;
}

// Builds the cubic's labels for the point x: the value P(x), whether the point is reported as a
// factor, the expanded evaluation, the shifted cubic that vanishes at x, and the derivative and
// integral.
CubicTexts cubicTexts(const Cubic& p, const Entry& x, int decimals, const NumberStyle& style, const PolyWords& words) {
  const auto sg = [&style](double v) { return signedOf(v, style); };
  const std::string& xs = x.text;
  CubicTexts t;
  t.Labelcoef = fill(words.coefficients, p.a.text + "  " + p.b.text + "  " + p.c.text + "  " + p.d.text);
  t.x1 = p.at(x.value);
  // A value that shows as 0 at the current precision counts as zero.
  t.x1Text = general(base::roundToDecimals(t.x1, std::clamp(decimals, 0, 18)), style.notation);
  t.Labelfactor = fill(t.x1Text == "0" ? words.isFactor : words.notFactor, xs);
  t.labelc1 = "P(x) =  " + p.a.text + "x³  " + sg(p.b.value) + "x²  " + sg(p.c.value) + "x  " + sg(p.d.value);
  t.LabelPol = fill(words.valueAt, xs);
  t.LabelC2 = "P(" + xs + ") = " + p.a.text + "·" + xs + " ³ " + sg(p.b.value) + "·" + xs + " ² " + sg(p.c.value) +
              "·" + xs + sg(p.d.value) + " = " + t.x1Text;
  // Subtracting P(x) from the constant, rounded to 5 decimals, gives a cubic that is zero at x.
  t.LabelC3 = fill(words.vanishes, xs,
                   p.a.text + "·x³ " + sg(p.b.value) + "·x² " + sg(p.c.value) + "·x  " +
                       sg(base::roundToDecimals(p.d.value - t.x1, 5)) + " = 0");
  const double A = p.a.value, B = p.b.value, C = p.c.value, D = p.d.value;
  // The derivative 3Ax² + 2Bx + C drops each zero term and only its leading term uses the general
  // format; for 2x³+x-4 it reads 6x² and then +1, and with A = 0 the text opens on a signed term.
  const std::string t1 = A == 0 ? "" : general(3 * A, style.notation) + "x²";
  const std::string t2 = B == 0 ? "" : sg(2 * B) + "x";
  const std::string t3 = C == 0 ? "" : sg(C);
  t.derivasol = t1 + " " + t2 + " " + t3;
  const std::string u1 = A == 0 ? "" : general(A / 4, style.notation) + "x^4";
  const std::string u2 = B == 0 ? "" : sg(B / 3) + "x³";
  const std::string u3 = C == 0 ? "" : sg(C / 2) + "x²";
  const std::string u4 = D == 0 ? "" : sg(D) + "x";
  t.IntegraSol = u1 + " " + u2 + " " + u3 + u4 + "+ C";
  return t;
}

// ---- Ruffini ----

RuffiniTexts ruffini(const Cubic& p, double e, const NumberStyle& style) {
  const base::Notation n = style.notation;
  // The divisor shown is (x + e), so synthetic division runs with a = -e.
  const double a = unsignedZero(-e);
  RuffiniTexts t;
  t.LabelRufi = "(x" + signedOf(e, style) + ")";
  t.Labelrufi2 = signedOf(a, style);
  t.r[0] = p.a.text;
  t.r[1] = p.b.text;
  t.r[2] = p.c.text;
  t.r[3] = p.d.text;
  // Each product is a times the previous sum and each sum adds the next coefficient, every cell
  // read back as shown. For x³-6x²+11x-6 and e = -1 (a = 1) the row is 1, 1, -5, -5, 6, 6, 0:
  // quotient x² -5x +6, remainder 0.
  const double r5 = readBack(p.a.value);
  const double r6 = readBack(a * r5);
  const double r7 = readBack(r6 + p.b.value);
  const double r8 = readBack(r7 * a);
  const double r9 = readBack(r8 + p.c.value);
  // The last product and the remainder are rounded to 5 decimals, and the remainder is computed
  // from r9 rather than from the rounded r10.
  const double r10 = readBack(base::roundToDecimals(r9 * a, 5));
  const double r11 = readBack(base::roundToDecimals(r9 * a + p.d.value, 5));
  const double row[] = {r5, r6, r7, r8, r9, r10, r11};
  for (int i = 0; i < 7; ++i) t.r[static_cast<std::size_t>(4 + i)] = general(row[i], n);
  // The constant term keeps its own sign: "x -3", never "x +-3".
  t.cociente = t.r[4] + "x² " + signedOf(r7, style) + "x " + signedGeneral(r9, n);
  t.Resto = t.r[10];
  t.Tresto = "P(" + general(a, n) + ") = " + t.r[10];
  return t;
}

// ---- The degree-12 grid ----

GridTexts gridSection(const std::array<double, kGridColumns>& coefficients, double x, bool derivative,
                      const NumberStyle& style, const PolyWords& words) {
  // Writes the grid's polynomial or its derivative as text and evaluates it at x; column c holds
  // the coefficient of x^(kGridColumns-1-c), so column 0 is the highest power.
  GridTexts t;
  t.labelpoli = derivative ? words.derivExpression : words.polyExpression;
  t.Labelpoly = derivative ? words.derivValue : words.polyValue;
  bool first = true;
  const auto term = [&](double v) {
    const std::string s = first ? firstTerm(unsignedZero(v), style.mask, style.notation)
                                : spacedSigned(unsignedZero(v), style.mask, style.notation);
    first = false;
    return s;
  };
  double value = 0;
  for (int c = 0; c < kGridColumns; ++c) {
    const int k = kGridColumns - 1 - c;
    t.headers[static_cast<std::size_t>(c)] = "x^" + std::to_string(k);
    const double coefficient = coefficients[static_cast<std::size_t>(c)];
    if (!std::isfinite(coefficient) || coefficient == 0) continue;
    if (!derivative) {
      // The term takes the header built in this round, so the linear term shows as x^1 in the
      // expression; the constant gets no power.
      t.poli1 += term(coefficient) + (k == 0 ? "" : t.headers[static_cast<std::size_t>(c)]);
      value += coefficient * std::pow(x, k);
    } else if (k >= 1) {
      // Each term k·c·x^(k-1) lowers the power: 5 in column x^3 gives 15x^2, and the constant
      // column drops out.
      t.poli1 += term(coefficient * k) + (k >= 3 ? "x^" + std::to_string(k - 1) : k == 2 ? "x" : "");
      value += coefficient * k * std::pow(x, k - 1);
    }
  }
  t.headers[11] = "x";
  t.headers[12] = "Ind.";
  t.poli2 = value;
  return t;
}

// ---- Notable products ----

NotableTexts notableProducts(const Entry& a, double b, const NumberStyle& style) {
  // Expands (ax + b) as its square a²x² + 2abx + b², its product with the conjugate a²x² - b², its
  // cube, and the common factor x(a + b); for a = 2, b = 3 the square's coefficients are 4, 12 and
  // 9.
  const auto sg = [&style](double v) { return signedOf(v, style); };
  const auto m = [&style](double v) { return maskedOf(v, style); };
  const double av = a.value;
  const std::string head = "(" + a.text + "x " + sg(b) + ")";
  NotableTexts t;
  t.Labelcuadrado = head + "² = " + m(av * av) + "x²  " + sg(2 * av * b) + "x  " + sg(b * b);
  t.Labelconju1 = head + "·(" + a.text + "x " + sg(-b) + ") =" + m(av * av) + "x² " + "-" + m(b * b);
  t.labelcubo = head + "³ = " + m(av * av * av) + "x³ " + sg(3 * av * av * b) + "x² " + sg(3 * av * b * b) + "x " +
                sg(b * b * b);
  t.Labelcomun = "x(" + a.text + sg(b) + ") = " + a.text + "x " + sg(b) + "x = " + m(av + b) + "x";
  return t;
}

// ---- The binomial power ----

long long factorial(int m) {
  // The product fits a long long up to m = 20.
  long long f = 1;
  for (int i = 2; i <= m; ++i) f *= i;
  return f;
}

// Works from full factorials, so it shares that bound; binomial(4, 2) = 24 / (2·2) = 6, and i
// outside 0..m gives 0.
long long binomial(int m, int i) {
  if (i < 0 || i > m) return 0;
  return factorial(m) / (factorial(i) * factorial(m - i));
}

// Joins row m of Tartaglia's triangle with hyphens: m = 4 gives "1-4-6-4-1".
std::string tartagliaRow(int m) {
  std::string row;
  for (int i = 0; i <= m; ++i) row += (i == 0 ? "" : "-") + std::to_string(binomial(m, i));
  return row;
}

// Writes (a+b)^m with each coefficient placed before the powers of its term; for m = 2 the text is
// "1a^2*b^0+2a^1*b^1+1a^0*b^2".
BinomialTexts binomialPower(int m, const std::string& gradoText, base::Notation notation) {
  BinomialTexts t;
  const std::string power = "(a+b)^" + std::to_string(m);
  t.Coef4 = tartagliaRow(m);
  t.coef2 = power + " =";
  t.coef3 = power;
  t.coef = "1";
  for (int i = 1; i <= m; ++i)
    t.coef += "a^" + std::to_string(m + 1 - i) + "*b^" + std::to_string(i - 1) + "+" +
              general(static_cast<double>(binomial(m, i)), notation);
  t.coef += "a^0*b^" + std::to_string(m);
  t.variaciones = gradoText + " ! = " + general(static_cast<double>(factorial(m)), notation);
  return t;
}

}  // namespace numira::poly
