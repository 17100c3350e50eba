// The grouped frequency table without a window: the calculation over
// classes, the calculated columns, the calculation over the table.
#include <gtest/gtest.h>

#include <QVariant>

#include <cmath>
#include <vector>

#include "stats/grouped.h"
#include "table/table.h"

namespace {

using namespace numira::stats;

// Checks the grouped frequency calculation against hand-worked numbers. calculateGrouped turns a
// list of classes (lower limit, upper limit, frequency) into a GroupedResult whose optional
// members stay empty where a divisor is 0. canCalculateGrouped decides refusal, and the text
// helpers build labels and the mode filter. groupedCalc derives one row's calculated columns from
// its stored fields and the total N. calculateGroupedTable runs the same work over a Table set up
// by defineGroupedTable, writes the columns back and records N in the shared FreqContext. kThree
// has classes 0–10, 10–20 and 20–30 with frequencies 2, 5 and 3, so its marks are 5, 15 and 25, N
// is 10, Σx·f is 160 and the mean is 16.
const std::vector<GroupedClass> kThree = {{0, 10, 2}, {10, 20, 5}, {20, 30, 3}};

TEST(GroupedModel, ThreeClassesGiveEveryMeasure) {
  // Σx²·f is 2·25 + 5·225 + 3·625 = 3050, so the variance checked below is 3050/10 − 16² = 49.
  const GroupedResult r = calculateGrouped(kThree, 6);
  EXPECT_DOUBLE_EQ(r.numero3, 10);
  EXPECT_DOUBLE_EQ(r.sumaxf1, 160);
  EXPECT_DOUBLE_EQ(r.media3, 16);
  EXPECT_DOUBLE_EQ(r.sumax2f3, 3050);
  // The harmonic mean divides N by Σf/x over the class marks: 10 / (2/5 + 5/15 + 3/25) ≈ 11.72.
  EXPECT_NEAR(*r.Media_arm, 10 / (2.0 / 5 + 5.0 / 15 + 3.0 / 25), 1e-12);
  // The median class 10–20.
  EXPECT_DOUBLE_EQ(*r.Mediana3, 15);
  // N/2 is 5, first reached in the second class: x_ini is the cumulative frequency before it (2),
  // x_fin the one at it (7), and y_ini and y_fin its limits; interpolation gives 10 + (5 − 2)/(7 −
  // 2) · 10 = 16, while Mediana3 is only the class mark 15.
  EXPECT_DOUBLE_EQ(*r.x_ini, 2);
  EXPECT_DOUBLE_EQ(*r.x_fin, 7);
  EXPECT_DOUBLE_EQ(*r.y_ini, 10);
  EXPECT_DOUBLE_EQ(*r.y_fin, 20);
  EXPECT_DOUBLE_EQ(*r.Mediana3b, 16);
  EXPECT_DOUBLE_EQ(*r.Me, 16);
  EXPECT_DOUBLE_EQ(*r.ci, 10);
  EXPECT_DOUBLE_EQ(r.N2, 5);
  // The modal class 10–20.
  EXPECT_DOUBLE_EQ(r.max3, 25);
  // The modal class has frequency 5 and mark 15; di1 is 5 − 2 from the class before, di2 is 5 − 3
  // from the class after, and moda4 interpolates 10 + 3/(3 + 2) · 10 = 16.
  EXPECT_DOUBLE_EQ(r.frec3, 5);
  EXPECT_DOUBLE_EQ(*r.moda3, 15);
  EXPECT_DOUBLE_EQ(*r.Limoda1, 10);
  EXPECT_DOUBLE_EQ(*r.di1, 3);
  EXPECT_DOUBLE_EQ(*r.di2, 2);
  EXPECT_DOUBLE_EQ(*r.moda4, 16);
  EXPECT_TRUE(r.constantWidth);
  // Dispersion and shape.
  EXPECT_DOUBLE_EQ(r.desvia31, 9);
  // The marks deviate from 16 by −11, −1 and 9; Σ|x − mean|·f is 22 + 5 + 27 = 54, and dividing by
  // N gives 5.4.
  EXPECT_DOUBLE_EQ(r.Desvisuma3, 54);
  EXPECT_DOUBLE_EQ(*r.desvia32, 5.4);
  EXPECT_DOUBLE_EQ(*r.varianza3, 49);
  EXPECT_DOUBLE_EQ(*r.tipica3, 7);
  // The cubed and fourth-power deviations weighted by frequency are −2662 − 5 + 2187 = −480 and
  // 29282 + 5 + 19683 = 48970; g1 is (−480/10)/7³ and g2 is (48970/10)/7⁴ − 3.
  EXPECT_DOUBLE_EQ(r.d3f, -480);
  EXPECT_NEAR(*r.g1, -0.13994, 1e-5);
  EXPECT_DOUBLE_EQ(r.d4f, 48970);
  EXPECT_NEAR(*r.g2, -0.96043, 1e-5);
  // Pearson3 is σ over the mean, 7/16, and Pearson32 is the same value as a percentage.
  EXPECT_DOUBLE_EQ(*r.Pearson3, 0.4375);
  EXPECT_DOUBLE_EQ(*r.Pearson32, 43.75);
  EXPECT_DOUBLE_EQ(*r.V1, 0);
  EXPECT_DOUBLE_EQ(*r.V2, 0);
  // Pi are the cumulative frequency shares 0.2, 0.7 and 1, and Qi the cumulative Σx·f shares
  // 10/160, 85/160 and 1; both sums leave the last row out: (0.2 − 0.0625) + (0.7 − 0.53125) =
  // 0.30625, and 0.2 + 0.7 = 0.9.
  EXPECT_NEAR(*r.sumapiqi33, 0.30625, 1e-12);
  EXPECT_NEAR(r.sumapi33, 0.9, 1e-12);
  EXPECT_NEAR(*r.gini3, 0.30625 / 0.9, 1e-12);
  // The rows.
  const double acum[] = {2, 7, 10}, desv[] = {-11, -1, 9}, d[] = {3, 0, 2}, qi[] = {0.0625, 0.53125, 1};
  ASSERT_EQ(r.rows.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(r.rows[i].frecAcum, acum[i]);
    EXPECT_DOUBLE_EQ(r.rows[i].desviacion, desv[i]);
    // The expected d values equal the modal frequency 5 minus each row's frequency.
    EXPECT_DOUBLE_EQ(r.rows[i].d, d[i]);
    EXPECT_DOUBLE_EQ(*r.rows[i].qi, qi[i]);
  }
}

TEST(GroupedModel, ModalClassTiesNeighboursAndWidths) {
  struct Case {
    const char* what;
    std::vector<GroupedClass> classes;
    double moda3, di1, di2, moda4, amplitud;
    bool constant;
  };
  // A tie goes to the later class. Where the modal class is first or last, its missing neighbour
  // counts as itself and gives a difference of 0. When both differences are 0, the mode falls back
  // to the class mark.
  const Case cases[] = {
      {"a tie goes to the later class", {{0, 10, 5}, {10, 20, 1}, {20, 30, 5}}, 25, 4, 0, 30, 10, true},
      {"modal first row", {{0, 10, 6}, {10, 20, 2}, {20, 30, 1}}, 5, 0, 4, 0, 10, true},
      {"modal last row", {{0, 10, 1}, {10, 20, 2}, {20, 30, 6}}, 25, 4, 0, 30, 10, true},
      {"neighbours as frequent: the class mark", {{0, 10, 4}, {10, 20, 4}, {20, 25, 4}}, 22.5, 0, 0, 22.5, 25.0 / 3,
       false},
      {"widths 10 20 30, the 20 modal", {{0, 10, 1}, {10, 30, 5}, {30, 60, 2}}, 20, 4, 3, 10 + 20 * 4.0 / 7, 20, true},
      {"widths 10 10 40, a 10 modal", {{0, 10, 1}, {10, 20, 5}, {20, 60, 2}}, 15, 4, 3, 10 + 10 * 4.0 / 7, 20, false},
      {"widths 0.1 0.2 summed inexactly", {{0, 0.1, 1}, {0.1, 0.2, 5}, {0.2, 0.3, 2}}, 0.15, 4, 3, 0.1 + 0.1 * 4 / 7.0,
       0.1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Amplitud is the mean class width, and constantWidth follows whether the modal class's width
    // matches it, not whether all widths agree. Widths 10, 20 and 30 average 20, like the modal
    // class; 10, 10 and 40 also average 20, against a modal width of 10. In both cases moda4
    // interpolates over the modal class's own width, and the 0.1 case shows inexact float sums
    // still count as equal.
    const GroupedResult r = calculateGrouped(c.classes, 6);
    EXPECT_DOUBLE_EQ(*r.moda3, c.moda3);
    EXPECT_DOUBLE_EQ(*r.di1, c.di1);
    EXPECT_DOUBLE_EQ(*r.di2, c.di2);
    EXPECT_NEAR(*r.moda4, c.moda4, 1e-12);
    EXPECT_NEAR(r.Amplitud, c.amplitud, 1e-12);
    EXPECT_EQ(r.constantWidth, c.constant);
  }
}

TEST(GroupedModel, UndefinedResultsAreEmpty) {
  // All classes at one mark: σ is 0.
  const GroupedResult flat = calculateGrouped(std::vector<GroupedClass>{{4, 6, 3}, {4, 6, 2}}, 6);
  // g1, g2, V1 and V2 divide by σ and stay empty; Pearson3 only divides σ by the mean 5, so it is
  // 0.
  EXPECT_DOUBLE_EQ(*flat.tipica3, 0);
  for (auto v : {flat.g1, flat.g2, flat.V1, flat.V2}) EXPECT_FALSE(v.has_value());
  EXPECT_TRUE(flat.Pearson3.has_value());
  // Symmetric about 0: mean 0 and Σx·f 0, σ not 0.
  const GroupedResult zero = calculateGrouped(std::vector<GroupedClass>{{-3, -1, 2}, {1, 3, 2}}, 6);
  EXPECT_DOUBLE_EQ(zero.media3, 0);
  // The marks are −2 and 2 with frequency 2 each, so every value divided by the mean or by Σx·f
  // stays empty, each row's Qi included.
  for (auto v : {zero.Pearson3, zero.Pearson32, zero.gini3, zero.sumapiqi33, zero.rows[0].qi}) EXPECT_FALSE(v.has_value());
  // V1 and V2 need only σ.
  EXPECT_TRUE(zero.V1.has_value());
  EXPECT_TRUE(zero.V2.has_value());
  // Σf/x is 0; a class mark 0 with a frequency: no harmonic mean.
  EXPECT_FALSE(zero.Media_arm.has_value());
  // Marks 0 and 2 with frequency 1 each: the first term of Σf/x would divide by zero.
  EXPECT_FALSE(calculateGrouped(std::vector<GroupedClass>{{-1, 1, 1}, {1, 3, 1}}, 6).Media_arm.has_value());
  // ... but a class mark 0 with no frequency is left out.
  EXPECT_DOUBLE_EQ(*calculateGrouped(std::vector<GroupedClass>{{-1, 1, 0}, {1, 3, 4}}, 6).Media_arm, 2);
  // One class: ΣPi − 1 is 0, so no Gini; its neighbours are itself.
  const GroupedResult one = calculateGrouped(std::vector<GroupedClass>{{0, 10, 4}}, 6);
  // With one class the share sum that leaves out the last row is empty, and di1 and di2 are both
  // 0, so moda4 falls back to the mark 5.
  EXPECT_FALSE(one.gini3.has_value());
  EXPECT_DOUBLE_EQ(*one.moda4, 5);
  // A median class with frequency 0 (a negative total): no interpolation.
  const GroupedResult flatMedian = calculateGrouped(std::vector<GroupedClass>{{0, 1, 0}, {1, 2, -2}}, 6);
  // Mediana3 still gives the mark 0.5, while the interpolated medians, which divide by the median
  // class's frequency, stay empty.
  EXPECT_DOUBLE_EQ(*flatMedian.Mediana3, 0.5);
  EXPECT_FALSE(flatMedian.Mediana3b.has_value());
  EXPECT_FALSE(flatMedian.Me.has_value());
}

TEST(GroupedModel, RefusalsAndTexts) {
  struct Case {
    std::vector<GroupedClass> classes;
    bool ok;
  };
  // Each refused case has Σf or Σx·f equal to 0, since a single class centred on 0 gives Σx·f of
  // 0. A zero-frequency class centred on 0 is accepted when another class carries the weight.
  const Case cases[] = {{{}, false},
                        {{{-1, 1, 5}}, false},
                        {{{0, 2, 5}}, true},
                        {{{0, 10, 0}, {10, 20, 0}}, false},
                        {{{0, 10, 3}, {10, 20, -3}}, false},
                        {{{-1, 1, 0}, {1, 3, 1}}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classes.size());
    EXPECT_EQ(canCalculateGrouped(c.classes), c.ok);
  }
  // halfOrderText writes at most two decimals with the given separator and drops trailing zeros
  // and the leading zero: 0.5 becomes ,5 and 12.346 rounds to 12.35.
  EXPECT_EQ(halfOrderText(5, u','), "5");
  EXPECT_EQ(halfOrderText(0.5, u','), ",5");
  EXPECT_EQ(halfOrderText(12.346, u'.'), "12.35");
  EXPECT_EQ(halfOrderText(7.25, u','), "7,25");
  const GroupedResult r = calculateGrouped(kThree, 6);
  // The formatter receives the result's field names, so the exclamation marks show which value
  // each label pulls in: the central order is N/2 = 5, and the cumulative frequency comes from
  // x_fin.
  const GroupedLabels labels = groupedLabels(
      r, [](const char* field) { return QString::fromLatin1(field) + QStringLiteral("!"); }, u',');
  EXPECT_EQ(labels.Labelmediana4, QStringLiteral("Orden central: 5º  => Frec. acum.:x_fin!"));
  EXPECT_EQ(labels.Labelmediana, QStringLiteral("Mediana: (F.ac. marca x = Mediana3!)"));
  EXPECT_EQ(labels.Ampli_infor, QStringLiteral("Moda amplitud constante:"));
  // Widths 10, 10 and 40 make the width non-constant, and the label then carries the formatted
  // mean width.
  const GroupedResult uneven = calculateGrouped(std::vector<GroupedClass>{{0, 10, 1}, {10, 20, 5}, {20, 60, 2}}, 6);
  EXPECT_EQ(groupedLabels(uneven, [](const char*) { return QStringLiteral("20,000"); }, u',').Ampli_infor,
            QStringLiteral("Amplitud no constante. Amplitud media: 20,000"));
  // The filter writes the value with enough digits to read back the same double, so 0.1 matches a
  // stored 0.1 exactly.
  EXPECT_EQ(modeFilter(0.1), "FREC_ABSOL = 0.10000000000000001");
}

TEST(GroupedModel, CalculatedColumns) {
  // The stored values are the limits 10 and 20, frequency 5, then 0.5, cumulative frequency 7,
  // deviation −1.25, 0 and Qi 0.53125. With N 10 and two decimals this gives mark 15, share 5/10 =
  // 50 % and Pi 7/10 = 0.7.
  GroupedStored s{10, 20, 5, 0.5, 7, -1.25, 0, 0.53125};
  const GroupedCalc c = groupedCalc(s, 10.0, 2);
  EXPECT_DOUBLE_EQ(c.valor, 15);
  EXPECT_DOUBLE_EQ(*c.porciento, 50);
  EXPECT_DOUBLE_EQ(*c.pi, 0.7);
  EXPECT_DOUBLE_EQ(*c.piPct, 70);
  EXPECT_DOUBLE_EQ(*c.decil, 7);
  EXPECT_DOUBLE_EQ(*c.cuartil, 2);
  EXPECT_DOUBLE_EQ(*c.d2, 1.56);  // 1.5625 to two decimals, the half to even
  // d2f multiplies the already rounded 1.56 by 5, giving 7.8 rather than 7.8125; df is −1.25 · 5,
  // and x2f is 15² · 5.
  EXPECT_DOUBLE_EQ(*c.d2f, 7.8);
  EXPECT_DOUBLE_EQ(*c.df, -6.25);
  EXPECT_DOUBLE_EQ(*c.xf, 75);
  EXPECT_DOUBLE_EQ(*c.x2f, 1125);
  EXPECT_DOUBLE_EQ(c.c, 10);
  EXPECT_DOUBLE_EQ(*c.h, 0.5);
  // Pi − Qi is 0.7 − 0.53125 = 0.16875, rounded to 0.17.
  EXPECT_DOUBLE_EQ(*c.piQi, 0.17);
  // Before the first calculation: no N, no deviation.
  const GroupedCalc before = groupedCalc({10, 10, 5}, std::nullopt, 2);
  for (auto v : {before.pi, before.piPct, before.decil, before.d2, before.d4f, before.h, before.piQi, before.porciento})
    EXPECT_FALSE(v.has_value());
  // Limits 10 and 10 give mark 10 and width 0; xf needs neither N nor a deviation, so it is 10 ·
  // 5.
  EXPECT_DOUBLE_EQ(*before.xf, 50);
}

// Builds a grouped table through defineGroupedTable with a shared FreqContext, indexed on Li so
// rows read back in lower-limit order whatever the order they were entered in.
struct GroupedTable : ::testing::Test {
  FreqContext context;
  numira::table::Table table{QStringLiteral("Table3")};
  void SetUp() override {
    defineGroupedTable(table, context);
    ASSERT_TRUE(table.createEmpty());
    table.setIndexName(QStringLiteral("Li"));
  }
  // Appends a row, fills the three entered fields and posts it, leaving the other columns to the
  // calculation.
  void add(double li, double ls, double f) {
    table.append();
    table.setValue(QStringLiteral("Li"), li);
    table.setValue(QStringLiteral("Ls"), ls);
    table.setValue(QStringLiteral("FREC_ABSOL"), f);
    table.post();
  }
  double at(int row, const char* field) { return table.valueAt(row, table.fieldIndex(QString::fromLatin1(field))).toDouble(); }
};

TEST_F(GroupedTable, CalculationWritesTheColumnsInLimitOrderAndReturnsToTheRow) {
  add(20, 30, 3);
  add(0, 10, 2);
  add(10, 20, 5);
  // The rows were entered out of order; the Li index places them as 0–10, 10–20 and 20–30, and the
  // calculation must return to row 2 when it ends.
  table.moveTo(2);
  const GroupedCalculation calc = calculateGroupedTable(table, context, 6);
  ASSERT_TRUE(calc.result);
  EXPECT_EQ(table.currentRow(), 2);
  EXPECT_EQ(context.n, 10.0);
  // d2f uses the deviations −11, −1 and 9 from the mean 16: 121·2, 1·5 and 81·3.
  const double acum[] = {2, 7, 10}, pi[] = {0.2, 0.7, 1}, qi[] = {0.0625, 0.53125, 1}, d2f[] = {242, 5, 243};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_DOUBLE_EQ(at(row, "FREC_ACUM"), acum[row]);
    EXPECT_DOUBLE_EQ(at(row, "frec_relat_acum_1"), pi[row]);
    EXPECT_DOUBLE_EQ(at(row, "Qi"), qi[row]);
    EXPECT_DOUBLE_EQ(at(row, "d2f"), d2f[row]);
  }
  // The first calculation after entry gives the Gini index every later one gives.
  const double gini = *calc.result->gini3;
  EXPECT_DOUBLE_EQ(*calculateGroupedTable(table, context, 6).result->gini3, gini);
}

TEST_F(GroupedTable, RefusesAndSwitchesTheFilterOff) {
  add(-1, 1, 4);
  // A single class centred on 0 is refused, and context.n stays unset.
  EXPECT_EQ(calculateGroupedTable(table, context, 6).message, "Introduzca valores en la tabla para calcular");
  EXPECT_FALSE(context.n.has_value());
  add(1, 3, 4);
  // The filter keeps rows with frequency 4; setting the first row to 0 drops it from view.
  ASSERT_TRUE(table.setFilter(modeFilter(4)));
  table.setFiltered(true);
  table.first();
  table.setValue(QStringLiteral("FREC_ABSOL"), 0.0);
  table.post();
  EXPECT_EQ(table.recordCount(), 1);
  // The calculation turns the filter off and covers both rows, so N is 0 + 4 = 4.
  const GroupedCalculation calc = calculateGroupedTable(table, context, 6);
  EXPECT_FALSE(table.filtered());
  ASSERT_TRUE(calc.result);
  EXPECT_DOUBLE_EQ(calc.result->numero3, 4);
}

}  // namespace
