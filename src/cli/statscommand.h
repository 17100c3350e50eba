#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace numira::cli {

extern const char* const kStatsUsage;

// `stats one`: the list's calculation over values given as operands or, with
// none, one per line on standard input.
int statsCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace numira::cli
