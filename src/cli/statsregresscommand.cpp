/*
 * Runs the two-variable regression table from the command line. statsRegress reads the shared
 * options, turns each X:Y operand into a pair with readPair, and stops with a failure at the first
 * bad operand or when no pairs are given. calculatePairs produces the result fields and one row of
 * columns per pair. The fields are printed in a fixed order, the two regression line texts are
 * built from the slope and intercept as shown renders them, and each pair's columns follow,
 * numbered from 1.
 */
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>

#include "base/notation.h"
#include "cli/statscli.h"
#include "stats/onevar.h"
#include "stats/pairs.h"

namespace numira::cli {

const char* const kStatsRegressUsage =
    "  stats regress [--notation E|A] [--deci K] X:Y ...\n"
    "      The two-variable table's calculation over the pairs in the order\n"
    "      given: every result by its field name (n4 sumax4 sumay4 sumaxy4\n"
    "      mediax mediay sumadesx sumadesy sumadesx2 sumadesy2 sumadesxy desvx\n"
    "      desvy covarianza1 correlacion1 determinacion1 rectab rectaa\n"
    "      labelrecta rectaxb rectaxa labelrectax), then each pair's\n"
    "      xy.I x2.I y2.I dx.I dy.I d2x.I d2y.I dxy.I. --deci K (0-15, default\n"
    "      6) is the precision the columns are rounded to; the line texts show\n"
    "      slope and intercept with three decimals, as the result fields do.\n"
    "      An undefined result (a standard deviation of 0) prints its name and\n"
    "      no value.\n";

namespace {

using namespace statscli;

// A value as a result field shows it at first: three decimals, no sign on
// a value that rounds to zero; nothing when it is undefined or not finite.
std::optional<QString> shown(const std::optional<double>& value, base::Notation notation) {
  if (!value || !std::isfinite(*value)) return std::nullopt;
  // 400 bytes hold any finite double in %.3f, whose widest form is a sign, 309 integer digits, the
  // point and three decimals.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.3f", *value);
  QString text = QString::fromLatin1(buffer);
  // A value such as -0.0004 prints as -0.000; the sign is dropped when the text reads back as
  // zero, so it shows 0.000.
  if (text.startsWith(u'-') && text.toDouble() == 0.0) text.remove(0, 1);
  text.replace(u'.', QLatin1Char(notation.decimal));
  return text;
}

// "X:Y" in the notation.
std::optional<stats::Pair> readPair(const std::string& operand, base::Notation notation) {
  const std::size_t colon = operand.find(':');
  // There must be exactly one colon: "1" and "1:2:3" are both rejected before any number is read.
  if (colon == std::string::npos || operand.find(':', colon + 1) != std::string::npos) return std::nullopt;
  const auto x = readValue(std::string_view(operand).substr(0, colon), notation);
  const auto y = readValue(std::string_view(operand).substr(colon + 1), notation);
  // Either side that readValue cannot read in the notation rejects the whole pair.
  if (!x || !y) return std::nullopt;
  return stats::Pair{*x, *y};
}

}  // namespace

int statsRegress(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  std::vector<std::string> operands;
  if (const std::string problem = scan(args, options, operands); !problem.empty())
    return usage(err, problem);
  const base::Notation notation = options.notation;
  const int decimals = options.decimals;

  std::vector<stats::Pair> pairs;
  pairs.reserve(operands.size());
  for (const std::string& operand : operands) {
    const auto pair = readPair(operand, notation);
    if (!pair) return failure(out, "not a pair X:Y: " + operand);
    pairs.push_back(*pair);
  }
  // An empty operand list is refused before calculatePairs runs.
  if (pairs.empty()) return failure(out, stats::kNoValues);
  // decimals rounds the columns only; the line texts below always show three decimals through
  // shown.
  const stats::PairsResult r = stats::calculatePairs(pairs, decimals);

  std::ostringstream o;
  line(o, "n4", r.n, notation);
  line(o, "sumax4", r.sumax, notation);
  line(o, "sumay4", r.sumay, notation);
  line(o, "sumaxy4", r.sumaxy, notation);
  line(o, "mediax", r.mediax, notation);
  line(o, "mediay", r.mediay, notation);
  line(o, "sumadesx", r.sumadesx, notation);
  line(o, "sumadesy", r.sumadesy, notation);
  line(o, "sumadesx2", r.sumadesx2, notation);
  line(o, "sumadesy2", r.sumadesy2, notation);
  line(o, "sumadesxy", r.sumadesxy, notation);
  line(o, "desvx", r.desvx, notation);
  line(o, "desvy", r.desvy, notation);
  line(o, "covarianza1", r.covarianza, notation);
  line(o, "correlacion1", r.correlacion, notation);
  line(o, "determinacion1", r.determinacion, notation);
  line(o, "rectab", r.rectab, notation);
  line(o, "rectaa", r.rectaa, notation);
  // The y-on-x text takes rectab and rectaa, and the x-on-y text below takes rectaxb and rectaxa.
  // An undefined or non-finite value reaches regressionLineText as an empty optional.
  o << "labelrecta\t"
    << stats::regressionLineText('y', 'x', shown(r.rectab, notation), shown(r.rectaa, notation)).toStdString() << '\n';
  line(o, "rectaxb", r.rectaxb, notation);
  line(o, "rectaxa", r.rectaxa, notation);
  o << "labelrectax\t"
    << stats::regressionLineText('x', 'y', shown(r.rectaxb, notation), shown(r.rectaxa, notation)).toStdString()
    << '\n';
  // Rows keep the input order of the pairs and are numbered from 1.
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    const stats::PairColumns& c = r.rows[i];
    const std::size_t row = i + 1;
    rowLine(o, "xy", row, c.xy, notation);
    rowLine(o, "x2", row, c.x2, notation);
    rowLine(o, "y2", row, c.y2, notation);
    rowLine(o, "dx", row, c.dx, notation);
    rowLine(o, "dy", row, c.dy, notation);
    rowLine(o, "d2x", row, c.d2x, notation);
    rowLine(o, "d2y", row, c.d2y, notation);
    rowLine(o, "dxy", row, c.dxy, notation);
  }
  out << o.str();
  return 0;
}

}  // namespace numira::cli
