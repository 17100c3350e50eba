#include "cli/statscli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "base/numberform.h"

namespace numira::cli {

extern const char* const kStatsUsage;

namespace statscli {

int usage(std::ostream& err, const std::string& problem) {
  err << "numira-cli: " << problem << "\n"
      << "usage:\n"
      << kStatsUsage << kStatsFreqUsage << kStatsGroupedUsage << kStatsRegressUsage;
  return 2;
}

int failure(std::ostream& out, const std::string& message) {
  out << "error: " << message << "\n";
  return 1;
}

// A value in the run's notation: "." (American) or "," (European) before
// the decimals, an optional sign and exponent, no grouping.
std::optional<double> readValue(std::string_view text, base::Notation notation) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::string buffer;
  if (notation.decimal != '.') {
    if (text.find('.') != std::string_view::npos) return std::nullopt;
    buffer.assign(text);
    std::replace(buffer.begin(), buffer.end(), notation.decimal, '.');
    text = buffer;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

void line(std::ostream& out, const char* name, double value, base::Notation notation) {
  out << name << '\t';
  if (std::isfinite(value)) out << base::plainForm(value, notation);
  out << '\n';
}

void line(std::ostream& out, const char* name, const std::optional<double>& value, base::Notation notation) {
  if (value) {
    line(out, name, *value, notation);
  } else {
    out << name << "\t\n";
  }
}

void rowLine(std::ostream& out, const char* field, std::size_t row, const std::optional<double>& value,
             base::Notation notation) {
  out << field << '.' << row << '\t';
  if (value && std::isfinite(*value)) out << base::plainForm(*value, notation);
  out << '\n';
}

}  // namespace statscli

}  // namespace numira::cli
