#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace numira::cli {

// `base [--notation E|A] [--] TEXT…`: the number-base panel from a terminal.
// For each TEXT, as typed into `valor6`, the six results as name<TAB>value
// lines. `args` starts with the command word. Returns 0, or 2 on a usage
// error.
int baseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Its lines of the usage text.
extern const char* const kBaseUsage;

}  // namespace numira::cli
