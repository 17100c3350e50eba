/*
 * Holds the helpers the module commands share. scan wraps scanOptions with --notation, --deci and
 * the command's flags. Operands are read as numbers with from_chars. Results go out as key/tab
 * lines, while usage errors return status 2 and failures status 1.
 */
#include "cli/modulecli.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/numberform.h"
#include "cli/options.h"

namespace numira::cli::modulecli {

std::string scan(const std::vector<std::string>& args, std::size_t first, std::initializer_list<int> decis,
                 std::initializer_list<const char*> flags, Options& options, std::vector<std::string>& operands) {
  const auto isFlag = [&flags](const std::string& name) {
    return std::any_of(flags.begin(), flags.end(), [&name](const char* f) { return name == f; });
  };
  const auto use = [&isFlag](const std::string& name) {
    if (name == "--notation" || name == "--deci") return OptionUse::Value;
    return isFlag(name) ? OptionUse::Flag : OptionUse::Unknown;
  };
  const auto take = [&](const std::string& name, const std::string& text) -> std::string {
    if (name == "--notation") return takeNotation(text, options.notation);
    if (name == "--deci") {
      int k = -1;
      // The whole text must parse as an int that the selector offers: with {2,3,4,6,8}, "5" gives
      // "--deci takes 2|3|4|6|8: 5".
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), k);
      if (error != std::errc() || end != text.data() + text.size() ||
          std::find(decis.begin(), decis.end(), k) == decis.end()) {
        std::string offered;
        for (int d : decis) offered += (offered.empty() ? "" : "|") + std::to_string(d);
        return "--deci takes " + offered + ": " + text;
      }
      options.deci = k;
      return {};
    }
    // Any other name reaching take was classed a flag by use, so it is recorded with its "--".
    options.flags.insert(name);
    return {};
  };
  return scanOptions(args, first, use, take, operands);
}

bool isNumber(const std::string& operand) {
  std::string_view text = operand;
  // One leading '+' is stripped because from_chars refuses it. "1e3" passes, while "inf" and "nan"
  // parse but fail isfinite.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  double v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(v);
}

double value(const std::string& operand) {
  // A text that is not a number reads 0, as an input field would.
  if (!isNumber(operand)) return 0;
  std::string_view text = operand;
  if (text.front() == '+') text.remove_prefix(1);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// A negative entry is treated as 0 and gives "#,##0.".
std::string displayMask(int deci) { return "#,##0." + std::string(static_cast<std::size_t>(std::max(deci, 0)), '#'); }

void put(std::ostream& out, const std::string& key, const std::string& text) { out << key << '\t' << text << '\n'; }

void putNumber(std::ostream& out, const std::string& key, double number, base::Notation notation) {
  out << key << '\t';
  // A number that is not finite leaves the value after the tab empty.
  if (std::isfinite(number)) out << base::plainForm(number, notation);
  out << '\n';
}

int usage(std::ostream& err, const std::string& problem, const char* usageText) {
  err << "numira-cli: " << problem << "\nusage:\n" << usageText;
  return 2;
}

int failure(std::ostream& out, const std::string& message) {
  out << "error: " << message << "\n";
  return 1;
}

}  // namespace numira::cli::modulecli
