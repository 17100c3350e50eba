#pragma once

#include <cstdint>

// Checked extended-precision arithmetic. Every helper computes in long double
// and raises MathFault where plain C++ would produce inf or NaN.
namespace numira::base {

// Raises Overflow for an infinite result and InvalidOperation for NaN.
long double checkResult(long double r);

long double checkedAdd(long double a, long double b);
long double checkedSub(long double a, long double b);
long double checkedMul(long double a, long double b);
// b = 0: DivisionByZero, or InvalidOperation when a is 0 too (0/0).
long double checkedDiv(long double a, long double b);

// Narrows to double; a finite value beyond the double range is Overflow.
// Values below the smallest double underflow quietly to 0 or a subnormal.
double toDouble(long double x);

// Truncation toward zero into a 64-bit integer; out of range or NaN is
// InvalidOperation (never an undefined cast).
std::int64_t truncToInt64(long double x);
// Nearest 64-bit integer, halves to the even one; out of range is InvalidOperation.
std::int64_t roundToInt64(long double x);
// True when x truncates to a value representable in 64 bits.
bool fitsInt64(long double x) noexcept;

}  // namespace numira::base
