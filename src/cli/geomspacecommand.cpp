#include "cli/geomcommand.h"
#include "cli/modulecli.h"

namespace numira::cli {

const char* const kGeomSpaceUsage = "";

int geomSpaceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  (void)out;
  return modulecli::usage(err, "geom " + args[1] + " is not available yet", kGeomSpaceUsage);
}

}  // namespace numira::cli
