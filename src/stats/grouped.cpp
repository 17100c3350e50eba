/*
 * Builds the grouped frequency table, where each row is a class from Li to Ls with its absolute
 * frequency, and computes its statistics. defineGroupedTable declares the columns and a callback
 * that derives the calculated ones through groupedCalc, from the stored values and a FreqContext.
 * calculateGrouped is the pure calculation over plain classes. calculateGroupedTable reads the
 * classes out of the table, runs that calculation, sets the context's N and precision and writes
 * the stored columns back. groupedFields, groupedLabels and modeFilter turn the results into named
 * values, label texts and a filter text.
 */
#include "stats/grouped.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

#include "stats/onevar.h"
#include "table/table.h"

namespace numira::stats {

namespace {

// Narrows a long double to double, and gives empty when the result overflows or is NaN.
std::optional<double> finite(long double x) {
  const double v = static_cast<double>(x);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// Rounds through roundTo and drops a result that is not finite; an empty input stays empty.
std::optional<double> rounded(std::optional<double> x, int decimals) {
  if (!x) return std::nullopt;
  return finite(roundTo(*x, decimals));
}

// Unlike the discrete table's reader, this one also treats a null QVariant as empty.
std::optional<double> optionalOf(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return std::nullopt;
  return v.toDouble();
}

QVariant variantOf(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

// A Float field; format, empty by default, becomes the display format, which only the cuartil
// column sets.
table::FieldDef number(const char* name, const char* label, bool calculated, const char* format = "") {
  table::FieldDef f;
  f.name = QString::fromLatin1(name);
  f.type = table::FieldType::Float;
  f.label = QString::fromUtf8(label);
  f.displayFormat = QString::fromLatin1(format);
  f.calculated = calculated;
  return f;
}

}  // namespace

// Field order sets the grid's column order: eight stored columns, then eighteen calculated ones.
void defineGroupedTable(table::Table& t, const FreqContext& context) {
  t.addField(number("Li", "Intervalo inicial (Li-1)", false));
  t.addField(number("Ls", "Intervalo final (Li)", false));
  t.addField(number("FREC_ABSOL", "Frec. Absoluta (f ó n)", false));
  t.addField(number("FREC_RELAT", "Frec. Relativa", false));
  t.addField(number("FREC_ACUM", "Frec. Acumulada", false));
  t.addField(number("DESVIACION", "Desviac. (d)", false));
  t.addField(number("D", "Di = (f-fmax)", false));
  t.addField(number("Qi", "Qi", false));
  t.addField(number("VALOR", "Marca de clase (x)", true));
  t.addField(number("PORCIENTO", "Fr %", true));
  t.addField(number("frec_relat_acum_1", "F. Acum. relativa (Pi)", true));
  t.addField(number("frec_relat_acum", "F. Acum. rel. %", true));
  t.addField(number("decil", "Parte decil", true));
  t.addField(number("cuartil", "Parte cuartil", true, "#,##0.##"));
  t.addField(number("d2", "Desv. cuad. (d ²)", true));
  t.addField(number("d2f", "d ²·f", true));
  t.addField(number("df", "d·f", true));
  t.addField(number("xf", "x·f", true));
  t.addField(number("x2f", "x ²·f", true));
  t.addField(number("d3", "d ³", true));
  t.addField(number("d3f", "d ³·f", true));
  t.addField(number("d4", "d^4", true));
  t.addField(number("d4f", "d^4·f", true));
  t.addField(number("c", "c(i) = (Ls-Li)", true));
  t.addField(number("h", "h = (f/c)", true));
  t.addField(number("Pi-Qi", "Pi - Qi", true));
  t.addIndex({QStringLiteral("Li"), QStringLiteral("Li"), false});
  // `Table3CalcFields`: every calculated column from the stored ones.
  t.setCalcFields([&context](table::CalcRecord& r) {
    GroupedStored s;
    s.li = r.number(QStringLiteral("Li"));
    s.ls = r.number(QStringLiteral("Ls"));
    s.f = r.number(QStringLiteral("FREC_ABSOL"));
    s.frecRelat = optionalOf(r.value(QStringLiteral("FREC_RELAT")));
    s.frecAcum = optionalOf(r.value(QStringLiteral("FREC_ACUM")));
    s.desviacion = optionalOf(r.value(QStringLiteral("DESVIACION")));
    s.d = optionalOf(r.value(QStringLiteral("D")));
    s.qi = optionalOf(r.value(QStringLiteral("Qi")));
    // Li, Ls and the frequency come through r.number, the rest as optionals, so an empty deviation
    // or Qi empties only the columns built on it. The class mark and width are written as plain
    // numbers.
    const GroupedCalc c = groupedCalc(s, context.n, context.decimals);
    r.setValue(QStringLiteral("VALOR"), c.valor);
    r.setValue(QStringLiteral("PORCIENTO"), variantOf(c.porciento));
    r.setValue(QStringLiteral("frec_relat_acum_1"), variantOf(c.pi));
    r.setValue(QStringLiteral("frec_relat_acum"), variantOf(c.piPct));
    r.setValue(QStringLiteral("decil"), variantOf(c.decil));
    r.setValue(QStringLiteral("cuartil"), variantOf(c.cuartil));
    r.setValue(QStringLiteral("d2"), variantOf(c.d2));
    r.setValue(QStringLiteral("d2f"), variantOf(c.d2f));
    r.setValue(QStringLiteral("df"), variantOf(c.df));
    r.setValue(QStringLiteral("xf"), variantOf(c.xf));
    r.setValue(QStringLiteral("x2f"), variantOf(c.x2f));
    r.setValue(QStringLiteral("d3"), variantOf(c.d3));
    r.setValue(QStringLiteral("d3f"), variantOf(c.d3f));
    r.setValue(QStringLiteral("d4"), variantOf(c.d4));
    r.setValue(QStringLiteral("d4f"), variantOf(c.d4f));
    r.setValue(QStringLiteral("c"), c.c);
    r.setValue(QStringLiteral("h"), variantOf(c.h));
    r.setValue(QStringLiteral("Pi-Qi"), variantOf(c.piQi));
  });
}

// Example at k 2, class 10 to 20 with f 4: mark 15, width 10, xf 60, x2f 900, h 0.4. With
// deviation 2 it gives d2 4, d3 8, d4 16, df 8, d2f 16, d3f 32, d4f 64.
GroupedCalc groupedCalc(const GroupedStored& s, std::optional<double> n, int k) {
  GroupedCalc c;
  c.valor = (s.li + s.ls) / 2;
  const double x = c.valor;
  c.c = s.ls - s.li;
  if (s.frecRelat) c.porciento = rounded(*s.frecRelat * 100, k);
  // Pi waits for a non-zero N from the context. Decil and cuartil truncate the rounded percentage.
  if (n && *n != 0 && s.frecAcum) {
    c.pi = rounded(*s.frecAcum / *n, k);
    c.piPct = rounded(*s.frecAcum * 100 / *n, k);
    if (c.piPct) {
      c.decil = std::trunc(*c.piPct / 10);
      c.cuartil = std::trunc(*c.piPct / 25);
    }
  }
  if (s.desviacion) {
    const double d = *s.desviacion;
    c.d2 = rounded(d * d, k);
    c.d3 = rounded(d * d * d, k);
    c.d4 = rounded(d * d * d * d, k);
    c.df = rounded(d * s.f, k);
    // d²·f, d³·f and d⁴·f multiply the already rounded powers.
    if (c.d2) c.d2f = rounded(*c.d2 * s.f, k);
    if (c.d3) c.d3f = rounded(*c.d3 * s.f, k);
    if (c.d4) c.d4f = rounded(*c.d4 * s.f, k);
  }
  c.xf = rounded(x * s.f, k);
  c.x2f = rounded(x * x * s.f, k);
  // A zero-width class has no density h.
  if (c.c != 0) c.h = rounded(s.f / c.c, k);
  // Pi − Qi needs both the rounded Pi and a stored Qi.
  if (c.pi && s.qi) c.piQi = rounded(*c.pi - *s.qi, k);
  return c;
}

// Refuses when there are fewer than two classes and either none exists or the only class's mark is
// 0. It also refuses any set whose frequencies, summed in long double, add up to 0.
bool canCalculateGrouped(std::span<const GroupedClass> classes) {
  if (classes.size() < 2 && (classes.empty() || classMark(classes.front()) == 0)) return false;
  long double n = 0;
  for (const GroupedClass& c : classes) n += c.f;
  return n != 0;
}

// Two widths count as equal within 1e-9 of the larger magnitude, so two zeros are equal.
bool sameWidth(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Sums run in long double and are narrowed through finite. Worked case: classes 0–10 f 2, 10–20 f
// 5, 20–30 f 3 give marks 5, 15, 25, N 10, Σx·f 160, mean 16 and cumulative frequencies 2, 7, 10.
GroupedResult calculateGrouped(std::span<const GroupedClass> classes, int k) {
  GroupedResult r;
  const std::size_t count = classes.size();
  r.rows.resize(count);

  // First pass: extremes, the modal class (ties go to the later class),
  // the sums and the running total.
  long double sxf = 0, sx2f = 0, n = 0, inverse = 0;
  bool markZero = false;
  double maxMark = count > 0 ? classMark(classes[0]) : 0;
  double maxF = 0;
  std::optional<std::size_t> modal;
  for (std::size_t i = 0; i < count; ++i) {
    const double x = classMark(classes[i]);
    const double f = classes[i].f;
    if (x > maxMark) maxMark = x;
    if (f > maxF) maxF = f;
    // Once maxF is raised, any class equal to it becomes modal, so ties go to the later class:
    // frequencies 3, 5, 5 make index 2 modal. An all-zero set leaves the last class modal.
    if (f == maxF) modal = i;
    sxf += static_cast<long double>(x) * f;
    sx2f += static_cast<long double>(x) * x * f;
    n += f;
    // The harmonic mean N / Σ(f/x) over the classes that have a frequency.
    if (f != 0) {
      // A class with a frequency and a mark of 0 leaves Σ(f/x) undefined, so Media_arm stays empty
      // for the whole table.
      if (x == 0) {
        markZero = true;
      } else {
        inverse += f / static_cast<long double>(x);
      }
    }
    r.rows[i].frecAcum = static_cast<double>(n);
  }
  const double N = static_cast<double>(n);
  const double mean = N != 0 ? static_cast<double>(sxf / n) : 0;
  r.numero3 = N;
  r.sumaxf1 = static_cast<double>(sxf);
  r.sumax2f3 = static_cast<double>(sx2f);
  r.media3 = mean;
  // In the example N / Σ(f/x) = 10 / (0.4 + 0.333 + 0.12) ≈ 11.72.
  if (!markZero && inverse != 0) r.Media_arm = finite(n / inverse);

  // Second pass: each row's relative frequency, deviation, distance to the
  // largest frequency and concentration; the median class.
  r.halfN = 0.5 * N;
  r.N2 = N / 2;
  long double sabs = 0, s2 = 0, s3 = 0, s4 = 0, sumPi = 0, sumPiQi = 0, running = 0, widths = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const GroupedClass& cl = classes[i];
    GroupedRowResult& row = r.rows[i];
    // Only Fa from the first pass is known yet; Fr, the deviation, D and Qi are filled in below.
    GroupedStored s{cl.li, cl.ls, cl.f, std::nullopt, row.frecAcum, std::nullopt, std::nullopt, std::nullopt};
    row.frecRelat = N != 0 ? roundTo(cl.f / N, k) : 0;
    // The deviation keeps one decimal more than the other stored columns, 3 at k 2. In the example
    // the deviations are −11, −1, 9.
    row.desviacion = roundTo(classMark(cl) - mean, k + 1);
    // D is each class's distance from the largest frequency: 3, 0, 2 in the example.
    row.d = std::fabs(cl.f - maxF);
    s.frecRelat = row.frecRelat;
    s.desviacion = row.desviacion;
    s.d = row.d;
    // The first groupedCalc gives the moment and x·f columns, which do not depend on Qi.
    GroupedCalc c = groupedCalc(s, N, k);
    sabs += std::fabs(static_cast<long double>(row.desviacion)) * cl.f;
    s2 += c.d2f.value_or(0);
    s3 += c.d3f.value_or(0);
    s4 += c.d4f.value_or(0);
    widths += c.c;
    running += c.xf.value_or(0);
    // Qi is the running share of Σx·f: 10/160, 85/160 and 1, which is 0.06, 0.53, 1 at k 2.
    if (sxf != 0) row.qi = finite(roundTo(static_cast<double>(running / sxf), k));
    s.qi = row.qi;
    // The second call, made with Qi set, gives Pi − Qi; Pi is the same in both calls.
    c = groupedCalc(s, N, k);
    sumPi += c.pi.value_or(0);
    sumPiQi += c.piQi.value_or(0);
    // The median class is the first whose Fa reaches N/2. In the example Fa 7 ≥ 5 picks the class
    // 10–20, with x from 2 to 7 and y from 10 to 20.
    if (!r.Mediana3 && row.frecAcum >= r.halfN) {
      r.Mediana3 = classMark(cl);
      r.y_ini = cl.li;
      r.y_fin = cl.ls;
      r.x_ini = row.frecAcum - cl.f;
      r.x_fin = row.frecAcum;
      r.Li = r.y_ini;
      r.Ni1 = r.x_ini;
      r.Ni2 = r.x_fin;
      r.ci = *r.y_fin - *r.y_ini;
    }
  }
  sumPi -= 1;  // the last row's Pi is 1
  r.sumapi33 = static_cast<double>(sumPi);
  if (sxf != 0) {
    r.sumapiqi33 = static_cast<double>(sumPiQi);
    // gini3 is Σ(Pi − Qi) / (ΣPi − 1), with no absolute value taken. Example: Pi 0.2, 0.7, 1 and
    // Qi 0.06, 0.53, 1 give 0.31 / 0.9 ≈ 0.34.
    if (sumPi != 0) r.gini3 = finite(sumPiQi / sumPi);
  }

  // The median, by the cumulative polygon and by the class formula.
  if (r.Mediana3 && *r.x_fin - *r.x_ini != 0) {
    // Interpolates along the cumulative polygon: 10 + (5 − 2)·10/(7 − 2) = 16.
    r.Mediana3b = finite(*r.y_ini + (r.halfN - *r.x_ini) * (*r.y_fin - *r.y_ini) / (*r.x_fin - *r.x_ini));
  }
  // Me applies the same interpolation to the class formula's names. Both medians stay empty when
  // the median class adds no frequency.
  if (r.Mediana3 && *r.Ni2 - *r.Ni1 != 0) r.Me = finite(*r.Li + *r.ci * (r.N2 - *r.Ni1) / (*r.Ni2 - *r.Ni1));

  // The mode by formula from the modal class and its neighbours.
  r.max3 = maxMark;
  r.frec3 = maxF;
  // Amplitud is the mean class width, 10 in the example.
  r.Amplitud = count > 0 ? static_cast<double>(widths / static_cast<long double>(count)) : 0;
  if (modal) {
    const std::size_t m = *modal;
    const GroupedClass& cl = classes[m];
    r.moda3 = classMark(cl);
    r.Limoda1 = cl.li;
    r.imodal = cl.ls - cl.li;
    // For the first or the last class the missing neighbour is the modal class itself, whose D is
    // 0.
    r.di1 = r.rows[m > 0 ? m - 1 : m].d;
    r.di2 = r.rows[m + 1 < count ? m + 1 : m].d;
    // In the example di1 is 3 and di2 is 2, so moda4 = 10 + 10·3/5 = 16.
    const double sum = *r.di1 + *r.di2;
    // Neighbours as frequent as the modal class: the mode is its class mark.
    r.moda4 = sum != 0 ? finite(*r.Limoda1 + *r.imodal * *r.di1 / sum) : r.moda3;
    // Compares the mean width with the modal class's width; equal widths, 10 and 10 here, give
    // true.
    r.constantWidth = sameWidth(r.Amplitud, *r.imodal);
  }

  // Dispersion and shape.
  r.desvia31 = maxMark - mean;
  r.Desvisuma3 = static_cast<double>(sabs);
  r.d3f = static_cast<double>(s3);
  r.d4f = static_cast<double>(s4);
  if (N != 0) {
    r.desvia32 = finite(sabs / n);
    r.varianza3 = finite(s2 / n);
    // σ exists only for a non-negative variance. In the example Σd²f = 242 + 5 + 243 = 490, giving
    // variance 49 and σ 7.
    if (r.varianza3 && *r.varianza3 >= 0) r.tipica3 = std::sqrt(*r.varianza3);
  }
  const std::optional<double> sigma = r.tipica3;
  if (sigma && *sigma != 0) {
    // g1 = Σd³f / (Nσ³) and g2 = Σd⁴f / (Nσ⁴) − 3. Both stay empty when σ is absent or 0.
    r.g1 = finite(s3 / (n * std::pow(static_cast<long double>(*sigma), 3)));
    r.g2 = finite(s4 / (n * std::pow(static_cast<long double>(*sigma), 4)) - 3);
    // V1 uses the formula mode and V2 the polygon median; in the example both are (16 − 16)/7 = 0.
    if (r.moda4) r.V1 = finite((mean - *r.moda4) / *sigma);
    if (r.Mediana3b) r.V2 = finite((mean - *r.Mediana3b) / *sigma);
  }
  if (sigma && mean != 0) {
    r.Pearson3 = finite(*sigma / mean);
    if (r.Pearson3) r.Pearson32 = *r.Pearson3 * 100;
  }
  return r;
}

// Lists each result under its field name. Plain doubles become engaged optionals, so only the
// optional members can be empty.
std::vector<std::pair<const char*, std::optional<double>>> groupedFields(const GroupedResult& r) {
  return {{"numero3", r.numero3},     {"sumaxf1", r.sumaxf1},       {"media3", r.media3},
          {"Media_arm", r.Media_arm}, {"Mediana3", r.Mediana3},     {"x_ini", r.x_ini},
          {"x_fin", r.x_fin},         {"y_ini", r.y_ini},           {"y_fin", r.y_fin},
          {"Mediana3b", r.Mediana3b}, {"Li", r.Li},                 {"Ni1", r.Ni1},
          {"Ni2", r.Ni2},             {"ci", r.ci},                 {"N2", r.N2},
          {"Me", r.Me},               {"max3", r.max3},             {"frec3", r.frec3},
          {"moda3", r.moda3},         {"Limoda1", r.Limoda1},       {"di1", r.di1},
          {"di2", r.di2},             {"imodal", r.imodal},         {"moda4", r.moda4},
          {"Amplitud", r.Amplitud},   {"desvia31", r.desvia31},     {"Desvisuma3", r.Desvisuma3},
          {"sumax2f3", r.sumax2f3},   {"desvia32", r.desvia32},     {"varianza3", r.varianza3},
          {"tipica3", r.tipica3},     {"Pearson3", r.Pearson3},     {"Pearson32", r.Pearson32},
          {"d3f", r.d3f},             {"g1", r.g1},                 {"V1", r.V1},
          {"V2", r.V2},               {"d4f", r.d4f},               {"g2", r.g2},
          {"sumapiqi33", r.sumapiqi33}, {"sumapi33", r.sumapi33},   {"gini3", r.gini3}};
}

// Examples: 5 gives "5", 2.5 gives "2.5", 0.25 gives ".25" and −0.5 gives "-.5"; the point is then
// replaced with decimal.
QString halfOrderText(double value, QChar decimal) {
  QString text = QString::number(roundTo(value, 2), 'f', 2);
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
  if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
  text.replace(u'.', decimal);
  return text;
}

GroupedLabels groupedLabels(const GroupedResult& r, const std::function<QString(const char*)>& shown, QChar decimal,
                            const GroupedTexts& texts) {
  GroupedLabels out;
  out.Labelmediana4 = texts.position.arg(halfOrderText(r.halfN, decimal), shown("x_fin"));
  out.Labelmediana = texts.median.arg(shown("Mediana3"));
  out.Ampli_infor = r.constantWidth ? texts.constant : texts.notConstant.arg(shown("Amplitud"));
  return out;
}

std::vector<GroupedClass> groupedClasses(table::Table& t) {
  std::vector<GroupedClass> classes;
  const int li = t.fieldIndex(QStringLiteral("Li"));
  const int ls = t.fieldIndex(QStringLiteral("Ls"));
  const int f = t.fieldIndex(QStringLiteral("FREC_ABSOL"));
  // A missing field gives an empty vector, which canCalculateGrouped refuses.
  if (li < 0 || ls < 0 || f < 0) return classes;
  classes.reserve(static_cast<std::size_t>(t.recordCount()));
  for (int row = 0; row < t.recordCount(); ++row)
    classes.push_back({t.valueAt(row, li).toDouble(), t.valueAt(row, ls).toDouble(), t.valueAt(row, f).toDouble()});
  return classes;
}

GroupedCalculation calculateGroupedTable(table::Table& t, FreqContext& context, int decimals) {
  GroupedCalculation out;
  // The no-values message is set up front and cleared only after the classes pass the check, so
  // every early return carries it.
  out.message = QString::fromUtf8(kGroupedNoValues);
  if (!t.isOpen()) return out;
  if (t.state() == table::Table::State::Edit || t.state() == table::Table::State::Insert) t.post();
  // An empty table remembers id 0. Unlike the discrete calculation, the filter is switched off
  // without telling the caller.
  const quint64 remembered = t.isEmpty() ? 0 : t.recordIdAt(t.currentRow());
  // The calculation runs on all rows.
  if (t.filtered()) t.setFiltered(false);
  const std::vector<GroupedClass> classes = groupedClasses(t);
  if (!canCalculateGrouped(classes)) return out;
  out.message.clear();
  out.result = calculateGrouped(classes, decimals);
  const GroupedResult& r = *out.result;
  // The calculated columns read the new N from here on.
  context.n = r.numero3;
  context.decimals = decimals;

  std::vector<QVariant> acum, relat, desv, d, qi;
  for (const GroupedRowResult& row : r.rows) {
    // Fa, Fr, the deviation and D are written as plain numbers; only Qi can be empty.
    acum.push_back(row.frecAcum);
    relat.push_back(row.frecRelat);
    desv.push_back(row.desviacion);
    d.push_back(row.d);
    qi.push_back(variantOf(row.qi));
  }
  t.writeColumn(QStringLiteral("FREC_ACUM"), acum);
  t.writeColumn(QStringLiteral("FREC_RELAT"), relat);
  t.writeColumn(QStringLiteral("DESVIACION"), desv);
  t.writeColumn(QStringLiteral("D"), d);
  t.writeColumn(QStringLiteral("Qi"), qi);
  // If the remembered record is gone, the cursor falls back to the first row.
  if (!t.moveToRecord(remembered)) t.first();
  return out;
}

// Seventeen significant digits keep the frequency exact, so a value such as 1/3 matches the stored
// one rather than a rounded 0.33.
QString modeFilter(double frequency) {
  return QStringLiteral("FREC_ABSOL = %1").arg(QString::number(frequency, 'g', 17));
}

}  // namespace numira::stats
