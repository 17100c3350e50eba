#include "cli/polycommand.h"

#include "cli/modulecli.h"

namespace numira::cli {

const char* const kPolyUsage = "";

int polyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  (void)args;
  (void)out;
  return modulecli::usage(err, "not built yet", kPolyUsage);
}

}  // namespace numira::cli
