/*
 * Builds the discrete frequency table, where each row is a value with its absolute frequency, and
 * computes its statistics. defineDiscreteTable declares the stored and calculated columns. It also
 * installs a callback that derives each row's calculated columns through discreteColumns, from the
 * stored ones and a shared FreqContext. calculateDiscrete is the pure calculation over plain rows.
 * calculateDiscreteTable reads the rows out of a table, runs that calculation, sets the context's
 * N and precision and writes the stored columns back, so the callback then sees the new N.
 * discreteCaptions and normalText turn a result into label texts.
 */
#include "stats/discrete.h"

#include <QVariant>

#include <cmath>

#include "base/mask.h"
#include "base/numberform.h"
#include "stats/onevar.h"
#include "table/table.h"

namespace numira::stats {

namespace {

// One entry of kFields: the field name, the column title (UTF-8, converted with fromUtf8 when the
// field is defined) and whether the table computes the column rather than storing it.
struct Field {
  const char* name;
  const char* label;
  bool calculated;
};

// The fields in the grid's order, with their column titles.
const Field kFields[] = {
    {"Valor", "Valor (x)", false},
    {"Frec_Absol", "Frec. Absol. (f o n)", false},
    {"Frec_Relat", "Frec. Relat. (Fr)", false},
    {"Frec_Acum", "Frec. Acum. (Fa)", false},
    {"Desviacion", "Desviación (d)", false},
    {"z", "Z tipificado", false},
    {"Qi", "Qi", false},
    {"Porciento", "Fr %", true},
    {"xf", "x·f (Si)", true},
    {"x2f", "x²·f", true},
    {"df", "Desv * frec. (d·f)", true},
    {"d2", "Desv. cuad. (d ²)", true},
    {"d2f", "d ²·f", true},
    {"d3f", "d ³·f", true},
    {"d4f", "d^4·f", true},
    {"frec_acum1", "F. Acum. rel. (Pi)", true},
    {"frec_relat_acum", "F. Acum. Rel. %", true},
    {"decil", "Parte decil", true},
    {"cuartil", "Parte cuartil", true},
    {"Pi-Qi", "Pi - Qi", true},
};

std::optional<double> optionalOf(const table::CalcRecord& r, const char* field) {
  const QVariant v = r.value(QString::fromLatin1(field));
  if (!v.isValid()) return std::nullopt;
  return v.toDouble();
}

// What a column stores: a figure beyond the doubles (the products of
// values near 1e200) is stored empty, never as a text the file cannot read
// back.
QVariant variantOf(const std::optional<double>& v) { return v && std::isfinite(*v) ? QVariant(*v) : QVariant(); }

// The z column keeps 8 decimals whatever the precision.
constexpr int kZDecimals = 8;

}  // namespace

// Every field is declared as Float in kFields' order, so the grid's column order follows that
// array: seven stored columns first, then thirteen calculated ones.
void defineDiscreteTable(table::Table& t, const FreqContext& context) {
  for (const Field& field : kFields) {
    table::FieldDef f;
    f.name = QString::fromLatin1(field.name);
    f.type = table::FieldType::Float;
    f.label = QString::fromUtf8(field.label);
    f.calculated = field.calculated;
    t.addField(f);
  }
  t.addIndex({QStringLiteral("Valor"), QStringLiteral("Valor"), false});
  // The callback holds a reference to context, not a copy. calculateDiscreteTable later changes
  // context.n and context.decimals, and the callback must read those new values; this is also why
  // the context has to outlive the table.
  t.setCalcFields([&context](table::CalcRecord& r) {
    DiscreteStored stored;
    stored.valor = optionalOf(r, "Valor");
    stored.frecAbsol = optionalOf(r, "Frec_Absol");
    stored.frecRelat = optionalOf(r, "Frec_Relat");
    stored.frecAcum = optionalOf(r, "Frec_Acum");
    stored.desviacion = optionalOf(r, "Desviacion");
    stored.qi = optionalOf(r, "Qi");
    const DiscreteColumns c = discreteColumns(stored, context);
    // Pairs each calculated field name with a pointer into c, so one loop writes all thirteen
    // columns. The pointers are valid only while c lives inside this call.
    const std::pair<const char*, const std::optional<double>*> out[] = {
        {"Porciento", &c.porciento}, {"xf", &c.xf},       {"x2f", &c.x2f},
        {"df", &c.df},               {"d2", &c.d2},       {"d2f", &c.d2f},
        {"d3f", &c.d3f},             {"d4f", &c.d4f},     {"frec_acum1", &c.frecAcum1},
        {"frec_relat_acum", &c.frecRelatAcum},            {"decil", &c.decil},
        {"cuartil", &c.cuartil},     {"Pi-Qi", &c.piQi}};
    // variantOf turns both an empty optional and a non-finite product into an empty field.
    for (const auto& [name, value] : out) r.setValue(QString::fromLatin1(name), variantOf(*value));
  });
}

// Each column comes only from the row's stored values and the context, so the same function serves
// the table callback and calculateDiscrete. Example at 2 decimals with value 3, frequency 5 and
// deviation 0.7: xf 15, x2f 45, df 3.5, d2 0.49, d2f 2.45.
DiscreteColumns discreteColumns(const DiscreteStored& row, const FreqContext& context) {
  const int k = context.decimals;
  const double x = row.valor.value_or(0);
  const double f = row.frecAbsol.value_or(0);
  DiscreteColumns c;
  // Porciento needs a stored relative frequency; without one it stays empty.
  if (row.frecRelat) c.porciento = roundTo(*row.frecRelat * 100, k);
  c.xf = roundTo(x * f, k);
  c.x2f = roundTo(x * x * f, k);
  // The five deviation columns are filled together or not at all. d2f multiplies the already
  // rounded d² by f, so it can differ in the last decimal from d²·f rounded once.
  if (row.desviacion) {
    const double d = *row.desviacion;
    c.df = roundTo(d * f, k);
    c.d2 = roundTo(d * d, k);
    c.d2f = roundTo(*c.d2 * f, k);
    c.d3f = roundTo(d * d * d * f, k);
    c.d4f = roundTo(d * d * d * d * f, k);
  }
  // Pi and its percentage wait until the context holds a positive N. Example: Fa 5 with N 10 gives
  // Pi 0.5 and 50 %.
  if (row.frecAcum && context.n && *context.n > 0) {
    c.frecAcum1 = roundTo(*row.frecAcum / *context.n, k);
    c.frecRelatAcum = roundTo(*row.frecAcum * 100 / *context.n, k);
    // Decil and cuartil truncate the rounded percentage: 50 % gives decil 5 and cuartil 2, while
    // 49.99 % gives 4 and 1.
    c.decil = std::trunc(*c.frecRelatAcum / 10);
    c.cuartil = std::trunc(*c.frecRelatAcum / 25);
  }
  // Pi − Qi uses the rounded Pi. A row without a stored Qi leaves it empty.
  if (c.frecAcum1 && row.qi) c.piQi = roundTo(*c.frecAcum1 - *row.qi, k);
  return c;
}

// The loop stops at the first negative frequency and reports it, whatever the other rows hold.
// Otherwise a total of 0, which includes an empty span, gives kNoValues.
const char* discreteRefusal(std::span<const DiscreteRow> rows) {
  double n = 0;
  for (const DiscreteRow& row : rows) {
    if (row.frec < 0) return kNegativeFrequency;
    n += row.frec;
  }
  return n == 0 ? kNoValues : nullptr;
}

// The passes depend on each other. The mean comes from the first pass and the deviations and Qi
// from the second. The quartiles need the cumulative frequencies, and the moments and z need σ.
// Passing the refusal check means rows is non-empty and N is not 0, so rows[0] and the divisions
// by n are defined. Worked case: rows (1,2), (2,3), (3,5) give N 10, Σx·f 23, mean 2.3 and
// cumulative frequencies 2, 5, 10.
std::optional<DiscreteResult> calculateDiscrete(std::span<const DiscreteRow> rows, int decimals) {
  if (discreteRefusal(rows) != nullptr) return std::nullopt;
  DiscreteResult r;

  // First pass: extremes from the first row, Σx·f, N and the running total.
  r.max = rows[0].valor;
  // r.frec starts at the first row's frequency and ends as the largest one, which the mode pass
  // compares against.
  r.frec = rows[0].frec;
  double smallest = rows[0].valor;
  r.rows.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DiscreteRow& row = rows[i];
    if (row.valor > r.max) r.max = row.valor;
    if (row.valor < smallest) smallest = row.valor;
    if (row.frec > r.frec) r.frec = row.frec;
    r.suma += row.valor * row.frec;
    r.numero += row.frec;
    // The running N, stored for each row as the loop reaches it, is that row's cumulative
    // frequency Fa.
    r.rows[i].frecAcum = r.numero;
  }
  const double n = r.numero;
  r.media = r.suma / n;
  // Only the smallest value is rounded, to 4 decimals. The largest stays exact, so the range and
  // the aperture below mix the two.
  r.min = roundTo(smallest, 4);

  // The modal rows share the largest frequency; of several, the largest
  // value is the mode (the rows are in increasing order of value).
  for (const DiscreteRow& row : rows) {
    // Modal rows are picked by exact equality of doubles, and each later match overwrites moda. In
    // the example only value 3 has frequency 5, so there is one mode, 3.
    if (row.frec == r.frec) {
      ++r.modas;
      r.moda = row.valor;
    }
  }

  // Each row's stored columns, then its calculated ones as the table shows
  // them; the moments are summed over the rounded columns.
  FreqContext context;
  context.n = n;
  context.decimals = decimals;
  double runningXf = 0;
  double d2f = 0, d3f = 0, d4f = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    DiscreteRowResult& out = r.rows[i];
    const DiscreteRow& row = rows[i];
    // Relative frequency and deviation are rounded before anything else uses them, so every later
    // sum runs over the figures the table shows. In the example Fr is 0.2, 0.3, 0.5 and d is −1.3,
    // −0.3, 0.7.
    out.frecRelat = roundTo(row.frec / n, decimals);
    out.desviacion = roundTo(row.valor - r.media, decimals);
    // Σ|d|·f multiplies the rounded deviation by the unrounded frequency.
    r.desvisuma += std::fabs(out.desviacion) * row.frec;
    // Qi is still unknown here, so it is passed empty. It only affects Pi − Qi, which the later
    // pass recomputes once Qi exists.
    DiscreteStored stored{row.valor, row.frec, out.frecRelat, out.frecAcum, out.desviacion, std::nullopt};
    const DiscreteColumns c = discreteColumns(stored, context);
    runningXf += *c.xf;
    r.sumax2f += *c.x2f;
    // Qi is the running share of Σx·f. In the example the rounded x·f are 2, 6, 15, so Qi is 2/23,
    // 8/23 and 1 (0.09, 0.35, 1 at 2 decimals).
    if (r.suma != 0) out.qi = roundTo(runningXf / r.suma, decimals);
    d2f += *c.d2f;
    d3f += *c.d3f;
    d4f += *c.d4f;
  }

  // Quartiles: the value of the first row whose cumulative frequency
  // reaches the position.
  r.p1 = 0.25 * n;
  r.p2 = 0.5 * n;
  r.p3 = 0.75 * n;
  // Returns the value of the first row whose Fa reaches the position, or the last row's value when
  // none does. The example's positions 2.5, 5 and 7.5 reach Fa 5, 5 and 10, so Q1 = Q2 = 2 and Q3
  // = 3.
  const auto quartile = [&](double position) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (r.rows[i].frecAcum >= position) return rows[i].valor;
    }
    return rows.back().valor;
  };
  r.q1 = quartile(r.p1);
  r.q2 = quartile(r.p2);
  r.q3 = quartile(r.p3);
  r.mediana = r.q2;
  r.interQ = r.q3 - r.q1;
  // Stays empty when Q3 + Q1 is 0. In the example it is 1/5 = 0.2.
  if (r.q3 + r.q1 != 0) r.semiinterq = r.interQ / (r.q3 + r.q1);

  // The rows' calculated columns with their Qi, and Gini's sums from them.
  double sumQiPi = 0;
  double sumPi = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    DiscreteRowResult& out = r.rows[i];
    DiscreteStored stored{rows[i].valor, rows[i].frec, out.frecRelat, out.frecAcum, out.desviacion, out.qi};
    out.columns = discreteColumns(stored, context);
    // Accumulates Qi − Pi row by row, counting an empty Qi as 0. In the example Pi is 0.2, 0.5, 1,
    // so the sum is −0.11 − 0.15 + 0 = −0.26, and its absolute value becomes sumapiqi.
    sumQiPi += out.qi.value_or(0) - out.columns.frecAcum1.value_or(0);
    sumPi += out.columns.frecAcum1.value_or(0);
  }
  if (r.suma != 0) {
    r.sumapiqi = std::fabs(sumQiPi);
    // Subtracting 1 removes the last row's Pi: 1.7 − 1 = 0.7, so ig ≈ 0.26 / 0.7 ≈ 0.37. A zero
    // sumapi gives ig 0 rather than empty.
    r.sumapi = sumPi - 1;
    r.ig = *r.sumapi != 0 ? *r.sumapiqi / *r.sumapi : 0.0;
  }

  // Dispersion.
  r.desvia21 = r.max - r.media;
  r.recorrido = r.max - r.min;
  // The aperture divides by the rounded smallest value and stays empty when that value is 0.
  if (r.min != 0) r.apertura = r.max / r.min;
  r.desvia22 = r.desvisuma / n;
  r.varianza = d2f / n;
  // The variance divides Σd²·f by N and the quasi-variance by N − 1. The quasi-variance needs N
  // above 1; with fractional frequencies N can lie between 0 and 1.
  if (n > 1) r.cuasivarianza = d2f / (n - 1);
  r.tipica = std::sqrt(r.varianza);
  if (r.media != 0) {
    r.recorridoR = r.recorrido / r.media;
    r.pearson = r.tipica / r.media;
    r.pearson22 = *r.pearson * 100;
  }

  // Shape and the standardised column, which all divide by σ.
  const double sigma = r.tipica;
  r.simetriap1 = r.media - r.moda;
  r.simetriap2 = sigma;
  // With σ = 0 the Fisher and Pearson skewness, the kurtosis and every z stay empty. The kurtosis
  // is reported minus 3.
  if (sigma != 0) {
    r.simetria = (d3f / n) / (sigma * sigma * sigma);
    r.simetriap = r.simetriap1 / sigma;
    r.curtosis = (d4f / n) / (sigma * sigma * sigma * sigma) - 3;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      DiscreteRowResult& out = r.rows[i];
      // z divides the unrounded deviation by σ and keeps 8 decimals, but it is exactly 0 whenever
      // the rounded deviation is 0.
      out.z = out.desviacion == 0 ? 0.0 : roundTo((rows[i].valor - r.media) / sigma, kZDecimals);
    }
  }
  return r;
}

namespace {

// Writes a quartile's position with base::formatMask and the "###.##" mask in the given notation.
QString positionText(double position, base::Notation notation) {
  return QString::fromStdString(base::formatMask(position, "###.##", notation));
}

}  // namespace

// Chooses the plural mode caption, filled with the count, when several values share the largest
// frequency, and the single-mode caption otherwise. Each caption goes through lookup with its key
// and a Spanish text. The median and Q2 captions both use the N/2 position.
DiscreteCaptions discreteCaptions(const DiscreteResult& r, base::Notation notation, const TextLookup& texts) {
  DiscreteCaptions c;
  c.moda = r.modas > 1 ? lookup(texts, QStringLiteral("modamultiple"), QStringLiteral("Moda múltiple de %1 (Mo):"))
                             .arg(r.modas)
                       : lookup(texts, QStringLiteral("modaunica"), QStringLiteral("Moda única (Mo):"));
  const QString p1 = positionText(r.p1, notation);
  const QString p2 = positionText(r.p2, notation);
  const QString p3 = positionText(r.p3, notation);
  c.mediana = lookup(texts, QStringLiteral("ordenmediana"), QStringLiteral("Mediana (orden %1º):")).arg(p2);
  c.q1 = lookup(texts, QStringLiteral("ordenq1"), QStringLiteral("Q1 25% (orden %1º):")).arg(p1);
  c.q2 = lookup(texts, QStringLiteral("ordenq2"), QStringLiteral("Q2 50% (orden %1º):")).arg(p2);
  c.q3 = lookup(texts, QStringLiteral("ordenq3"), QStringLiteral("Q3 75% (orden %1º):")).arg(p3);
  return c;
}

// Standard deviation first, then the mean, each written by base::plainForm in the notation.
QString normalText(const DiscreteResult& r, base::Notation notation) {
  return QStringLiteral("N(%1,%2)")
      .arg(QString::fromStdString(base::plainForm(r.tipica, notation)),
           QString::fromStdString(base::plainForm(r.media, notation)));
}

// The steps run in a fixed order: post the edited row, switch the filter off, and only then check
// the row count and read the rows, so rows the filter hid take part. On success message stays
// empty.
DiscreteCalculation calculateDiscreteTable(table::Table& table, FreqContext& context, int decimals) {
  DiscreteCalculation out;
  if (!table.isOpen()) {
    out.message = QString::fromUtf8(kNoValues);
    return out;
  }
  // Committing the row being edited first: its value takes part.
  if (table.state() == table::Table::State::Edit || table.state() == table::Table::State::Insert) table.post();
  // The calculation is over all rows: the mode filter goes first, so that
  // the rows it hid count in the check below.
  const quint64 remembered = table.recordIdAt(table.currentRow());
  // The record id is taken before the filter changes, so the cursor can return to the same record
  // here and again after the column writes.
  if (table.filtered()) {
    table.setFiltered(false);
    out.filterCleared = true;
    table.moveToRecord(remembered);
  }
  const QVariant current = table.value(QStringLiteral("Valor"));
  // With fewer than two rows, the table is refused when the current Valor is empty or 0, before
  // any frequency is looked at. The filter then stays switched off.
  if (table.recordCount() < 2 && (!current.isValid() || current.toDouble() == 0)) {
    out.message = QString::fromUtf8(kNoValues);
    out.messageKey = QStringLiteral("novalores");
    return out;
  }
  const int valor = table.fieldIndex(QStringLiteral("Valor"));
  const int frec = table.fieldIndex(QStringLiteral("Frec_Absol"));
  std::vector<DiscreteRow> rows;
  rows.reserve(static_cast<std::size_t>(table.recordCount()));
  for (int row = 0; row < table.recordCount(); ++row)
    rows.push_back({table.valueAt(row, valor).toDouble(), table.valueAt(row, frec).toDouble()});
  if (const char* refusal = discreteRefusal(rows)) {
    out.message = QString::fromUtf8(refusal);
    // The key tells the two refusal texts apart by comparing the message with kNoValues.
    out.messageKey = out.message == QLatin1String(kNoValues) ? QStringLiteral("novalores") : QStringLiteral("frecnegativa");
    return out;
  }
  // calculateDiscrete refuses exactly what discreteRefusal refuses, which was just ruled out, so
  // result is set and the dereferences below hold.
  out.result = calculateDiscrete(rows, decimals);
  // The calculated columns read the new N as the stored columns arrive.
  context.n = out.result->numero;
  context.decimals = decimals;
  // One vector per stored column, with one entry per row in table order, so writeColumn assigns
  // the values by position. z and Qi stay empty where the result left them empty.
  std::vector<QVariant> relat, acum, desviacion, z, qi;
  for (const DiscreteRowResult& row : out.result->rows) {
    relat.push_back(variantOf(row.frecRelat));
    acum.push_back(variantOf(row.frecAcum));
    desviacion.push_back(variantOf(row.desviacion));
    z.push_back(variantOf(row.z));
    qi.push_back(variantOf(row.qi));
  }
  table.writeColumn(QStringLiteral("Frec_Relat"), relat);
  table.writeColumn(QStringLiteral("Frec_Acum"), acum);
  table.writeColumn(QStringLiteral("Desviacion"), desviacion);
  table.writeColumn(QStringLiteral("z"), z);
  table.writeColumn(QStringLiteral("Qi"), qi);
  // If the remembered record is gone, the cursor falls back to the first row.
  if (!table.moveToRecord(remembered)) table.first();
  return out;
}

// Returns false without switching filtering on when setFilter rejects the text; otherwise it
// returns what switching the filter on returns.
bool setModeFilter(table::Table& table, double frec) {
  // The number with every digit it holds: a filter text built from a
  // rounded display would miss frequencies such as 2.5 or 1/3.
  if (!table.setFilter(QStringLiteral("FREC_ABSOL = ") + QString::number(frec, 'g', 17))) return false;
  return table.setFiltered(true);
}

}  // namespace numira::stats
