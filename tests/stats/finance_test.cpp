// The financial calculators, the progressions, Laplace's rule, the
// standardisation and the normal table: the worked examples, the limits at
// a rate of 0, negative rates and the undefined cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "stats/finance.h"
#include "stats/normaltable.h"
#include "stats/progression.h"

namespace {

using namespace numira::stats;

// ASSERT_TRUE here returns only from this helper. The caller then goes on with its next check.
void expectNear(const std::optional<double>& value, double expected, double tolerance = 1e-9) {
  ASSERT_TRUE(value.has_value());
  EXPECT_NEAR(*value, expected, tolerance);
}

TEST(Finance, Interest) {
  struct Case {
    bool compound;
    double capital, years, rate;
    InterestTarget target;
    double interest, result;
  };
  // Simple interest: 1000·3·5 % = 150. yearsOf(18, true) must be 1.5 years, since 1000·1.5·5 % =
  // 75. Compound: 1000·1.05² = 1102.5. The Initial target works back from the final capital. −50 %
  // over one year halves the capital.
  const Case cases[] = {
      {false, 1000, 3, 5, InterestTarget::Final, 150, 1150},
      {false, 1000, yearsOf(18, true), 5, InterestTarget::Final, 75, 1075},
      {false, 1150, 3, 5, InterestTarget::Initial, 150, 1000},
      {true, 1000, 2, 5, InterestTarget::Final, 102.5, 1102.5},
      {true, 1102.5, 2, 5, InterestTarget::Initial, 102.5, 1000},
      {true, 1000, 1, -50, InterestTarget::Final, -500, 500},  // negative rates above −100 %
      {false, 1000, 2, 0, InterestTarget::Final, 0, 1000},
  };
  for (const Case& c : cases) {
    const InterestResult r = c.compound ? compoundInterest(c.capital, c.years, c.rate, c.target)
                                        : simpleInterest(c.capital, c.years, c.rate, c.target);
    expectNear(r.interest, c.interest);
    expectNear(r.capital, c.result);
  }
  // A rate of −100 % or less, and a divisor of 0, leave nothing.
  EXPECT_FALSE(compoundInterest(1000, 2, -100, InterestTarget::Final).capital);
  EXPECT_FALSE(simpleInterest(1000, 2, -150, InterestTarget::Final).interest);
  EXPECT_FALSE(simpleInterest(1000, 2, -50, InterestTarget::Initial).capital);  // 1 + r·t = 0
}

TEST(Finance, AnnuitiesWithTheirLimitsAtRateZero) {
  // (1.05² − 1)/0.05·1.05·1000 = 0.1025·21·1000 = 2152.5. Asking for the annuity inverts that.
  expectNear(capitalisation(1000, 5, 2, AnnuityTarget::Capital), 2152.5);
  expectNear(capitalisation(2152.5, 5, 2, AnnuityTarget::Annuity), 1000);
  expectNear(capitalisation(1000, 0, 4, AnnuityTarget::Capital), 4000);  // a·t
  expectNear(capitalisation(4000, 0, 4, AnnuityTarget::Annuity), 1000);  // C/t
  EXPECT_FALSE(capitalisation(4000, 5, 0, AnnuityTarget::Annuity));     // over 0 years
  EXPECT_FALSE(capitalisation(4000, 0, 0, AnnuityTarget::Annuity));
  EXPECT_FALSE(capitalisation(1000, -100, 2, AnnuityTarget::Capital));
  expectNear(capitalisation(1000, -10, 1, AnnuityTarget::Capital), 900);  // (0.9 − 1)·0.9 / −0.1 · 1000

  // 12 % a year paid monthly over one year gives 0.01 per period over 12 periods, as loanTerms
  // confirms. With false the instalment is 10000·1.12 = 11200.
  expectNear(amortisation(10000, 12, 1, true, LoanTarget::Instalment), 888.4878867834, 1e-6);
  expectNear(amortisation(10000, 12, 1, false, LoanTarget::Instalment), 11200);
  expectNear(amortisation(11200, 12, 1, false, LoanTarget::Principal), 10000);
  expectNear(amortisation(12000, 0, 1, true, LoanTarget::Instalment), 1000);  // D/n
  expectNear(amortisation(1000, 0, 1, true, LoanTarget::Principal), 12000);   // a·n
  EXPECT_FALSE(amortisation(10000, 12, 0, false, LoanTarget::Instalment));   // 0 periods
  EXPECT_FALSE(amortisation(10000, 0, 0.2, false, LoanTarget::Instalment));  // 0.2 years round to 0
  EXPECT_FALSE(amortisation(10000, -120, 1, false, LoanTarget::Instalment));
  const LoanTerms terms = loanTerms(12, 1, true);
  EXPECT_DOUBLE_EQ(terms.rate, 0.01);
  EXPECT_EQ(terms.periods, 12);
  // 2.5 years round up to 3. An infinite term gives 0.
  EXPECT_EQ(wholeYears(2.5), 3);
  EXPECT_EQ(wholeYears(std::numeric_limits<double>::infinity()), 0);
}

TEST(Finance, PriceIndex) {
  // From 80 to 100 over 2000–2010: the index is 100/80 = 1.25, or 125 %. The change is 100 − 80 =
  // 20 over 10 years, so tvm = 20/10 = 2.
  const PriceIndex r = priceIndex(80, 100, 2000, 2010);
  expectNear(r.indice, 1.25);
  expectNear(r.indiceP, 125);
  EXPECT_DOUBLE_EQ(r.variacion, 20);
  EXPECT_DOUBLE_EQ(r.periodo, 10);
  expectNear(r.tvm, 2);
  // A base price of 0 and a period of 0 leave every ratio empty.
  const PriceIndex none = priceIndex(0, 100, 2000, 2000);
  EXPECT_FALSE(none.indice);
  EXPECT_FALSE(none.indiceP);
  EXPECT_FALSE(none.tvm);
}

TEST(Progressions, ArithmeticGeometricAndTheirEdges) {
  // The terms are 1, 2, 3, 4, so t3 = 3, tn = 4 and the sum is 10.
  const Arithmetic a = arithmetic(1, 1, 4);
  EXPECT_DOUBLE_EQ(a.t3, 3);
  expectNear(a.tn, 4);
  expectNear(a.sn, 10);

  struct Case {
    double a, r, n, tn, sn, pn;
  };
  // For a = 2, r = 3, n = 4: tn = 2·3³ = 54, sn = 2·(3⁴ − 1)/2 = 80 and pn = (2·54)² = 11664. For
  // r = −2 the terms 1, −2, 4 sum to 3, and the product is (1·4)^1.5 = 8.
  const Case cases[] = {
      {2, 3, 4, 54, 80, 11664},
      {1, -2, 3, 4, 3, 8},
      {5, 1, 6, 5, 30, std::pow(25.0, 3)},  // r = 1 sums to n·a
  };
  for (const Case& c : cases) {
    const Geometric g = geometric(c.a, c.r, c.n);
    expectNear(g.tn, c.tn);
    expectNear(g.sn, c.sn);
    expectNear(g.pn, c.pn, c.pn * 1e-12);
  }
  // The product is found wherever its own value fits, though (a·an)^n
  // would overflow first: six terms of 1e50 multiply to 1e300, while
  // (a·an)^6 is 1e600. Beyond the double range it is empty.
  expectNear(geometric(1e50, 1, 6).pn, 1e300, 1e288);
  expectNear(geometric(10, 1, 300).pn, 1e300, 1e288);
  // A hundred terms of 1e5 multiply to 1e500, beyond the double range.
  EXPECT_FALSE(geometric(1e5, 1, 100).pn.has_value());
  EXPECT_FALSE(geometric(1, -2, 2.5).tn.has_value());  // a fractional power of a negative ratio
}

TEST(Progressions, LaplaceAndStandardisation) {
  // Three favourable cases out of four give 0.75. Five out of four give a complement of −0.25 and
  // set tooMany. Zero possible cases leave the probability empty.
  const Laplace l = laplace(3, 4);
  expectNear(l.proba, 0.75);
  expectNear(l.proba100, 75);
  expectNear(l.probaneg, 0.25);
  EXPECT_FALSE(l.tooMany);
  const Laplace many = laplace(5, 4);
  expectNear(many.probaneg, -0.25);
  EXPECT_TRUE(many.tooMany);
  EXPECT_FALSE(laplace(1, 0).proba.has_value());
  // (12 − 10)/2 = 1 and (1 − 0)/3 → 0.33: the fourth argument sets the number of decimals kept. σ
  // = 0 leaves z empty.
  expectNear(standardise(12, 10, 2, 6), 1);
  expectNear(standardise(1, 0, 3, 2), 0.33);
  EXPECT_FALSE(standardise(12, 10, 0, 6).has_value());
}

TEST(NormalTable, KnownValuesAndSymmetry) {
  // The columns −4 to 4 sit at positions 0 to 8, and the rows give the hundredths .00 to .99. So
  // column "1" at row 96 is z = 1.96 (0.975), and column "−1" at row 96 is z = −1.96.
  EXPECT_EQ(normalColumnTitles().join(' '), "-4 -3 -2 -1 0 1 2 3 4");
  EXPECT_EQ(normalRowText(0), ".00");
  EXPECT_EQ(normalRowText(96), ".96");
  EXPECT_EQ(normalCellText(normalColumnOf("1"), 96), "0.97500");
  EXPECT_EQ(normalCellText(normalColumnOf("-1"), 96), "0.02500");
  EXPECT_EQ(normalCellText(normalColumnOf("0"), 0), "0.50000");
  EXPECT_EQ(normalCellText(normalColumnOf("1"), 0, u','), "0,84134");
  EXPECT_EQ(normalCellText(normalColumnOf("2"), 58), "0.99506");
  // Columns 4 + c and 4 − c hold z and −z, so their cells must add up to 1.
  for (int c = 1; c <= 4; ++c) {
    for (int row = 0; row < kNormalRows; ++row)
      EXPECT_NEAR(normalCell(4 + c, row) + normalCell(4 - c, row), 1.0, 1e-15) << c << " " << row;
  }
  struct Lookup {
    const char* text;
    int row;
  };
  // The row text may be written as ".96", "0.96" or "96", and ",5" means 50 hundredths. "100" and
  // non-numbers give −1.
  const Lookup rows[] = {{".96", 96}, {"0.96", 96}, {"96", 96}, {",5", 50}, {".05", 5}, {"5", 5}, {"100", -1}, {"x", -1}};
  for (const Lookup& l : rows) EXPECT_EQ(normalRowOf(l.text), l.row) << l.text;
  // "5" is not a column title. "−4" is the first column.
  EXPECT_EQ(normalColumnOf("5"), -1);
  EXPECT_EQ(normalColumnOf("-4"), 0);
}

}  // namespace
