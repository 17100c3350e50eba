// The list's calculation: the worked examples, the undefined results, the
// rounding of the stored deviations and the values that once overflowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "stats/onevar.h"

namespace {

using numira::stats::calculateOneVar;
using numira::stats::canCalculate;
using numira::stats::medianText;
using numira::stats::OneVarResult;
using numira::stats::roundTo;

// Checks calculateOneVar on small value lists worked out by hand. It takes the values and a
// decimal count and returns a OneVarResult whose optional members are empty where a divisor is 0,
// and whose per-row vectors of shares, running shares and deviations follow the input order.
// medianText words the median, optionally from caller-supplied templates, and decilOf and
// cuartilOf rescale a share. canCalculate decides refusal, and roundTo rounds half to even.
// Passing false as a third argument drops the per-row vectors and accepts unsorted values.
TEST(OneVar, TwoFourSixEight) {
  const std::vector<double> v{2, 4, 6, 8};
  // The sum is 20, the squares add to 4 + 16 + 36 + 64 = 120 and the mean is 5; the deviations −3,
  // −1, 1, 3 give Σ|d| 8, a mean absolute deviation of 2 and a variance of (9 + 1 + 1 + 9)/4 = 5.
  const OneVarResult r = calculateOneVar(v, 6);
  EXPECT_EQ(r.numero, 4);
  EXPECT_DOUBLE_EQ(r.suma, 20);
  EXPECT_DOUBLE_EQ(r.sumacuad, 120);
  EXPECT_DOUBLE_EQ(r.media, 5);
  EXPECT_DOUBLE_EQ(r.mediana, 5);
  EXPECT_EQ(medianText(r), "Valor medio entre el 2º y el 3º en órden creciente");
  EXPECT_DOUBLE_EQ(r.max, 8);
  EXPECT_DOUBLE_EQ(r.min, 2);
  EXPECT_DOUBLE_EQ(r.recorrido, 6);
  // The range 6 over the mean 5, and pearson as σ/5.
  EXPECT_DOUBLE_EQ(*r.recorridoR, 1.2);
  EXPECT_DOUBLE_EQ(r.desvia11, 3);
  EXPECT_DOUBLE_EQ(r.desviasuma, 8);
  EXPECT_DOUBLE_EQ(r.desvia13, 2);
  EXPECT_DOUBLE_EQ(r.varianza, 5);
  EXPECT_NEAR(r.tipica, 2.2360680, 1e-7);
  EXPECT_NEAR(*r.pearson, 0.4472136, 1e-7);
  // The geometric mean is the fourth root of 2·4·6·8 = 384.
  EXPECT_NEAR(r.mg, std::pow(384.0, 0.25), 1e-12);
  EXPECT_DOUBLE_EQ(r.m1, 5);
  EXPECT_DOUBLE_EQ(r.m2, 5);
  EXPECT_DOUBLE_EQ(r.m3, 0);
  // m4 is (81 + 1 + 1 + 81)/4 = 41, and kurto is m4/m2² = 41/25, not reduced by 3.
  EXPECT_DOUBLE_EQ(r.m4, 41);
  EXPECT_DOUBLE_EQ(*r.sim, 0);
  EXPECT_DOUBLE_EQ(*r.kurto, 41.0 / 25);
  EXPECT_NEAR(r.l2, std::sqrt(120.0), 1e-12);
  // Each value over the sum 20, as a percentage; decilOf divides a share by 10 and cuartilOf by
  // 25.
  const double shares[] = {10, 20, 30, 40};
  const double running[] = {10, 30, 60, 100};
  const double deviations[] = {-3, -1, 1, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(*r.porciento[i], shares[i]);
    EXPECT_DOUBLE_EQ(numira::stats::decilOf(*r.porciento[i]), shares[i] / 10);
    EXPECT_DOUBLE_EQ(numira::stats::cuartilOf(*r.porciento[i]), shares[i] / 25);
    EXPECT_DOUBLE_EQ(*r.porcientoacum[i], running[i]);
    EXPECT_DOUBLE_EQ(r.desviacion[i], deviations[i]);
  }
}

TEST(OneVar, MedianOfAnOddCountNamesItsRow) {
  const std::vector<double> v{1, 2, 9};
  const OneVarResult r = calculateOneVar(v, 6);
  EXPECT_DOUBLE_EQ(r.mediana, 2);
  EXPECT_EQ(medianText(r), "Valor del 2º en órden creciente");
  // The templates use %1 and %2 for the row numbers.
  numira::stats::MedianTexts english{"Value of row %1 in increasing order", "Mean of rows %1 and %2"};
  EXPECT_EQ(medianText(r, english), "Value of row 2 in increasing order");
}

TEST(OneVar, ExtremesStartFromTheFirstRow) {
  struct Case {
    std::vector<double> values;
    double max, min;
  };
  const Case cases[] = {
      {{-9, -5, -2}, -2, -9},              // no longer 0 for negatives only
      {{2e11, 3e11}, 3e11, 2e11},          // no longer 1e11 for large values
      {{-1.5, 0, 7.25}, 7.25, -1.5},
  };
  for (const Case& c : cases) {
    const OneVarResult r = calculateOneVar(c.values, 6);
    EXPECT_DOUBLE_EQ(r.max, c.max);
    EXPECT_DOUBLE_EQ(r.min, c.min);
    EXPECT_DOUBLE_EQ(r.recorrido, c.max - c.min);
  }
}

TEST(OneVar, GeometricMeanThroughLogarithms) {
  // The absolute value of a negative product; a zero makes it 0; forty tens
  // overflow a float product but not the root.
  EXPECT_NEAR(calculateOneVar(std::vector<double>{-8, -2}, 6).mg, 4, 1e-12);
  EXPECT_DOUBLE_EQ(calculateOneVar(std::vector<double>{0, 3, 5}, 6).mg, 0);
  EXPECT_NEAR(calculateOneVar(std::vector<double>(40, 10.0), 6).mg, 10, 1e-12);
  // Four hundred copies of 1e300 would overflow a double product too, yet the result still comes
  // back as 1e300.
  EXPECT_NEAR(calculateOneVar(std::vector<double>(400, 1e300), 6).mg, 1e300, 1e288);
}

TEST(OneVar, ZeroValuesGetTheirDeviation) {
  // The mean is 4: the zero row still gets deviation −4 and a 0 share, Σ|d| is 4 + 0 + 4 = 8, and
  // the variance is (16 + 0 + 16)/3.
  const std::vector<double> v{0, 4, 8};
  const OneVarResult r = calculateOneVar(v, 6);
  EXPECT_DOUBLE_EQ(r.desviacion[0], -4);
  EXPECT_DOUBLE_EQ(*r.porciento[0], 0);
  EXPECT_DOUBLE_EQ(r.desviasuma, 8);
  EXPECT_NEAR(r.varianza, 32.0 / 3, 1e-12);
}

TEST(OneVar, UndefinedResultsAreEmpty) {
  struct Case {
    const char* what;
    std::vector<double> values;
    bool shape, relative, share;
  };
  // The shape measures need σ other than 0, while the relative measures and shares need a sum and
  // mean other than 0; a single row has σ 0 but mean 7.
  const Case cases[] = {
      {"one row", {7}, false, true, true},
      {"all equal, mean not exact in binary", {0.1, 0.1, 0.1}, false, true, true},
      {"mean 0", {-3, 3}, true, false, false},
      {"sum 0 with a spread", {-2, -1, 3}, true, false, false},
      {"ordinary", {1, 2, 4}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OneVarResult r = calculateOneVar(c.values, 6);
    EXPECT_EQ(r.sim.has_value(), c.shape);
    EXPECT_EQ(r.kurto.has_value(), c.shape);
    EXPECT_EQ(r.recorridoR.has_value(), c.relative);
    EXPECT_EQ(r.pearson.has_value(), c.relative);
    EXPECT_EQ(r.porciento.front().has_value(), c.share);
    EXPECT_EQ(r.porcientoacum.back().has_value(), c.share);
    // Wherever the shape measures are empty, m2 must be exactly 0, even for three copies of 0.1,
    // whose mean is inexact.
    if (!c.shape) {
      EXPECT_EQ(r.m2, 0);
    }
  }
}

TEST(OneVar, DeviationsAreStoredAtThePrecisionAndTheVarianceUsesThem) {
  const std::vector<double> v{0, 0, 1};  // mean 1/3
  const OneVarResult r2 = calculateOneVar(v, 2);
  // Two decimals store −1/3 and 2/3 as −0.33 and 0.67, and the variance squares those rounded
  // values, while m2 stays (1/9 + 1/9 + 4/9)/3 = 2/9.
  EXPECT_DOUBLE_EQ(r2.desviacion[0], -0.33);
  EXPECT_DOUBLE_EQ(r2.desviacion[2], 0.67);
  EXPECT_NEAR(r2.varianza, (0.33 * 0.33 * 2 + 0.67 * 0.67) / 3, 1e-15);
  EXPECT_NEAR(r2.m2, 2.0 / 9, 1e-15);  // the moments are not rounded
  const OneVarResult r0 = calculateOneVar(v, 0);
  // With no decimals, 2/3 becomes 1.
  EXPECT_DOUBLE_EQ(r0.desviacion[2], 1);
}

TEST(OneVar, CanCalculate) {
  EXPECT_FALSE(canCalculate(std::vector<double>{}));
  // A lone 0 is refused, while two zeros are accepted.
  EXPECT_FALSE(canCalculate(std::vector<double>{0}));
  EXPECT_TRUE(canCalculate(std::vector<double>{5}));
  EXPECT_TRUE(canCalculate(std::vector<double>{0, 0}));
}

TEST(OneVar, RoundToHalvesToEvenAndLeavesHugeValues) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  const Case cases[] = {
      {0.125, 2, 0.12}, {0.375, 2, 0.38}, {2.5, 0, 2}, {3.5, 0, 4}, {-0.125, 2, -0.12},
      {1.0 / 3, 6, 0.333333}, {1e303, 6, 1e303}, {-1.7e308, 15, -1.7e308}, {123.456, 15, 123.456},
  };
  // Ties go to the even digit, so 0.125 drops to 0.12 and 0.375 rises to 0.38; 1e303 at six
  // decimals and 123.456 at fifteen come back as given, and infinity stays infinite.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(roundTo(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
  EXPECT_TRUE(std::isinf(roundTo(std::numeric_limits<double>::infinity(), 2)));
}

TEST(OneVar, ResultsBeyondTheDoubleRangeAreNotFinite) {
  // The views show these empty; nothing else is disturbed.
  const OneVarResult r = calculateOneVar(std::vector<double>{1e200, 2e200}, 6);
  // 1e400 + 4e400 overflows the sum of squares, while the mean and the maximum stay finite.
  EXPECT_FALSE(std::isfinite(r.sumacuad));
  EXPECT_DOUBLE_EQ(r.media, 1.5e200);
  EXPECT_DOUBLE_EQ(r.max, 2e200);
}

}  // namespace

namespace {

TEST(OneVarSummary, WithoutRowsTheValuesMayComeInAnyOrder) {
  // The same results as the ordered rows give, the per-row columns left out.
  const std::vector<std::vector<double>> lists = {{9, 1, 2}, {8, 2, 6, 4}, {5}, {3, 3, -1, 7, 7, 0}};
  for (const auto& list : lists) {
    std::vector<double> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    const OneVarResult full = calculateOneVar(sorted, 3);
    // Each list is compared with its sorted copy; the summary run leaves porciento and desviacion
    // empty.
    const OneVarResult summary = calculateOneVar(list, 3, false);
    EXPECT_DOUBLE_EQ(summary.mediana, full.mediana);
    EXPECT_EQ(medianText(summary), medianText(full));
    EXPECT_DOUBLE_EQ(summary.varianza, full.varianza);
    EXPECT_DOUBLE_EQ(summary.desviasuma, full.desviasuma);
    EXPECT_DOUBLE_EQ(summary.max, full.max);
    EXPECT_DOUBLE_EQ(summary.min, full.min);
    EXPECT_TRUE(summary.porciento.empty());
    EXPECT_TRUE(summary.desviacion.empty());
  }
}

}  // namespace
