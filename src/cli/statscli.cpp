/*
 * Holds the helpers the `stats` commands share. `scan` wraps `scanOptions` with the statistics
 * options, and `readValue` parses one number in the run's notation. `line` and `rowLine` print
 * tab-separated results, leaving the value empty when it is missing or not finite. `usage` and
 * `failure` fix the exit statuses 2 and 1.
 */
#include "cli/statscli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "base/numberform.h"
#include "cli/options.h"

namespace numira::cli {

extern const char* const kStatsUsage;

namespace statscli {

int usage(std::ostream& err, const std::string& problem) {
  err << "numira-cli: " << problem << "\n"
      << "usage:\n"
      << kStatsUsage << kStatsFreqUsage << kStatsGroupedUsage << kStatsRegressUsage;
  return 2;
}

std::string scan(const std::vector<std::string>& args, Options& options, std::vector<std::string>& operands,
                 bool withRows) {
  const auto use = [withRows](const std::string& name) {
    if (name == "--notation" || name == "--deci") return OptionUse::Value;
    // --rows is known only where `withRows` is set; elsewhere it is an unknown option.
    if (withRows && name == "--rows") return OptionUse::Flag;
    return OptionUse::Unknown;
  };
  const auto take = [&options](const std::string& name, const std::string& value) -> std::string {
    if (name == "--notation") return takeNotation(value, options.notation);
    if (name == "--rows") {
      options.allRows = true;
      return {};
    }
    int k = -1;
    // The whole value must be the number: "3x", "" and "-1" are refused, as is anything above 15.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), k);
    if (error != std::errc() || end != value.data() + value.size() || k < 0 || k > 15)
      return "--deci takes a whole number from 0 to 15: " + value;
    options.decimals = k;
    return {};
  };
  return scanOptions(args, 2, use, take, operands);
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
  // from_chars takes a leading "-" but not "+", so one "+" is dropped here; "+-1" still fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::string buffer;
  if (notation.decimal != '.') {
    // In European notation a "." is refused rather than read, and "1,5" becomes "1.5".
    if (text.find('.') != std::string_view::npos) return std::nullopt;
    buffer.assign(text);
    std::replace(buffer.begin(), buffer.end(), notation.decimal, '.');
    text = buffer;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan"; the finiteness test refuses them.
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
    // A missing value prints the name and a tab with nothing after.
    out << name << "\t\n";
  }
}

void rowLine(std::ostream& out, const char* field, std::size_t row, const std::optional<double>& value,
             base::Notation notation) {
  // For example field "decil" and row 3 give the key "decil.3".
  out << field << '.' << row << '\t';
  if (value && std::isfinite(*value)) out << base::plainForm(*value, notation);
  out << '\n';
}

}  // namespace statscli

}  // namespace numira::cli
