#pragma once

#include <optional>
#include <ostream>
#include <vector>
#include <string>
#include <string_view>

#include "base/notation.h"

// What the statistics commands share: the usage, the refusal, reading a
// value in the notation and printing `name<TAB>value` lines.
namespace numira::cli::statscli {

// The problem and the statistics usage on the error stream; status 2.
int usage(std::ostream& err, const std::string& problem);
// "error: message" on the output; status 1.
int failure(std::ostream& out, const std::string& message);

// The options every statistics command takes: `--notation E|A` and
// `--deci K` (0 to 15, default 6), and `--rows` where `withRows`.
struct Options {
  base::Notation notation = base::Notation::american();
  int decimals = 6;
  bool allRows = false;
};
// Scans args from the subcommand on; the problem (a usage error), empty when
// none. Everything else goes to `operands`.
std::string scan(const std::vector<std::string>& args, Options& options, std::vector<std::string>& operands,
                 bool withRows = false);

// A value in the run's notation: "." (American) or "," (European) before
// the decimals, an optional sign and exponent, no grouping.
std::optional<double> readValue(std::string_view text, base::Notation notation);

// `name<TAB>value` in the plain form; a value that is empty or not finite
// prints the name alone.
void line(std::ostream& out, const char* name, double value, base::Notation notation);
void line(std::ostream& out, const char* name, const std::optional<double>& value, base::Notation notation);
// `field.row<TAB>value`, the same way.
void rowLine(std::ostream& out, const char* field, std::size_t row, const std::optional<double>& value,
             base::Notation notation);

}  // namespace numira::cli::statscli

namespace numira::cli {

// The three commands over the frequency tables and the pairs (their own
// files), as `stats freq|grouped|regress`, with their lines of the usage.
extern const char* const kStatsFreqUsage;
extern const char* const kStatsGroupedUsage;
extern const char* const kStatsRegressUsage;
int statsFreq(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int statsGrouped(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int statsRegress(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace numira::cli
