// The polynomial model: root search, the cubic's texts, Ruffini, the
// degree-12 grid, notable products and the binomial power.
#include "poly/polynomial.h"

#include <gtest/gtest.h>

#include "poly/polymasks.h"

namespace {

using namespace numira::poly;
using numira::base::Notation;

// Both styles share the mask "#,##0.##" and differ only in notation, so a case that switches to
// kEuropean changes only the decimal and grouping marks, as in "0,25x^4".
const NumberStyle kAmerican{"#,##0.##", Notation::american()};
const NumberStyle kEuropean{"#,##0.##", Notation::european()};
// Default-constructed words; the Spanish captions expected below are what these defaults produce,
// and the grid test compares its caption against two of their fields.
const PolyWords kWords;

// Pairs a value with its American general-format text, as if the user had typed it into a field.
Entry e(double v) {
  std::string text = general(v, Notation::american());
  return {text, v};
}
// The coefficients go from the cube down to the constant: cubic(1, 0, -1, 0) is x^3 - x.
Cubic cubic(double a, double b, double c, double d) { return {e(a), e(b), e(c), e(d)}; }

// Zero counts as non-negative and takes "+" and " + ". firstTerm drops the plus of a leading term
// but keeps " -", and 1234.567 rounds to two decimals with a thousands comma in every form.
TEST(PolyMasks, TheThreeSignedMasks) {
  struct Case {
    double v;
    const char *plain, *sign, *spaced, *first;
  };
  const Case cases[] = {
      {2, "2", "+2", " + 2", "2"},
      {-2, "-2", "-2", " -2", " -2"},
      {0, "0", "+0", " + 0", "0"},
      {1234.567, "1,234.57", "+1,234.57", " + 1,234.57", "1,234.57"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(masked(c.v, "#,##0.##", Notation::american()), c.plain);
    EXPECT_EQ(signedText(c.v, "#,##0.##", Notation::american()), c.sign);
    EXPECT_EQ(spacedSigned(c.v, "#,##0.##", Notation::american()), c.spaced);
    EXPECT_EQ(firstTerm(c.v, "#,##0.##", Notation::american()), c.first);
  }
}

// The expected lists are compared as vectors, so order matters: roots come back ascending and each
// only once. The double root 5 of (x-5)^2 appears a single time, and a constant has none. The pair
// 1000000 and 1000001 pins the upper end of the search, since both divide their constants.
// 32000(x^3 - x^2 + x - 1) is 32000(x-1)(x^2+1), leaving 1 as the only whole root.
TEST(PolyRoots, WholeRootsAreTheDivisorsThatVanish) {
  struct Case {
    const char* name;
    Cubic p;
    std::vector<long long> roots;
  };
  const Case cases[] = {
      {"x^3 - x", cubic(1, 0, -1, 0), {-1, 0, 1}},
      {"(x-1)(x-2)(x-3)", cubic(1, -6, 11, -6), {1, 2, 3}},
      // 0 is found like any other root, next to -2.
      {"x^3 + 2x^2", cubic(1, 2, 0, 0), {-2, 0}},
      {"x^2 + 1: none", cubic(0, 1, 0, 1), {}},
      {"double root (x-5)^2", cubic(0, 1, -10, 25), {5}},
      {"2x - 625: none whole", cubic(0, 0, 2, -625), {}},
      {"constant", cubic(0, 0, 0, 7), {}},
      {"root at the end of the range", cubic(0, 0, 1, -1000000), {1000000}},
      {"root past the range", cubic(0, 0, 1, -1000001), {}},
      // At x = 2^18 both terms are 2^64: a 64-bit evaluation wraps to 0 and
      // takes 262144 for a root; the exact value is 2^65. At -2^18 they cancel.
      {"no wrap past 64 bits", cubic(1024, 268435456, 0, 0), {-262144, 0}},
      {"1024x^3", cubic(1024, 0, 0, 0), {0}},
      {"large coefficients", cubic(32000, -32000, 32000, -32000), {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wholeRoots(c.p), c.roots);
  }
}

// Each whole root adds one exact-root message and the last one becomes x. With no whole root, the
// bisection result is announced with the style's two decimals: 1.2599… reads as 1.26. When neither
// search finds anything there is no message and x stays empty, even for the all-zero polynomial
// where every x vanishes.
TEST(PolyRoots, TheSearchAnnouncesEachRootAndKeepsTheLast) {
  struct Case {
    const char* name;
    Cubic p;
    std::vector<std::string> messages;
    std::optional<double> x;
  };
  const Case cases[] = {
      {"x^3 - x", cubic(1, 0, -1, 0),
       {"Encontrada una raíz en x= -1", "Encontrada una raíz en x= 0", "Encontrada una raíz en x= 1"}, 1},
      {"last root 0", cubic(1, 2, 0, 0), {"Encontrada una raíz en x= -2", "Encontrada una raíz en x= 0"}, 0},
      // The midpoint 312.5 is exact: the bisection stops there.
      {"2x - 625", cubic(0, 0, 2, -625), {"Encontrada una raíz aproximadamente en x= 312.5"}, 312.5},
      {"x^3 - 2: cube root", cubic(1, 0, 0, -2), {"Encontrada una raíz aproximadamente en x= 1.26"}, 1.26},
      {"x^2 + 1: silent", cubic(0, 1, 0, 1), {}, std::nullopt},
      {"all zero: nothing", cubic(0, 0, 0, 0), {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RootSearch found = searchRoot(c.p, kAmerican, kWords);
    EXPECT_EQ(found.messages, c.messages);
    EXPECT_EQ(found.x, c.x);
  }
}

// x itself returns exactly 0.0 on the first midpoint, which puts 0 at the centre of the search
// interval. x^2 + 1 never changes sign, so there is no value at all, and the cube root of 2 is
// reached to within 1e-12.
TEST(PolyRoots, BisectionEndsOnAnExactRootAndOnNoSignChange) {
  EXPECT_EQ(bisectRoot(cubic(0, 0, 2, -625)), 312.5);
  EXPECT_EQ(bisectRoot(cubic(0, 0, 1, 0)), 0.0);  // the first midpoint
  EXPECT_FALSE(bisectRoot(cubic(0, 1, 0, 1)).has_value());
  const std::optional<double> cube = bisectRoot(cubic(1, 0, 0, -2));
  ASSERT_TRUE(cube.has_value());
  EXPECT_NEAR(*cube, 1.2599210498948732, 1e-12);
}

// With x = 2, P(2) = 8 - 24 + 22 - 6 = 0, so x1 is 0 and the factor text says SI. The derivative
// multiplies by the powers: 3, -12, 11. The integral divides by the new powers: 1/4 = 0.25, -6/3 =
// -2, 11/2 = 5.5, then -6.
TEST(PolyCubic, TextsOfTheWorkedExample) {
  const CubicTexts t = cubicTexts(cubic(1, -6, 11, -6), {"2", 2}, 2, kAmerican, kWords);
  EXPECT_EQ(t.Labelcoef, "1  -6  11  -6 -> Introduzca los coeficientes en el polinomio superior P(x) ");
  EXPECT_EQ(t.x1, 0);
  EXPECT_EQ(t.x1Text, "0");
  EXPECT_EQ(t.Labelfactor, "x = 2 -> P(2) =0 SI es factor o raíz");
  EXPECT_EQ(t.labelc1, "P(x) =  1x³  -6x²  +11x  -6");
  EXPECT_EQ(t.LabelPol, "Valor del polinomio P(2) :");
  EXPECT_EQ(t.LabelC2, "P(2) = 1·2 ³ -6·2 ² +11·2-6 = 0");
  EXPECT_EQ(t.LabelC3, "Ecuación donde se anula  P(2) : 1·x³ -6·x² +11·x  -6 = 0");
  EXPECT_EQ(t.derivasol, "3x² -12x +11");
  EXPECT_EQ(t.IntegraSol, "0.25x^4 -2x³ +5.5x²-6x+ C");
}

// The decimals argument sets only the zero test. P(0) = -0.001 rounds to zero with two decimals
// and counts as a root, but not with four. The equation text writes its constant as d minus P(x),
// through the style mask. So P(4) = 64 - 96 + 44 - 6 = 6 gives -6 - 6 = -12, and -0.001 - (-0.001)
// shows +0 in both near-zero cases. Zero terms drop out of the derivative and the integral but
// leave their spacing: the zero polynomial gives "  " and "  + C".
TEST(PolyCubic, FactorDerivativeAndIntegralCases) {
  struct Case {
    const char* name;
    Cubic p;
    Entry x;
    int decimals;
    NumberStyle style;
    const char *factor, *deriv, *integral, *c3;
  };
  const Case cases[] = {
      {"x^3, decimal comma", cubic(1, 0, 0, 0), {"0", 0}, 2, kEuropean, "x = 0 -> P(0) =0 SI es factor o raíz",
       "3x²  ", "0,25x^4  + C", "Ecuación donde se anula  P(0) : 1·x³ +0·x² +0·x  +0 = 0"},
      {"not a root", cubic(1, -6, 11, -6), {"4", 4}, 2, kAmerican, "x = 4 -> P(4) <>0 NO es factor o raíz",
       "3x² -12x +11", "0.25x^4 -2x³ +5.5x²-6x+ C", "Ecuación donde se anula  P(4) : 1·x³ -6·x² +11·x  -12 = 0"},
      // P(312.5) is 0 exactly; the three-decimal root comes back as typed.
      {"a decimal root", cubic(0, 0, 2, -625), {"312.5", 312.5}, 2, kAmerican,
       "x = 312.5 -> P(312.5) =0 SI es factor o raíz", "  +2", "  +1x²-625x+ C",
       "Ecuación donde se anula  P(312.5) : 0·x³ +0·x² +2·x  -625 = 0"},
      // 0.001 shows as 0 with two decimals, not with four.
      {"near zero, 2 decimals", cubic(0, 0, 1, -0.001), {"0", 0}, 2, kAmerican, "x = 0 -> P(0) =0 SI es factor o raíz",
       "  +1", "  +0.5x²-0x+ C", "Ecuación donde se anula  P(0) : 0·x³ +0·x² +1·x  +0 = 0"},
      {"near zero, 4 decimals", cubic(0, 0, 1, -0.001), {"0", 0}, 4, kAmerican,
       "x = 0 -> P(0) <>0 NO es factor o raíz", "  +1", "  +0.5x²-0x+ C",
       "Ecuación donde se anula  P(0) : 0·x³ +0·x² +1·x  +0 = 0"},
      {"zero polynomial", cubic(0, 0, 0, 0), {"3", 3}, 2, kAmerican, "x = 3 -> P(3) =0 SI es factor o raíz", "  ",
       "  + C", "Ecuación donde se anula  P(3) : 0·x³ +0·x² +0·x  +0 = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CubicTexts t = cubicTexts(c.p, c.x, c.decimals, c.style, kWords);
    EXPECT_EQ(t.Labelfactor, c.factor);
    EXPECT_EQ(t.derivasol, c.deriv);
    EXPECT_EQ(t.IntegraSol, c.integral);
    EXPECT_EQ(t.LabelC3, c.c3);
  }
}

// e is the negated divisor point: e = -2 divides by (x - 2), with a = 2. The eleven cells hold the
// four coefficients, the brought-down leading one, and then product-and-sum pairs. For a = 2 that
// is 1; 1·2 = 2, -6 + 2 = -4; -4·2 = -8, 11 - 8 = 3; 3·2 = 6, -6 + 6 = 0. Cell 10 is the
// remainder, which equals P(a). The quotient is read from cells 4, 6 and 8, with a zero leading
// coefficient kept as "0x²".
TEST(PolyRuffini, TheLayoutAndTheRemainder) {
  struct Case {
    const char* name;
    Cubic p;
    double e;
    std::array<std::string, 11> r;
    const char *rufi, *rufi2, *cociente, *tresto;
  };
  const Case cases[] = {
      {"by x - 2", cubic(1, -6, 11, -6), -2, {"1", "-6", "11", "-6", "1", "2", "-4", "-8", "3", "6", "0"}, "(x-2)", "+2",
       "1x² -4x +3", "P(2) = 0"},
      {"by x + 1, remainder", cubic(1, -6, 11, -6), 1, {"1", "-6", "11", "-6", "1", "-1", "-7", "7", "18", "-18", "-24"},
       "(x+1)", "-1", "1x² -7x +18", "P(-1) = -24"},
      // A negative last quotient coefficient keeps its sign alone.
      {"negative constant of the quotient", cubic(0, 1, 0, -9), 3, {"0", "1", "0", "-9", "0", "0", "1", "-3", "-3", "9", "0"},
       "(x+3)", "-3", "0x² +1x -3", "P(-3) = 0"},
      {"by x: a = 0", cubic(2, 0, -3, 5), 0, {"2", "0", "-3", "5", "2", "0", "0", "0", "-3", "0", "5"}, "(x+0)", "+0",
       "2x² +0x -3", "P(0) = 5"},
      {"decimal a", cubic(0, 0, 2, -625), -312.5,
       {"0", "0", "2", "-625", "0", "0", "0", "0", "2", "625", "0"}, "(x-312.5)", "+312.5", "0x² +0x +2", "P(312.5) = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the style goes in here, with no words or decimals, so these texts carry no caption and
    // no zero test.
    const RuffiniTexts t = ruffini(c.p, c.e, kAmerican);
    EXPECT_EQ(t.r, c.r);
    EXPECT_EQ(t.LabelRufi, c.rufi);
    EXPECT_EQ(t.Labelrufi2, c.rufi2);
    EXPECT_EQ(t.cociente, c.cociente);
    EXPECT_EQ(t.Resto, c.r[10]);
    EXPECT_EQ(t.Tresto, c.tresto);
  }
}

// Index 0 of k is the x^12 coefficient and index 12 the constant, matching the headers. The
// polynomial view writes "x^1", while the derivative view writes plain "x". Worked values: -8 + 6
// - 4 = -6 at x = 2, and 3·4 - 12·2 + 11 = -1 for the cubic's derivative. An all-zero grid, or the
// derivative of a constant, gives an empty expression and 0.
TEST(PolyGrid, PolynomialAndDerivativeViews) {
  struct Case {
    const char* name;
    std::array<double, kGridColumns> k;
    double x;
    bool derivative;
    const char* expression;
    double value;
  };
  const Case cases[] = {
      {"2x^12 + 1", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, false, "2x^12 + 1", 3},
      {"its derivative", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, true, "24x^11", 24},
      {"negative first term", {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 3, -4}, 2, false, " -1x^3 + 3x^1 -4", -6},
      {"derivative of a cubic", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, -6, 11, -6}, 2, true, "3x^2 -12x + 11", -1},
      {"empty grid", {}, 5, false, "", 0},
      {"constant only, derivative", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, 5, true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GridTexts t = gridSection(c.k, c.x, c.derivative, kAmerican, kWords);
    EXPECT_EQ(t.poli1, c.expression);
    EXPECT_DOUBLE_EQ(t.poli2, c.value);
    EXPECT_EQ(t.headers[0], "x^12");
    EXPECT_EQ(t.headers[10], "x^2");
    EXPECT_EQ(t.headers[11], "x");
    EXPECT_EQ(t.headers[12], "Ind.");
    // The caption follows the mode flag alone, whatever the coefficients are.
    EXPECT_EQ(t.labelpoli, c.derivative ? kWords.derivExpression : kWords.polyExpression);
  }
}

// For a = 2 and b = 3, the square is 4, 2·2·3 = 12 and 9. The cube is 8, 3·4·3 = 36, 3·2·9 = 54
// and 27. The common factor adds a + b = 5. With b = 0 both conjugates still print "+0", and the
// difference of squares ends "-0".
TEST(PolyNotable, TheFourProducts) {
  struct Case {
    Entry a;
    double b;
    const char *square, *conjugates, *cube, *common;
  };
  const Case cases[] = {
      {{"2", 2}, 3, "(2x +3)² = 4x²  +12x  +9", "(2x +3)·(2x -3) =4x² -9", "(2x +3)³ = 8x³ +36x² +54x +27",
       "x(2+3) = 2x +3x = 5x"},
      {{"1", 1}, -2, "(1x -2)² = 1x²  -4x  +4", "(1x -2)·(1x +2) =1x² -4", "(1x -2)³ = 1x³ -6x² +12x -8",
       "x(1-2) = 1x -2x = -1x"},
      {{"3", 3}, 0, "(3x +0)² = 9x²  +0x  +0", "(3x +0)·(3x +0) =9x² -0", "(3x +0)³ = 27x³ +0x² +0x +0",
       "x(3+0) = 3x +0x = 3x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.square);
    const NotableTexts t = notableProducts(c.a, c.b, kAmerican);
    EXPECT_EQ(t.Labelcuadrado, c.square);
    EXPECT_EQ(t.Labelconju1, c.conjugates);
    EXPECT_EQ(t.labelcubo, c.cube);
    EXPECT_EQ(t.Labelcomun, c.common);
  }
}

// Coef4 is the row of binomial coefficients joined by "-", and variaciones is m!. 12! = 479001600
// still fits in 32 bits, whereas 13! would not. The term-by-term expansion is only checked for the
// small powers.
TEST(PolyBinomial, PowersOneToTwelve) {
  struct Case {
    int m;
    const char *row, *coef, *variaciones;
  };
  const Case cases[] = {
      {1, "1-1", "1a^1*b^0+1a^0*b^1", "1 ! = 1"},
      {2, "1-2-1", "1a^2*b^0+2a^1*b^1+1a^0*b^2", "2 ! = 2"},
      {3, "1-3-3-1", "1a^3*b^0+3a^2*b^1+3a^1*b^2+1a^0*b^3", "3 ! = 6"},
      {12, "1-12-66-220-495-792-924-792-495-220-66-12-1", nullptr, "12 ! = 479001600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    const BinomialTexts t = binomialPower(c.m, std::to_string(c.m), Notation::american());
    EXPECT_EQ(t.Coef4, c.row);
    EXPECT_EQ(t.coef2, "(a+b)^" + std::to_string(c.m) + " =");
    EXPECT_EQ(t.coef3, "(a+b)^" + std::to_string(c.m));
    // A null expected expansion skips the check on coef.
    if (c.coef != nullptr) {
      EXPECT_EQ(t.coef, c.coef);
    }
    EXPECT_EQ(t.variaciones, c.variaciones);
  }
}

}  // namespace
