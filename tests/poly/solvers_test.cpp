// The equation solvers without a window: each handler's texts for the
// worked examples, a = 0, double roots, negative discriminants and
// degenerate systems.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/faults.h"
#include "poly/solvers.h"

namespace {

using namespace numira::poly;
using numira::base::Notation;

// Builds a coefficient as typed text plus value. std::to_string always gives six decimals, so
// trailing zeros and then a bare point are dropped. For example, -4 goes "-4.000000", then "-4.",
// then "-4", and 0.1 becomes "0.1".
Coef k(double v) {
  std::string typed = std::to_string(v);
  // For 0, "0.000000" keeps everything up to the point at index 1, giving "0.", and the next line
  // makes it "0".
  typed.erase(typed.find_last_not_of('0') + 1);
  if (typed.back() == '.') typed.pop_back();
  return {typed, v};
}

// A default context: the expected texts below use a decimal point and the built-in Spanish texts.
const SolverContext kAmerican{};

// Flattens the writes into control name → text. Numeric writes become "#" plus the six-decimal
// number (2 → "#2.000000"). A later write to the same control replaces an earlier one, so the last
// write wins.
std::map<std::string, std::string> textsOf(const Writes& writes) {
  std::map<std::string, std::string> texts;
  for (const Write& w : writes)
    texts[w.control] = w.kind == Write::Kind::Text ? w.text : "#" + std::to_string(w.number);
  return texts;
}

using Expected = std::vector<std::pair<const char*, const char*>>;

// Checks only the listed controls and ignores other writes. ASSERT_NE leaves this helper at the
// first missing control, so the later pairs of that call go unchecked. SCOPED_TRACE names the
// control in any failure.
void expectTexts(const Writes& writes, const Expected& expected) {
  const auto texts = textsOf(writes);
  for (const auto& [control, text] : expected) {
    SCOPED_TRACE(control);
    const auto it = texts.find(control);
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(it->second, text);
  }
}

// True when any write targets the control; the tests use it to show that a handler leaves a
// control untouched.
bool writes(const Writes& ws, const std::string& control) {
  for (const Write& w : ws)
    if (w.control == control) return true;
  return false;
}

// In 2x - 4 = 0, the -4 moves across as 4, dividing by 2 gives 2, and the line meets the
// horizontal axis at (2, 0). With b = 0 the line passes through the origin. With a = 0 the steps
// show -5/0 and a constant line. 3x + 1 gives -1/3, shown with two decimals as -0.33.
TEST(FirstDegree, WorkedStepsAndTheKindOfLine) {
  struct Case {
    double a, b;
    Expected expected;
  };
  const Case cases[] = {
      {2, -4,
       {{"labelecu1", "2x  -4 = 0"},
        {"labelecu2", "2x = 4"},
        {"labelecu3", "x = 4/2"},
        {"labelecu4", "x = 2"},
        {"Labelcorte2", "Corta al eje abcisas (horiz.) en: x = 2;  Punto H: (2 , 0)"},
        {"Labelecu5", "Función afín: Recta que no pasa por el origen"}}},
      {2, 0,
       {{"labelecu1", "2x  +0 = 0"},
        {"labelecu2", "2x = 0"},
        {"labelecu4", "x = 0"},
        {"Labelecu5", "Función lineal: Recta que pasa por el origen"}}},
      {0, 5,
       {{"labelecu3", "x = -5/0"},
        {"labelecu4", "x = Sin solución -> No es 1er grado"},
        {"Labelcorte2", "Corte con eje abcisas (horiz.): No existe"},
        {"Labelecu5", "Función constante: Recta paralela al eje x"}}},
      {3, 1, {{"labelecu4", "x = -0.33"}, {"Labelcorte2", "Corta al eje abcisas (horiz.) en: x = -0.33;  Punto H: (-0.33 , 0)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "x + " << c.b);
    expectTexts(firstDegree(kAmerican, k(c.a), k(c.b), true), c.expected);
  }
}

// Numeric copies of a and b go to Edita and Editb. The implicit caption is written only when the
// last argument is true.
TEST(FirstDegree, CopiesIntoTheEquationFieldsAndKeepsTheImplicitCaptionOnlyForTheExplicitForm) {
  const Writes ws = firstDegree(kAmerican, k(2), k(-4), true);
  expectTexts(ws, {{"Edita", "#2.000000"}, {"Editb", "#-4.000000"}, {"Labelimplicita", " Ax + By + C = 0"}});
  EXPECT_FALSE(writes(firstDegree(kAmerican, k(2), k(-4), false), "Labelimplicita"));
}

// For 2x + 4y - 8 = 0, the slope is -A/B = -2/4 = -0.5 and the intercept is -C/B = 8/4 = 2. The
// up-down value -5 is ten times the slope; for x + 3y + 1 the slope shown as -0.33 gives -3.
TEST(ImplicitLine, SlopeInterceptAndUpDown) {
  const Writes ws = implicitToExplicit(kAmerican, k(2), k(4), k(-8));
  expectTexts(ws, {{"Labelimplicita", "2x + 4y - 8 = 0"}, {"Pendiente", "#-0.500000"}, {"Desfase", "#2.000000"},
                   {"UpDownpendiente", "#-5.000000"}});
  // The fields take the numbers as the mask shows them.
  expectTexts(implicitToExplicit(kAmerican, k(1), k(3), k(1)), {{"Pendiente", "#-0.330000"}, {"UpDownpendiente", "#-3.000000"}});
  // B = 0 is a vertical line: both fields read 0 and the up-down stays.
  const Writes vertical = implicitToExplicit(kAmerican, k(1), k(0), k(-3));
  expectTexts(vertical, {{"Labelimplicita", "1x + 0y - 3 = 0"}, {"Pendiente", "#0.000000"}, {"Desfase", "#0.000000"}});
  EXPECT_FALSE(writes(vertical, "UpDownpendiente"));
}

// For x² - 5x + 6: the discriminant is 25 - 24 = 1, the roots are (5 ± 1)/2 = 3 and 2, and the
// vertex is at x = 5/2 = 2.5 with y = 6.25 - 12.5 + 6 = -0.25. The other cases: x² + 2x + 2 has
// discriminant -4, giving -1 ± 1i. -x² + 4 has roots ±2, a maximum at 0, and is symmetric because
// b = 0. x² + 3x passes through the origin because c = 0.
TEST(Quadratic, RootsVertexShapeAndFactors) {
  struct Case {
    double a, b, c;
    Expected expected;
  };
  const Case cases[] = {
      {1, -5, 6,
       {{"Labelecugrado2", "1x²  -5x  +6  =  0"},
        {"Labelecugrado3", "1x²  -5x  +6 "},
        {"labelecugrado5", "1x²  -5x  +6  = y"},
        {"Labelcoefa", "1"},
        {"Labeldiscri", "1"},
        {"Labelderivada", "Derivada, (recta tangente): y' = 2x -5"},
        {"Labelgraf3", "Extremo o vértice en el punto (2.5 , -0.25)"},
        {"Labelgraf4", "La parábola corta al eje Y en el punto: (0 , 6)"},
        {"Labelx1", "x1 = (5+1)/2 = 6/2 = 3"},
        {"Labelx2", "x2 = (5-1)/2=  4/2 = 2"},
        {"Labelecugrado4", "(x -3)·(x -2) = 0"},
        {"Labelgraf1", "Dos raíces o ceros en x1= 3 y en x2 = 2"},
        {"Labelgraf5", "La parábola corta al eje X en los puntos: (3 , 0) y  (2 ,0)"},
        {"Labelconca", "* Concavidad (a>0):"},
        {"Labelgraf2", "Parábola cóncava (a>0). Su extremo es un mínimo en x = 2.5"},
        {"Labelconcava", "cóncava"},
        {"LabelSimetrica", "asimétrica"},
        {"Labelsimetrica2", "No"},
        {"Labelorigen", "No"},
        {"labelzoom", " y = 1x²  -5x  +6   1c=2"}}},
      {1, 2, 2,
       {{"Labeldiscri", "-4"},
        {"Labelgraf1", "No tiene raíces reales"},
        {"Labelgraf5", "La parábola no corta al eje X"},
        {"Labelx1", "x1 = No es real -> Nº complejo:-1 + 1i"},
        {"Labelx2", "x2 = No es real -> Nº complejo:-1 + -1i"},
        {"Labelecugrado4", "(x - x1)·(x - x2) = 0"}}},
      {1, -4, 4,
       {{"Labeldiscri", "0"},
        {"Labelgraf1", "1 Raíz doble en x = 2"},
        {"Labelgraf5", "La parábola toca al eje X en el punto: (2 , 0)"},
        {"Labelecugrado4", "(x -2)·(x -2) = 0"}}},
      // The discriminant of 0.1x² + 0.2x + 0.1 is zero, not rounding noise.
      {0.1, 0.2, 0.1, {{"Labeldiscri", "0"}, {"Labelgraf1", "1 Raíz doble en x = -1"}}},
      {-1, 0, 4,
       {{"Labelecugrado4", "(x +2)·(x -2) = 0"},
        {"Labelconca", "* Concavidad (a<0):"},
        {"Labelgraf2", "Parábola cónvexa (a<0). Su extremo es un máximo en x = 0"},
        {"Labelconcava", "convexa"},
        {"LabelSimetrica", "simétrica v."},
        {"Labelsimetrica2", "Sí"},
        {"concava", "#0.000000"},
        {"Convexa", "#1.000000"}}},
      {1, 3, 0, {{"Labelorigen", "Sí"}, {"Labelecugrado4", "(x +0)·(x +3) = 0"}, {"concava", "#1.000000"}}},
      {0, 2, 1,
       {{"Labelecugrado2", "a·x²  +  b·x  +  c  =  0"},
        {"Labelecugrado3", ""},
        {"labelecugrado5", ""},
        {"Labelderivada", ""},
        {"Labelcoefa", "0"},
        {"Labeldiscri", "4"},
        {"Labelx1", "No aplicable"},
        {"Labelx2", "No aplicable"},
        {"Labelgraf1", "Si coeficiente a = 0  -> No es aplicale 2º grado"},
        {"Labelgraf5", "Véase ecuación de 1er grado"},
        {"Labelgraf2", ""},
        {"Labelgraf3", ""},
        {"Labelgraf4", ""},
        {"Labelconcava", ""},
        {"Labelecugrado4", "(x - x1)·(x - x2) = 0"},
        {"concava", "#0.000000"},
        {"Convexa", "#0.000000"},
        {"Labelorigen", "No"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "x² + " << c.b << "x + " << c.c);
    expectTexts(quadratic(kAmerican, k(c.a), k(c.b), k(c.c)), c.expected);
  }
  // With a = 0 the shape and the zoom caption keep what they showed.
  const Writes flat = quadratic(kAmerican, k(0), k(2), k(1));
  EXPECT_FALSE(writes(flat, "LabelSimetrica"));
  EXPECT_FALSE(writes(flat, "labelzoom"));
}

// This case uses European notation and the mask "#,##0.####". 1.5x² - 5x + 1 has discriminant 25 -
// 6 = 19 and derivative 3x - 5. x1 = (5 + √19)/3 with √19 ≈ 4.3589, so 9.3589/3 ≈ 3.1196: at most
// four decimals, with a comma. The typed "1,5" appears as given.
TEST(Quadratic, NotationAndPrecision) {
  SolverContext european{"#,##0.####", Notation::european(), {}};
  expectTexts(quadratic(european, {"1,5", 1.5}, k(-5), k(1)),
              {{"Labelecugrado2", "1,5x²  -5x  +1  =  0"},
               {"Labeldiscri", "19"},
               {"Labelderivada", "Derivada, (recta tangente): y' = 3x -5"},
               {"Labelx1", "x1 = (5+4,3589)/3 = 9,3589/3 = 3,1196"}});
}

// With b = 1e300, b² exceeds the double range, and the expected outcome is a thrown MathFault
// rather than a text.
TEST(Quadratic, AResultBeyondTheNumberRangeIsAFault) {
  EXPECT_THROW(quadratic(kAmerican, k(1), k(1e300), k(1)), numira::base::MathFault);
}

// incompleteNoC treats ax² + bx = 0 as x(ax + b) = 0. For 2, -6 the second root is -b/a = +3, and
// the complete solver's fields get a, b and 0 for c. Both b = 0 and a = 0 show "+0".
TEST(IncompleteQuadratics, RootsAndTheCompleteSolversFields) {
  expectTexts(incompleteNoC(kAmerican, k(2), k(-6)),
              {{"Labeli1", "-> x2 = +3"}, {"Editc21", "#2.000000"}, {"Editc22", "#-6.000000"}, {"Editc23", "#0.000000"}});
  expectTexts(incompleteNoC(kAmerican, k(2), k(0)), {{"Labeli1", "-> x2 = +0"}});
  expectTexts(incompleteNoC(kAmerican, k(0), k(5)), {{"Labeli1", "-> x2 = +0"}});

  struct Case {
    double a, c;
    const char* text;
  };
  // incompleteNoB takes x = ±√(-c/a). For 2, -8 this gives ±2, and for 1, -2 it gives ±1.4142. For
  // 2, 8, -c/a is negative, so there is no real root. Each case writes 0 into the b field.
  const Case cases[] = {
      {2, -8, "-> x1 = ± 2"}, {2, 8, "-> x12 = No es número real"}, {2, 0, "-> x1 = ± 0"}, {1, -2, "-> x1 = ± 1.4142"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Writes ws = incompleteNoB(kAmerican, k(c.a), k(c.c));
    expectTexts(ws, {{"Labeli2", c.text}, {"Editc22", "#0.000000"}});
  }
  // With a = 0, this handler returns no writes at all.
  EXPECT_TRUE(incompleteNoB(kAmerican, k(0), k(-8)).empty());
}

// Substituting t = x² turns x⁴ - 5x² + 4 into t² - 5t + 4, with t = 4 and t = 1. So x = ±2 and x =
// ±1.
TEST(Biquadratic, SubstitutionAndRoots) {
  expectTexts(biquadratic(kAmerican, k(1), k(-5), k(4)),
              {{"Labelbicua1", "t1=+4 -> x1,x2 = raiz(+4)  ->"},
               {"Labelbicua2", "t2=+1 -> x3,x4 = raiz(+1)  ->"},
               {"Labelbicua3", ""},
               {"Labelbicua4", ""},
               {"Labelbicuax1", "x1=+2"},
               {"Labelbicuax2", "x2=-2"},
               {"Labelbicuax3", "x3=+1"},
               {"Labelbicuax4", "x4=-1"}});
  // Here t = 1 and t = -4; only the positive t gives real values of x, so x3 and x4 read "No
  // real".
  expectTexts(biquadratic(kAmerican, k(1), k(3), k(-4)),
              {{"Labelbicua2", "t2=-4 -> x3,x4 = raiz(-4)  ->"},
               {"Labelbicuax1", "x1=+1"},
               {"Labelbicuax3", "x3= No real"},
               {"Labelbicuax4", "x4= No real"}});
  // t² + 4 has a negative discriminant, so there is no t and the x labels are emptied. With a = 0
  // the substitution is not applicable.
  expectTexts(biquadratic(kAmerican, k(1), k(0), k(4)),
              {{"Labelbicua1", "No tiene raíces reales"}, {"Labelbicua2", "No tiene raíces reales"}, {"Labelbicuax1", ""}});
  expectTexts(biquadratic(kAmerican, k(0), k(1), k(1)),
              {{"Labelbicua1", "No aplicable"}, {"Labelbicua2", "No aplicable"}, {"Labelbicuax4", ""}});
}

// The lambda takes the two rows as x, y and right side. x + y = 3 and x - y = 1 give x = 2 and y =
// 1.
TEST(Systems, TwoEquations) {
  const auto sys = [](double a, double b, double c, double d, double e, double f) {
    return system2(kAmerican, {k(a), k(b), k(c), k(d), k(e), k(f)});
  };
  expectTexts(sys(1, 1, 3, 1, -1, 1),
              {{"Labelsis1", "1x  +1y   = 3"}, {"Labelsis2", "1x  -1y   = 1"}, {"Labelx", "x = 2"}, {"Labely", "y = 1"}});
  // Parallel lines and the same line twice: both "sin solución".
  expectTexts(sys(1, 1, 3, 2, 2, 1), {{"Labelx", "x = sin solución"}, {"Labely", "y = sin solución"}});
  expectTexts(sys(1, 1, 3, 2, 2, 6), {{"Labelx", "x = sin solución"}, {"Labely", "y = sin solución"}});
  // The determinant 0.1·0.6 - 0.2·0.3 is zero in exact arithmetic; the expected text treats these
  // lines as parallel despite floating-point rounding.
  expectTexts(sys(0.1, 0.2, 1, 0.3, 0.6, 1), {{"Labelx", "x = sin solución"}});
}

// The twelve values are three rows of x, y and z coefficients plus the right side. For rows
// (1,1,1), (2,-1,1) and (1,2,-1), |A| = -1 + 3 + 5 = 7. The Cramer numerators 7, 14 and 21 give x
// = 1, y = 2 and z = 3. The implicit captions move the right side across, as in "-6 = 0".
TEST(Systems, ThreeEquationsByCramer) {
  const auto sys = [](std::array<double, 12> v) {
    std::array<Coef, 12> c;
    for (std::size_t i = 0; i < 12; ++i) c[i] = k(v[i]);
    return system3(kAmerican, c);
  };
  expectTexts(sys({1, 1, 1, 6, 2, -1, 1, 3, 1, 2, -1, 2}),
              {{"Labelsis3", "1x  +1y  +1z   = 6"},
               {"Labelsis4", "2x  -1y  +1z   = 3"},
               {"Labelsis5", "1x  +2y  -1z   = 2"},
               {"Labelsis6", "1x  +1y  +1z  -6 =  0"},
               {"Labelsis8", "1x  +2y  -1z  -2 =  0"},
               {"labelx222", "x = | Ax | / | A | = 7 / 7"},
               {"labely222", "y = | Ay | / | A | = 14 / 7"},
               {"Labelz222", "z = | Az | / | A | = 21 / 7"},
               {"labelx22", "x = 1"},
               {"labely22", "y = 2"},
               {"Labelz22", "z = 3"}});
  // The second row's coefficients 2, 2, 2 are twice the first row's, so |A| = 0. Each unknown
  // reads "sin solución", and the quotient captions are not written.
  const Writes singular = sys({1, 1, 1, 6, 2, 2, 2, 3, 1, 2, -1, 2});
  expectTexts(singular, {{"labelx22", "x = sin solución"}, {"labely22", "y = sin solución"}, {"Labelz22", "z = sin solución"}});
  EXPECT_FALSE(writes(singular, "labelx222"));
}

// The texts hook receives a key and the built-in text and returns the text to show. %1 and %2 are
// filled with the roots, and unknown keys keep the built-in text.
TEST(Texts, TheLanguageFileReplacesTheBuiltInTexts) {
  SolverContext english{};
  english.texts = [](const std::string& key, const std::string& builtIn) {
    if (key == "ecudosraices") return std::string("Two roots x1= %1 and x2 = %2");
    if (key == "ecusinsolucion") return std::string("no solution");
    return builtIn;
  };
  expectTexts(quadratic(english, k(1), k(-5), k(6)), {{"Labelgraf1", "Two roots x1= 3 and x2 = 2"}});
  expectTexts(system2(english, {k(1), k(1), k(1), k(1), k(1), k(1)}), {{"Labelx", "x = no solution"}});
  // A context without a hook shows the built-in text.
  EXPECT_EQ(geometryNotice(kAmerican), "En el módulo \"Geometría\" se calculan las ecuaciones vectorial y paramétricas");
}

}  // namespace
