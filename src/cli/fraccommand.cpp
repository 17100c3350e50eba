#include "cli/fraccommand.h"

#include "cli/modulecli.h"

namespace numira::cli {

const char* const kFracUsage = "";

int fracCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  (void)args;
  (void)out;
  return modulecli::usage(err, "not built yet", kFracUsage);
}

}  // namespace numira::cli
