#include "cli/geomcommand.h"

#include <string>

#include "cli/modulecli.h"

namespace numira::cli {

namespace {

struct Sub {
  const char* name;
  int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
};

const Sub kSubs[] = {
    {"area", geomFiguresCommand},  {"volume", geomFiguresCommand},   {"polygon", geomFiguresCommand},
    {"angle", geomAnglesCommand},  {"dms", geomAnglesCommand},       {"triangle", geomAnglesCommand},
    {"points", geomPlaneCommand},  {"pointline", geomPlaneCommand},  {"lines", geomPlaneCommand},
    {"circle", geomPlaneCommand},  {"ellipse", geomPlaneCommand},    {"parabola", geomPlaneCommand},
    {"vectors", geomSpaceCommand}, {"space", geomSpaceCommand},
};

std::string allUsage() {
  return std::string(kGeomFiguresUsage) + kGeomAnglesUsage + kGeomPlaneUsage + kGeomSpaceUsage;
}

}  // namespace

int geomCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string usageText = allUsage();
  if (args.size() < 2) return modulecli::usage(err, "geom needs a subcommand", usageText.c_str());
  for (const Sub& sub : kSubs) {
    if (args[1] == sub.name) return sub.run(args, out, err);
  }
  return modulecli::usage(err, "unknown geom subcommand " + args[1], usageText.c_str());
}

}  // namespace numira::cli
