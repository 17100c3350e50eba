#include "cli/geomcommand.h"
#include "cli/modulecli.h"

namespace numira::cli {

const char* const kGeomFiguresUsage = "";

int geomFiguresCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  (void)out;
  return modulecli::usage(err, "geom " + args[1] + " is not available yet", kGeomFiguresUsage);
}

}  // namespace numira::cli
