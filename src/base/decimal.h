#pragma once

#include <string>

// The decimal digits of a double as the number forms see them: rounded to
// 15 significant digits, then rounded again at a decimal position when a form
// asks for a fixed number of decimals. Every form that rounds "on the decimal
// form" goes through here so the rule exists once.
namespace numira::base {

struct DecimalDigits {
  bool negative = false;
  std::string digits;  // significant digits: no leading or trailing zeros; empty for zero
  int exponent = 0;    // power of ten of the first digit

  bool isZero() const { return digits.empty(); }
  friend bool operator==(const DecimalDigits&, const DecimalDigits&) = default;
};

// The 15-significant-digit form of a finite x (the digits "%.14e" writes).
DecimalDigits decimal15(double x);
// The same for an extended value, which may lie beyond the double range.
DecimalDigits decimal15Extended(long double x);

// d rounded to `decimals` digits after the decimal point (negative counts
// round to tens, hundreds, ...), halves away from zero.
DecimalDigits roundDecimals(DecimalDigits d, int decimals);

// The digits before the decimal point, without leading zeros ("" below 1).
std::string integerDigits(const DecimalDigits& d);

// The first `count` digits after the decimal point, zero padded.
std::string fractionDigits(const DecimalDigits& d, int count);

// How many digits d has after the decimal point.
int fractionLength(const DecimalDigits& d);

// The double nearest to d.
double decimalValue(const DecimalDigits& d);

// Inserts `separator` between groups of three digits, counted from the right.
std::string groupThousands(const std::string& digits, char separator);

}  // namespace numira::base
