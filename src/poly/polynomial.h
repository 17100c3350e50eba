#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/notation.h"

// Polynomials, Ruffini, the derivative and the integral of polinomio, without
// widgets: every result is a text built from the coefficients, in the display
// mask the precision selector chose.
namespace numira::poly {

// How numbers become text: the display mask and the notation in force.
struct NumberStyle {
  std::string mask = "#,##0.##";
  base::Notation notation = base::Notation::american();
};

// The fixed wording of the results, Spanish built in; the page replaces each
// with its translation. "%1" and "%2" stand for the inserted texts.
struct PolyWords {
  std::string coefficients = "%1 -> Introduzca los coeficientes en el polinomio superior P(x) ";
  std::string rootFound = "Encontrada una raíz en x= %1";
  std::string rootApprox = "Encontrada una raíz aproximadamente en x= %1";
  std::string isFactor = "x = %1 -> P(%1) =0 SI es factor o raíz";
  std::string notFactor = "x = %1 -> P(%1) <>0 NO es factor o raíz";
  std::string valueAt = "Valor del polinomio P(%1) :";
  std::string vanishes = "Ecuación donde se anula  P(%1) : %2";
  std::string polyExpression = "Expresión del polinomio P(x):";
  std::string polyValue = "Valor del polinomio P(x):";
  std::string derivExpression = "Expresión de la derivada del polinomio P(x):";
  std::string derivValue = "Valor de la derivada P(x):";
  std::string calculateAt = "Calcular P(%1)";
};

// Replaces every "%1" (and "%2") of a template.
std::string fill(const std::string& pattern, const std::string& one, const std::string& two = {});

// The general number format: the plain form (up to 15 significant digits).
std::string general(double value, base::Notation notation);

// ---- The cubic P(x) = A·x³ + B·x² + C·x + D ----

// A coefficient or x as its field holds it: the text as typed and its value
// (0 for a text that is not a number).
struct Entry {
  std::string text;
  double value = 0;
};

struct Cubic {
  Entry a, b, c, d;
  double at(double x) const;
  bool allZero() const { return a.value == 0 && b.value == 0 && c.value == 0 && d.value == 0; }
};

// The whole roots in [-1000000, 1000000], increasing. Candidates are 0 and
// the divisors of the lowest non-zero coefficient (with both signs), and each
// is evaluated exactly in 128-bit integers, so a large power does not wrap.
// Nothing when a coefficient is not a whole number of at most 2^53.
std::vector<long long> wholeRoots(const Cubic& p);

// The bisection on [-10000, 10000]: nothing when P has the same sign at both
// ends (the search ends silently), else the midpoint after 1001 rounds, or
// the first midpoint where P is exactly 0.
std::optional<double> bisectRoot(const Cubic& p);

// What a click on `Factor` finds: the roots announced in order, then the
// value `Editx` receives (nothing: the field is left as it was).
struct RootSearch {
  std::vector<std::string> messages;
  std::optional<double> x;
};
// All coefficients 0: nothing is searched.
RootSearch searchRoot(const Cubic& p, const NumberStyle& style, const PolyWords& words);

// The texts of the cubic section for x (its text as typed and its value).
struct CubicTexts {
  std::string Labelcoef;
  double x1 = 0;           // P(x)
  std::string x1Text;      // P(x) rounded to the precision's decimals
  std::string Labelfactor;
  std::string labelc1;     // also Labelc1bis
  std::string LabelPol;
  std::string LabelC2;
  std::string LabelC3;
  std::string derivasol;
  std::string IntegraSol;
};
CubicTexts cubicTexts(const Cubic& p, const Entry& x, int decimals, const NumberStyle& style, const PolyWords& words);

// ---- Ruffini: P(x) divided by (x + e), a = -e ----
struct RuffiniTexts {
  std::string LabelRufi;   // "(x+2)"
  std::string Labelrufi2;  // a, signed
  std::array<std::string, 11> r;  // r1 … r11: the first row, then the result row
  std::string cociente;
  std::string Resto;
  std::string Tresto;
};
RuffiniTexts ruffini(const Cubic& p, double e, const NumberStyle& style);

// ---- The degree-12 grid: coefficients of x^12 (column 0) to the constant ----
inline constexpr int kGridColumns = 13;
struct GridTexts {
  std::array<std::string, kGridColumns> headers;
  std::string poli1;
  std::string labelpoli;
  std::string Labelpoly;
  double poli2 = 0;
};
// `derivative`: the derivative view (any sender but `Calculapx`).
GridTexts gridSection(const std::array<double, kGridColumns>& coefficients, double x, bool derivative,
                      const NumberStyle& style, const PolyWords& words);

// ---- Notable products of (ax ± b) ----
struct NotableTexts {
  std::string Labelcuadrado;
  std::string Labelconju1;
  std::string labelcubo;
  std::string Labelcomun;
};
NotableTexts notableProducts(const Entry& a, double b, const NumberStyle& style);

// ---- The binomial power (a+b)^m, m in 1 … 12 ----
inline constexpr int kMaxDegree = 12;
// C(m, i) from the factorials, which fit 32 bits up to 12!.
long long binomial(int m, int i);
long long factorial(int m);
// The coefficients of power m joined by "-": "1-1" for 1, "1-2-1" for 2.
std::string tartagliaRow(int m);
struct BinomialTexts {
  std::string Coef4;
  std::string coef2;
  std::string coef3;
  std::string coef;
  std::string variaciones;
};
BinomialTexts binomialPower(int m, const std::string& gradoText, base::Notation notation);

}  // namespace numira::poly
