#include "cli/matrixcommand.h"

#include "cli/modulecli.h"

namespace numira::cli {

const char* const kMatrixUsage = "";

int matrixCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  (void)args;
  (void)out;
  return modulecli::usage(err, "not built yet", kMatrixUsage);
}

}  // namespace numira::cli
