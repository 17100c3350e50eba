/*
 * Implements `stats one` and dispatches the other `stats` subcommands. `one` gathers values from
 * the operands or, when there are none, from standard input, and refuses the first word or line
 * that is not a number. It sorts the values when rows are to be printed, runs
 * `stats::calculateOneVar`, and prints every summary line and then the five lines of each row. The
 * whole output is built in a string stream and written once at the end.
 */
#include "statscommand.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "base/notation.h"
#include "base/numberform.h"
#include "stats/onevar.h"
#include "cli/statscli.h"

namespace numira::cli {

const char* const kStatsUsage =
    "  stats one [--notation E|A] [--deci K] [--rows] VALUE ...\n"
    "      The list of values' calculation: every result by its field name\n"
    "      (numero1 suma1 sumacuad1 media1 mg1 max1 min1 mediana0 mediana1\n"
    "      recorrido1 recorridor1 desvia11 desviasuma desvia13 varianza1\n"
    "      tipica1 pearson1 m1a m2a m3a m4a sima kurtoa l2), then each row's\n"
    "      porciento.I desviacion.I decil.I cuartil.I porcientoacum.I in\n"
    "      increasing order of value (only up to 10000 rows unless --rows).\n"
    "      With no VALUE the values are read one per line from standard input.\n"
    "      --deci K (0-15, default 6) is the precision the deviations are\n"
    "      rounded to. An undefined result prints its name and no value.\n";

namespace {

using namespace statscli;

// --rows is accepted here by scanning with rows on.
int one(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  Options options;
  std::vector<std::string> operands;
  if (const std::string problem = scan(args, options, operands, true); !problem.empty())
    return usage(err, problem);
  const base::Notation notation = options.notation;
  const int decimals = options.decimals;
  const bool allRows = options.allRows;

  std::vector<double> values;
  if (!operands.empty()) {
    values.reserve(operands.size());
    for (const std::string& operand : operands) {
      const auto value = readValue(operand, notation);
      // The first operand that is not a number stops the run, and no results print.
      if (!value) return failure(out, "not a number: " + operand);
      values.push_back(*value);
    }
  } else {
    // The whole input at once: a million lines read line by line through
    // the stream would cost more than the calculation.
    std::string text;
    std::size_t filled = 0;
    for (std::streamsize got = 0;; filled += static_cast<std::size_t>(got)) {
      // The buffer grows by at least one MiB each time and doubles once past that: 1 MiB, then 2,
      // 4, 8 as reads fill it.
      text.resize(std::max<std::size_t>(filled * 2, filled + (1 << 20)));
      // sgetn may return fewer characters than asked; the loop keeps reading until it returns 0 at
      // the end of input.
      got = in.rdbuf()->sgetn(text.data() + filled, static_cast<std::streamsize>(text.size() - filled));
      if (got <= 0) break;
    }
    // Drops the unused tail, so the text is exactly what was read.
    text.resize(filled);
    // A rough guess of one value per eight characters, only to cut reallocations.
    values.reserve(filled / 8);
    std::string_view rest = text;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      const std::string_view one = rest.substr(0, end);
      // The last line need not end in "\n".
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      // Blank and whitespace-only lines, a lone "\r" included, are skipped rather than refused.
      if (one.find_first_not_of(" \t\r") == std::string_view::npos) continue;
      const auto value = readValue(one, notation);
      if (!value) return failure(out, "not a number: " + std::string(one));
      values.push_back(*value);
    }
  }
  if (!stats::canCalculate(values)) return failure(out, stats::kNoValues);
  // The list keeps its rows in increasing order of value; the rows are only
  // ordered when they are printed.
  const bool rows = allRows || values.size() <= 10000;
  if (rows) std::sort(values.begin(), values.end());
  // The rows flag tells the calculation whether to fill the per-row results.
  const stats::OneVarResult r = stats::calculateOneVar(values, decimals, rows);

  std::ostringstream o;
  line(o, "numero1", r.numero, notation);
  line(o, "suma1", r.suma, notation);
  line(o, "sumacuad1", r.sumacuad, notation);
  line(o, "media1", r.media, notation);
  line(o, "mg1", r.mg, notation);
  line(o, "max1", r.max, notation);
  line(o, "min1", r.min, notation);
  line(o, "mediana0", r.mediana, notation);
  // The median's text comes from `stats::medianText` as is, not through the plain number form.
  o << "mediana1\t" << stats::medianText(r) << '\n';
  line(o, "recorrido1", r.recorrido, notation);
  line(o, "recorridor1", r.recorridoR, notation);
  line(o, "desvia11", r.desvia11, notation);
  line(o, "desviasuma", r.desviasuma, notation);
  line(o, "desvia13", r.desvia13, notation);
  line(o, "varianza1", r.varianza, notation);
  line(o, "tipica1", r.tipica, notation);
  line(o, "pearson1", r.pearson, notation);
  line(o, "m1a", r.m1, notation);
  line(o, "m2a", r.m2, notation);
  line(o, "m3a", r.m3, notation);
  line(o, "m4a", r.m4, notation);
  line(o, "sima", r.sim, notation);
  line(o, "kurtoa", r.kurto, notation);
  line(o, "l2", r.l2, notation);
  if (rows) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::optional<double> share = r.porciento[i];
      const std::size_t row = i + 1;
      rowLine(o, "porciento", row, share, notation);
      rowLine(o, "desviacion", row, r.desviacion[i], notation);
      // The decile and quartile derive from the row's share; a row with no share prints both
      // empty.
      rowLine(o, "decil", row, share ? std::optional<double>(stats::decilOf(*share)) : std::nullopt, notation);
      rowLine(o, "cuartil", row, share ? std::optional<double>(stats::cuartilOf(*share)) : std::nullopt, notation);
      rowLine(o, "porcientoacum", row, r.porcientoacum[i], notation);
    }
  }
  out << o.str();
  return 0;
}

}  // namespace

int statsCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  // Only `one` reads standard input; the other subcommands take their data from the arguments
  // alone.
  if (args.size() < 2) return usage(err, "stats needs one, freq, grouped or regress");
  if (args[1] == "one") return one(args, in, out, err);
  if (args[1] == "freq") return statsFreq(args, out, err);
  if (args[1] == "grouped") return statsGrouped(args, out, err);
  if (args[1] == "regress") return statsRegress(args, out, err);
  return usage(err, "unknown stats command " + args[1]);
}

}  // namespace numira::cli
