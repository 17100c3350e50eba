#pragma once

#include <optional>

// The financial calculators of estadistica without widgets: simple and
// compound interest, the capitalisation annuity, the amortisation annuity
// (French system) and the price index. Rates are given in percent. A result
// the inputs leave undefined is empty: a rate of −100 % or less where the
// formula raises 1 + r to a power, a division by zero, a value beyond the
// double range.
namespace numira::stats {

// Which capital an interest calculator computes: the final one from the
// initial ("Capital Final") or the initial one from the final.
enum class InterestTarget { Final, Initial };

struct InterestResult {
  std::optional<double> interest;  // `I`, `IC`
  std::optional<double> capital;   // `CFIS`, `CFIC`: the capital computed
};

// Time in years: months / 12 when the time is given in months.
double yearsOf(double time, bool months);

// Simple interest over `years` at `ratePercent` a year: Cf = Ci (1 + r·t).
InterestResult simpleInterest(double capital, double years, double ratePercent, InterestTarget target);
// Compound interest: Cf = Ci (1 + r)^t.
InterestResult compoundInterest(double capital, double years, double ratePercent, InterestTarget target);

// The capitalisation annuity: the capital C that an amount a saved every
// year for `years` (rounded to whole years) at `ratePercent` forms, or the
// amount that forms a capital. At a rate of 0 the limits a·t and C/t hold.
enum class AnnuityTarget { Capital, Annuity };
std::optional<double> capitalisation(double amount, double ratePercent, double years, AnnuityTarget target);
// Years rounded to a whole number, halves away from zero.
long long wholeYears(double years);

// The amortisation annuity of a loan, French system: the instalment that
// pays off a loan D in n periods, or the loan an instalment pays off. With
// monthly settlement r = rate / 1200 and n = years × 12 rounded; at a rate
// of 0 the limits D/n and a·n hold; n = 0 leaves the instalment undefined.
enum class LoanTarget { Instalment, Principal };
struct LoanTerms {
  double rate = 0;     // per period (r)
  long long periods = 0;  // n
};
LoanTerms loanTerms(double ratePercent, double years, bool monthly);
std::optional<double> amortisation(double amount, double ratePercent, double years, bool monthly, LoanTarget target);

// The price index between two years.
struct PriceIndex {
  std::optional<double> indice;    // Pn / Po
  std::optional<double> indiceP;   // × 100
  double variacion = 0;            // Pn − Po
  double periodo = 0;              // n − o
  std::optional<double> tvm;       // variation per year
};
PriceIndex priceIndex(double po, double pn, double year0, double yearN);

}  // namespace numira::stats
