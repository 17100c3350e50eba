/*
 * Runs geom vectors and geom space on three 3D points or vectors. After the shared options are
 * scanned, the first operand picks the product or the figure, and the count of the remaining
 * operands is checked. fieldsOf builds each of the three inputs as a number paired with the text
 * its field would show. finish prints the writes without layout and without the product-pages
 * control, adds any message as a line, and sets the status from the error.
 */
#include <algorithm>
#include <cctype>
#include <cstring>

#include "cli/geomcommand.h"
#include "cli/modulecli.h"
#include "geom/space.h"

namespace numira::cli {

const char* const kGeomSpaceUsage =
    "  geom vectors [--notation E|A] [--deci 2|4|6|8] scalar|vector|mixed U1 U2 U3 V1 V2 V3 [W1 W2 W3]\n"
    "      The vectors u, v, w of \"3D-I\" (w is needed for mixed only, 1 1 1\n"
    "      otherwise): ucarte vcarte wcarte, umod vmod wmod, then the product:\n"
    "      escalar escalar2 escalar3 escalar4 (scalar); det (three rows, cells\n"
    "      joined by \" | \"), deti detj detk, resulvecto modvectorial (vector);\n"
    "      the same and labelmixto (mixed).\n"
    "  geom space [--notation E|A] [--deci 2|4|6|8] line|plane A1 A2 A3 B1 B2 B3 [C1 C2 C3]\n"
    "      The line through A and B or the plane through A, B and C (C is\n"
    "      needed for plane only, 1 1 1 otherwise): labelecua, vectorab\n"
    "      distanciaab vectorac distanciaac, vecto3d, para3d1..3, then extra\n"
    "      (line) or detp (three rows) and detepla3 (plane).\n"
    "      --deci is the decimals the input fields show (default 2); their\n"
    "      shown texts go into the equations.\n";

namespace {



// Three operands from `first` as three fields with `deci` decimals hold
// them; the fields' start values when the operands were not given.
geom::Vector3 fieldsOf(const std::vector<std::string>& operands, std::size_t first, double start,
                       const modulecli::Options& options) {
  geom::Vector3 v;
  for (std::size_t k = 0; k < 3; ++k) {
    // Positions past the end take start, so with six components the third vector becomes 1 1 1.
    const double x = first + k < operands.size() ? modulecli::value(operands[first + k]) : start;
    // The shown text uses deci decimals and the notation's separator; the equations use this text.
    v[k] = {x, geom::shownText(x, options.deci, options.notation.decimal)};
  }
  return v;
}

int finish(std::ostream& out, const geom::Outcome& outcome, base::Notation notation) {
  // Layout writes and the kProductPages control are left out of the output.
  printGeomWrites(out, outcome.writes, notation, false, {geom::kProductPages});
  // Unlike an error, a message does not make the command fail; it is printed as one more line.
  if (!outcome.message.empty()) modulecli::put(out, "message", outcome.message);
  return outcome.error.empty() ? 0 : modulecli::failure(out, outcome.error);
}

}  // namespace

int geomSpaceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string& sub = args[1];
  modulecli::Options options;
  std::vector<std::string> operands;
  if (const std::string problem = modulecli::scan(args, 2, {2, 4, 6, 8}, {}, options, operands); !problem.empty())
    return modulecli::usage(err, problem, kGeomSpaceUsage);
  if (operands.empty()) return modulecli::usage(err, "geom " + sub + " needs a kind", kGeomSpaceUsage);
  const std::string& kind = operands[0];
  // The count of components or coordinates after the kind; the kind itself is not counted.
  const std::size_t count = operands.size() - 1;
  const geom::SpaceContext context{options.notation, {}};

  if (sub == "vectors") {
    geom::Product product{};
    if (kind == "scalar") product = geom::Product::Scalar;
    else if (kind == "vector") product = geom::Product::Vector;
    else if (kind == "mixed") product = geom::Product::Mixed;
    else return modulecli::usage(err, "unknown product " + kind, kGeomSpaceUsage);
    // mixed needs all nine components. scalar and vector take six, and also accept nine.
    const bool countOk = product == geom::Product::Mixed ? count == 9 : (count == 6 || count == 9);
    if (!countOk) return modulecli::usage(err, "geom vectors " + kind + ": wrong number of components", kGeomSpaceUsage);
    // u starts at 0 and v and w at 1, but the count check means only w can ever fall back to its
    // start values.
    const auto outcome = geom::vectorProducts(context, fieldsOf(operands, 1, 0, options),
                                              fieldsOf(operands, 4, 1, options), fieldsOf(operands, 7, 1, options),
                                              product);
    return finish(out, outcome, options.notation);
  }

  // Any sub other than vectors is treated as space, the only other name geomCommand sends here.
  geom::Figure figure{};
  if (kind == "line") figure = geom::Figure::Line;
  else if (kind == "plane") figure = geom::Figure::Plane;
  else return modulecli::usage(err, "unknown figure " + kind, kGeomSpaceUsage);
  // A plane needs the third point C; a line takes either six or nine coordinates.
  const bool countOk = figure == geom::Figure::Plane ? count == 9 : (count == 6 || count == 9);
  if (!countOk) return modulecli::usage(err, "geom space " + kind + ": wrong number of coordinates", kGeomSpaceUsage);
  const auto outcome = geom::lineOrPlane(context, fieldsOf(operands, 1, 0, options), fieldsOf(operands, 4, 1, options),
                                         fieldsOf(operands, 7, 1, options), figure);
  return finish(out, outcome, options.notation);
}

}  // namespace numira::cli
