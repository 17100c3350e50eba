/*
 * Turns doubles into the suite's display texts: the plain form, the exponent form, hexadecimal and
 * the three side displays. The plain and exponent forms both start from the same
 * 15-significant-digit decimal form. sideDisplays combines exponentForm, hexForm and formatMask.
 */
#include "numberform.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "checked.h"
#include "decimal.h"
#include "mask.h"
#include "rounding.h"

namespace numira::base {

namespace {

std::string nonFinite(double x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

}  // namespace

namespace {

std::string plainDigits(const DecimalDigits& d, Notation notation) {
  if (d.isZero()) return "0";

  std::string out = d.negative ? "-" : "";
  // Judged on the rounded digits: 999999999999999.9 is already 1E15 here.
  if (d.exponent >= -4 && d.exponent < 15) {
    const std::string whole = integerDigits(d);
    out += whole.empty() ? "0" : whole;
    const int decimals = fractionLength(d);
    if (decimals > 0) {
      out += notation.decimal;
      out += fractionDigits(d, decimals);
    }
  } else {
    // Outside that range the result is the first digit, the separator, the remaining digits, then
    // "E" and the bare exponent: digits 25 at exponent -5 give 2,5E-5.
    out += d.digits.front();
    if (d.digits.size() > 1) {
      out += notation.decimal;
      out.append(d.digits, 1);
    }
    out += 'E';
    out += std::to_string(d.exponent);
  }
  return out;
}

}  // namespace

std::string plainForm(double x, Notation notation) {
  if (!std::isfinite(x)) return nonFinite(x);
  return plainDigits(decimal15(x), notation);
}

std::string plainFormExtended(long double x, Notation notation) {
  if (!std::isfinite(x)) return nonFinite(static_cast<double>(x));
  return plainDigits(decimal15Extended(x), notation);
}

std::string expressionForm(double x) { return plainForm(x, Notation::american()); }

std::string exponentForm(double x, int significant, Notation notation) {
  if (!std::isfinite(x)) return nonFinite(x);
  if (significant < 1) significant = 1;
  if (significant > 40) significant = 40;

  // Rounded like the masks: halves away from zero on the 15-digit decimal
  // form, so 12345678500 keeps its 5 and shows 1,2345679E+010.
  DecimalDigits d = decimal15(x);
  // Rounding to significant-1-exponent decimals leaves significant digits: 12345678500 has
  // exponent 10, so 8 digits rounds at -3 decimals, the thousands.
  if (!d.isZero()) d = roundDecimals(d, significant - 1 - d.exponent);
  std::string digits = d.digits;
  // Pads with zeros, or cuts, to exactly significant digits, so 0.0005 with 2 digits shows 5,0.
  digits.resize(static_cast<std::size_t>(significant), '0');
  const int exponent = d.isZero() ? 0 : d.exponent;

  std::string out = x < 0 ? "-" : "";
  out += digits.front();
  if (significant > 1) {
    out += notation.decimal;
    out.append(digits, 1);
  }
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
  // The exponent gets at least three digits: 3 becomes 003.
  out.append(magnitude.size() < 3 ? 3 - magnitude.size() : 0, '0');
  out += magnitude;
  return out;
}

std::optional<std::string> hexForm(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  // Half to even: 2.5 becomes 2 and 3.5 becomes 4, before the fit check.
  const double rounded = roundHalfEven(x);
  if (!fitsInt64(rounded)) return std::nullopt;
  const std::int64_t value = roundToInt64(rounded);
  // The cast through uint64 keeps two's complement bits, so -1 gives FFFFFFFF, and only the low 32
  // bits are printed.
  const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(low));
  return std::string(buf);
}

SideDisplays sideDisplays(double x, Notation notation) {
  SideDisplays out;
  out.cienti = exponentForm(x, 6, notation);
  const std::optional<std::string> hexa = hexForm(x);
  // For a value that fits no 64-bit integer, cienti is still filled, while hexa and otronum become
  // "0".
  if (!hexa) {
    out.hexa = "0";
    out.otronum = "0";
    return out;
  }
  out.hexa = *hexa;
  const double magnitude = std::fabs(x);
  if (magnitude > 9999999999.0 || (magnitude > 0 && magnitude < 0.001))
    out.otronum = exponentForm(x, 2, notation);
  else
    out.otronum = formatMask(x, "#,##0.00", notation);
  return out;
}

}  // namespace numira::base
