#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace numira::cli {

// `date info|diff|period|roman` and `planner day`: the date calculator and
// the year planner from a terminal. `args` starts with the command word.
// Returns the exit status (0, 1 on an error, 2 on a usage error).
int dateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int plannerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Their lines of the usage text.
extern const char* const kDateUsage;

}  // namespace numira::cli
