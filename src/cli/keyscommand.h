#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace numira::cli {

// `keys`: replays key words on the calculator started as numira starts and
// prints the input display, the expression line and the history. `args`
// starts with the command word; `usageError` prints a usage problem and
// returns its status.
int keysCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const std::function<int(std::ostream&, const std::string&)>& usageError);

}  // namespace numira::cli
