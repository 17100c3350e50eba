#pragma once

namespace numira::base {

// Nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double x);
// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
double roundHalfAway(double x);
// Rounds to n decimals (0..18), halves away from zero, judged on the value's
// 15-significant-digit decimal form: 2.675 -> 2.68, 0.125 -> 0.13.
double roundToDecimals(double x, int decimals);
// Rounds to n significant digits (1..15), halves away from zero, judged on
// the same 15-digit form: 0.06237 -> 0.062 (2), 118.9 -> 119 (3).
double roundToSignificant(double x, int digits);

}  // namespace numira::base
