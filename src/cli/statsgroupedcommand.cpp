/*
 * Runs the grouped frequency table calculation from the command line and prints every result as a
 * name<TAB>value line. statsGrouped reads the shared options through scan, parses each LI:LS:F
 * operand into a class, sorts the classes by lower limit, and calls calculateGrouped only after
 * canCalculateGrouped accepts them. The result fields come first, then the three label texts that
 * groupedLabels builds from the fields as shownText renders them, then one block of columns per
 * class from groupedCalc. Output collects in a string stream and reaches out only after the last
 * failure check has passed.
 */
#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>

#include "base/notation.h"
#include "cli/statscli.h"
#include "stats/grouped.h"

namespace numira::cli {

const char* const kStatsGroupedUsage =
    "  stats grouped [--notation E|A] [--deci K] LI:LS:F ...\n"
    "      The grouped frequency table's calculation over classes from LI to\n"
    "      LS with frequency F (\":\" separates them, so negative limits read\n"
    "      plainly): every result by its field name in lower case (numero3\n"
    "      sumaxf1 media3 media_arm mediana3 x_ini ... gini3) and the texts\n"
    "      labelmediana4 labelmediana ampli_infor, then each row's li.I ls.I\n"
    "      frec_absol.I ... pi-qi.I in increasing order of LI. --deci K (0-15,\n"
    "      default 6) is the chosen precision. An undefined result prints its\n"
    "      name and no value.\n";

namespace {

using namespace statscli;

// Each byte goes through unsigned char, as std::tolower requires for bytes above 0x7F; this turns
// field names such as Numero3 into the printed numero3.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A result field's text as the page shows it: three decimals, two for the
// median class mark.
QString shownText(const char* field, const std::optional<double>& value, base::Notation notation) {
  // An undefined field gives an empty text, the same as the label lookup gives for a name it does
  // not find.
  if (!value) return {};
  // QString::number always writes a period, so the notation's separator is swapped in afterwards:
  // 2.5 with a comma notation becomes 2,500, or 2,50 for Mediana3.
  QString text = QString::number(*value, 'f', std::string_view(field) == "Mediana3" ? 2 : 3);
  text.replace(u'.', QChar::fromLatin1(notation.decimal));
  return text;
}

// The problem and this command's usage; status 2.
int groupedUsage(std::ostream& err, const std::string& problem) {
  err << "numira-cli: " << problem << "\nusage:\n" << kStatsGroupedUsage;
  return 2;
}

}  // namespace

int statsGrouped(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  std::vector<std::string> operands;
  // scan fills the notation and the --deci precision, and any problem it reports becomes a usage
  // error with status 2.
  if (const std::string problem = scan(args, options, operands); !problem.empty())
    return groupedUsage(err, problem);
  const base::Notation notation = options.notation;
  const int decimals = options.decimals;

  std::vector<stats::GroupedClass> classes;
  for (const std::string& operand : operands) {
    // Exactly three parts, each a number in the notation.
    std::vector<std::optional<double>> parts;
    for (std::size_t start = 0;;) {
      const std::size_t colon = operand.find(':', start);
      // When no colon is left, colon is npos and substr takes the rest of the operand, so the last
      // part needs no special case: "-5:10:3" yields -5, 10 and 3.
      parts.push_back(readValue(std::string_view(operand).substr(start, colon - start), notation));
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
    // Two parts, four parts, or any part that does not read as a number stops the command before
    // anything is printed, and the first bad operand is the one reported.
    if (parts.size() != 3 || !parts[0] || !parts[1] || !parts[2])
      return failure(out, "not a class LI:LS:F: " + operand);
    const std::optional<double>* p = parts.data();
    classes.push_back({*p[0], *p[1], *p[2]});
  }
  // The table keeps its rows in increasing order of the lower limit.
  std::stable_sort(classes.begin(), classes.end(),
                   [](const stats::GroupedClass& a, const stats::GroupedClass& b) { return a.li < b.li; });
  // The sort above is stable, so classes with equal lower limits keep the order they were given
  // in. The check runs on the sorted classes and reports the library's message when they cannot be
  // calculated.
  if (!stats::canCalculateGrouped(classes)) return failure(out, stats::kGroupedNoValues);
  const stats::GroupedResult r = stats::calculateGrouped(classes, decimals);

  std::ostringstream o;
  const auto fields = stats::groupedFields(r);
  // Names are printed in lower case, but the label lookup below matches them exactly as
  // groupedFields returns them.
  for (const auto& [name, value] : fields) line(o, lower(name).c_str(), value, notation);
  // groupedLabels asks for each field it needs by name; a name that is not among the fields, or a
  // field with no value, yields an empty text.
  const stats::GroupedLabels labels = stats::groupedLabels(
      r,
      [&fields, notation](const char* field) {
        for (const auto& [name, value] : fields) {
          if (std::string_view(name) == field) return shownText(field, value, notation);
        }
        return QString();
      },
      QChar::fromLatin1(notation.decimal));
  o << "labelmediana4\t" << labels.Labelmediana4.toStdString() << '\n';
  o << "labelmediana\t" << labels.Labelmediana.toStdString() << '\n';
  o << "ampli_infor\t" << labels.Ampli_infor.toStdString() << '\n';

  for (std::size_t i = 0; i < classes.size(); ++i) {
    // Each row's stored columns are the class as given plus the row results, and groupedCalc
    // derives the remaining columns from them and the total numero3.
    const stats::GroupedRowResult& row = r.rows[i];
    const stats::GroupedStored stored{classes[i].li, classes[i].ls, classes[i].f, row.frecRelat,
                                      row.frecAcum,  row.desviacion, row.d,       row.qi};
    const stats::GroupedCalc c = stats::groupedCalc(stored, r.numero3, decimals);
    const std::pair<const char*, std::optional<double>> columns[] = {
        {"li", stored.li},
        {"ls", stored.ls},
        {"frec_absol", stored.f},
        {"frec_relat", stored.frecRelat},
        {"frec_acum", stored.frecAcum},
        {"desviacion", stored.desviacion},
        {"d", stored.d},
        {"qi", stored.qi},
        {"valor", c.valor},
        {"porciento", c.porciento},
        {"frec_relat_acum_1", c.pi},
        {"frec_relat_acum", c.piPct},
        {"decil", c.decil},
        {"cuartil", c.cuartil},
        {"d2", c.d2},
        {"d2f", c.d2f},
        {"df", c.df},
        {"xf", c.xf},
        {"x2f", c.x2f},
        {"d3", c.d3},
        {"d3f", c.d3f},
        {"d4", c.d4},
        {"d4f", c.d4f},
        {"c", c.c},
        {"h", c.h},
        {"pi-qi", c.piQi},
    };
    // Row numbers start at 1 and follow the sorted order, so li.1 belongs to the class with the
    // smallest lower limit.
    for (const auto& [name, value] : columns) rowLine(o, name, i + 1, value, notation);
  }
  out << o.str();
  return 0;
}

}  // namespace numira::cli
