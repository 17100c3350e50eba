// The discrete frequency table without widgets: the pure calculation, its
// captions, the calculated columns and the calculation over the table.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <vector>

#include "stats/discrete.h"
#include "stats/onevar.h"
#include "table/table.h"

namespace {

using namespace numira::stats;
using numira::base::Notation;

// Records a failure when the calculation refuses the rows, then still returns a default
// DiscreteResult, so one refusal shows as a failed expectation instead of an exception from
// value(). The decimals argument defaults to 6.
DiscreteResult calc(std::vector<DiscreteRow> rows, int decimals = 6) {
  auto r = calculateDiscrete(rows, decimals);
  EXPECT_TRUE(r.has_value());
  return r.value_or(DiscreteResult{});
}

TEST(Discrete, TheWorkedTableGivesEveryMeasure) {
  // Values 1, 2 and 3 with frequencies 2, 5 and 3 give N = 10, Σx·f = 2 + 10 + 9 = 21 and Σx²f = 2
  // + 20 + 27 = 49. The mean is 2.1, the variance is 4.9 − 2.1² = 0.49 and the standard deviation
  // is 0.7.
  const DiscreteResult r = calc({{1, 2}, {2, 5}, {3, 3}});
  EXPECT_DOUBLE_EQ(r.numero, 10);
  EXPECT_DOUBLE_EQ(r.suma, 21);
  EXPECT_DOUBLE_EQ(r.sumax2f, 49);
  EXPECT_DOUBLE_EQ(r.media, 2.1);
  EXPECT_DOUBLE_EQ(r.max, 3);
  EXPECT_DOUBLE_EQ(r.min, 1);
  EXPECT_DOUBLE_EQ(r.frec, 5);
  EXPECT_DOUBLE_EQ(r.moda, 2);
  EXPECT_EQ(r.modas, 1);
  // The quartile orders are N/4 = 2.5 and 3N/4 = 7.5. Against the cumulative frequencies 2, 7 and
  // 10, the 2.5th and 5th observations are 2 and the 7.5th is 3. That gives interQ = 1 and
  // semiinterq = (3 − 2)/(3 + 2) = 0.2.
  EXPECT_DOUBLE_EQ(r.q1, 2);
  EXPECT_DOUBLE_EQ(r.mediana, 2);
  EXPECT_DOUBLE_EQ(r.q2, 2);
  EXPECT_DOUBLE_EQ(r.q3, 3);
  EXPECT_DOUBLE_EQ(r.p1, 2.5);
  EXPECT_DOUBLE_EQ(r.p3, 7.5);
  EXPECT_DOUBLE_EQ(r.interQ, 1);
  EXPECT_DOUBLE_EQ(*r.semiinterq, 0.2);
  EXPECT_NEAR(r.varianza, 0.49, 1e-12);
  EXPECT_NEAR(*r.cuasivarianza, 0.49 * 10 / 9, 1e-12);
  EXPECT_NEAR(r.tipica, 0.7, 1e-12);
  // Pearson's coefficient is σ/mean, here 0.7/2.1. pearson22 is the same ratio times 100, written
  // as 70/2.1.
  EXPECT_NEAR(*r.pearson, 0.7 / 2.1, 1e-12);
  EXPECT_NEAR(*r.pearson22, 70 / 2.1, 1e-10);
  // desvisuma sums |x − mean|·f: 1.1·2 + 0.1·5 + 0.9·3 = 5.4.
  EXPECT_NEAR(r.desvisuma, 1.1 * 2 + 0.1 * 5 + 0.9 * 3, 1e-12);
  EXPECT_DOUBLE_EQ(r.recorrido, 2);
  EXPECT_DOUBLE_EQ(*r.apertura, 3);
  EXPECT_NEAR(r.desvia21, 0.9, 1e-12);
  // simetriap1 is mean − mode = 2.1 − 2, and simetriap divides it by σ.
  EXPECT_NEAR(r.simetriap1, 0.1, 1e-12);
  EXPECT_NEAR(*r.simetriap, 0.1 / 0.7, 1e-9);
  ASSERT_TRUE(r.simetria && r.curtosis);
  ASSERT_EQ(r.rows.size(), 3u);
  // The cumulative frequencies are 2, 7 and 10. The relative ones are f/N: 2/10, 5/10 and 3/10.
  const double acum[] = {2, 7, 10};
  const double relat[] = {0.2, 0.5, 0.3};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(r.rows[i].frecAcum, acum[i]);
    EXPECT_DOUBLE_EQ(r.rows[i].frecRelat, relat[i]);
  }
  // frecAcum1 is the cumulative fraction. frecRelatAcum is that fraction as a percentage: 7/10 →
  // 70. decil is 0.7·10 = 7, and cuartil is the whole part of 0.7·4 = 2.8, which is 2.
  EXPECT_DOUBLE_EQ(*r.rows[2].qi, 1);
  EXPECT_DOUBLE_EQ(*r.rows[2].columns.frecAcum1, 1);
  EXPECT_DOUBLE_EQ(*r.rows[1].columns.frecRelatAcum, 70);
  EXPECT_DOUBLE_EQ(*r.rows[1].columns.decil, 7);
  EXPECT_DOUBLE_EQ(*r.rows[1].columns.cuartil, 2);
  EXPECT_DOUBLE_EQ(*r.rows[0].columns.porciento, 20);
}

TEST(Discrete, TwoValuesGiveTheGiniAndTheStandardisedColumn) {
  // N = 2 and the mean is 2, so σ = 1 and z = ∓1. qi for the first row is the cumulative x·f over
  // Σx·f, 1/4. piQi is p − q = 0.5 − 0.25. The Gini index is Σ(p − q)/Σp over these rows:
  // 0.25/0.5.
  const DiscreteResult r = calc({{1, 1}, {3, 1}});
  EXPECT_DOUBLE_EQ(*r.rows[0].columns.frecAcum1, 0.5);
  EXPECT_DOUBLE_EQ(*r.rows[0].qi, 0.25);
  EXPECT_DOUBLE_EQ(*r.rows[1].qi, 1);
  EXPECT_DOUBLE_EQ(*r.sumapiqi, 0.25);
  EXPECT_DOUBLE_EQ(*r.sumapi, 0.5);
  EXPECT_DOUBLE_EQ(*r.ig, 0.5);
  EXPECT_DOUBLE_EQ(r.tipica, 1);
  EXPECT_DOUBLE_EQ(*r.rows[0].z, -1);
  EXPECT_DOUBLE_EQ(*r.rows[1].z, 1);
  EXPECT_DOUBLE_EQ(*r.rows[0].columns.piQi, 0.25);
  // The caption orders are N/4 = 0.5, N/2 = 1 and 3N/4 = 1.5. They are written with the notation's
  // decimal separator and no leading zero, as ",5".
  const DiscreteCaptions c = discreteCaptions(r, Notation::european());
  EXPECT_EQ(c.q1, QStringLiteral("Q1 25% (orden ,5º):"));
  EXPECT_EQ(c.mediana, QStringLiteral("Mediana (orden 1º):"));
  EXPECT_EQ(c.q2, QStringLiteral("Q2 50% (orden 1º):"));
  EXPECT_EQ(c.q3, QStringLiteral("Q3 75% (orden 1,5º):"));
  EXPECT_EQ(discreteCaptions(r, Notation::american()).q3, QStringLiteral("Q3 75% (orden 1.5º):"));
  // The normal text gives σ first, then the mean: σ 1, mean 2.
  EXPECT_EQ(normalText(r, Notation::american()), QStringLiteral("N(1,2)"));
}

TEST(Discrete, SeveralModesTakeTheLargestModalValue) {
  // Values 1 and 3 both reach frequency 4, so there are two modes and moda takes the larger value,
  // 3.
  const DiscreteResult r = calc({{1, 4}, {2, 1}, {3, 4}});
  EXPECT_DOUBLE_EQ(r.moda, 3);
  EXPECT_EQ(r.modas, 2);
  EXPECT_EQ(discreteCaptions(r, Notation::european()).moda, QStringLiteral("Moda múltiple de 2 (Mo):"));
  EXPECT_EQ(discreteCaptions(calc({{1, 1}, {2, 2}}), Notation::european()).moda, QStringLiteral("Moda única (Mo):"));
  // Frequencies are compared as doubles: a third is modal only where it is.
  const DiscreteResult thirds = calc({{1, 1.0 / 3}, {2, 1.0 / 3 + 1e-9}, {3, 0.2}});
  EXPECT_EQ(thirds.modas, 1);
  EXPECT_DOUBLE_EQ(thirds.moda, 2);
}

TEST(Discrete, ExtremesStartFromTheFirstRow) {
  // Every value is negative here, so the maximum of −2 can only come from the rows and not from a
  // starting value of 0.
  const DiscreteResult negative = calc({{-5, 1}, {-2, 1}});
  EXPECT_DOUBLE_EQ(negative.max, -2);
  EXPECT_DOUBLE_EQ(negative.min, -5);
  const DiscreteResult huge = calc({{2e11, 1}, {3e11, 2}});
  EXPECT_DOUBLE_EQ(huge.min, 2e11);
  EXPECT_DOUBLE_EQ(huge.max, 3e11);
  // The minimum comes back rounded to four decimals even though decimals is 6.
  EXPECT_DOUBLE_EQ(calc({{1.234567, 1}, {2, 1}}).min, 1.2346);
}

TEST(Discrete, NothingToCalculateAndNegativeFrequenciesAreRefused) {
  struct Case {
    std::vector<DiscreteRow> rows;
    const char* refusal;
  };
  // Empty rows and all-zero frequencies give kNoValues. Any negative frequency gives
  // kNegativeFrequency, even when the total stays positive (3 − 1 = 2). A single value 0 with
  // frequency 1 is accepted.
  const Case cases[] = {
      {{}, kNoValues},
      {{{1, 0}, {2, 0}}, kNoValues},
      {{{1, 3}, {2, -1}}, kNegativeFrequency},
      {{{1, 1}, {2, -1}}, kNegativeFrequency},
      {{{0, 1}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.size());
    // discreteRefusal and calculateDiscrete must agree: a result exists exactly when there is no
    // refusal message.
    EXPECT_STREQ(discreteRefusal(c.rows), c.refusal);
    EXPECT_EQ(calculateDiscrete(c.rows, 6).has_value(), c.refusal == nullptr);
  }
}

// Undefined results stay empty rather than showing 0 or a stale figure.
TEST(Discrete, UndefinedResultsAreEmpty) {
  struct Case {
    const char* what;
    std::vector<DiscreteRow> rows;
    bool cuasi, sigma, qi, mean, apertura, semi;
  };
  // With one value once, N − 1 = 0 leaves the cuasivarianza empty. Equal values give σ = 0, which
  // empties every σ-scaled measure. Σx·f = 0 leaves the mean at 0, which empties qi, the Gini
  // index and the mean-relative measures. A smallest value of 0 empties max/min. Q1 = −2 and Q3 =
  // 2 cancel in the semi-interquartile denominator.
  const Case cases[] = {
      {"one value once", {{4, 1}}, false, false, true, true, true, true},
      {"all values equal", {{4, 3}}, true, false, true, true, true, true},
      {"zero sum of x·f", {{-1, 1}, {1, 1}}, true, true, false, false, true, false},
      {"smallest 0", {{0, 1}, {2, 1}}, true, true, true, true, false, true},
      {"quartiles cancel", {{-2, 1}, {2, 3}}, true, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DiscreteResult r = calc(c.rows);
    EXPECT_EQ(r.cuasivarianza.has_value(), c.cuasi);
    EXPECT_EQ(r.simetria.has_value(), c.sigma);
    EXPECT_EQ(r.curtosis.has_value(), c.sigma);
    EXPECT_EQ(r.simetriap.has_value(), c.sigma);
    EXPECT_EQ(r.rows[0].z.has_value(), c.sigma);
    EXPECT_EQ(r.rows[0].qi.has_value(), c.qi);
    EXPECT_EQ(r.ig.has_value(), c.qi);
    EXPECT_EQ(r.recorridoR.has_value(), c.mean);
    EXPECT_EQ(r.pearson.has_value(), c.mean);
    EXPECT_EQ(r.pearson22.has_value(), c.mean);
    EXPECT_EQ(r.apertura.has_value(), c.apertura);
    EXPECT_EQ(r.semiinterq.has_value(), c.semi);
  }
}

TEST(Discrete, TheMomentsSumTheRoundedColumns) {
  // With 1 decimal the deviations 1/3 and -2/3 are stored as 0.3 and -0.7.
  const DiscreteResult r = calc({{0, 1}, {1, 2}}, 1);
  EXPECT_DOUBLE_EQ(r.rows[0].desviacion, -0.7);
  EXPECT_DOUBLE_EQ(r.rows[1].desviacion, 0.3);
  EXPECT_NEAR(r.varianza, (0.5 + 0.2) / 3, 1e-12);  // d² rounded: 0.49 → 0.5, 0.09 → 0.1 (twice)
}

// The stored row holds x = 2, f = 3, relative frequency 0.25, cumulative 6, deviation −0.5 and qi
// 0.4. Each column is a product of these: x·f = 6, x²·f = 12, d·f = −1.5, d²·f = 0.75, d³·f =
// −0.375, d⁴·f = 0.1875, and 0.25·100 = 25 %.
TEST(DiscreteColumns, FollowTheStoredColumnsAndN) {
  FreqContext context;
  DiscreteStored row{2, 3, 0.25, 6, -0.5, 0.4};
  DiscreteColumns c = discreteColumns(row, context);
  EXPECT_DOUBLE_EQ(*c.xf, 6);
  EXPECT_DOUBLE_EQ(*c.x2f, 12);
  EXPECT_DOUBLE_EQ(*c.df, -1.5);
  EXPECT_DOUBLE_EQ(*c.d2, 0.25);
  EXPECT_DOUBLE_EQ(*c.d2f, 0.75);
  EXPECT_DOUBLE_EQ(*c.d3f, -0.375);
  EXPECT_DOUBLE_EQ(*c.d4f, 0.1875);
  EXPECT_DOUBLE_EQ(*c.porciento, 25);
  // Until N is known the cumulative relative columns stay empty.
  EXPECT_FALSE(c.frecAcum1);
  EXPECT_FALSE(c.decil);
  EXPECT_FALSE(c.piQi);
  // With N = 8: 6/8 = 0.75, decil is the whole part of 7.5 (7), cuartil is 3, and p − q = 0.75 −
  // 0.4 = 0.35.
  context.n = 8;
  c = discreteColumns(row, context);
  EXPECT_DOUBLE_EQ(*c.frecAcum1, 0.75);
  EXPECT_DOUBLE_EQ(*c.frecRelatAcum, 75);
  EXPECT_DOUBLE_EQ(*c.decil, 7);
  EXPECT_DOUBLE_EQ(*c.cuartil, 3);
  EXPECT_DOUBLE_EQ(*c.piQi, 0.35);
  // A new row has no deviation yet.
  c = discreteColumns(DiscreteStored{}, context);
  EXPECT_DOUBLE_EQ(*c.xf, 0);
  EXPECT_FALSE(c.d2f);
  EXPECT_FALSE(c.porciento);
}

struct DiscreteTableTest : ::testing::Test {
  QTemporaryDir dir;
  FreqContext context;
  numira::table::Table table{QStringLiteral("Table1")};

  // The table layout is defined before the file is created. The index on Valor makes row positions
  // follow value order.
  void SetUp() override {
    defineDiscreteTable(table, context);
    table.setFileName(dir.filePath("frecuencias.xml"));
    ASSERT_TRUE(table.createEmpty());
    ASSERT_TRUE(table.setIndexName(QStringLiteral("Valor")));
  }
  // Each call appends and posts one row, so the table never stays in edit between calls.
  void add(double x, double f) {
    table.append();
    table.setValue(QStringLiteral("Valor"), x);
    table.setValue(QStringLiteral("Frec_Absol"), f);
    table.post();
  }
  // Reads a field by row position rather than through the current record.
  QVariant at(int row, const char* field) { return table.valueAt(row, table.fieldIndex(QString::fromLatin1(field))); }
};

TEST_F(DiscreteTableTest, WritesTheStoredColumnsInValueOrderAndKeepsTheCurrentRow) {
  // The rows are entered as 3, 1, 2 but read back by value as 1, 2, 3. The current row 1 (value 2)
  // must be the same after the calculation rewrites every row.
  add(3, 3);
  add(1, 2);
  add(2, 5);
  table.moveTo(1);  // the value 2
  const DiscreteCalculation calc = calculateDiscreteTable(table, context, 6);
  ASSERT_TRUE(calc.result) << calc.message.toStdString();
  // The calculation stores N in the shared context, and later column calculations divide by it.
  EXPECT_EQ(*context.n, 10);
  EXPECT_EQ(table.currentRow(), 1);
  const double acum[] = {2, 7, 10};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_DOUBLE_EQ(at(row, "Frec_Acum").toDouble(), acum[row]);
    EXPECT_DOUBLE_EQ(at(row, "frec_acum1").toDouble(), acum[row] / 10);
  }
  // The deviation of the first row is 1 − 2.1 = −1.1, and z divides that by σ = 0.7.
  EXPECT_NEAR(at(0, "Desviacion").toDouble(), -1.1, 1e-12);
  EXPECT_NEAR(at(0, "z").toDouble(), -1.1 / 0.7, 1e-8);
  EXPECT_DOUBLE_EQ(at(2, "Qi").toDouble(), 1);
  EXPECT_DOUBLE_EQ(at(1, "Porciento").toDouble(), 50);
}

TEST_F(DiscreteTableTest, RefusesAnEmptyTableAndFrequenciesOfZero) {
  EXPECT_EQ(calculateDiscreteTable(table, context, 6).message, QString::fromUtf8(kNoValues));
  add(0, 4);
  EXPECT_FALSE(calculateDiscreteTable(table, context, 6).result);
  add(1, 0);
  table.first();
  table.edit();
  table.setValue(QStringLiteral("Frec_Absol"), 0.0);  // left in edit: the calculation posts it
  // Both rows now have frequency 0, so the calculation refuses with kNoValues, and N stays unset
  // in the context.
  const DiscreteCalculation calc = calculateDiscreteTable(table, context, 6);
  EXPECT_FALSE(calc.result);
  EXPECT_EQ(calc.message, QString::fromUtf8(kNoValues));
  EXPECT_FALSE(context.n);
}

TEST_F(DiscreteTableTest, FiguresBeyondTheDoublesAreStoredEmptyAndTheFileReadsBack) {
  // 1e200 squared overflows the double range, so the deviation columns of that row stay empty. The
  // cumulative frequency 1 + 1e200 is still 1e200.
  add(1e200, 1e200);
  add(1, 1);
  const DiscreteCalculation calc = calculateDiscreteTable(table, context, 6);
  ASSERT_TRUE(calc.result);
  EXPECT_FALSE(at(0, "Desviacion").isValid());
  EXPECT_DOUBLE_EQ(at(1, "Frec_Acum").toDouble(), 1e200);
  QString error;
  // Closing and reopening shows that the file with empty cells reads back with both records.
  ASSERT_TRUE(table.close(&error)) << error.toStdString();
  ASSERT_TRUE(table.open(&error)) << error.toStdString();
  EXPECT_EQ(table.recordCount(), 2);
}

TEST_F(DiscreteTableTest, TheModeFilterComparesNumbersAndTheCalculationClearsIt) {
  // The frequencies total 2.5 + 1/3 + 2.5 + 1 = 6 + 1/3.
  add(1, 2.5);
  add(2, 1.0 / 3);
  add(3, 2.5);
  add(4, 1);
  // The filter matches 2.5 in two rows and 1/3 in exactly one, so it compares the stored numbers,
  // not their printed text.
  ASSERT_TRUE(setModeFilter(table, 2.5));
  EXPECT_EQ(table.recordCount(), 2);
  ASSERT_TRUE(setModeFilter(table, 1.0 / 3));
  EXPECT_EQ(table.recordCount(), 1);
  // The calculation removes the filter first and then uses all four rows, not the one row left
  // visible.
  const DiscreteCalculation calc = calculateDiscreteTable(table, context, 6);
  EXPECT_TRUE(calc.filterCleared);
  EXPECT_FALSE(table.filtered());
  EXPECT_EQ(table.recordCount(), 4);
  ASSERT_TRUE(calc.result);
  EXPECT_DOUBLE_EQ(calc.result->numero, 6 + 1.0 / 3);
}

}  // namespace
