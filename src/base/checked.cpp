#include "checked.h"

#include <cfloat>
#include <cmath>

#include "faults.h"

namespace numira::base {

namespace {
// 2^63 as a long double; every long double below it in magnitude truncates
// into the int64 range.
constexpr long double kTwo63 = 9223372036854775808.0L;
}  // namespace

long double checkResult(long double r) {
  if (std::isnan(r)) raise(Fault::InvalidOperation);
  if (std::isinf(r)) raise(Fault::Overflow);
  return r;
}

long double checkedAdd(long double a, long double b) { return checkResult(a + b); }
long double checkedSub(long double a, long double b) { return checkResult(a - b); }
long double checkedMul(long double a, long double b) { return checkResult(a * b); }

long double checkedDiv(long double a, long double b) {
  if (b == 0) raise(a == 0 || std::isnan(a) ? Fault::InvalidOperation : Fault::DivisionByZero);
  return checkResult(a / b);
}

double toDouble(long double x) {
  checkResult(x);
  if (std::fabs(x) > static_cast<long double>(DBL_MAX)) {
    // Values that round down to DBL_MAX are still representable.
    const double d = static_cast<double>(x);
    if (std::isinf(d)) raise(Fault::Overflow);
    return d;
  }
  return static_cast<double>(x);
}

bool fitsInt64(long double x) noexcept {
  return !std::isnan(x) && std::trunc(x) >= -kTwo63 && std::trunc(x) < kTwo63;
}

std::int64_t truncToInt64(long double x) {
  if (!fitsInt64(x)) raise(Fault::InvalidOperation);
  return static_cast<std::int64_t>(x);
}

std::int64_t roundToInt64(long double x) {
  if (std::isnan(x)) raise(Fault::InvalidOperation);
  const long double r = std::nearbyint(x);  // default rounding: halves to even
  if (!(r >= -kTwo63 && r < kTwo63)) raise(Fault::InvalidOperation);
  return static_cast<std::int64_t>(r);
}

}  // namespace numira::base
