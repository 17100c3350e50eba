// The triangles model of geometria: right triangles from legs, ratios and
// angles, the similar triangle and general triangles.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geom/triangles.h"
#include "geom/writecheck.h"

namespace {

using numira::geom::Outcome;
using numira::geom::Ratio;
using numira::geom::Write;
using numira::geom::Writes;

using numira::testing::number;
using numira::testing::text;
using numira::testing::written;

TEST(RightTriangle, LegsThreeAndFour) {
  // Default context, legs 3 and 4 passed as typed text, and 2 as the ratio of the similar
  // triangle.
  const Outcome o = numira::geom::solveRightTriangle({}, "3", "4", 2);
  ASSERT_TRUE(o.message.empty() && o.error.empty()) << o.message << o.error;
  const Writes& w = o.writes;
  // 3² + 4² = 25 gives the hypotenuse 5; the ratios set leg 4 against it, so sin C = 4/5 and cos C
  // = 3/5.
  EXPECT_DOUBLE_EQ(number(w, "hip"), 5);
  EXPECT_DOUBLE_EQ(number(w, "senc"), 0.8);
  EXPECT_DOUBLE_EQ(number(w, "cosc"), 0.6);
  EXPECT_NEAR(number(w, "tanc"), 1.33333, 1e-5);
  EXPECT_DOUBLE_EQ(number(w, "cotanc"), 0.75);
  // Each inverse ratio gives the same angle, compared exactly at two decimals: 53.13°, with B = 90
  // − 53.13 = 36.87°.
  EXPECT_EQ(number(w, "arcsenc"), 53.13);
  EXPECT_EQ(number(w, "arccosc"), 53.13);
  EXPECT_EQ(number(w, "arctanc"), 53.13);
  EXPECT_EQ(number(w, "arcotanc"), 53.13);
  EXPECT_NEAR(number(w, "angb1"), 36.87, 1e-9);
  EXPECT_EQ(number(w, "angc"), 53.13);
  EXPECT_NEAR(number(w, "angb"), 36.87, 1e-9);
  // The two slopes are tan C = 4/3 and cot C = 3/4 written as percentages, 133.3 % and 75 %.
  EXPECT_EQ(text(w, "Pendiente"), "Pendiente:133.3 %");
  EXPECT_EQ(text(w, "Pendiente2"), "Pendiente:75 %");
  // The pie chart uses the angle rounded to whole degrees, 53.
  EXPECT_EQ(number(w, "Pie1.EndAngle"), 53);
  EXPECT_EQ(number(w, "Pie2.StartAngle"), 53);
  // The radian value is derived from the rounded 53.13°, not from the exact angle.
  EXPECT_NEAR(number(w, "arcsencrad"), 53.13 * std::numbers::pi / 180, 1e-12);
  // Cosecant 1/0.8 = 1.25 and secant 1/0.6.
  EXPECT_DOUBLE_EQ(number(w, "cosecc"), 1.25);
  EXPECT_NEAR(number(w, "secc"), 1 / 0.6, 1e-12);
  // The similar triangle by r = 2.
  EXPECT_EQ(number(w, "aTales"), 6);
  EXPECT_EQ(number(w, "bTales"), 8);
  EXPECT_EQ(number(w, "hTales"), 10);
}

TEST(RightTriangle, LegsThatGiveNoTriangleOrNoNumber) {
  // Both legs 0: the hypotenuse is written, then the message; no ratio.
  const Outcome zero = numira::geom::solveRightTriangle({}, "0", "", 1);
  EXPECT_EQ(zero.message, "El cateto no puede ser mayor que la hipotenusa");
  EXPECT_EQ(number(zero.writes, "hip"), 0);
  // No ratio is written once the message is raised.
  EXPECT_EQ(written(zero.writes, "senc"), nullptr);

  const Outcome typo = numira::geom::solveRightTriangle({}, "3", "4x", 1);
  EXPECT_FALSE(typo.error.empty());
  // The error quotes the text that failed to parse, and nothing is written.
  EXPECT_NE(typo.error.find("4x"), std::string::npos);
  EXPECT_TRUE(typo.writes.empty());

  // With decimal commas a "." is not a number.
  const numira::geom::AngleContext european{numira::base::Notation::european(), {}};
  EXPECT_FALSE(numira::geom::solveRightTriangle(european, "1.5", "2", 1).error.empty());
  // 1.5² + 2² = 6.25, so the hypotenuse is 2.5.
  EXPECT_DOUBLE_EQ(number(numira::geom::solveRightTriangle(european, "1,5", "2", 1).writes, "hip"), 2.5);
}

TEST(RightTriangle, AZeroLegGivesAVerticalRatio) {
  const Outcome o = numira::geom::solveRightTriangle({}, "0", "2", 1);
  ASSERT_TRUE(o.message.empty() && o.error.empty());
  // With leg a = 0 the tangent 2/0 has no value; it is written as this fixed number with an
  // arctangent of 90°, and its slope text is left out while the other slope reads 0 %.
  EXPECT_EQ(number(o.writes, "tanc"), 9999999999);
  EXPECT_EQ(number(o.writes, "arctanc"), 90);
  EXPECT_EQ(written(o.writes, "Pendiente"), nullptr);
  EXPECT_EQ(text(o.writes, "Pendiente2"), "Pendiente:0 %");
}

TEST(MissingLeg, TheHypotenuseIsComparedWithTheOtherLegOnly) {
  // Each case names the missing leg and gives both old legs, the hypotenuse and the expected leg.
  struct Case {
    bool missingA;
    double a, b, h;
    double leg;  // < 0: the message
  };
  const Case cases[] = {
      {true, 100, 4, 5, 3},   // the old a, larger than h, does not matter
      {false, 3, 100, 5, 4},  // nor the old b
      {true, 1, 6, 5, -1},    // h < b
      {false, 6, 1, 5, -1},   // h < a
      {true, 1, 5, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    // missingLeg takes the sides as numbers, not as typed text.
    const Outcome o = numira::geom::missingLeg({}, c.missingA, c.a, c.b, c.h, 1);
    if (c.leg < 0) {
      EXPECT_EQ(o.message, "La hipotenusa h siempre debe ser mayor que los catetos (a ó b)");
      EXPECT_TRUE(o.writes.empty());
      continue;
    }
    // Worked: 5² − 4² = 9 gives leg 3, and 5² − 5² = 0 gives the leg 0 of the last case.
    EXPECT_DOUBLE_EQ(number(o.writes, c.missingA ? "cata" : "catb"), c.leg);
    // A leg of 0 comes without a message, but the hypotenuse write is checked only for a positive
    // leg.
    if (c.leg > 0) {
      EXPECT_DOUBLE_EQ(number(o.writes, "hip"), c.h);
    }
  }
}

TEST(RatioToAngle, EachRowItsAngleAndItsChecks) {
  // The chosen table row, the typed ratio, the field the angle goes to and the expected degrees.
  struct Case {
    Ratio row;
    const char* typed;
    const char* angle;  // the field written
    double degrees;     // NAN: the range message
  };
  const Case cases[] = {
      {Ratio::Sine, "0.5", "arcsenc", 30},
      {Ratio::Sine, "1.5", "arcsenc", NAN},
      {Ratio::Sine, "abc", "arcsenc", 0},  // not a number: the sine reads 0
      {Ratio::Cosine, "0.5", "arccosc", 60},
      {Ratio::Cosine, "-1.01", "arccosc", NAN},
      {Ratio::Cosine, "?", "arccosc", 84.26},  // reads 0.1
      {Ratio::Tangent, "1", "arctanc", 45},
      {Ratio::Tangent, "x", "arctanc", 89.99},  // reads 10000
      {Ratio::Cotangent, "0", "arcotanc", 90},
      {Ratio::Cotangent, "1", "arcotanc", 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const Outcome o = numira::geom::ratioToAngle({}, c.row, c.typed, {});
    // Sine and cosine outside [−1, 1] give the range message and write nothing.
    if (std::isnan(c.degrees)) {
      EXPECT_EQ(o.message, "El valor debe estar entre -1 y +1");
      EXPECT_TRUE(o.writes.empty());
      continue;
    }
    // The angles compare exactly, so the written degrees must already be cut to the digits listed,
    // such as 84.26 for arccos 0.1.
    EXPECT_EQ(number(o.writes, c.angle), c.degrees);
    // The pie chart's end angle is the degrees rounded to a whole number.
    EXPECT_EQ(number(o.writes, "Pie1.EndAngle"), std::round(c.degrees));
  }
}

TEST(RatioToAngle, SecantAndCosecantOnlyForANonZeroRatio) {
  // sin = 0.5 gives cosec = 1/0.5 = 2; a ratio of 0 writes no cosecant or secant at all.
  EXPECT_DOUBLE_EQ(number(numira::geom::ratioToAngle({}, Ratio::Sine, "0.5", {}).writes, "cosecc"), 2);
  EXPECT_EQ(written(numira::geom::ratioToAngle({}, Ratio::Sine, "0", {}).writes, "cosecc"), nullptr);
  EXPECT_EQ(written(numira::geom::ratioToAngle({}, Ratio::Cosine, "0", {}).writes, "secc"), nullptr);
}

TEST(AngleToRatio, TheRatioOfAnAngleAndItsFaults) {
  // Row, angle in degrees, the field written and the expected ratio.
  struct Case {
    Ratio row;
    double angle;
    const char* field;
    double ratio;  // NAN: a fault
  };
  const Case cases[] = {
      {Ratio::Sine, 30, "senc", 0.5},
      {Ratio::Cosine, 60, "cosc", 0.5},
      {Ratio::Tangent, 45, "tanc", 1},
      {Ratio::Cotangent, 45, "cotanc", 1},
      {Ratio::Cotangent, 0, "cotanc", NAN},  // the cotangent of 0°
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const Outcome o = numira::geom::angleToRatio({}, c.row, c.angle);
    if (std::isnan(c.ratio)) {
      // cot 0° = cos 0 / sin 0 divides by zero, so it fails with an error and writes nothing.
      EXPECT_FALSE(o.error.empty());
      EXPECT_TRUE(o.writes.empty());
      continue;
    }
    EXPECT_NEAR(number(o.writes, c.field), c.ratio, 1e-12);
  }
  // tan 90° is not a fault; the field gets the text "e".
  EXPECT_EQ(text(numira::geom::angleToRatio({}, Ratio::Tangent, 90).writes, "tanc"), "e");
}

TEST(GeneralTriangle, LawsOfCosinesAndSines) {
  struct Case {
    // a and b are sides and c is the angle between them in degrees; tcos is the pinned text of the
    // law of cosines.
    double a, b, c;
    const char* tcos;
    double side;
    double angleA, angleB;
  };
  const Case cases[] = {
      {1, 1, 60, " = 2-1=1", 1, 60, 60},
      // Obtuse angles come out: the arcsine would give 43.1868.
      {3, 1, 30, " = 10-5.2=4.8038", 2.19177, 136.8132, 13.1868},
      {3, 4, 90, " = 25-0=25", 5, 36.8699, 53.1301},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tcos);
    const Outcome o = numira::geom::generalTriangle({}, c.a, c.b, c.c);
    ASSERT_TRUE(o.error.empty()) << o.error;
    // Worked: for 3, 1 and 30°, 3² + 1² = 10 and 2·3·1·cos 30° ≈ 5.196, shown as 5.2, which leaves
    // 4.8038; its root is the side 2.19177.
    EXPECT_EQ(text(o.writes, "Tcos"), c.tcos);
    EXPECT_NEAR(number(o.writes, "Tc"), c.side, 1e-5);
    // The angles compare exactly at four decimals, and 136.8132 + 13.1868 + 30 = 180.
    EXPECT_EQ(number(o.writes, "AA"), c.angleA);
    EXPECT_EQ(number(o.writes, "AB"), c.angleB);
  }
  // The law-of-sines ratio c / sin C: 1 / sin 60° ≈ 1.1547, shown as 1.15.
  EXPECT_EQ(text(numira::geom::generalTriangle({}, 1, 1, 60).writes, "Tsen"), " = 1.15");
}

TEST(GeneralTriangle, DegenerateInputsFailWithoutAngles) {
  // c = 0: no triangle.
  const Outcome flat = numira::geom::generalTriangle({}, 2, 2, 0);
  EXPECT_FALSE(flat.error.empty());
  EXPECT_EQ(written(flat.writes, "AA"), nullptr);
  // A side of 0: no angle at it.
  const Outcome noSide = numira::geom::generalTriangle({}, 0, 2, 60);
  EXPECT_FALSE(noSide.error.empty());
  EXPECT_EQ(written(noSide.writes, "AA"), nullptr);
}

}  // namespace
