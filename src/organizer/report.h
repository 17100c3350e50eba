#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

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
enum class ExportType { RichText = 1, PlainText = 2, Spreadsheet = 3, Csv = 4 };

// The export dialog's filter: type 1 to 4 in this order.
QString exportFilter();

}  // namespace numira::organizer
