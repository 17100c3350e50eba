#include "cli/solvecommand.h"

#include "cli/modulecli.h"

namespace numira::cli {

const char* const kSolveUsage = "";

int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  (void)args;
  (void)out;
  return modulecli::usage(err, "not built yet", kSolveUsage);
}

}  // namespace numira::cli
