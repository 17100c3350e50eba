/*
 * Runs the six plane analytic-geometry subcommands of geom. The name is looked up in kSubs to get
 * its operand count, then the options and operands are scanned. Every operand is turned into a
 * number, and the writes of the matching geom function are printed. Once the arguments are
 * accepted, the status is 0.
 */
#include <algorithm>
#include <cctype>

#include "cli/geomcommand.h"
#include "cli/modulecli.h"
#include "geom/analytic.h"

namespace numira::cli {

const char* const kGeomPlaneUsage =
    "  geom points|pointline|lines|circle|ellipse|parabola [--notation E|A] [--deci 2|4|6|8] OPERANDS\n"
    "      Plane analytic geometry as geometria's pages compute it; each prints\n"
    "      the controls its handler writes as key<TAB>value (key the control's\n"
    "      name in lower case, numbers in the plain form, a control shown or\n"
    "      hidden as \"shown\"/\"hidden\"). --deci is the inputs' decimals\n"
    "      (default 2), as the equations write their shown values.\n"
    "        geom points A1 A2 B1 B2          distance, midpoint, slope, intercept\n"
    "                                         and the equations of the line AB\n"
    "        geom pointline A B C P1 P2       distance from P to Ax + By + C = 0\n"
    "        geom lines A B C A2 B2 C2        angle and intersection of two lines\n"
    "        geom circle PX PY A B            circle with centre (A, B) through P\n"
    "                                         (kk, la, lb print shown or hidden)\n"
    "        geom ellipse A B                 ellipse and hyperbola, semi-axes A, B\n"
    "        geom parabola X0 Y0 V1 V2        parabola through P with vertex V\n"
    "      Example: geom points 0 0 1 1 prints distancia<TAB>1.4142135623731,\n"
    "      ..., general<TAB>1x - y +0 = 0\n";

namespace {



struct Sub {
  const char* name;
  std::size_t operands;
};
// Operand counts per subcommand, matching the usage lines; for example points takes A1 A2 B1 B2,
// four numbers.
const Sub kSubs[] = {{"points", 4}, {"pointline", 5}, {"lines", 6}, {"circle", 4}, {"ellipse", 2}, {"parabola", 4}};

}  // namespace

int geomPlaneCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string& name = args[1];
  const auto* sub =
      std::find_if(std::begin(kSubs), std::end(kSubs), [&name](const Sub& s) { return name == s.name; });
  // The name is checked before the options are scanned, so an unknown name is reported even when
  // the options are wrong too.
  if (sub == std::end(kSubs)) return modulecli::usage(err, "unknown geom subcommand " + name, kGeomPlaneUsage);

  modulecli::Options options;
  std::vector<std::string> operands;
  if (const std::string problem = modulecli::scan(args, 2, {2, 4, 6, 8}, {}, options, operands); !problem.empty())
    return modulecli::usage(err, problem, kGeomPlaneUsage);
  if (operands.size() != sub->operands)
    return modulecli::usage(err, "geom " + name + " takes " + std::to_string(sub->operands) + " operands",
                            kGeomPlaneUsage);

  geom::AnalyticContext context;
  context.notation = options.notation;
  std::vector<double> v;
  for (const std::string& operand : operands) v.push_back(modulecli::value(operand));
  // Wraps an operand with the input decimals and notation, so the equations use the value as its
  // field would show it. Only points reads its operands this way; the rest take plain numbers.
  auto input = [&](std::size_t i) { return geom::inputOf(v[i], options.deci, options.notation); };

  // The chain ends in parabola without a test because the lookup above lets through only the six
  // listed names.
  geom::Writes writes;
  if (name == "points")
    writes = geom::twoPoints(context, input(0), input(1), input(2), input(3));
  else if (name == "pointline")
    writes = geom::pointToLine(context, v[0], v[1], v[2], v[3], v[4]);
  else if (name == "lines")
    writes = geom::twoLines(context, v[0], v[1], v[2], v[3], v[4], v[5]);
  else if (name == "circle")
    writes = geom::circle(context, v[0], v[1], v[2], v[3]);
  else if (name == "ellipse")
    writes = geom::ellipseHyperbola(context, v[0], v[1]);
  else
    writes = geom::parabola(context, v[0], v[1], v[2], v[3]);
  // Layout writes are printed too, so circle's kk, la and lb appear as shown or hidden.
  printGeomWrites(out, writes, options.notation);
  return 0;
}

}  // namespace numira::cli
