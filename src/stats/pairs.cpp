#include "stats/pairs.h"

#include <QVariant>

#include <cmath>

#include "stats/onevar.h"
#include "table/table.h"

namespace numira::stats {

namespace {

table::FieldDef number(const char* name, const char* label, bool calculated) {
  table::FieldDef f;
  f.name = QString::fromLatin1(name);
  f.type = table::FieldType::Float;
  f.label = QString::fromUtf8(label);
  f.calculated = calculated;
  return f;
}

// A column's value; one that does not fit a double (the square of 1e200)
// is shown empty rather than as an infinity.
QVariant cell(const std::optional<double>& value) {
  return value && std::isfinite(*value) ? QVariant(*value) : QVariant();
}

}  // namespace

void definePairsTable(table::Table& t, const PairsContext& context) {
  t.addField(number("X", "Valor x", false));
  t.addField(number("Y", "Valor y", false));
  t.addField(number("xy", "x·y", true));
  t.addField(number("x2", "x²", true));
  t.addField(number("y2", "y²", true));
  t.addField(number("Dx", "Desviación x", true));
  t.addField(number("Dy", "Desviación y", true));
  t.addField(number("D2x", "Desv. x²", true));
  t.addField(number("D2y", "Desv. y²", true));
  t.addField(number("Dxy", "dx · dy", true));
  t.setCalcFields([&context](table::CalcRecord& r) {
    const PairColumns c = pairColumns({r.number(QStringLiteral("X")), r.number(QStringLiteral("Y"))}, context.meanX,
                                      context.meanY, context.decimals);
    r.setValue(QStringLiteral("xy"), cell(c.xy));
    r.setValue(QStringLiteral("x2"), cell(c.x2));
    r.setValue(QStringLiteral("y2"), cell(c.y2));
    r.setValue(QStringLiteral("Dx"), cell(c.dx));
    r.setValue(QStringLiteral("Dy"), cell(c.dy));
    r.setValue(QStringLiteral("D2x"), cell(c.d2x));
    r.setValue(QStringLiteral("D2y"), cell(c.d2y));
    r.setValue(QStringLiteral("Dxy"), cell(c.dxy));
  });
}

PairColumns pairColumns(const Pair& p, const std::optional<double>& meanX, const std::optional<double>& meanY,
                        int decimals) {
  PairColumns c;
  c.xy = p.x * p.y;
  c.x2 = roundTo(p.x * p.x, decimals);
  c.y2 = roundTo(p.y * p.y, decimals);
  if (meanX) {
    c.dx = roundTo(p.x - *meanX, decimals);
    c.d2x = roundTo(*c.dx * *c.dx, decimals);
  }
  if (meanY) {
    c.dy = roundTo(p.y - *meanY, decimals);
    c.d2y = roundTo(*c.dy * *c.dy, decimals);
  }
  if (c.dx && c.dy) c.dxy = roundTo(*c.dx * *c.dy, decimals);
  return c;
}

PairsResult calculatePairs(std::span<const Pair> pairs, int decimals) {
  PairsResult r;
  r.n = static_cast<int>(pairs.size());
  const auto n = static_cast<long double>(pairs.size());

  // First pass: the sums of the values and of the products.
  long double sx = 0, sy = 0, sxy = 0;
  for (const Pair& p : pairs) {
    sx += p.x;
    sy += p.y;
    sxy += pairColumns(p, std::nullopt, std::nullopt, decimals).xy;
  }
  r.sumax = static_cast<double>(sx);
  r.sumay = static_cast<double>(sy);
  r.sumaxy = static_cast<double>(sxy);
  r.mediax = static_cast<double>(sx / n);
  r.mediay = static_cast<double>(sy / n);

  // Second pass: the deviation columns follow the new means; the sums are
  // taken over the rounded columns, as the table shows them.
  long double sdx = 0, sdy = 0, sdxdy = 0, sd2x = 0, sd2y = 0;
  r.rows.reserve(pairs.size());
  for (const Pair& p : pairs) {
    const PairColumns c = pairColumns(p, r.mediax, r.mediay, decimals);
    sdx += *c.dx;
    sdy += *c.dy;
    sdxdy += static_cast<long double>(*c.dx) * *c.dy;
    sd2x += std::fabs(*c.d2x);
    sd2y += std::fabs(*c.d2y);
    r.rows.push_back(c);
  }
  r.sumadesx = static_cast<double>(sdx);
  r.sumadesy = static_cast<double>(sdy);
  r.sumadesxy = static_cast<double>(sdxdy);
  r.sumadesx2 = static_cast<double>(sd2x);
  r.sumadesy2 = static_cast<double>(sd2y);
  // σ² divides the slopes: taken before the square root, so that it is
  // not the square of a rounded σ.
  const long double varianceX = sd2x / n;
  const long double varianceY = sd2y / n;
  r.desvx = static_cast<double>(std::sqrt(varianceX));
  r.desvy = static_cast<double>(std::sqrt(varianceY));

  // Each step reads the results written before it, as the fields hold
  // them; the expression itself is evaluated in extended precision, so
  // that exact data give exact lines (a slope of 2, not 2.000000000000001).
  using LD = long double;
  r.covarianza = static_cast<double>(LD(r.sumaxy) / n - LD(r.mediax) * r.mediay);
  // A standard deviation of 0 (one row, or all x or all y equal) leaves
  // what divides by it undefined; so does one that overflowed, which would
  // make a slope of 0 out of nothing.
  const bool byX = r.desvx != 0 && std::isfinite(r.desvx);
  const bool byY = r.desvy != 0 && std::isfinite(r.desvy);
  if (byX && byY) {
    r.correlacion = static_cast<double>(LD(r.covarianza) / (LD(r.desvx) * r.desvy));
    r.determinacion = static_cast<double>(LD(*r.correlacion) * *r.correlacion);
  }
  if (byX) {
    r.rectab = static_cast<double>(LD(r.covarianza) / varianceX);
    r.rectaa = static_cast<double>(LD(r.mediay) - LD(*r.rectab) * r.mediax);
  }
  if (byY) {
    r.rectaxb = static_cast<double>(LD(r.covarianza) / varianceY);
    r.rectaxa = static_cast<double>(LD(r.mediax) - LD(*r.rectaxb) * r.mediay);
  }
  return r;
}

QString regressionLineText(char lhs, char rhs, const std::optional<QString>& shownSlope,
                           const std::optional<QString>& shownIntercept) {
  if (!shownSlope || !shownIntercept) return {};
  return QString(QLatin1Char(lhs)) + QStringLiteral(" =") + *shownSlope + QLatin1Char(rhs) + QStringLiteral(" +") +
         *shownIntercept;
}

std::vector<Pair> pairValues(table::Table& table) {
  std::vector<Pair> pairs;
  const int x = table.fieldIndex(QStringLiteral("X"));
  const int y = table.fieldIndex(QStringLiteral("Y"));
  if (x < 0 || y < 0) return pairs;
  pairs.reserve(static_cast<std::size_t>(table.recordCount()));
  for (int row = 0; row < table.recordCount(); ++row)
    pairs.push_back({table.valueAt(row, x).toDouble(), table.valueAt(row, y).toDouble()});
  return pairs;
}

PairsCalculation calculatePairsTable(table::Table& table, PairsContext& context, int decimals) {
  PairsCalculation out;
  if (table.isOpen() && (table.state() == table::Table::State::Edit || table.state() == table::Table::State::Insert))
    table.post();
  if (!table.isOpen() || table.isEmpty()) {
    out.message = QString::fromUtf8(kNoValues);
    return out;
  }
  const quint64 remembered = table.recordIdAt(table.currentRow());
  const std::vector<Pair> pairs = pairValues(table);
  out.result = calculatePairs(pairs, decimals);
  context.meanX = out.result->mediax;
  context.meanY = out.result->mediay;
  context.decimals = decimals;
  // Every row computes its calculated columns again with the new means.
  table.recalculate();
  table.moveToRecord(remembered);
  return out;
}

}  // namespace numira::stats
