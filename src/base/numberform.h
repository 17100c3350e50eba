#pragma once

#include <optional>
#include <string>

#include "notation.h"

// The number forms every program writes. All take the notation explicitly;
// callers pass Notation::current() for screen texts.
namespace numira::base {

// Up to 15 significant digits, the notation's decimal separator, no grouping,
// trailing zeros dropped, a leading "-" for negatives; fixed form when
// 0.0001 <= |x| < 10^15 (judged after rounding to 15 digits), otherwise a
// mantissa, "E" and the exponent with "-" only when negative and no leading
// zeros (2,5E-5, 1E15). Zero is "0"; NaN and infinities give "NAN", "INF", "-INF".
std::string plainForm(double x, Notation notation);
// The plain form of an extended value, also beyond the double range
// (1,66386E309): what a display shows when its value fits no double.
std::string plainFormExtended(long double x, Notation notation);

// The plain form with "." as decimal separator whatever the notation: how a
// value is written onto the expression line (2.5E-5, 1E15).
std::string expressionForm(double x);

// Exponent form with `significant` digits: one digit, the decimal separator,
// significant-1 digits, "E", the exponent's sign and at least three exponent
// digits: 1,2345679E+010 (8), 1,23457E+003 (6), 5,0E-004 (2). Rounds half
// away from zero on the value's 15-significant-digit decimal form, as the
// masks do (12345678500 gives 1,2345679E+010 with 8 digits).
// significant >= 1; with 1 no separator is written (5E-004).
std::string exponentForm(double x, int significant, Notation notation);

// The three side displays of calculator mode for a value.
struct SideDisplays {
  std::string cienti;   // exponent form, 6 digits
  std::string hexa;     // low 32 bits of the value rounded half-to-even, upper-case hex
  std::string otronum;  // 2 decimals with grouping; 2-digit exponent form when
                        // |x| > 9999999999 or 0 < |x| < 0.001
};
// hexa and otronum are both "0" when the value does not fit a 64-bit integer.
SideDisplays sideDisplays(double x, Notation notation);

// The hexadecimal side display alone, or nothing when x does not fit 64 bits.
std::optional<std::string> hexForm(double x);

}  // namespace numira::base
