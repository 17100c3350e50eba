/*
 * Implements `stats freq`. Each operand "X:F" becomes a `stats::DiscreteRow`, and the rows are
 * sorted by value. The table is refused when it is empty or when `stats::discreteRefusal` names a
 * problem; otherwise `stats::calculateDiscrete` gives the results. These print as summary lines
 * and captions, then twenty columns per row. Row results are read by index from the calculation,
 * so they follow the sorted order of `rows`.
 */
#include <algorithm>
#include <ostream>
#include <sstream>

#include "base/numberform.h"
#include "cli/statscli.h"
#include "stats/discrete.h"
#include "stats/onevar.h"

namespace numira::cli {

const char* const kStatsFreqUsage =
    "  stats freq [--notation E|A] [--deci K] X:F ...\n"
    "      The discrete frequency table's calculation, one row per value X\n"
    "      with its absolute frequency F: every result by its field name\n"
    "      (numero2 suma2 media2 max2 min2 frec2 moda2 mediana2 q1_2 q2_2\n"
    "      q3_2 interq_2 semiinterq recorrido2 recorridor2 interq_2b\n"
    "      apertura2 desvia21 desvisuma2 sumax2f2 desvia22 varianza2\n"
    "      cuasivarianza2 tipica2 pearson2 pearson22 simetria2 simetriap1\n"
    "      simetriap2 simetriap curtosis3 sumapiqi sumapi ig) and the captions\n"
    "      (staticmoda2 labelmediana2 labelq1_2 labelq2_2 labelq3_2 labelmin\n"
    "      labelmax labelsigma labelmu labeln), then each row's columns as\n"
    "      FIELD.I in increasing order of value (valor frec_absol frec_relat\n"
    "      frec_acum desviacion z qi porciento xf x2f df d2 d2f d3f d4f\n"
    "      frec_acum1 frec_relat_acum decil cuartil pi-qi). --deci K (0-15,\n"
    "      default 6) is the precision the columns are rounded to. An\n"
    "      undefined result prints its name and no value. Frequencies that\n"
    "      add up to 0 or a negative frequency are refused.\n";

namespace {

using namespace statscli;

// Prints a caption as is, with no empty-value rule: an empty caption still prints its name and a
// tab.
void text(std::ostream& out, const char* name, const QString& value) {
  out << name << '\t' << value.toStdString() << '\n';
}

}  // namespace

int statsFreq(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  std::vector<std::string> operands;
  if (const std::string problem = scan(args, options, operands); !problem.empty())
    return usage(err, problem);
  const base::Notation notation = options.notation;
  const int decimals = options.decimals;

  std::vector<stats::DiscreteRow> rows;
  rows.reserve(operands.size());
  for (const std::string& operand : operands) {
    // Split at the first colon; for example "2,5:3" in European notation gives value 2.5 and
    // frequency 3, and readValue allows spaces around either part.
    const std::size_t colon = operand.find(':');
    if (colon == std::string::npos) return failure(out, "a row is X:F: " + operand);
    const auto x = readValue(std::string_view(operand).substr(0, colon), notation);
    const auto f = readValue(std::string_view(operand).substr(colon + 1), notation);
    // A missing side such as "3:" refuses the whole run, naming the operand.
    if (!x || !f) return failure(out, "not a number: " + operand);
    rows.push_back({*x, *f});
  }
  // The table keeps its rows in increasing order of value; a single row
  // of value 0 is an empty table, as on the page.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.valor < b.valor; });
  // Checked after sorting: "0:5" alone is refused as no values, while "0:5 1:2" is calculated.
  if (rows.empty() || (rows.size() == 1 && rows[0].valor == 0)) return failure(out, stats::kNoValues);
  // A refusal text stops the run before anything is calculated.
  if (const char* refusal = stats::discreteRefusal(rows)) return failure(out, refusal);
  const stats::DiscreteResult r = *stats::calculateDiscrete(rows, decimals);
  const stats::DiscreteCaptions captions = stats::discreteCaptions(r, notation);

  std::ostringstream o;
  line(o, "numero2", r.numero, notation);
  line(o, "suma2", r.suma, notation);
  line(o, "media2", r.media, notation);
  line(o, "max2", r.max, notation);
  line(o, "min2", r.min, notation);
  line(o, "frec2", r.frec, notation);
  text(o, "staticmoda2", captions.moda);
  line(o, "moda2", r.moda, notation);
  text(o, "labelmediana2", captions.mediana);
  line(o, "mediana2", r.mediana, notation);
  text(o, "labelq1_2", captions.q1);
  line(o, "q1_2", r.q1, notation);
  text(o, "labelq2_2", captions.q2);
  line(o, "q2_2", r.q2, notation);
  text(o, "labelq3_2", captions.q3);
  line(o, "q3_2", r.q3, notation);
  line(o, "interq_2", r.interQ, notation);
  line(o, "semiinterq", r.semiinterq, notation);
  // labelmin and labelmax repeat min and max, just as interq_2b repeats interq_2 and labelsigma
  // and labelmu repeat tipica and media further on.
  line(o, "labelmin", r.min, notation);
  line(o, "labelmax", r.max, notation);
  line(o, "recorrido2", r.recorrido, notation);
  line(o, "recorridor2", r.recorridoR, notation);
  line(o, "interq_2b", r.interQ, notation);
  line(o, "apertura2", r.apertura, notation);
  line(o, "desvia21", r.desvia21, notation);
  line(o, "desvisuma2", r.desvisuma, notation);
  line(o, "sumax2f2", r.sumax2f, notation);
  line(o, "desvia22", r.desvia22, notation);
  line(o, "varianza2", r.varianza, notation);
  line(o, "cuasivarianza2", r.cuasivarianza, notation);
  line(o, "tipica2", r.tipica, notation);
  line(o, "pearson2", r.pearson, notation);
  line(o, "pearson22", r.pearson22, notation);
  line(o, "simetria2", r.simetria, notation);
  line(o, "simetriap1", r.simetriap1, notation);
  line(o, "simetriap2", r.simetriap2, notation);
  line(o, "simetriap", r.simetriap, notation);
  line(o, "curtosis3", r.curtosis, notation);
  line(o, "sumapiqi", r.sumapiqi, notation);
  line(o, "sumapi", r.sumapi, notation);
  line(o, "ig", r.ig, notation);
  line(o, "labelsigma", r.tipica, notation);
  line(o, "labelmu", r.media, notation);
  // labeln is the text from `stats::normalText`, printed as is.
  text(o, "labeln", stats::normalText(r, notation));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const stats::DiscreteRowResult& row = r.rows[i];
    const stats::DiscreteColumns& c = row.columns;
    const std::size_t n = i + 1;
    // The value and frequency come from the sorted input rows; every other column comes from the
    // results at the same index.
    rowLine(o, "valor", n, rows[i].valor, notation);
    rowLine(o, "frec_absol", n, rows[i].frec, notation);
    rowLine(o, "frec_relat", n, row.frecRelat, notation);
    rowLine(o, "frec_acum", n, row.frecAcum, notation);
    rowLine(o, "desviacion", n, row.desviacion, notation);
    rowLine(o, "z", n, row.z, notation);
    rowLine(o, "qi", n, row.qi, notation);
    rowLine(o, "porciento", n, c.porciento, notation);
    rowLine(o, "xf", n, c.xf, notation);
    rowLine(o, "x2f", n, c.x2f, notation);
    rowLine(o, "df", n, c.df, notation);
    rowLine(o, "d2", n, c.d2, notation);
    rowLine(o, "d2f", n, c.d2f, notation);
    rowLine(o, "d3f", n, c.d3f, notation);
    rowLine(o, "d4f", n, c.d4f, notation);
    rowLine(o, "frec_acum1", n, c.frecAcum1, notation);
    rowLine(o, "frec_relat_acum", n, c.frecRelatAcum, notation);
    rowLine(o, "decil", n, c.decil, notation);
    rowLine(o, "cuartil", n, c.cuartil, notation);
    rowLine(o, "pi-qi", n, c.piQi, notation);
  }
  out << o.str();
  return 0;
}

}  // namespace numira::cli
