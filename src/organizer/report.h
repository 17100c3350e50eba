#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace numira::table {
class Table;
}

namespace numira::organizer {

// One cell of a report: a text, a number or a date, with the text the views
// show for it.
struct ReportCell {
  enum class Kind { Text, Number, Date };
  Kind kind = Kind::Text;
  QString text;       // as the grid shows it
  double number = 0;  // Kind::Number
  QDate date;         // Kind::Date
};

// The three report layouts of the organizer: a note (title and text), a
// list of three columns, and the cash book (five columns and the total in
// the footer of the last page). All are laid out on A4 portrait.
enum class ReportLayout { Note, List, Cash };

// A report filled from a view: what is printed, previewed and exported.
struct Report {
  ReportLayout layout = ReportLayout::List;
  // List and cash book: the title band (may be empty). Note: the note's title.
  QString title;
  // List: three column headings; cash book: five.
  QStringList headers;
  // One row per visible record of the view, in the view's order.
  std::vector<std::vector<ReportCell>> rows;
  // Note: its text, lines separated by '\n'.
  QString text;
  // Cash book: the footer caption and the total as the status bar shows it.
  QString totalCaption = QStringLiteral("Total:");
  QString totalText;
  std::optional<double> total;
};

// The four export types, numbered as the export dialog's filter lists them.
// Tabs (tab-separated text) is the statistics grids' text export.
enum class ExportType { RichText = 1, PlainText = 2, Spreadsheet = 3, Csv = 4, Tabs = 5 };

// The export dialog's filter: type 1 to 4 in this order.
QString exportFilter();

// The builders read a table as its view shows it: its filter, key range and
// order as they stand. They read rows without moving the cursor, so the
// view's current record stays where it was.

// A list of three columns: each cell's text as the grid shows that field
// (table::TableModel), numbers as Kind::Number, dates as Kind::Date.
Report listReport(table::Table& table, const QString& title, const QStringList& fields, const QStringList& headers);
// The cash book: CODIGO, CONCEPTO, CANTIDAD, PRECIO, IMPORTE, the total of
// cashTotal and its text as showTotal writes it.
Report cashReport(table::Table& caja, const QString& title, const QStringList& headers,
                  const std::function<QString(double)>& showTotal);
Report noteReport(const QString& title, const QString& text);

// The sum of IMPORTE over the visible rows of the cash book, an empty amount
// counting 0. Summed with compensation and rounded to the calculator's 15
// significant digits, so ten amounts of 0.1 total exactly 1.
double cashTotal(table::Table& caja);

// Writes the report as `type` to `path` atomically. On failure nothing is
// left at `path` (an existing file stays as it was) and `error` says why.
bool exportReport(const Report& report, ExportType type, const QString& path, QString* error = nullptr);

}  // namespace numira::organizer
