#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "stats/statscontext.h"

namespace numira::table {
class Table;
}

// The grouped frequency table: classes from a lower limit `Li` to an upper
// limit `Ls` with their absolute frequency, the columns each row derives
// and the measures of position, dispersion and shape of one calculation.
// No widgets: the page, the command line and the tests share it.
namespace numira::stats {

// The grouped frequency table `Table3`: its stored and calculated fields,
// ordered by lower limit; the calculated columns read `context`, which must
// outlive the table.
void defineGroupedTable(table::Table& table, const FreqContext& context);

// One class as the user typed it.
struct GroupedClass {
  double li = 0;
  double ls = 0;
  double f = 0;
};

inline double classMark(const GroupedClass& c) { return (c.li + c.ls) / 2; }

// The stored columns a calculation writes; empty until then.
struct GroupedStored {
  double li = 0;
  double ls = 0;
  double f = 0;
  std::optional<double> frecRelat;
  std::optional<double> frecAcum;
  std::optional<double> desviacion;
  std::optional<double> d;
  std::optional<double> qi;
};

// The calculated columns of one row, from its stored ones, the N of the
// last calculation (empty: the cumulative relative columns stay empty) and
// the precision "rounded" means. A column whose inputs are empty is empty.
struct GroupedCalc {
  double valor = 0;  // class mark, not rounded
  std::optional<double> porciento, pi, piPct, decil, cuartil;
  std::optional<double> d2, d2f, df, xf, x2f, d3, d3f, d4, d4f;
  double c = 0;  // class width, not rounded
  std::optional<double> h, piQi;
};
GroupedCalc groupedCalc(const GroupedStored& row, std::optional<double> n, int decimals);

// What one calculation writes back into each row.
struct GroupedRowResult {
  double frecAcum = 0;
  double frecRelat = 0;
  double desviacion = 0;
  double d = 0;
  std::optional<double> qi;  // empty when Σx·f is 0
};

// What one calculation gives, by the names of the result fields. An
// undefined result is empty: the harmonic mean when a class mark with a
// frequency is 0 (or Σf/x is 0); the median fields when no class reaches
// N/2, the interpolated median and `Me` when the median class's frequency
// is 0; the mode fields when no class has the largest frequency (all
// frequencies negative); the coefficients of variation when the mean is 0;
// g1, g2, V1, V2 when σ is 0; Σ(Pi − Qi) and Gini when Σx·f is 0, Gini
// also when ΣPi − 1 is 0.
struct GroupedResult {
  double numero3 = 0;
  double sumaxf1 = 0;
  double media3 = 0;
  std::optional<double> Media_arm;
  double halfN = 0;
  // The median class.
  std::optional<double> Mediana3, x_ini, x_fin, y_ini, y_fin, Mediana3b;
  std::optional<double> Li, Ni1, Ni2, ci, Me;
  double N2 = 0;
  // The modal class.
  double max3 = 0;
  double frec3 = 0;
  std::optional<double> moda3, Limoda1, di1, di2, imodal, moda4;
  double Amplitud = 0;
  bool constantWidth = false;  // the mean width equals the modal class's width
  // Dispersion.
  double desvia31 = 0;
  double Desvisuma3 = 0;
  double sumax2f3 = 0;
  std::optional<double> desvia32, varianza3, tipica3, Pearson3, Pearson32;
  // Shape.
  double d3f = 0;
  double d4f = 0;
  std::optional<double> g1, g2, V1, V2;
  std::optional<double> sumapiqi33;
  double sumapi33 = 0;
  std::optional<double> gini3;
  std::vector<GroupedRowResult> rows;
};

// The result fields in the order of their pages, with their values.
std::vector<std::pair<const char*, std::optional<double>>> groupedFields(const GroupedResult& result);

// The message when there is nothing to calculate.
inline constexpr const char* kGroupedNoValues = "Introduzca valores en la tabla para calcular";

// Whether the classes can be calculated: at least two rows, or one whose
// class mark is not 0; and frequencies that do not add up to 0.
bool canCalculateGrouped(std::span<const GroupedClass> classes);

// The calculation over classes in increasing order of `Li`; `decimals` is
// the chosen precision. Working values are doubles, sums long double. Call
// only when canCalculateGrouped holds.
GroupedResult calculateGrouped(std::span<const GroupedClass> classes, int decimals);

// The texts of the three labels the calculation writes, in the texts given
// (Spanish by default); "%1" and "%2" stand for the numbers.
struct GroupedTexts {
  QString position = QStringLiteral("Orden central: %1º  => Frec. acum.:%2");
  QString median = QStringLiteral("Mediana: (F.ac. marca x = %1)");
  QString constant = QStringLiteral("Moda amplitud constante:");
  QString notConstant = QStringLiteral("Amplitud no constante. Amplitud media: %1");
};
struct GroupedLabels {
  QString Labelmediana4;
  QString Labelmediana;
  QString Ampli_infor;
};
// `shown` gives the text a result field shows (by its name).
GroupedLabels groupedLabels(const GroupedResult& result, const std::function<QString(const char* field)>& shown,
                            QChar decimal, const GroupedTexts& texts = {});

// N/2 as the mask "###.##" writes it: at most two decimals, trailing zeros
// dropped, no zero before the decimal separator.
QString halfOrderText(double value, QChar decimal);

// Equal class widths, to a relative tolerance of 1e-9 (sums of widths
// such as 0.1 + 0.2 are not exact).
bool sameWidth(double a, double b);

// The calculation over the table (`Calcula3Click` without its window):
// finishes the row being edited, switches a filter off, refuses with
// kGroupedNoValues; otherwise computes, sets the context's N and
// precision, writes FREC_ACUM, FREC_RELAT, DESVIACION, D and Qi column by
// column and returns to the row that was current (the first when it is
// gone).
struct GroupedCalculation {
  std::optional<GroupedResult> result;
  QString message;
};
GroupedCalculation calculateGroupedTable(table::Table& table, FreqContext& context, int decimals);

// The rows of the table in its order (by lower limit), an empty value read
// as 0.
std::vector<GroupedClass> groupedClasses(table::Table& table);

// The mode filter's text: the frequency in full precision, written with ".".
QString modeFilter(double frequency);

}  // namespace numira::stats
