#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace numira::cli {

// Runs numira-cli with its arguments (without the program name) and returns
// the exit status: 0 when every line gave a value, 1 when one did not, 2 on a
// usage error.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace numira::cli
