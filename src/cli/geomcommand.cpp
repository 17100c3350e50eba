/*
 * Dispatches geom command lines to a handler by subcommand name, and prints handler writes as key
 * and value lines for every handler. geomCommand checks that a subcommand is present, finds it in
 * kSubs and passes the whole argument list on. Handlers that serve several names dispatch again on
 * args[1].
 */
#include "cli/geomcommand.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "cli/modulecli.h"

namespace numira::cli {

namespace {

struct Sub {
  const char* name;
  int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
};

// Several names share one handler, so each handler must recognise every name listed for it here.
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

void printGeomWrites(std::ostream& out, const geom::Writes& writes, base::Notation notation, bool layout,
                     std::initializer_list<const char*> skip) {
  for (const geom::Write& w : writes) {
    const bool layoutWrite = w.kind == geom::Write::Kind::Visible || w.kind == geom::Write::Kind::Enabled;
    if (layoutWrite && !layout) continue;
    // skip is compared with the control's name before it is lowered, so entries must match the
    // name's case.
    if (std::any_of(skip.begin(), skip.end(), [&w](const char* name) { return w.control == name; })) continue;
    std::string key = w.control;
    // Each character is lowered through unsigned char so tolower never sees a negative value; a
    // control "Distancia" prints as distancia.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    switch (w.kind) {
      case geom::Write::Kind::Text: modulecli::put(out, key, w.text); break;
      case geom::Write::Kind::Number: modulecli::putNumber(out, key, w.number, notation); break;
      case geom::Write::Kind::Visible: modulecli::put(out, key, w.flag ? "shown" : "hidden"); break;
      case geom::Write::Kind::Enabled: modulecli::put(out, key, w.flag ? "enabled" : "disabled"); break;
    }
  }
}

int geomCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string usageText = allUsage();
  // This check guards the args[1] that every handler reads without testing the size.
  if (args.size() < 2) return modulecli::usage(err, "geom needs a subcommand", usageText.c_str());
  for (const Sub& sub : kSubs) {
    if (args[1] == sub.name) return sub.run(args, out, err);
  }
  return modulecli::usage(err, "unknown geom subcommand " + args[1], usageText.c_str());
}

}  // namespace numira::cli
