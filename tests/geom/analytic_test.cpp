// The analytic model of geometria.
#include "geom/analytic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using numira::base::Notation;
using namespace numira::geom;

// What a handler wrote, by control: the text of a text write, the plain
// number of a number write (four decimals at most, as the result fields
// show it); a visibility under the control's name + ":visible".
std::map<std::string, std::string> byControl(const Writes& writes) {
  std::map<std::string, std::string> out;
  // Writes are applied in order, so a later write to the same control replaces an earlier one and
  // only the last value per control is compared.
  for (const Write& w : writes) {
    switch (w.kind) {
      case Write::Kind::Text: out[w.control] = w.text; break;
      // Numbers pass through shownText with four decimals, so the square root of 2 reads "1.4142"
      // and 0.8 reads "0.8".
      case Write::Kind::Number: out[w.control] = shownText(w.number, 4); break;
      case Write::Kind::Visible: out[w.control + ":visible"] = w.flag ? "shown" : "hidden"; break;
      // Enabled writes are dropped, so no expectation can name them.
      case Write::Kind::Enabled: break;
    }
  }
  return out;
}

using Expected = std::vector<std::pair<std::string, std::string>>;

// Only the listed controls are checked; extra writes pass unnoticed, and a listed control that was
// never written fails the call through the ASSERT.
void expectWrites(const Writes& writes, const Expected& expected) {
  const auto got = byControl(writes);
  for (const auto& [control, text] : expected) {
    SCOPED_TRACE(control);
    auto it = got.find(control);
    ASSERT_NE(it, got.end()) << "not written";
    EXPECT_EQ(it->second, text);
  }
}

// A default context; the expected texts using a point as decimal separator show the notation it
// carries.
const AnalyticContext kAmerican{};

// Each coordinate goes in through inputOf with the decimals and notation, so the handler gets both
// the value and its shown text; the European test shows 0.125 entering equations as "0,13".
Writes points(double a1, double a2, double b1, double b2, Notation n = Notation::american(), int decimals = 2) {
  AnalyticContext c;
  c.notation = n;
  return twoPoints(c, inputOf(a1, decimals, n), inputOf(a2, decimals, n), inputOf(b1, decimals, n),
                   inputOf(b2, decimals, n));
}

TEST(TwoPoints, FillsDistanceSlopeInterceptAndEveryEquation) {
  struct Case {
    const char* name;
    double a1, a2, b1, b2;
    Expected expected;
  };
  // Case two: A(2, 3), B(4, 7) gives slope (7 - 3) / (4 - 2) = 2, intercept 3 - 2·2 = -1 and
  // direction (2, 4). Case three: A(0, 1), B(3, 0) gives slope -1/3, four decimals in "pendiente1"
  // and "General" but two in "Explicita".
  const Case cases[] = {
      {"start values",
       0, 0, 1, 1,
       {{"distancia", "1.4142"}, {"medio", "0.5  ,  0.5"}, {"pendiente1", "1"}, {"pendi2", "Pendiente creciente"},
        {"ordenada1", "0"}, {"afin", "Función lineal"}, {"vecto1", "0 , 0 + t ( 1 , 1 )"}, {"para1", "x = 0 + 1·t"},
        {"Para2", "y = 0 + 1·t"}, {"continua1", "(x - 0) / 1 = (y - 0) / 1"},
        // the point-slope form through A
        {"Interpola", "y = 0 + 1(x - 0)"}, {"Explicita", "-> y = 1x  +0"}, {"Explicita1", "-> y = 1x  +0"},
        {"General", "1x - y +0 = 0"}}},
      {"the point-slope form names A's coordinates, not B's y",
       2, 3, 4, 7,
       {{"pendiente1", "2"}, {"ordenada1", "-1"}, {"afin", "Función afín"}, {"Interpola", "y = 3 + 2(x - 2)"},
        {"Explicita", "-> y = 2x  -1"}, {"General", "2x - y -1 = 0"}, {"vecto1", "2 , 3 + t ( 2 , 4 )"}}},
      {"falling line with a fractional slope",
       0, 1, 3, 0,
       {{"pendiente1", "-0.3333"}, {"pendi2", "Pendiente decreciente"}, {"Explicita", "-> y = -0.33x  +1"},
        {"General", "-0.3333x - y +1 = 0"}, {"Interpola", "y = 1 + -0.3333(x - 0)"}}},
      {"horizontal line", -1, 2, 5, 2, {{"pendiente1", "0"}, {"pendi2", "Pendiente horizontal"}, {"ordenada1", "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectWrites(points(c.a1, c.a2, c.b1, c.b2), c.expected);
  }
}

TEST(TwoPoints, AVerticalLineWritesItsOwnEquationsAndKeepsNothingFromBefore) {
  // Equal x coordinates, 1 and 1, make the line vertical, so the "continua" form keeps the zero
  // denominator and the other equations become "x = 1".
  const Writes w = points(1, 2, 1, 5);
  expectWrites(w, {{"pendi2", "Pendiente vertical"},
                   {"ordenada1", "-"},
                   {"afin", "No es una función"},
                   {"continua1", "(x - 1) / 0 = (y - 2) / 3"},
                   {"Interpola", "x = 1"},
                   {"Explicita", "-> x = 1"},
                   {"Explicita1", "-> x = 1"},
                   {"General", "x - 1 = 0"}});
  // The slope field holds the vertical mark, shown in scientific form.
  const auto slope = std::find_if(w.begin(), w.end(), [](const Write& x) { return x.control == "pendiente1"; });
  ASSERT_NE(slope, w.end());
  EXPECT_EQ(slope->number, kVerticalSlope);
  EXPECT_EQ(resultShown(slope->number, Notation::american()), "1.0000E+17");
  // Result fields in the European notation use a comma, round to four decimals and show no
  // grouping: 1234.56789 reads "1234,5679".
  EXPECT_EQ(resultShown(1234.56789, Notation::european()), "1234,5679");
}

TEST(TwoPoints, TheSamePointTwiceGivesNoLine) {
  // A and B coincide, so the distance is 0 while slope, intercept and every equation have nothing
  // to describe.
  expectWrites(points(2, 2, 2, 2), {{"distancia", "0"},
                                    {"pendiente1", "-"},
                                    {"ordenada1", "-"},
                                    {"General", "sin solución"},
                                    {"Interpola", "sin solución"},
                                    {"Explicita", "sin solución"}});
}

TEST(TwoPoints, EquationsUseTheShownTextsAndTheNotation) {
  // Inputs shown with two decimals and a comma; v1, v2 in the plain form.
  expectWrites(points(0.125, 1.5, 2.5, 1.5, Notation::european()),
               {{"medio", "1,31  ,  1,5"},
                {"vecto1", "0,13 , 1,5 + t ( 2,375 , 0 )"},
                {"para1", "x = 0,13 + 2,375·t"},
                {"Interpola", "y = 1,5 + 0(x - 0,13)"}});
  // The midpoint of 1234567 and 1234569 is 1234568, shown with thousands grouping in the American
  // notation; the y midpoint is 1.
  expectWrites(points(1234567, 0, 1234569, 2), {{"medio", "1,234,568  ,  1"}});
}

TEST(TwoPoints, ValuesBeyondTheDoublesReadNoSolution) {
  // From -1e308 to 1e308 the difference, 2e308, lies beyond the double range, so even the distance
  // reads "sin solución".
  expectWrites(points(-1e308, 0, 1e308, 1), {{"distancia", "sin solución"}, {"General", "sin solución"}});
}

TEST(PointToLine, TheDistanceIsNeverNegative) {
  struct Case {
    double A, B, C, p1, p2;
    const char* formula;
    const char* distance;
  };
  // Case one: |1·1 + 1·1 + 1| = 3 over sqrt(1 + 1) shown as 1.41 gives 2.12. Case three: |3·(-3) +
  // 4·(-4)| = 25 over 5 gives 5.
  const Case cases[] = {
      {1, 1, 1, 1, 1, "d = 3 / 1.41", "2.12"},
      {1, 0, -5, 1, 0, "d = 4 / 1", "4"},  // the point on the negative side
      {3, 4, 0, -3, -4, "d = 25 / 5", "5"},
      {0, 0, 3, 1, 1, "", "sin solución"},  // no line at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    expectWrites(pointToLine(kAmerican, c.A, c.B, c.C, c.p1, c.p2),
                 {{"Distanciapr1", c.formula}, {"Distanciapr", c.distance}});
  }
}

TEST(TwoLines, VectorsAngleAndIntersection) {
  struct Case {
    const char* name;
    double A, B, C, A2, B2, C2;
    Expected expected;
  };
  // Direction vectors are (-B, A): x + y - 2 = 0 gives u = (-1, 1). The third case pairs y = 0
  // with x - y = 0, so cos = -1/sqrt 2, shown -0.71, and acos(-0.71) = 135.23°.
  const Case cases[] = {
      {"the same line twice",
       1, 1, 1, 1, 1, 1,
       {{"cosenofi", "1"}, {"fi", "0°"}, {"pp1", "x = P1 = -"}, {"pp2", "y = P2 = -"}, {"interseccion", "sin solución"}}},
      {"perpendicular",
       1, 1, -2, 1, -1, 0,
       {{"u", "= (-1,1)"}, {"v", "= (1,1)"}, {"cosenofi", "0"}, {"fi", "90°"}, {"pp1", "x = P1 = 1"},
        {"pp2", "y = P2 = 1"}, {"interseccion", "1  ,  1"}}},
      // The angle is taken from the shown cosine -0.71, not from -0.7071.
      {"angle from the shown cosine", 0, 1, 0, 1, -1, 0, {{"cosenofi", "-0.71"}, {"fi", "135.23°"}, {"u", "= (-1,0)"}}},
      {"parallel", 2, 4, 1, 1, 2, 7, {{"cosenofi", "1"}, {"interseccion", "sin solución"}}},
      {"a vertical line meets a horizontal one",
       1, 0, -5, 0, 1, 2,
       {{"u", "= (0,1)"}, {"v", "= (-1,0)"}, {"fi", "90°"}, {"interseccion", "5  ,  -2"}}},
      {"no line", 0, 0, 1, 1, 1, 1, {{"cosenofi", "0"}, {"fi", "0"}, {"interseccion", "sin solución"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectWrites(twoLines(kAmerican, c.A, c.B, c.C, c.A2, c.B2, c.C2), c.expected);
  }
}

TEST(TwoLines, TheAngleReadsTheCosineInTheNotationShown) {
  AnalyticContext european;
  european.notation = Notation::european();
  // The shown cosine "-0,71" is read back through the comma notation, giving the same 135.23° as
  // the American case.
  expectWrites(twoLines(european, 0, 1, 0, 1, -1, 0), {{"cosenofi", "-0,71"}, {"fi", "135,23°"}});
}

TEST(Circle, RadiusEquationAndHints) {
  struct Case {
    double px, py, a, b;
    Expected expected;
  };
  // Radius is the distance from centre (a, b) to P; the equation coefficients are -2a, -2b and a²
  // + b² - r². Case two: centre (1, 1), P(4, 5), r = 5, giving -2, -2 and 2 - 25 = -23. "kk" shows
  // only for the centre at the origin, "la" and "lb" otherwise.
  const Case cases[] = {
      {1, 1, 0, 0,
       {{"radioc", "1.4142"}, {"ecuac", "x²+y²+0x+0y-2=0"}, {"kk:visible", "shown"}, {"la:visible", "hidden"}, {"lb:visible", "hidden"}}},
      {4, 5, 1, 1,
       {{"radioc", "5"}, {"ecuac", "x²+y²-2x-2y-23=0"}, {"kk:visible", "hidden"}, {"la:visible", "shown"}, {"la", "=-2"}, {"lb", "=-2"}}},
      {0, 0, -1.5, 2, {{"radioc", "2.5"}, {"ecuac", "x²+y²+3x-4y+0=0"}, {"la", "=3"}, {"lb", "=-4"}}},
  };
  for (const Case& c : cases) {
    // The first expected text, the radius, labels the case in failures.
    SCOPED_TRACE(c.expected.front().second);
    expectWrites(circle(kAmerican, c.px, c.py, c.a, c.b), c.expected);
  }
}

TEST(EllipseHyperbola, FociAndEccentricitiesFromTheLargerSemiAxis) {
  struct Case {
    double a, b;
    Expected expected;
  };
  // Ellipse: c1 = sqrt(larger² - smaller²), foci distance 2·c1, e = c1 / larger; 5 and 3 give 4, 8
  // and 0.8. Hyperbola: c2 = sqrt(a² + b²) = sqrt 34 ≈ 5.831 and e = c2 / a, so a = 3 gives 1.9437
  // and a = 0 leaves it empty.
  const Case cases[] = {
      {5, 3,
       {{"ecueli", "x ²/25 + y ² /9 = 1"}, {"ecuhiper", "x ²/25 - y ² /9 = 1"}, {"c1", "4"}, {"ff1", "8"},
        {"ex1", "0.8"}, {"c2", "5.831"}, {"ff2", "11.6619"}, {"ex2", "1.1662"}}},
      // b the larger: the same foci distance, e below 1; the hyperbola still
      // opens along x, so its e is c2 / a
      {3, 5, {{"c1", "4"}, {"ff1", "8"}, {"ex1", "0.8"}, {"ex2", "1.9437"}}},
      {0, 2, {{"c1", "2"}, {"ex1", "1"}, {"ex2", ""}}},
      {1, 1, {{"c1", "0"}, {"ex1", "0"}, {"c2", "1.4142"}, {"ex2", "1.4142"}}},
      {0.5, 0, {{"ecueli", "x ²/0.25 + y ² /0 = 1"}, {"ex1", "1"}}},
      {0, 0, {{"ex1", ""}, {"ex2", ""}, {"c1", "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    expectWrites(ellipseHyperbola(kAmerican, c.a, c.b), c.expected);
  }
}

TEST(Parabola, ParameterEquationAndFocus) {
  struct Case {
    double x0, y0, v1, v2;
    Expected expected;
  };
  // With V(v1, v2) and P(x0, y0), (y0 - v2)² = 2p(x0 - v1). Case two: 16 = 2p·2, so p = 4,
  // coefficient 8, focus (1 + 4/2, 2) = (3, 2). When x0 equals v1 the division has no result.
  const Case cases[] = {
      {1, 1, 0, 0, {{"parap", "0.5"}, {"paraecu", "(y+0)² = 1(x+0)"}, {"paraF", "0.25 , 0"}}},
      {3, 6, 1, 2, {{"parap", "4"}, {"paraecu", "(y-2)² = 8(x-1)"}, {"paraF", "3 , 2"}}},
      {-1, 3, 1, -1, {{"parap", "-4"}, {"paraecu", "(y+1)² = -8(x-1)"}, {"paraF", "-1 , -1"}}},
      // P straight above or below V: no parabola of this family.
      {2, 5, 2, 1, {{"parap", "sin solución"}, {"paraecu", "sin solución"}, {"paraF", "sin solución"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.front().second);
    expectWrites(parabola(kAmerican, c.x0, c.y0, c.v1, c.v2), c.expected);
  }
}

TEST(AnalyticTexts, TranslatedTextsReplaceTheBuiltInOnes) {
  AnalyticContext c;
  c.texts = [](const std::string& key, const std::string& builtIn) {
    // Only the key "pla_sinsolucion" is replaced; every other text keeps its built-in wording.
    return key == "pla_sinsolucion" ? std::string("no solution") : builtIn;
  };
  expectWrites(parabola(c, 0, 1, 0, 0), {{"paraF", "no solution"}});
  // The default context keeps the built-in notice.
  EXPECT_NE(lineNotice(kAmerican).find("Polinomios"), std::string::npos);
}

}  // namespace
