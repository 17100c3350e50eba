/*
 * Turns tables into Report values and writes them out. listReport and cashReport read the visible
 * rows through a TableModel, so every cell keeps the grid's text and, for numeric and date fields,
 * also a typed value the spreadsheet writer can use. cashReport adds the compensated total from
 * cashTotal and lets the caller format it. exportReport picks one byte writer by type and only
 * then writes the whole buffer in one atomic step.
 */
#include "report.h"

#include "base/savefile.h"

#include <cmath>

#include "base/decimal.h"
#include "organizer/reportwriters.h"
#include "table/table.h"
#include "table/tablemodel.h"

namespace numira::organizer {

namespace {

// Float, Integer and SmallInt count as numbers; every other type except Date leaves a cell as
// Kind::Text.
bool isNumber(table::FieldType type) {
  return type == table::FieldType::Float || type == table::FieldType::Integer || type == table::FieldType::SmallInt;
}

// The visible rows of `table` over `fields`, each cell with the grid's text.
// Rows are read by position, so the cursor never moves.
std::vector<std::vector<ReportCell>> rowsOf(table::Table& table, const QStringList& fields) {
  table::TableModel model(table);
  // The model's columns follow `fields`, and fieldOfColumn maps each one back to the table field
  // index that the typed value is read from.
  model.setColumns(fields);
  std::vector<std::vector<ReportCell>> rows;
  rows.reserve(static_cast<std::size_t>(model.rowCount()));
  for (int row = 0; row < model.rowCount(); ++row) {
    std::vector<ReportCell> cells;
    for (int column = 0; column < model.columnCount(); ++column) {
      const int field = model.fieldOfColumn(column);
      const table::FieldDef& def = table.fields()[static_cast<std::size_t>(field)];
      const QVariant value = table.valueAt(row, field);
      ReportCell cell;
      cell.text = model.displayText(row, column);
      // An invalid (empty) value keeps Kind::Text even in a numeric or date field, so it never
      // becomes a typed number or date.
      if (value.isValid() && isNumber(def.type)) {
        cell.kind = ReportCell::Kind::Number;
        cell.number = value.toDouble();
      } else if (value.isValid() && def.type == table::FieldType::Date) {
        cell.kind = ReportCell::Kind::Date;
        cell.date = value.toDate();
      }
      cells.push_back(cell);
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace

QString exportFilter() {
  return QStringLiteral("Document (*.rtf)|*.rtf|Text (*.txt)|*.txt|Excel (*.xlsx)|*.xlsx|CSV text(*.csv) |*.csv");
}

Report listReport(table::Table& table, const QString& title, const QStringList& fields, const QStringList& headers) {
  Report report;
  report.layout = ReportLayout::List;
  report.title = title;
  report.headers = headers;
  report.rows = rowsOf(table, fields);
  return report;
}

Report cashReport(table::Table& caja, const QString& title, const QStringList& headers,
                  const std::function<QString(double)>& showTotal) {
  Report report;
  report.layout = ReportLayout::Cash;
  report.title = title;
  report.headers = headers;
  report.rows = rowsOf(caja, {QStringLiteral("CODIGO"), QStringLiteral("CONCEPTO"), QStringLiteral("CANTIDAD"),
                              QStringLiteral("PRECIO"), QStringLiteral("IMPORTE")});
  report.total = cashTotal(caja);
  // report.total is always set here; totalText stays empty when no formatter is passed.
  if (showTotal) report.totalText = showTotal(*report.total);
  return report;
}

Report noteReport(const QString& title, const QString& text) {
  Report report;
  report.layout = ReportLayout::Note;
  report.title = title;
  report.text = text;
  return report;
}

double cashTotal(table::Table& caja) {
  const int field = caja.fieldIndex(QStringLiteral("IMPORTE"));
  if (field < 0) return 0;
  // Neumaier's compensated sum keeps the low-order parts that plain adding
  // loses; rounding to 15 significant digits then gives the total the
  // calculator would show for the exact sum.
  double sum = 0;
  double compensation = 0;
  for (int row = 0; row < caja.recordCount(); ++row) {
    const QVariant value = caja.valueAt(row, field);
    if (!value.isValid()) continue;
    const double x = value.toDouble();
    const double t = sum + x;
    // The correction takes the lost part from whichever operand is smaller in magnitude: with sum
    // = 1e16 and x = 1, t rounds to 1e16 and (sum - t) + x adds the lost 1 to compensation.
    compensation += std::fabs(sum) >= std::fabs(x) ? (sum - t) + x : (x - t) + sum;
    sum = t;
  }
  const double total = sum + compensation;
  // A zero total (including -0) returns plain 0.0, and an infinite or NaN total is returned as it
  // is instead of going through decimal15.
  if (!std::isfinite(total) || total == 0) return total == 0 ? 0.0 : total;
  return base::decimalValue(base::decimal15(total));
}

bool exportReport(const Report& report, ExportType type, const QString& path, QString* error) {
  // Every failure, from the spreadsheet writer or from the file write, reaches `error` prefixed
  // with the path.
  const auto fail = [&](const QString& why) {
    if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, why);
    return false;
  };
  QByteArray bytes;
  switch (type) {
    case ExportType::RichText: bytes = rtfBytes(report); break;
    case ExportType::PlainText: bytes = textBytes(report); break;
    case ExportType::Csv: bytes = csvBytes(report); break;
    case ExportType::Tabs: bytes = tabBytes(report); break;
    case ExportType::Spreadsheet: {
      QString why;
      const std::optional<QByteArray> book = xlsxBytes(report, &why);
      if (!book) return fail(why);
      bytes = *book;
      break;
    }
    // Catches values outside the enum, such as an ExportType cast from 0 or 6, before any file is
    // touched.
    default: return fail(QStringLiteral("unknown export type"));
  }
  QString why;
  if (!base::writeFileAtomically(path, bytes, &why)) return fail(why);
  return true;
}

}  // namespace numira::organizer
