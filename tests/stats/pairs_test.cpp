// The two-variable calculation: the model over pairs and the calculation
// over the table `Table4` with its calculated columns.
#include <gtest/gtest.h>

#include <QVariant>

#include <cmath>
#include <vector>

#include "stats/onevar.h"
#include "stats/pairs.h"
#include "table/table.h"

namespace {

using numira::stats::calculatePairs;
using numira::stats::Pair;
using numira::stats::PairsContext;
using numira::stats::PairsResult;

// With y = 2x every value is exact: Σxy = 2 + 8 + 18 = 28, the deviations are −1, 0, 1 and −2, 0,
// 2, so Σdx² = 2, Σdy² = 8 and Σdxdy = 4, and dividing by n gives σx = √(2/3), σy = √(8/3) and
// covariance 4/3.
TEST(Pairs, ProportionalPairsGiveEveryResult) {
  const std::vector<Pair> pairs = {{1, 2}, {2, 4}, {3, 6}};
  const PairsResult r = calculatePairs(pairs, 6);
  EXPECT_EQ(r.n, 3);
  EXPECT_DOUBLE_EQ(r.sumax, 6);
  EXPECT_DOUBLE_EQ(r.sumay, 12);
  EXPECT_DOUBLE_EQ(r.sumaxy, 28);
  EXPECT_DOUBLE_EQ(r.mediax, 2);
  EXPECT_DOUBLE_EQ(r.mediay, 4);
  EXPECT_DOUBLE_EQ(r.sumadesx, 0);
  EXPECT_DOUBLE_EQ(r.sumadesy, 0);
  EXPECT_DOUBLE_EQ(r.sumadesx2, 2);
  EXPECT_DOUBLE_EQ(r.sumadesy2, 8);
  EXPECT_DOUBLE_EQ(r.sumadesxy, 4);
  EXPECT_NEAR(r.desvx, 0.816497, 1e-6);
  EXPECT_NEAR(r.desvy, 1.632993, 1e-6);
  EXPECT_NEAR(r.covarianza, 1.333333, 1e-6);
  // Asserted so that the dereferences below never touch an empty optional; a fatal failure ends
  // the test here.
  ASSERT_TRUE(r.correlacion && r.determinacion && r.rectab && r.rectaa && r.rectaxb && r.rectaxa);
  // Exact data give exact lines: the slopes divide by σ² taken before its
  // square root.
  EXPECT_NEAR(*r.correlacion, 1, 1e-15);
  EXPECT_NEAR(*r.determinacion, 1, 1e-15);
  // Slope b = cov/σx² = (4/3)/(2/3) = 2 and a = ȳ − b·x̄ = 4 − 4 = 0; for X on Y, (4/3)/(8/3) =
  // 0.5 and 2 − 0.5·4 = 0, all demanded exactly by EXPECT_EQ.
  EXPECT_EQ(*r.rectab, 2);
  EXPECT_EQ(*r.rectaa, 0);
  EXPECT_EQ(*r.rectaxb, 0.5);
  EXPECT_EQ(*r.rectaxa, 0);
  // Each row's columns, with the new means.
  const double dx[] = {-1, 0, 1};
  const double dy[] = {-2, 0, 2};
  ASSERT_EQ(r.rows.size(), 3u);
  // The product columns come from the raw pair; the deviation columns use this calculation's means
  // 2 and 4.
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& c = r.rows[i];
    EXPECT_DOUBLE_EQ(c.xy, pairs[i].x * pairs[i].y);
    EXPECT_DOUBLE_EQ(c.x2, pairs[i].x * pairs[i].x);
    EXPECT_DOUBLE_EQ(c.y2, pairs[i].y * pairs[i].y);
    EXPECT_EQ(c.dx, dx[i]);
    EXPECT_EQ(c.dy, dy[i]);
    EXPECT_EQ(c.d2x, dx[i] * dx[i]);
    EXPECT_EQ(c.d2y, dy[i] * dy[i]);
    EXPECT_EQ(c.dxy, dx[i] * dy[i]);
  }
}

// A standard deviation of 0 leaves undefined exactly what divides by it.
TEST(Pairs, AZeroStandardDeviationLeavesWhatDividesByItEmpty) {
  // Each flag covers both members that share a divisor: r and R² need both deviations, the line of
  // Y on X needs σx and the line of X on Y needs σy.
  struct Case {
    const char* name;
    std::vector<Pair> pairs;
    bool correlation;
    bool yOnX;
    bool xOnY;
  };
  const Case cases[] = {
      {"one row", {{3, 5}}, false, false, false},
      {"all x equal", {{2, 1}, {2, 5}, {2, 9}}, false, false, true},
      {"all y equal", {{1, 4}, {5, 4}, {9, 4}}, false, true, false},
      {"both vary", {{1, 3}, {2, 1}, {4, 8}}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PairsResult r = calculatePairs(c.pairs, 6);
    EXPECT_EQ(r.correlacion.has_value(), c.correlation);
    EXPECT_EQ(r.determinacion.has_value(), c.correlation);
    EXPECT_EQ(r.rectab.has_value(), c.yOnX);
    EXPECT_EQ(r.rectaa.has_value(), c.yOnX);
    EXPECT_EQ(r.rectaxb.has_value(), c.xOnY);
    EXPECT_EQ(r.rectaxa.has_value(), c.xOnY);
  }
  // The line of X on Y when the x are all equal is the vertical x = 2.
  const PairsResult vertical = calculatePairs(cases[1].pairs, 6);
  EXPECT_DOUBLE_EQ(*vertical.rectaxb, 0);
  EXPECT_DOUBLE_EQ(*vertical.rectaxa, 2);
}

TEST(Pairs, FallingPairsGiveNegativeCovarianceCorrelationAndSlopes) {
  // The means are 2.5 and 6; the deviations −1.5, −0.5, 0.5, 1.5 and 3, 1, 0, −4 give Σdxdy = −11
  // and Σdx² = 5, so b = −11/5.
  const std::vector<Pair> pairs = {{1, 9}, {2, 7}, {3, 6}, {4, 2}};
  const PairsResult r = calculatePairs(pairs, 6);
  EXPECT_LT(r.covarianza, 0);
  EXPECT_LT(*r.correlacion, 0);
  EXPECT_GT(*r.correlacion, -1);
  EXPECT_LT(*r.rectab, 0);
  EXPECT_LT(*r.rectaxb, 0);
  EXPECT_GT(*r.determinacion, 0);
  // R² must match the square of r within 1e-15.
  EXPECT_NEAR(*r.determinacion, *r.correlacion * *r.correlacion, 1e-15);
  // Slope of Y on X by least squares: −2.2, through the means (2.5, 6).
  EXPECT_NEAR(*r.rectab, -2.2, 1e-12);
  // a = ȳ − b·x̄ = 6 + 2.2·2.5 = 11.5.
  EXPECT_NEAR(*r.rectaa, 11.5, 1e-12);
}

TEST(Pairs, TheOrderOfTheRowsChangesNoResult) {
  // Mixed signs and fractions, with a permutation that moves every row; EXPECT_DOUBLE_EQ lets the
  // two results differ only by a few units in the last place.
  const std::vector<Pair> entered = {{1.5, 3}, {-2, 7.25}, {4, -1}, {0.5, 2}};
  const std::vector<Pair> reordered = {entered[2], entered[0], entered[3], entered[1]};
  const PairsResult a = calculatePairs(entered, 6);
  const PairsResult b = calculatePairs(reordered, 6);
  EXPECT_DOUBLE_EQ(a.sumaxy, b.sumaxy);
  EXPECT_DOUBLE_EQ(a.sumadesx2, b.sumadesx2);
  EXPECT_DOUBLE_EQ(a.covarianza, b.covarianza);
  EXPECT_DOUBLE_EQ(*a.correlacion, *b.correlacion);
  EXPECT_DOUBLE_EQ(*a.rectaa, *b.rectaa);
  EXPECT_DOUBLE_EQ(*a.rectaxa, *b.rectaxa);
}

// The sums of the deviation columns are taken over the rounded columns, as
// the table shows them.
TEST(Pairs, DeviationSumsUseTheColumnsRoundedToThePrecision) {
  const std::vector<Pair> pairs = {{0, 0}, {0, 0}, {1, 1}};
  // Precision 2 rounds every column to two decimals before it is summed.
  const PairsResult r = calculatePairs(pairs, 2);
  // x̄ = 1/3: Dx −0.33, −0.33, 0.67; D2x 0.11, 0.11, 0.45 (0.4489).
  EXPECT_EQ(r.rows[0].dx, -0.33);
  EXPECT_EQ(r.rows[2].dx, 0.67);
  // 0.67² = 0.4489 rounds to 0.45, while squaring the unrounded 2/3 would give 0.44, so D2x is
  // squared from the rounded Dx.
  EXPECT_EQ(r.rows[2].d2x, 0.45);
  EXPECT_EQ(r.rows[2].dxy, 0.45);
  EXPECT_NEAR(r.sumadesx2, 0.67, 1e-12);
  // The rounded deviations −0.33 − 0.33 + 0.67 sum to 0.01, not to 0.
  EXPECT_NEAR(r.sumadesx, 0.01, 1e-12);
  // σx comes from the rounded Σd2x = 0.11 + 0.11 + 0.45 = 0.67, not from the exact 2/3.
  EXPECT_NEAR(r.desvx, std::sqrt(0.67 / 3), 1e-12);
  // The covariance uses Σxy, not the rounded deviations.
  EXPECT_NEAR(r.covarianza, 1.0 / 3 - 1.0 / 9, 1e-12);
}

TEST(Pairs, SumsOfLargeValuesKeepTheirDigits) {
  // 1e16 + 1 + 1 − 1e16 loses the ones in plain doubles.
  const std::vector<Pair> pairs = {{1e16, 0}, {1, 0}, {1, 0}, {-1e16, 0}};
  // Adding left to right, 1e16 + 1 rounds back to 1e16 and the total is 0; the expected 2 needs a
  // summation that carries the lost ones.
  EXPECT_DOUBLE_EQ(calculatePairs(pairs, 6).sumax, 2);
}

TEST(Pairs, LineTextsFollowTheShownNumbersLiterally) {
  using numira::stats::regressionLineText;
  // The text is the first letter, " =", the slope as given, the second letter, " +" and the
  // intercept as given, so a negative intercept yields "+-" and the inputs' decimal separator is
  // kept.
  EXPECT_EQ(regressionLineText('y', 'x', QStringLiteral("2,000"), QStringLiteral("0,000")), "y =2,000x +0,000");
  EXPECT_EQ(regressionLineText('x', 'y', QStringLiteral("0.500"), QStringLiteral("-2.000")), "x =0.500y +-2.000");
  // An empty slope or an empty intercept yields an empty text, never a partial line.
  EXPECT_EQ(regressionLineText('y', 'x', std::nullopt, QStringLiteral("1")), "");
  EXPECT_EQ(regressionLineText('y', 'x', QStringLiteral("1"), std::nullopt), "");
}

// ---------------------------------------------------------------- the table

struct PairsTable : ::testing::Test {
  // Holds the means of the last calculation, which the calculated columns of the table read.
  PairsContext context;
  numira::table::Table table{QStringLiteral("Table4")};

  void SetUp() override {
    // The fields, calculated columns included, are defined against the context before the table is
    // created.
    numira::stats::definePairsTable(table, context);
    ASSERT_TRUE(table.createEmpty());
  }
  // Each call adds one posted row.
  void add(const QVariant& x, const QVariant& y) {
    table.append();
    table.setValue(QStringLiteral("X"), x);
    table.setValue(QStringLiteral("Y"), y);
    table.post();
  }
  QVariant at(int row, const char* field) { return table.valueAt(row, table.fieldIndex(QString::fromLatin1(field))); }
};

TEST_F(PairsTable, AnEmptyTableIsRefused) {
  const auto calculation = numira::stats::calculatePairsTable(table, context, 6);
  // A refused calculation yields no result and leaves the means empty, so the deviation columns
  // stay empty too.
  EXPECT_FALSE(calculation.result);
  EXPECT_EQ(calculation.message, "Introduzca valores en la tabla para calcular");
  EXPECT_FALSE(context.meanX);
}

TEST_F(PairsTable, DeviationColumnsFollowTheMeansOfTheLastCalculation) {
  add(1.0, 2.0);
  add(2.0, 4.0);
  add(3.0, 6.0);
  // Before any calculation the deviations are empty; the rest is shown.
  EXPECT_FALSE(at(0, "Dx").isValid());
  EXPECT_FALSE(at(0, "Dxy").isValid());
  EXPECT_EQ(at(2, "xy").toDouble(), 18);
  EXPECT_EQ(at(2, "y2").toDouble(), 36);

  table.moveTo(1);
  const auto calculation = numira::stats::calculatePairsTable(table, context, 6);
  ASSERT_TRUE(calculation.result);
  EXPECT_EQ(context.meanX, 2);
  EXPECT_EQ(context.meanY, 4);
  // The calculation leaves the current row where it was.
  EXPECT_EQ(table.currentRow(), 1);
  const double dx[] = {-1, 0, 1};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(at(row, "Dx").toDouble(), dx[row]);
    EXPECT_EQ(at(row, "Dy").toDouble(), 2 * dx[row]);
    EXPECT_EQ(at(row, "D2x").toDouble(), dx[row] * dx[row]);
    EXPECT_EQ(at(row, "D2y").toDouble(), 4 * dx[row] * dx[row]);
    EXPECT_EQ(at(row, "Dxy").toDouble(), 2 * dx[row] * dx[row]);
    EXPECT_EQ(at(row, "X").toDouble(), row + 1);
  }
  // A row added later reads the same means.
  add(6.0, 0.0);
  // Dx = 6 − 2 and Dy = 0 − 4 come from the stored means, not from a new calculation.
  EXPECT_EQ(at(3, "Dx").toDouble(), 4);
  EXPECT_EQ(at(3, "Dy").toDouble(), -4);
}

TEST_F(PairsTable, TheRowBeingEditedAndEmptyValuesTakePart) {
  add(4.0, 1.0);
  // A new row with no y yet, still being edited: y reads 0.
  table.append();
  table.setValue(QStringLiteral("X"), 2.0);
  const auto calculation = numira::stats::calculatePairsTable(table, context, 6);
  ASSERT_TRUE(calculation.result);
  // n = 2, Σx = 4 + 2 = 6 and Σy = 1 + 0 = 1.
  EXPECT_EQ(calculation.result->n, 2);
  EXPECT_DOUBLE_EQ(calculation.result->sumax, 6);
  EXPECT_DOUBLE_EQ(calculation.result->sumay, 1);
  EXPECT_EQ(table.recordCount(), 2);
  // The empty Y is read as 0 but never written: the field stays empty while Dy = 0 − 0.5.
  EXPECT_FALSE(at(1, "Y").isValid());
  EXPECT_EQ(at(1, "Dy").toDouble(), -0.5);
}

TEST_F(PairsTable, ColumnsAreRoundedToTheContextsPrecision) {
  add(1.0 / 3, 0.0);
  add(0.0, 0.0);
  add(0.0, 0.0);
  // The precision passed to this calculation is what rounds the columns.
  numira::stats::calculatePairsTable(table, context, 2);
  // x² = 1/9 → 0.11; Dx = 1/3 − 1/9 = 0.222… → 0.22; D2x = 0.0484 → 0.05; in row 1, Dx = −1/9 →
  // −0.11.
  EXPECT_EQ(at(0, "x2").toDouble(), 0.11);
  EXPECT_EQ(at(0, "Dx").toDouble(), 0.22);
  EXPECT_EQ(at(0, "D2x").toDouble(), 0.05);
  EXPECT_NEAR(at(0, "xy").toDouble(), 0, 0);
  EXPECT_EQ(at(1, "Dx").toDouble(), -0.11);
}

TEST_F(PairsTable, ColumnsThatOverflowAreEmptyNotInfinite) {
  add(1e200, 1e200);
  add(-1e200, 4.0);
  // 1e200² overflows a double, so row 0's x² and xy are empty, while −1e200·4 = −4e200 still fits.
  EXPECT_FALSE(at(0, "x2").isValid());
  EXPECT_FALSE(at(0, "xy").isValid());
  EXPECT_EQ(at(1, "y2").toDouble(), 16);
  EXPECT_EQ(at(1, "xy").toDouble(), -4e200);
  const auto calculation = numira::stats::calculatePairsTable(table, context, 6);
  ASSERT_TRUE(calculation.result);
  // x̄ = (1e200 − 1e200)/2 = 0, so row 0's Dx is 1e200; its square and Dxy = 1e200·5e199 both
  // overflow.
  EXPECT_EQ(calculation.result->mediax, 0);
  EXPECT_EQ(at(0, "Dx").toDouble(), 1e200);
  EXPECT_FALSE(at(0, "D2x").isValid());
  EXPECT_FALSE(at(0, "Dxy").isValid());
  // What the overflow reaches is not finite, which the views show empty.
  EXPECT_FALSE(std::isfinite(calculation.result->desvx));
  EXPECT_FALSE(calculation.result->rectab);
  EXPECT_FALSE(calculation.result->correlacion);
}

}  // namespace
