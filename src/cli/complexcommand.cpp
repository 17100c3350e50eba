#include "cli/complexcommand.h"

#include "cli/modulecli.h"

namespace numira::cli {

const char* const kComplexUsage = "";

int complexCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  (void)args;
  (void)out;
  return modulecli::usage(err, "not built yet", kComplexUsage);
}

}  // namespace numira::cli
