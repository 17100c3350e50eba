/*
 * Parses and runs the angle, dms and triangle subcommands of geom. geomAnglesCommand scans the
 * options into a Scanned record, accepting --radio only for angle, then passes the operands to
 * angleCommand, dmsCommand or triangleCommand. Each of these checks its operand count, calls the
 * geom functions and prints the writes they return. A malformed command line goes to err together
 * with the usage text. A MathFault, or an outcome's message or error, is reported on out through
 * modulecli::failure, after any writes already printed.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "base/faults.h"
#include "cli/geomcommand.h"
#include "cli/modulecli.h"
#include "cli/options.h"
#include "geom/angles.h"
#include "geom/triangles.h"

namespace numira::cli {

// Printed by every usage error in this file, and joined with the other geom usage texts for the
// top-level geom help.
const char* const kGeomAnglesUsage =
    "  geom angle [--radio R] deg|cen|rad|rev|pi V\n"
    "      Converts an angle typed in a unit (sexagesimal degrees, centesimal,\n"
    "      radians, revolutions, multiples of pi) and describes it; R is the\n"
    "      radius of the arc (default 1).\n"
    "  geom angle [--radio R] dms G M S\n"
    "      Degrees, minutes and seconds to decimal degrees, then the description.\n"
    "  geom dms add|sub G1 M1 S1 G2 M2 S2\n"
    "      Sum or difference of two angles in degrees, minutes and seconds.\n"
    "  geom triangle right A B [R]      the right triangle from its legs (R the\n"
    "                                   similarity ratio, default 1)\n"
    "  geom triangle leg a|b A B H      the missing leg from the hypotenuse\n"
    "  geom triangle ratio sen|cos|tan|cot X   the angle C of a ratio\n"
    "  geom triangle angle sen|cos|tan|cot C   the ratio of an angle C\n"
    "  geom triangle general A B C      sides a, b and the angle C between them\n"
    "      All take [--notation E|A] [--deci 2|4|6|8] right after the\n"
    "      subcommand; each output prints as key<TAB>value, key the control's\n"
    "      name in lower case (pie angles as pie1.endangle and the like).\n";

namespace {

using geom::Outcome;
using geom::Write;
using geom::Writes;



// The writes, then the box or the fault that stopped the handler: both are
// failures of the input.
int finish(std::ostream& out, const Outcome& outcome, base::Notation notation) {
  // Writes are printed before the status is checked, so a partial result still appears ahead of
  // the failure line. When both message and error are set, only message is reported.
  printGeomWrites(out, outcome.writes, notation);
  if (!outcome.message.empty()) return modulecli::failure(out, outcome.message);
  if (!outcome.error.empty()) return modulecli::failure(out, outcome.error);
  return 0;
}

// An operand as its field shows it typed: the notation's separator.
std::string typedText(const std::string& operand, base::Notation notation) {
  std::string text = operand;
  // Only dots are replaced: with a comma separator "1.5" becomes "1,5", and a text with no dot
  // passes as typed.
  std::replace(text.begin(), text.end(), '.', notation.decimal);
  return text;
}

// The result of scanArgs: the shared options, the radius (1 unless --radio was given) and the
// operands left after the options, with the unit or kind first.
struct Scanned {
  modulecli::Options options;
  double radius = 1;
  bool radiusGiven = false;
  std::vector<std::string> operands;
};

// The shared options plus `--radio R` where the command takes it.
std::string scanArgs(const std::vector<std::string>& args, bool takesRadius, Scanned& s) {
  // Classifies option names: --notation and --deci always take a value, and --radio takes one only
  // when takesRadius is set. Every other name is reported to scanOptions as Unknown.
  const auto use = [takesRadius](const std::string& name) {
    if (name == "--notation" || name == "--deci") return OptionUse::Value;
    if (takesRadius && name == "--radio") return OptionUse::Value;
    return OptionUse::Unknown;
  };
  // Called for each value option; it returns an error text, or an empty one on success. Since use
  // admits only three names, any name that gets past the first two tests is --radio.
  const auto take = [&s](const std::string& name, const std::string& text) -> std::string {
    if (name == "--notation") return takeNotation(text, s.options.notation);
    if (name == "--deci") {
      int k = -1;
      // from_chars must consume the whole text and yield 2, 4, 6 or 8. So "4" is taken, "5" and
      // "4x" are refused, and an empty text fails the conversion.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), k);
      if (error != std::errc() || end != text.data() + text.size() || (k != 2 && k != 4 && k != 6 && k != 8))
        return "--deci takes 2|4|6|8: " + text;
      s.options.deci = k;
      return {};
    }
    if (!modulecli::isNumber(text)) return "--radio takes a number: " + text;
    s.radius = modulecli::value(text);
    s.radiusGiven = true;
    return {};
  };
  // Options are scanned from args[2], right after the subcommand; anything that is not an option
  // goes to s.operands.
  return scanOptions(args, 2, use, take, s.operands);
}

int angleCommand(const Scanned& s, std::ostream& out, std::ostream& err) {
  const std::vector<std::string>& o = s.operands;
  if (o.empty()) return modulecli::usage(err, "geom angle needs a unit", kGeomAnglesUsage);
  const geom::AngleContext context{s.options.notation, {}};
  const std::string& unit = o[0];
  try {
    if (unit == "dms") {
      // dms needs the unit plus exactly three values; for example dms 30 15 0 gives four operands.
      // It is tested before the unit table because dms is not in that table.
      if (o.size() != 4) return modulecli::usage(err, "geom angle dms takes G M S", kGeomAnglesUsage);
      printGeomWrites(out,
            geom::dmsToDecimal(context, modulecli::value(o[1]), modulecli::value(o[2]), modulecli::value(o[3]), s.radius),
            context.notation);
      return 0;
    }
    struct Named {
      const char* name;
      geom::AngleUnit unit;
    };
    static const Named units[] = {{"deg", geom::AngleUnit::Degrees},
                                  {"cen", geom::AngleUnit::Centesimal},
                                  {"rad", geom::AngleUnit::Radians},
                                  {"rev", geom::AngleUnit::Revolutions},
                                  {"pi", geom::AngleUnit::PiRadians}};
    // The unit name is matched before the count is checked, so a wrong unit given with a wrong
    // count is reported as a wrong unit.
    const auto* named = std::find_if(std::begin(units), std::end(units), [&unit](const Named& n) { return unit == n.name; });
    if (named == std::end(units)) return modulecli::usage(err, "unknown angle unit " + unit, kGeomAnglesUsage);
    if (o.size() != 2) return modulecli::usage(err, "geom angle " + unit + " takes one value", kGeomAnglesUsage);
    printGeomWrites(out, geom::convertAngle(context, named->unit, modulecli::value(o[1]), s.radius), context.notation);
  } catch (const base::MathFault& fault) {
    return modulecli::failure(out, geom::faultText(context, fault));
  }
  return 0;
}

int dmsCommand(const Scanned& s, std::ostream& out, std::ostream& err) {
  const std::vector<std::string>& o = s.operands;
  // Seven operands: the operation, then G M S of each angle, e.g. add 10 30 0 5 45 0.
  if (o.size() != 7 || (o[0] != "add" && o[0] != "sub"))
    return modulecli::usage(err, "geom dms takes add|sub G1 M1 S1 G2 M2 S2", kGeomAnglesUsage);
  const geom::AngleContext context{s.options.notation, {}};
  const auto v = [&o](std::size_t i) { return modulecli::value(o[i]); };
  try {
    // The first triple is the left angle; passing true for sub asks for the difference instead of
    // the sum.
    printGeomWrites(out, geom::dmsOperation(context, {v(1), v(2), v(3)}, {v(4), v(5), v(6)}, o[0] == "sub"), context.notation);
  } catch (const base::MathFault& fault) {
    return modulecli::failure(out, geom::faultText(context, fault));
  }
  return 0;
}

// Maps a ratio name to its value. On an unknown name it returns false and leaves row unchanged.
bool rowNamed(const std::string& name, geom::Ratio& row) {
  static const std::pair<const char*, geom::Ratio> rows[] = {
      {"sen", geom::Ratio::Sine}, {"cos", geom::Ratio::Cosine}, {"tan", geom::Ratio::Tangent}, {"cot", geom::Ratio::Cotangent}};
  for (const auto& [n, r] : rows)
    if (name == n) {
      row = r;
      return true;
    }
  return false;
}

int triangleCommand(const Scanned& s, std::ostream& out, std::ostream& err) {
  const std::vector<std::string>& o = s.operands;
  if (o.empty()) return modulecli::usage(err, "geom triangle needs right|leg|ratio|angle|general", kGeomAnglesUsage);
  const base::Notation n = s.options.notation;
  const geom::AngleContext context{n, {}};
  const std::string& kind = o[0];
  const auto v = [&o](std::size_t i) { return modulecli::value(o[i]); };
  if (kind == "right") {
    // Takes three or four operands: right 3 4 uses a ratio of 1, right 3 4 2 a ratio of 2. The
    // legs are passed as typed text and the ratio as a number.
    if (o.size() != 3 && o.size() != 4) return modulecli::usage(err, "geom triangle right takes A B [R]", kGeomAnglesUsage);
    return finish(out, geom::solveRightTriangle(context, typedText(o[1], n), typedText(o[2], n), o.size() == 4 ? v(3) : 1), n);
  }
  if (kind == "leg") {
    if (o.size() != 5 || (o[1] != "a" && o[1] != "b"))
      return modulecli::usage(err, "geom triangle leg takes a|b A B H", kGeomAnglesUsage);
    // true selects leg a; the three sides are read as numbers.
    return finish(out, geom::missingLeg(context, o[1] == "a", v(2), v(3), v(4), 1), n);
  }
  if (kind == "ratio" || kind == "angle") {
    geom::Ratio row{};
    // Both kinds need a ratio name and one value. ratio passes the value as typed text, angle
    // passes it as a number.
    if (o.size() != 3 || !rowNamed(o[1], row))
      return modulecli::usage(err, "geom triangle " + kind + " takes sen|cos|tan|cot and a value", kGeomAnglesUsage);
    if (kind == "ratio") return finish(out, geom::ratioToAngle(context, row, typedText(o[2], n), {}), n);
    return finish(out, geom::angleToRatio(context, row, v(2)), n);
  }
  if (kind == "general") {
    if (o.size() != 4) return modulecli::usage(err, "geom triangle general takes A B C", kGeomAnglesUsage);
    return finish(out, geom::generalTriangle(context, v(1), v(2), v(3)), n);
  }
  return modulecli::usage(err, "unknown triangle " + kind, kGeomAnglesUsage);
}

}  // namespace

int geomAnglesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // args[1] always exists here because geomCommand checks for at least two arguments before
  // dispatching.
  const std::string& sub = args[1];
  Scanned s;
  // Only angle accepts --radio; for dms and triangle that name is classed as Unknown.
  if (const std::string problem = scanArgs(args, sub == "angle", s); !problem.empty())
    return modulecli::usage(err, problem, kGeomAnglesUsage);
  if (sub == "angle") return angleCommand(s, out, err);
  if (sub == "dms") return dmsCommand(s, out, err);
  if (sub == "triangle") return triangleCommand(s, out, err);
  return modulecli::usage(err, "unknown geom subcommand " + sub, kGeomAnglesUsage);
}

}  // namespace numira::cli
