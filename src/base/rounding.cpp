/*
 * Rounds doubles to whole numbers, to a number of decimals or to significant digits. The last two
 * round the value's 15-significant-digit decimal form and turn the result back into a double.
 * Infinities and NaN pass through unchanged.
 */
#include "rounding.h"

#include <algorithm>
#include <cmath>

#include "decimal.h"

namespace numira::base {

double roundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  const double whole = std::trunc(x);
  const double fraction = x - whole;  // exact for every double
  if (std::fabs(fraction) != 0.5) return std::round(x);
  // A half whose whole part is odd moves one step away from zero: 3.5 gives 4 and -3.5 gives -4.
  return std::fmod(whole, 2.0) == 0 ? whole : whole + (x < 0 ? -1.0 : 1.0);
}

double roundHalfAway(double x) { return std::round(x); }

double roundToDecimals(double x, int decimals) {
  if (!std::isfinite(x)) return x;
  decimals = std::clamp(decimals, 0, 18);
  // An integer is already rounded; its 15-digit form may not be (2^60).
  if (std::trunc(x) == x) return x;
  return decimalValue(roundDecimals(decimal15(x), decimals));
}

double roundToSignificant(double x, int digits) {
  if (!std::isfinite(x) || x == 0) return x;
  const DecimalDigits d = decimal15(x);
  return decimalValue(roundDecimals(d, std::clamp(digits, 1, 15) - 1 - d.exponent));
}

}  // namespace numira::base
