#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace numira::cli {

// `time diff` and `time countdown`: the interval calculator and the
// countdown length of the timers from a terminal. `args` starts with the
// command word. Returns the exit status (0, 1 on an error, 2 on a usage
// error).
int timeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Its lines of the usage text.
extern const char* const kTimeUsage;

}  // namespace numira::cli
