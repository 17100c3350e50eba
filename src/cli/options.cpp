/*
 * Splits a command's words into options and operands, asking `use` how each "--name" is taken and
 * handing each name and value to `take`. Scanning stops at the first problem, and the operands
 * seen so far stay in `operands`. `notationNamed` and `takeNotation` turn the one-letter notation
 * value into a `base::Notation`.
 */
#include "options.h"

namespace numira::cli {

std::string scanOptions(const std::vector<std::string>& args, std::size_t first,
                        const std::function<OptionUse(const std::string& name)>& use,
                        const std::function<std::string(const std::string& name, const std::string& value)>& take,
                        std::vector<std::string>& operands) {
  bool ended = false;
  for (std::size_t k = first; k < args.size(); ++k) {
    const std::string& arg = args[k];
    // A single "-" starts a negative number or an expression, not an option.
    if (ended || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      ended = true;
      continue;
    }
    std::string name = arg, value;
    bool hasValue = false;
    // Split at the first "=": "--deci=3" gives name "--deci" and value "3"; "--rows=" still counts
    // as having a value, so a flag written that way is refused.
    if (const auto eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      hasValue = true;
    }
    const OptionUse how = use(name);
    if (how == OptionUse::Unknown) return "unknown option " + name;
    if (how == OptionUse::Flag && hasValue) return "option " + name + " takes no value";
    if (how == OptionUse::Value && !hasValue) {
      if (k + 1 >= args.size()) return "option " + name + " needs a value";
      // The next word is taken whole as the value, even when it starts with "--".
      value = args[++k];
    }
    if (std::string problem = take(name, value); !problem.empty()) return problem;
  }
  return {};
}

std::optional<base::Notation> notationNamed(const std::string& value) {
  if (value == "E" || value == "e") return base::Notation::european();
  if (value == "A" || value == "a") return base::Notation::american();
  return std::nullopt;
}

std::string takeNotation(const std::string& value, base::Notation& notation) {
  const auto named = notationNamed(value);
  if (!named) return "notation must be E or A";
  notation = *named;
  return {};
}

}  // namespace numira::cli
