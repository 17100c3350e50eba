#include "numberform.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <system_error>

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

std::string plainForm(double x, Notation notation) {
  if (!std::isfinite(x)) return nonFinite(x);
  const DecimalDigits d = decimal15(x);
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

std::string expressionForm(double x) { return plainForm(x, Notation::american()); }

std::string exponentForm(double x, int significant, Notation notation) {
  if (!std::isfinite(x)) return nonFinite(x);
  if (significant < 1) significant = 1;
  if (significant > 40) significant = 40;

  // Correctly rounded digits of the binary value, as "%.*e" gives them but
  // independent of the C locale: "d.ddde+XX".
  char buf[64];
  const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                     std::chars_format::scientific, significant - 1);
  const std::string_view text(buf, static_cast<std::size_t>(written.ptr - buf));
  const std::size_t e = text.find('e');
  if (written.ec != std::errc() || e == std::string_view::npos) return nonFinite(x);

  std::string out = x < 0 ? "-" : "";
  out += text.front();
  if (significant > 1) {
    out += notation.decimal;
    out += text.substr(2, e - 2);
  }
  out += 'E';
  out += text[e + 1];  // '+' or '-'
  const std::string_view exponent = text.substr(e + 2);
  out.append(exponent.size() < 3 ? 3 - exponent.size() : 0, '0');
  out += exponent;
  return out;
}

std::optional<std::string> hexForm(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double rounded = roundHalfEven(x);
  if (!fitsInt64(rounded)) return std::nullopt;
  const std::int64_t value = roundToInt64(rounded);
  const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(low));
  return std::string(buf);
}

SideDisplays sideDisplays(double x, Notation notation) {
  SideDisplays out;
  out.cienti = exponentForm(x, 6, notation);
  const std::optional<std::string> hexa = hexForm(x);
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
