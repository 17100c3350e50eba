/*
 * Runs geom area, volume and polygon. For area and volume, --reverse is first cut out of a copy of
 * the arguments and the rest is scanned by modulecli::scan. The figure is then looked up by name
 * among the area or volume figures, and its dimensions are parsed in field order.
 * geom::figureOutcome computes the writes, which are printed before any error. polygon skips the
 * reverse step and prints the writes for a regular polygon.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "cli/geomcommand.h"
#include "cli/modulecli.h"
#include "geom/figures.h"

namespace numira::cli {

const char* const kGeomFiguresUsage =
    "  geom area|volume [--notation E|A] [--deci 2|4|6|8] [--reverse V] FIGURE DIMS...\n"
    "      The rows of geometria's pages \"Áreas\" and \"Volúmenes\": the area or\n"
    "      volume and the perimeter or surfaces from the dimensions, in field\n"
    "      order. With --reverse V (the area or volume typed) the row's reverse\n"
    "      button: the dimension it computes first, then the rest.\n"
    "        area:   cuadrado ca | rectangulo ra rb | triangulo t1 t2 | rombo ro1 ro2 |\n"
    "                sector ecr cn | corona ecd ecdg | elipse e1 e2 |\n"
    "                trapezoide tra1 tra2 tra3 | poligono pol1 pol2 pol3\n"
    "        volume: cubo cu1 | prismarect pri1 pri2 pri3 | prismatriang prit1 prit2 prit3 |\n"
    "                cilindro cil1 cil2 | cono co_r co_a | piramide pia pib pic | esfera esr |\n"
    "                casquete ca1 ca2 | troncocono r1co r2co hco | cunaesferica rcu ncu |\n"
    "                toroide r1t r2t\n"
    "  geom polygon N\n"
    "      The regular polygon of N sides (3 to 100): its angles, diagonals,\n"
    "      triangles and name.\n";

namespace {


// Takes `--reverse V` out of the options right after the subcommand, so
// the shared scanner sees only the options it knows.
std::string takeReverse(std::vector<std::string>& args, std::optional<std::string>& reverse) {
  std::size_t i = 2;
  while (i < args.size()) {
    const std::string& a = args[i];
    // Stops at the first operand, at "--", or at anything too short to be a long option. So a
    // --reverse placed after the figure name is left where it is.
    if (a == "--" || a.size() < 2 || a.compare(0, 2, "--") != 0) break;
    if (a == "--reverse") {
      if (i + 1 >= args.size()) return "--reverse needs the area or volume";
      reverse = args[i + 1];
      // Erasing the pair shifts the next argument into slot i, so i is not advanced. For example,
      // geom area --reverse 16 cuadrado 4 leaves geom area cuadrado 4, with reverse set to "16".
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      continue;
    }
    // --notation and --deci carry their value with them, so both are skipped together; any other
    // option is passed over alone.
    i += (a == "--notation" || a == "--deci") ? 2 : 1;
  }
  return {};
}


int polygon(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  modulecli::Options options;
  std::vector<std::string> operands;
  if (const std::string problem = modulecli::scan(args, 2, {2, 4, 6, 8}, {}, options, operands); !problem.empty())
    return modulecli::usage(err, problem, kGeomFiguresUsage);
  if (operands.size() != 1) return modulecli::usage(err, "geom polygon takes N", kGeomFiguresUsage);
  const double n = modulecli::value(operands[0]);
  // The range is checked on the typed value before rounding. So 2.6 is refused even though it
  // would round to 3, while 99.6 is accepted and becomes 100.
  if (!modulecli::isNumber(operands[0]) || n < 3 || n > 100)
    return modulecli::usage(err, "the number of sides goes from 3 to 100: " + operands[0], kGeomFiguresUsage);
  // The field holds whole numbers.
  printGeomWrites(out, geom::polygonWrites(std::round(n)), options.notation);
  return 0;
}

}  // namespace

int geomFiguresCommand(const std::vector<std::string>& given, std::ostream& out, std::ostream& err) {
  // polygon is handled first, so its arguments are never searched for --reverse.
  if (given[1] == "polygon") return polygon(given, out, err);
  const bool solid = given[1] == "volume";

  // A copy is needed because takeReverse erases from the list and given is const.
  std::vector<std::string> args = given;
  std::optional<std::string> reverse;
  if (const std::string problem = takeReverse(args, reverse); !problem.empty())
    return modulecli::usage(err, problem, kGeomFiguresUsage);
  modulecli::Options options;
  std::vector<std::string> operands;
  if (const std::string problem = modulecli::scan(args, 2, {2, 4, 6, 8}, {}, options, operands); !problem.empty())
    return modulecli::usage(err, problem, kGeomFiguresUsage);
  if (operands.empty()) return modulecli::usage(err, "geom " + given[1] + " needs a figure", kGeomFiguresUsage);

  const geom::Figure* figure = geom::findFigure(operands[0], solid);
  if (figure == nullptr) return modulecli::usage(err, "unknown figure " + operands[0], kGeomFiguresUsage);
  // One operand for the figure name plus one per dimension; for example rectangulo 3 4 has three.
  if (operands.size() != figure->dims.size() + 1)
    return modulecli::usage(err, operands[0] + " takes " + std::to_string(figure->dims.size()) + " dimensions",
                            kGeomFiguresUsage);

  std::vector<double> dims;
  for (std::size_t i = 1; i < operands.size(); ++i) dims.push_back(modulecli::value(operands[i]));
  std::optional<double> typed;
  if (reverse) typed = modulecli::value(*reverse);

  const geom::Outcome outcome = geom::figureOutcome(*figure, dims, typed);
  printGeomWrites(out, outcome.writes, options.notation);
  // Only the outcome's error makes the status fail; the writes are printed whether or not it is
  // set.
  if (!outcome.error.empty()) return modulecli::failure(out, outcome.error);
  return 0;
}

}  // namespace numira::cli
