/*
 * Reads the list table's "Valor" column, runs the one-variable calculation on it and writes each
 * row's share, running share and deviation back into the table. calculateList commits a pending
 * edit, refuses when the table is closed or too empty, remembers the current record by id, writes
 * the three columns, then moves back to that record.
 */
#include "stats/listcalc.h"

#include <QVariant>

#include "table/table.h"

namespace numira::stats {

namespace {

// An empty optional becomes an invalid QVariant, so the cell stays empty, as the shares are when
// the values sum to 0.
QVariant optionalValue(const std::optional<double>& value) { return value ? QVariant(*value) : QVariant(); }

}  // namespace

std::vector<double> listValues(table::Table& table) {
  std::vector<double> values;
  const int field = table.fieldIndex(QStringLiteral("Valor"));
  // Without a "Valor" field the list is empty.
  if (field < 0) return values;
  values.reserve(static_cast<std::size_t>(table.recordCount()));
  for (int row = 0; row < table.recordCount(); ++row) {
    const QVariant v = table.valueAt(row, field);
    values.push_back(v.isValid() ? v.toDouble() : 0.0);
  }
  return values;
}

ListCalculation calculateList(table::Table& table, int decimals) {
  ListCalculation out;
  if (!table.isOpen()) {
    out.message = QString::fromUtf8(kNoValues);
    return out;
  }
  // Committing the row being edited first: its value takes part.
  if (table.state() == table::Table::State::Edit || table.state() == table::Table::State::Insert) table.post();
  const QVariant current = table.value(QStringLiteral("Valor"));
  // One row holding 5 is calculated; one row holding 0, or no rows at all (an invalid current
  // value), gives the message.
  if (table.recordCount() < 2 && (!current.isValid() || current.toDouble() == 0)) {
    out.message = QString::fromUtf8(kNoValues);
    return out;
  }
  const std::vector<double> values = listValues(table);
  // The record is remembered by id, so the return after the column writes lands on the same
  // record.
  const quint64 remembered = table.recordIdAt(table.currentRow());
  out.result = calculateOneVar(values, decimals);
  const OneVarResult& r = *out.result;

  std::vector<QVariant> shares, running, deviations;
  shares.reserve(values.size());
  running.reserve(values.size());
  deviations.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    shares.push_back(optionalValue(r.porciento[i]));
    running.push_back(optionalValue(r.porcientoacum[i]));
    // Deviations always hold a number, unlike the shares.
    deviations.push_back(r.desviacion[i]);
  }
  table.writeColumn(QStringLiteral("Porciento"), shares);
  table.writeColumn(QStringLiteral("Porcientoacum"), running);
  table.writeColumn(QStringLiteral("Desviacion"), deviations);
  table.moveToRecord(remembered);
  return out;
}

}  // namespace numira::stats
