#include "decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace numira::base {

namespace {

// The digits "%.14e" would give, but without the C locale's decimal point:
// "d.dddddddddddddde+XXX". Double and long double share the reading.
template <typename Float>
DecimalDigits digits15(Float x) {
  DecimalDigits d;
  d.negative = std::signbit(x);
  char buf[48];
  const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  const std::string_view text(buf, static_cast<std::size_t>(written.ptr - buf));
  const std::size_t e = text.find('e');
  if (written.ec != std::errc() || e == std::string_view::npos) return d;

  d.digits.reserve(15);
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  std::size_t expStart = e + 1;
  if (expStart < text.size() && text[expStart] == '+') ++expStart;
  std::from_chars(text.data() + expStart, text.data() + text.size(), d.exponent);

  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
  return d;
}

}  // namespace

DecimalDigits decimal15(double x) { return digits15(x); }

DecimalDigits decimal15Extended(long double x) { return digits15(x); }

DecimalDigits roundDecimals(DecimalDigits d, int decimals) {
  if (d.isZero()) return d;
  // Number of leading digits that stay, computed wide so extreme counts cannot overflow.
  const long long keep = static_cast<long long>(d.exponent) + decimals + 1;
  if (keep >= static_cast<long long>(d.digits.size())) return d;
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    return d;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    // Propagate the carry; a run of nines becomes a single 1 one place higher.
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    if (d.digits.empty()) {
      d.digits = "1";
      d.exponent += 1;
    } else {
      d.digits.back() += 1;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
  return d;
}

std::string integerDigits(const DecimalDigits& d) {
  if (d.isZero() || d.exponent < 0) return {};
  const std::size_t count = static_cast<std::size_t>(d.exponent) + 1;
  std::string out = d.digits.substr(0, count);
  out.append(count - out.size(), '0');
  return out;
}

std::string fractionDigits(const DecimalDigits& d, int count) {
  std::string out;
  if (count <= 0) return out;
  out.reserve(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k) {
    const long long i = static_cast<long long>(d.exponent) + k;
    const bool inside = !d.isZero() && i >= 0 && i < static_cast<long long>(d.digits.size());
    out += inside ? d.digits[static_cast<std::size_t>(i)] : '0';
  }
  return out;
}

int fractionLength(const DecimalDigits& d) {
  if (d.isZero()) return 0;
  return std::max(0, static_cast<int>(d.digits.size()) - d.exponent - 1);
}

double decimalValue(const DecimalDigits& d) {
  if (d.isZero()) return d.negative ? -0.0 : 0.0;
  std::string text;
  if (d.negative) text += '-';
  text += d.digits.front();
  if (d.digits.size() > 1) {
    text += '.';
    text.append(d.digits, 1);
  }
  text += 'e';
  text += std::to_string(d.exponent);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string groupThousands(const std::string& digits, char separator) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

}  // namespace numira::base
