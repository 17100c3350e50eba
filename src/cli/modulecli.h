#pragma once

#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "base/notation.h"

// What the commands of the modules polinomio and geometria share: options
// right after the subcommand (`--notation E|A`, `--deci N` the module's
// precision selector, flags of the command; `--` ends them, an operand
// starting with a single "-" is a number), operands read as the input
// fields read them, and `key<TAB>value` lines.
namespace numira::cli::modulecli {

struct Options {
  base::Notation notation = base::Notation::american();
  int deci = 2;                // the precision selector's entry
  std::set<std::string> flags;  // the flags given, with their "--"
};

// Scans args from `first`; `decis` are the entries the selector offers,
// `flags` the flags the command takes. Returns the problem (a usage error),
// empty when none.
std::string scan(const std::vector<std::string>& args, std::size_t first, std::initializer_list<int> decis,
                 std::initializer_list<const char*> flags, Options& options, std::vector<std::string>& operands);

// An operand as an input field reads its text: "." before the decimals; a
// text that is not a number reads 0.
double value(const std::string& operand);
// Whether the operand is a number at all.
bool isNumber(const std::string& operand);

// polinomio's display mask for the selector's entry: "#,##0." and that many
// "#" ("#,##0.##" for 2).
std::string displayMask(int deci);

// `key<TAB>text`; `message<TAB>text` for an information box.
void put(std::ostream& out, const std::string& key, const std::string& text);
// `key<TAB>` and the plain form of the number in the notation.
void putNumber(std::ostream& out, const std::string& key, double number, base::Notation notation);

// The usage error: the problem and the usage on the error stream; status 2.
int usage(std::ostream& err, const std::string& problem, const char* usageText);
// "error: message"; status 1.
int failure(std::ostream& out, const std::string& message);

}  // namespace numira::cli::modulecli
