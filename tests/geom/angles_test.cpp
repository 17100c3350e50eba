// The angles model of geometria: conversions, the description of an angle,
// degrees-minutes-seconds and their operations.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "base/faults.h"
#include "geom/angles.h"
#include "geom/writecheck.h"

namespace {

using numira::geom::AngleContext;
using numira::geom::AngleUnit;
using numira::geom::Write;
using numira::geom::Writes;

using numira::testing::number;
using numira::testing::text;
using numira::testing::written;

TEST(AngleConversion, NinetyDegreesInEveryUnitAndItsDescription) {
  // The last argument acts as the radius: "arco" is radius times the angle in radians, π/2 here
  // with 1, and 2·10.51·π/180 for dmsToDecimal with 2.
  const Writes w = numira::geom::convertAngle({}, AngleUnit::Degrees, 90, 1);
  EXPECT_DOUBLE_EQ(number(w, "gradoscen"), 100);
  EXPECT_NEAR(number(w, "radianes"), 1.5707963, 1e-7);
  EXPECT_EQ(number(w, "revoluciones"), 0.25);
  // "gradosrad" names the angle as a fraction of π: 90° is π/2, hence "1/2".
  EXPECT_EQ(text(w, "gradosrad"), "1/2");
  EXPECT_EQ(number(w, "pirads"), 0.5);
  EXPECT_EQ(text(w, "obtuso"), "90º. Ángulo recto (90º)");
  EXPECT_EQ(number(w, "grad"), 90);
  EXPECT_EQ(number(w, "minu"), 0);
  EXPECT_EQ(number(w, "segu"), 0);
  EXPECT_EQ(text(w, "gradossex2"), "90 grados  0 minutos  0 segundos");
  // The complement is 90 - 90 = 0 and the supplement 180 - 90 = 90.
  EXPECT_EQ(text(w, "comple"), "0 º");
  EXPECT_EQ(text(w, "suple"), "90 º");
  EXPECT_EQ(text(w, "Labelcoseno"), "0");
  EXPECT_EQ(text(w, "Labelseno2"), "1");
  EXPECT_EQ(text(w, "Cuadrante"), "1");
  // The pie's end angle follows the degrees directly.
  EXPECT_EQ(number(w, "Pie3.EndAngle"), 90);
  EXPECT_NEAR(number(w, "arco"), std::numbers::pi / 2, 1e-12);
  // A vertical direction has no slope: the slope labels keep their text.
  EXPECT_EQ(written(w, "Pendi"), nullptr);
  EXPECT_EQ(written(w, "Pendiciento"), nullptr);
  // Degrees are not written back when they were the source.
  EXPECT_EQ(written(w, "gradossex"), nullptr);
}

TEST(AngleConversion, EachUnitComesBackToDegrees) {
  struct Case {
    AngleUnit unit;
    double value;
    double degrees;
  };
  const Case cases[] = {
      {AngleUnit::Centesimal, 100, 90},
      {AngleUnit::Radians, std::numbers::pi, 180},
      {AngleUnit::Revolutions, 0.5, 180},
      {AngleUnit::PiRadians, 0.25, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Writes w = numira::geom::convertAngle({}, c.unit, c.value, 1);
    EXPECT_NEAR(number(w, "gradossex"), c.degrees, 1e-9);
  }
}

TEST(AngleConversion, PiRadiansShowNoFactorAndAStraightAngle) {
  const Writes w = numira::geom::convertAngle({}, AngleUnit::Radians, std::numbers::pi, 1);
  // A factor of exactly 1 leaves the label empty, as in the RadiansReaction table.
  EXPECT_EQ(text(w, "gradosrad"), "");
  EXPECT_EQ(text(w, "obtuso"), "180º. Ángulo llano (180º)");
}

TEST(AngleDescription, ClassQuadrantAndSlopeFollowTheCosine) {
  struct Case {
    double degrees;
    const char* obtuso;
    const char* quadrant;  // nullptr: on an axis, left to the rounding
    const char* complement;
    const char* slope;  // nullptr: the labels keep their text
  };
  // The class and complement use the cosine, not the raw degrees: 200° has cos -0.94, so it is
  // obtuse and its complement is 90 - acos(cos 200°) = 90 - 160 = -70; 300° has cos 0.5, so it is
  // acute with complement 30. The slope is the tangent to two decimals: tan 200° ≈ 0.36.
  const Case cases[] = {
      {45, "45º. Ángulo agudo (< 90º)", "1", "45 º", "1"},
      // The complement comes from the exact cosine, not its 4-decimal form.
      {1, "1º. Ángulo agudo (< 90º)", "1", "89 º", "0.02"},
      {120, "120º. Ángulo obtuso (> 90º)", "2", "-30 º", "-1.73"},
      {200, "200º. Ángulo obtuso (> 90º)", "3", "-70 º", "0.36"},
      {270, "270º. Ángulo recto (90º)", nullptr, "0 º", nullptr},
      {300, "300º. Ángulo agudo (< 90º)", "4", "30 º", "-1.73"},
      {-30, "-30º. Ángulo agudo (< 90º)", "4", "60 º", "-0.58"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    const Writes w = numira::geom::describeAngle({}, c.degrees, 1);
    EXPECT_EQ(text(w, "obtuso"), c.obtuso);
    if (c.quadrant != nullptr) {
      EXPECT_EQ(text(w, "Cuadrante"), c.quadrant);
    }
    EXPECT_EQ(text(w, "comple"), c.complement);
    if (c.slope != nullptr) {
      EXPECT_EQ(text(w, "Pendi"), c.slope);
    } else {
      EXPECT_EQ(written(w, "Pendi"), nullptr);
    }
  }
}

TEST(AngleDescription, TextsUseTheNotationsSeparator) {
  const AngleContext european{numira::base::Notation::european(), {}};
  // 10.1234° shows three decimals with a comma; 0.1234·60 = 7.404 minutes, 0.404·60 ≈ 24.2
  // seconds; tan 10.1234° ≈ 0.1785 reads "17,85 %".
  const Writes w = numira::geom::describeAngle(european, 10.1234, 1);
  EXPECT_EQ(text(w, "obtuso"), "10,123º. Ángulo agudo (< 90º)");
  EXPECT_EQ(text(w, "gradossex2"), "10 grados  7 minutos  24,2 segundos");
  EXPECT_EQ(text(w, "Pendiciento"), "17,85 %");
}

TEST(AngleDescription, TranslatedTextsReplaceTheBuiltInOnes) {
  AngleContext english;
  english.texts = [](const std::string& key, const std::string& builtIn) {
    // The placeholder %1 receives the degrees, so 90 fills "90º".
    return key == "ang_recto" ? std::string("%1º. Right angle (90º)") : builtIn;
  };
  EXPECT_EQ(text(numira::geom::describeAngle(english, 90, 1), "obtuso"), "90º. Right angle (90º)");
}

TEST(DegreesMinutesSeconds, SplitsCarryingSixtiesIntoTheNextUnit) {
  struct Case {
    double degrees;
    double g, m, s;
  };
  // 10.51 splits into 0.51·60 = 30.6 minutes, then 0.6·60 = 36 seconds. The sign stays on the
  // degrees only: -10.99999 gives -11, 0, 0.
  const Case cases[] = {
      {30.5, 30, 30, 0},
      {10.1234, 10, 7, 24.2},
      {10.51, 10, 30, 36},
      // Minutes and seconds that round to 60 carry: never "10 60 0".
      {10.99999, 11, 0, 0},
      {10.999999, 11, 0, 0},
      {10.99998, 10, 59, 59.9},  // seconds just below zero borrow a minute
      {-10.99999, -11, 0, 0},
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    const numira::geom::Dms dms = numira::geom::toDms(c.degrees);
    EXPECT_EQ(dms.degrees, c.g);
    EXPECT_EQ(dms.minutes, c.m);
    EXPECT_NEAR(dms.seconds, c.s, 1e-9);
    EXPECT_LT(dms.seconds, 60);
    EXPECT_LT(std::fabs(dms.minutes), 60);
  }
}

TEST(DegreesMinutesSeconds, CalcularGivesDecimalDegreesAndDescribesThem) {
  const Writes w = numira::geom::dmsToDecimal({}, 10, 30, 36, 2);
  // 10 + 30/60 + 36/3600 = 10.51.
  EXPECT_DOUBLE_EQ(number(w, "gradossex"), 10.51);
  EXPECT_EQ(text(w, "gradossex2"), "10 grados  30 minutos  36 segundos");
  EXPECT_NEAR(number(w, "arco"), 2 * 10.51 * std::numbers::pi / 180, 1e-12);
}

TEST(RadiansReaction, NamesTheCommonFractionsOfPi) {
  struct Case {
    double factor;
    const char* label;
  };
  // Factors outside the named fractions show as a plain number, 0.3; a whole 2 shows "2".
  const Case cases[] = {{0.5, "1/2"}, {0.25, "1/4"}, {0.75, "3/4"}, {1, ""}, {1.5, "3/2"}, {2, "2"}, {0.3, "0.3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    const Writes w = numira::geom::radiansReaction({}, c.factor * std::numbers::pi);
    EXPECT_EQ(text(w, "gradosrad"), c.label);
    EXPECT_NEAR(number(w, "pirads"), c.factor, 1e-12);
  }
}

TEST(DmsOperation, SumsAndDifferencesCarryAndBorrow) {
  struct Case {
    numira::geom::DmsOperand first, second;
    bool subtract;
    double g, m, s;
    const char* acas;
    const char* acam;
  };
  // Case one: 50 + 20 = 70 seconds leaves 10 and carries 1; 40 + 30 + 1 = 71 minutes leaves 11 and
  // carries 1; degrees 10 + 5 + 1 = 16. Case three: 0 - 90 = -90 seconds, floor(-90/60) = -2, so
  // 30 seconds and acas "-2"; minutes 0 - 2 = -2 borrow 1 to give 58; degrees -1.
  const Case cases[] = {
      {{10, 40, 50}, {5, 30, 20}, false, 16, 11, 10, "1", "1"},
      {{10, 10, 10}, {5, 20, 30}, true, 4, 49, 40, "-1", "-1"},
      // Exactly 60 and more below zero borrow whole units (floor division).
      {{0, 0, 0}, {0, 0, 90}, true, -1, 58, 30, "-2", "-1"},
      {{1, 1, 0}, {0, 0, 60}, true, 1, 0, 0, "-1", "0"},
      {{0, 0, 59}, {0, 0, 61}, false, 0, 2, 0, "2", "0"},
  };
  for (const Case& c : cases) {
    // Packs the expected degrees, minutes and seconds into one number that names the case.
    SCOPED_TRACE(c.g * 10000 + c.m * 100 + c.s);
    const Writes w = numira::geom::dmsOperation({}, c.first, c.second, c.subtract);
    EXPECT_EQ(text(w, "Signo"), c.subtract ? "-" : "+");
    EXPECT_EQ(number(w, "gr3"), c.g);
    EXPECT_EQ(number(w, "mi3"), c.m);
    EXPECT_EQ(number(w, "se3"), c.s);
    EXPECT_EQ(text(w, "acas"), c.acas);
    EXPECT_EQ(text(w, "acam"), c.acam);
  }
}

TEST(DmsOperation, DecimalFormsAreRoundedToThreeDecimals) {
  const Writes w = numira::geom::dmsOperation({}, {10, 40, 50}, {5, 30, 20}, false);
  // 10 + 40/60 + 50/3600 = 10.68055… rounds to 10.681; likewise 5.50556 to 5.506 and 16.18611 to
  // 16.186.
  EXPECT_EQ(number(w, "inco1"), 10.681);
  EXPECT_EQ(number(w, "inco2"), 5.506);
  EXPECT_EQ(number(w, "inco3"), 16.186);
}

TEST(AngleFaults, ValuesBeyondTheDoublesStopTheConversion) {
  // 1e307 revolutions times 360 leaves the double range; two inputs of 1e300 push the arc past it
  // as well.
  EXPECT_THROW(numira::geom::convertAngle({}, AngleUnit::Revolutions, 1e307, 1), numira::base::MathFault);
  EXPECT_THROW(numira::geom::arcLength(1e300, 1e300), numira::base::MathFault);
}

}  // namespace
