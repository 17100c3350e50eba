/*
 * Interest, annuity, loan and price-index calculations on plain doubles. Every computing function
 * routes each arithmetic result through finite, so an overflow or NaN becomes an empty optional.
 * The interest and annuity functions check the rate first, and they treat a zero rate or zero
 * period count separately instead of dividing by zero. capitalisation and amortisation round the
 * time to whole periods through wholeYears and loanTerms.
 */
#include "stats/finance.h"

#include <cmath>

namespace numira::stats {

namespace {

// Turns infinities and NaN into an empty result.
std::optional<double> finite(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// (1 + r)^t for a rate above −100 %; nothing otherwise.
std::optional<double> growth(double r, double t) {
  // The negated comparison also rejects NaN, because NaN > 0 is false.
  if (!(1 + r > 0)) return std::nullopt;
  return finite(std::pow(1 + r, t));
}

// A yearly rate of −100 % or less leaves nothing to compute: the capital
// would vanish or turn negative.
bool validRate(double ratePercent) { return ratePercent > -100; }

}  // namespace

// Example: 18 months gives 1.5 years.
double yearsOf(double time, bool months) { return months ? time / 12 : time; }

// Final: 1000 at 5 % for 2 years gives interest 100 and capital 1100. Initial: a final capital of
// 1100 divided by 1 + 0.05·2 = 1.1 gives 1000 and interest 100.
InterestResult simpleInterest(double capital, double years, double ratePercent, InterestTarget target) {
  const double r = ratePercent / 100;
  InterestResult out;
  if (!validRate(ratePercent)) return out;
  if (target == InterestTarget::Final) {
    out.interest = finite(capital * years * r);
    if (out.interest) out.capital = finite(*out.interest + capital);
    return out;
  }
  const double divisor = r * years + 1;
  // The divisor is 0 only when r·t is −1, for example with a negative time; both results then stay
  // empty.
  if (divisor == 0) return out;
  out.capital = finite(capital / divisor);
  if (out.capital) out.interest = finite(capital - *out.capital);
  return out;
}

// Example: 1000 at 10 % for 2 years has factor 1.21. Final gives 1210 and interest 210; Initial,
// starting from 1210, gives back 1000.
InterestResult compoundInterest(double capital, double years, double ratePercent, InterestTarget target) {
  InterestResult out;
  if (!validRate(ratePercent)) return out;
  const std::optional<double> factor = growth(ratePercent / 100, years);
  // A factor that underflows to 0 would make the initial capital infinite, so both results stay
  // empty.
  if (!factor || *factor == 0) return out;
  if (target == InterestTarget::Final) {
    out.capital = finite(capital * *factor);
    if (out.capital) out.interest = finite(*out.capital - capital);
  } else {
    out.capital = finite(capital / *factor);
    if (out.capital) out.interest = finite(capital - *out.capital);
  }
  return out;
}

long long wholeYears(double years) {
  if (!std::isfinite(years) || std::fabs(years) > 1e15) return 0;
  return std::llround(years);
}

// Above a rate of 0 the capital is a·((1+r)^t − 1)(1+r)/r. 100 a year at 10 % for 2 years gives f
// = 0.21·1.1 = 0.231 and a capital of 231; the annuity for 231 is 0.1·231/0.231 = 100.
std::optional<double> capitalisation(double amount, double ratePercent, double years, AnnuityTarget target) {
  if (!validRate(ratePercent)) return std::nullopt;
  const double r = ratePercent / 100;
  const auto t = static_cast<double>(wholeYears(years));
  if (r == 0) {
    // The limit of a·F/r as r → 0 is a·t; the annuity is then C/t.
    if (target == AnnuityTarget::Capital) return finite(amount * t);
    // At a rate of 0 over 0 years no annuity is defined.
    if (t == 0) return std::nullopt;
    return finite(amount / t);
  }
  const std::optional<double> power = growth(r, t);
  if (!power) return std::nullopt;
  const double f = (*power - 1) * (1 + r);
  if (target == AnnuityTarget::Capital) return finite(amount * f / r);
  if (f == 0) return std::nullopt;  // over 0 years no annuity forms a capital
  return finite(r * amount / f);
}

LoanTerms loanTerms(double ratePercent, double years, bool monthly) {
  if (monthly) return {ratePercent / 1200, wholeYears(years * 12)};
  return {ratePercent / 100, wholeYears(years)};
}

// Instalment = D·(1+r)^n·r / ((1+r)^n − 1), and the principal inverts it. Example: 1000 over 2
// yearly periods at 10 % gives 1000·0.121/0.21 ≈ 576.19.
std::optional<double> amortisation(double amount, double ratePercent, double years, bool monthly, LoanTarget target) {
  if (!validRate(ratePercent)) return std::nullopt;
  const LoanTerms terms = loanTerms(ratePercent, years, monthly);
  const auto n = static_cast<double>(terms.periods);
  const double r = terms.rate;
  if (r == 0) {
    if (target == LoanTarget::Principal) return finite(amount * n);
    if (n == 0) return std::nullopt;
    return finite(amount / n);
  }
  const std::optional<double> power = growth(r, n);
  if (!power) return std::nullopt;
  const double a = *power - 1;
  const double b = *power * r;
  if (target == LoanTarget::Instalment) {
    if (a == 0) return std::nullopt;  // no instalment pays a loan in 0 periods
    return finite(amount * b / a);
  }
  if (b == 0) return std::nullopt;
  return finite(amount * a / b);
}

// Po 100 and Pn 120 from year 1 to year 5 give index 1.2, 120 %, variation 20, period 4 and 5 per
// year. Po 0 leaves both indices empty, and equal years leave tvm empty.
PriceIndex priceIndex(double po, double pn, double year0, double yearN) {
  PriceIndex out;
  if (po != 0) {
    out.indice = finite(pn / po);
    if (out.indice) out.indiceP = finite(*out.indice * 100);
  }
  out.variacion = pn - po;
  out.periodo = yearN - year0;
  if (out.periodo != 0) out.tvm = finite(out.variacion / out.periodo);
  return out;
}

}  // namespace numira::stats
