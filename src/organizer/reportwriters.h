#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "organizer/report.h"

// The bytes of each export type. Lists and the cash book share one layout:
// an optional title, the headings, one line per row and, for the cash book,
// a footer row with the caption ("Total:") in the CONCEPTO column and the
// total in the IMPORTE column.
namespace numira::organizer {

// RTF: the title in bold; lists and the cash book as table rows (\trowd),
// the headings and the footer in bold, numbers right-aligned; a note's text
// as paragraphs. "\", "{" and "}" are escaped, every character beyond ASCII
// is written as \uN? (N the signed 16-bit UTF-16 unit).
QByteArray rtfBytes(const Report& report);

// UTF-8 plain text, lines ended by "\n": the title line and a blank line
// (both left out when the title is empty), then the headings and the rows
// in columns two spaces apart, padded by characters; numbers right-aligned,
// other cells left-aligned. A note: its title, a blank line, its text.
QByteArray textBytes(const Report& report);

// Tab-separated UTF-8 text, lines ended by "\n": the heading row, then the
// rows (the cells' texts as shown), then the cash book's footer row; a tab
// or line break inside a cell becomes a space. The title is not written. A
// note: its title and its text on one line.
QByteArray tabBytes(const Report& report);

// CSV (RFC 4180), UTF-8, comma separated, lines ended by CRLF: the heading
// row, then the rows (the cells' texts as shown), then the cash book's
// footer row. A field holding a comma, a quote, CR or LF is quoted with its
// quotes doubled. The title is not written. A note is one record of two
// fields: its title and its text.
QByteArray csvBytes(const Report& report);

// A spreadsheet (.xlsx): the title in bold in the first row, the headings in
// bold in the second, then the rows with numbers as numbers, dates as dates
// (dd/mm/yyyy) and texts as strings; the cash book's footer with the total
// as a number. A note: the title, then its text in the second row. Nothing,
// with the reason in `error`, when the workbook cannot be written.
std::optional<QByteArray> xlsxBytes(const Report& report, QString* error = nullptr);

}  // namespace numira::organizer
