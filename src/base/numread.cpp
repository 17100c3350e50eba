#include "numread.h"

#include <charconv>
#include <string>
#include <system_error>

namespace numira::base {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<double> read(std::string_view text, Notation notation, bool grouping) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;

  // The number is rewritten in C form ("-123.45e6") for a locale-free conversion.
  std::string c;
  c.reserve(end - begin);
  std::size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') c += '-';
    ++i;
  }

  // Integer digits from the first nonzero one, and zeros after the point
  // before the first nonzero one: enough to tell overflow from underflow.
  long long wholeDigits = 0;
  long long leadingZeros = 0;
  bool nonzero = false;
  bool anyDigit = false;
  bool point = false;
  while (i < end) {
    const char ch = text[i];
    if (isDigit(ch)) {
      c += ch;
      anyDigit = true;
      if (ch != '0') nonzero = true;
      if (!point && nonzero) ++wholeDigits;
      if (point && !nonzero) ++leadingZeros;
      ++i;
    } else if (ch == notation.decimal && !point) {
      c += '.';
      point = true;
      ++i;
    } else if (grouping && ch == notation.grouping && !point && i > begin && isDigit(text[i - 1]) &&
               i + 1 < end && isDigit(text[i + 1])) {
      ++i;
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;

  long long exponent = 0;
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    c += 'e';
    bool minus = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
      minus = text[i] == '-';
      if (minus) c += '-';
      ++i;
    }
    const std::size_t first = i;
    while (i < end && isDigit(text[i])) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
      c += text[i++];
    }
    if (i == first) return std::nullopt;
    if (minus) exponent = -exponent;
  }
  if (i != end) return std::nullopt;

  double value = 0;
  const auto [ptr, ec] = std::from_chars(c.data(), c.data() + c.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Out of range both ways: too large is no number, too small is zero.
    if (exponent + (wholeDigits > 0 ? wholeDigits : -leadingZeros) > 0) return std::nullopt;
    return c.front() == '-' ? -0.0 : 0.0;
  }
  if (ec != std::errc() || ptr != c.data() + c.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> readPlain(std::string_view text, Notation notation) {
  return read(text, notation, false);
}

std::optional<double> readDisplay(std::string_view text, Notation notation) {
  return read(text, notation, true);
}

}  // namespace numira::base
