/*
 * Turns a Report into the bytes of each export format. The RTF, text, tab and CSV writers all go
 * through tableLines, which squares the headings, rows and cash footer into lines of equal width
 * with a per-cell number flag; each writer then escapes or flattens the cell texts its own way.
 * The RTF writer adds column edges from rtfWidths, and the text writer pads by character counts.
 * The spreadsheet writer reads report.rows directly so numbers and dates keep their types, builds
 * the workbook in a scratch folder and returns its bytes.
 */
#include "reportwriters.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>

#include "base/textcut.h"

namespace numira::organizer {

namespace {

// One line of a tabular layout: the texts and which are numbers.
struct Line {
  QStringList cells;
  // One flag per column, set for cells of Kind::Number; the RTF and text writers right-align
  // those.
  std::vector<bool> number;
  bool strong = false;  // headings and the footer
};

int columnCount(const Report& report) {
  int count = static_cast<int>(report.headers.size());
  // The widest of the headings and every row, so a row of five cells under three headings gives
  // five columns.
  for (const auto& row : report.rows) count = std::max(count, static_cast<int>(row.size()));
  return count;
}

// The headings, the rows and, for the cash book, the footer row, every line
// with the same number of cells. The footer's caption stands under the
// second column (CONCEPTO) and the total under the last (IMPORTE).
std::vector<Line> tableLines(const Report& report) {
  const int columns = columnCount(report);
  std::vector<Line> lines;
  // Headings start unflagged, and a heading list shorter than the column count is padded with
  // empty cells so every line can be indexed up to `columns`.
  Line heading{report.headers, std::vector<bool>(static_cast<std::size_t>(columns), false), true};
  while (heading.cells.size() < columns) heading.cells << QString();
  lines.push_back(heading);
  for (const auto& row : report.rows) {
    Line line{{}, std::vector<bool>(static_cast<std::size_t>(columns), false), false};
    for (int k = 0; k < columns; ++k) {
      const bool present = k < static_cast<int>(row.size());
      line.cells << (present ? row[static_cast<std::size_t>(k)].text : QString());
      line.number[static_cast<std::size_t>(k)] =
          present && row[static_cast<std::size_t>(k)].kind == ReportCell::Kind::Number;
    }
    lines.push_back(line);
  }
  // A heading stands over its column the way the column's numbers do.
  for (std::size_t line = 1; line < lines.size(); ++line) {
    for (int k = 0; k < columns; ++k) {
      if (lines[line].number[static_cast<std::size_t>(k)]) lines[0].number[static_cast<std::size_t>(k)] = true;
    }
  }
  if (report.layout == ReportLayout::Cash && columns > 0) {
    Line footer{{}, std::vector<bool>(static_cast<std::size_t>(columns), false), true};
    for (int k = 0; k < columns; ++k) footer.cells << QString();
    // With a single column the caption and the total both land in column 0 and the total, written
    // second, wins; with five columns the caption goes to column 1 and the total to column 4.
    footer.cells[std::min(1, columns - 1)] = report.totalCaption;
    footer.cells[columns - 1] = report.totalText;
    footer.number[static_cast<std::size_t>(columns - 1)] = true;
    lines.push_back(footer);
  }
  return lines;
}

QString oneLineBreakKind(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // CRLF is folded first so it becomes one break, not two; a lone CR then becomes LF.
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Widths count characters, never bytes or UTF-16 units.
int characters(const QString& text) { return static_cast<int>(base::characterCount(text.toStdString())); }

// ---- RTF ----

// Text as RTF: the three special characters escaped, tabs as \tab, line
// breaks as `lineBreak`, anything beyond ASCII as \uN? per UTF-16 unit.
QByteArray rtfText(const QString& input, const char* lineBreak) {
  const QString text = oneLineBreakKind(input);
  QByteArray out;
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u == '\n') {
      out += lineBreak;
    } else if (u == '\t') {
      out += "\\tab ";
    } else if (u < 0x20) {
      continue;  // other control characters have no place in a document
    } else if (u < 0x80) {
      out += static_cast<char>(u);
    } else {
      out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
    }
  }
  return out;
}

// Column widths in twips across the A4 text width (210 mm less two 2 cm
// margins): a wide task, name or address column, a wide concept.
std::vector<int> rtfWidths(const Report& report, int columns) {
  // 11906 twips of paper width less two 1134-twip margins.
  constexpr int kTextWidth = 9638;
  std::vector<double> share;
  if (report.layout == ReportLayout::Cash && columns == 5) {
    share = {0.15, 0.40, 0.13, 0.16, 0.16};
  } else if (columns == 3) {
    share = {0.25, 0.25, 0.50};
  } else {
    share.assign(static_cast<std::size_t>(columns), 1.0 / std::max(columns, 1));
  }
  std::vector<int> edges;
  double at = 0;
  for (double s : share) {
    // Edges are cumulative and rounded from the running total, so rounding does not drift: three
    // columns give 2410, 4819 and 9638, the last landing on the full text width.
    at += s * kTextWidth;
    edges.push_back(static_cast<int>(at + 0.5));
  }
  return edges;
}

// ---- CSV ----

QByteArray csvField(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // For example the text a"b is written as "a""b", quoted as a whole with its quote doubled.
  if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\r') && !bytes.contains('\n')) return bytes;
  QByteArray quoted = bytes;
  quoted.replace("\"", "\"\"");
  return '"' + quoted + '"';
}

QByteArray csvRecord(const QStringList& fields) {
  QByteArray out;
  for (int k = 0; k < fields.size(); ++k) {
    if (k > 0) out += ',';
    out += csvField(fields[k]);
  }
  // Every record ends in CRLF, the last one included.
  return out + "\r\n";
}

}  // namespace

QByteArray rtfBytes(const Report& report) {
  QByteArray out =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\n"
      "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n";
  if (!report.title.isEmpty()) {
    // The title is 14 pt bold (\fs counts half-points), followed by an empty 10 pt paragraph as
    // spacing.
    out += "\\pard\\plain\\f0\\fs28\\b " + rtfText(report.title, "\\line ") + "\\par\n";
    out += "\\pard\\plain\\f0\\fs20\\par\n";
  }
  if (report.layout == ReportLayout::Note) {
    // In a note each line becomes its own paragraph, while in the title and in cells a line break
    // stays inside the paragraph as \line.
    out += "\\pard\\plain\\f0\\fs20 " + rtfText(report.text, "\\par\n") + "\\par\n";
    return out + "}\n";
  }
  const int columns = columnCount(report);
  const std::vector<int> edges = rtfWidths(report, columns);
  // The same row definition, with \trgaph70 spacing and the edges from rtfWidths, precedes every
  // line, so all rows share one set of widths.
  QByteArray rowStart = "\\trowd\\trgaph70";
  for (int edge : edges) rowStart += "\\cellx" + QByteArray::number(edge);
  for (const Line& line : tableLines(report)) {
    out += rowStart + '\n';
    for (int k = 0; k < columns; ++k) {
      out += "\\pard\\plain\\intbl\\f0\\fs20";
      if (line.number[static_cast<std::size_t>(k)]) out += "\\qr";
      if (line.strong) out += "\\b";
      out += ' ' + rtfText(line.cells[k], "\\line ") + "\\cell\n";
    }
    out += "\\row\n";
  }
  return out + "\\pard\\par\n}\n";
}

QByteArray textBytes(const Report& report) {
  QString out;
  // A note always writes its title block, even when the title is empty; a list skips it then.
  if (!report.title.isEmpty() || report.layout == ReportLayout::Note) out += report.title + QStringLiteral("\n\n");
  if (report.layout == ReportLayout::Note) {
    out += oneLineBreakKind(report.text);
    if (!out.endsWith(QLatin1Char('\n'))) out += QLatin1Char('\n');
    return out.toUtf8();
  }
  // A cell's own line breaks would break the columns: they read as spaces.
  std::vector<Line> lines = tableLines(report);
  for (Line& line : lines) {
    for (QString& cell : line.cells) cell = oneLineBreakKind(cell).replace(QLatin1Char('\n'), QLatin1Char(' '));
  }
  const int columns = columnCount(report);
  std::vector<int> width(static_cast<std::size_t>(columns), 0);
  for (const Line& line : lines) {
    // Widths are measured after line breaks were flattened, so each cell is counted as it will be
    // printed.
    for (int k = 0; k < columns; ++k) width[k] = std::max(width[k], characters(line.cells[k]));
  }
  for (const Line& line : lines) {
    QString text;
    for (int k = 0; k < columns; ++k) {
      if (k > 0) text += QStringLiteral("  ");
      // Example: in a 6-character column the number "12" gets four spaces before it and the text
      // "ab" four after; the trailing spaces this leaves on the last column are trimmed below.
      const QString padding(width[k] - characters(line.cells[k]), QLatin1Char(' '));
      text += line.number[static_cast<std::size_t>(k)] ? padding + line.cells[k] : line.cells[k] + padding;
    }
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    out += text + QLatin1Char('\n');
  }
  return out.toUtf8();
}

QByteArray tabBytes(const Report& report) {
  // A note is its title, a tab and its text; line breaks in the text are only folded to LF, not
  // replaced.
  if (report.layout == ReportLayout::Note) return (report.title + u'\t' + oneLineBreakKind(report.text)).toUtf8() + '\n';
  QString out;
  // A tab or line break inside a cell would split it: they read as spaces.
  for (const Line& line : tableLines(report)) {
    QStringList cells;
    for (const QString& cell : line.cells) {
      QString one = oneLineBreakKind(cell);
      one.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
      cells << one;
    }
    out += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return out.toUtf8();
}

QByteArray csvBytes(const Report& report) {
  // The note's text keeps its line breaks, which csvField then quotes.
  if (report.layout == ReportLayout::Note) return csvRecord({report.title, report.text});
  QByteArray out;
  for (const Line& line : tableLines(report)) out += csvRecord(line.cells);
  return out;
}

std::optional<QByteArray> xlsxBytes(const Report& report, QString* error) {
  const auto fail = [error](const QString& why) -> std::optional<QByteArray> {
    if (error) *error = why;
    return std::nullopt;
  };
  // The library writes to a path; the workbook is made in a folder of our
  // own and its bytes handed back, so the caller decides where they land.
  QTemporaryDir scratch;
  if (!scratch.isValid()) return fail(QStringLiteral("no temporary folder: ") + scratch.errorString());
  const QByteArray path = QFile::encodeName(scratch.filePath(QStringLiteral("book.xlsx")));
  // The library's own temporary files also go into the scratch folder; the byte array is a local
  // so the pointer stored in `options` stays valid for the whole function.
  QByteArray tmpdir = QFile::encodeName(scratch.path());
  lxw_workbook_options options{};
  options.tmpdir = tmpdir.data();
  lxw_workbook* book = workbook_new_opt(path.constData(), &options);
  if (!book) return fail(QStringLiteral("the spreadsheet could not be started"));
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);
  lxw_format* dateFormat = workbook_add_format(book);
  format_set_num_format(dateFormat, "dd/mm/yyyy");

  const auto writeText = [sheet](int row, int column, const QString& text, lxw_format* format) {
    // Empty texts are skipped, leaving the cell blank instead of holding an empty string.
    if (text.isEmpty()) return;
    worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                           text.toUtf8().constData(), format);
  };
  writeText(0, 0, report.title, bold);
  if (report.layout == ReportLayout::Note) {
    writeText(1, 0, oneLineBreakKind(report.text), nullptr);
  } else {
    const int columns = columnCount(report);
    // Column widths start at 8 characters and grow to the longest heading or cell text.
    std::vector<int> width(static_cast<std::size_t>(columns), 8);
    for (int k = 0; k < report.headers.size(); ++k) {
      writeText(1, k, report.headers[k], bold);
      width[k] = std::max(width[k], characters(report.headers[k]));
    }
    // Row 0 is the title and row 1 the headings, so data starts at row 2 even when the title is
    // empty.
    int row = 2;
    for (const auto& cells : report.rows) {
      for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
        const ReportCell& cell = cells[static_cast<std::size_t>(k)];
        const auto r = static_cast<lxw_row_t>(row);
        const auto c = static_cast<lxw_col_t>(k);
        width[k] = std::max(width[k], characters(cell.text));
        switch (cell.kind) {
          // Numbers and dates are written from the typed value, not the grid's text; only the
          // column width still comes from that text.
          case ReportCell::Kind::Number: worksheet_write_number(sheet, r, c, cell.number, nullptr); break;
          case ReportCell::Kind::Date: {
            lxw_datetime date{cell.date.year(), static_cast<uint8_t>(cell.date.month()),
                              static_cast<uint8_t>(cell.date.day()), 0, 0, 0.0};
            worksheet_write_datetime(sheet, r, c, &date, dateFormat);
            break;
          }
          case ReportCell::Kind::Text: writeText(row, k, cell.text, nullptr); break;
        }
      }
      ++row;
    }
    if (report.layout == ReportLayout::Cash && columns > 0) {
      writeText(row, std::min(1, columns - 1), report.totalCaption, bold);
      // cashReport always sets `total`, so its footer gets a bold number; the text form is used
      // only for a cash Report built without a total.
      if (report.total) {
        worksheet_write_number(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(columns - 1), *report.total,
                               bold);
      } else {
        writeText(row, columns - 1, report.totalText, bold);
      }
    }
    for (int k = 0; k < columns; ++k) {
      // Two characters of margin are added and the width is capped at 60.
      worksheet_set_column(sheet, static_cast<lxw_col_t>(k), static_cast<lxw_col_t>(k),
                           std::min(60, width[k] + 2), nullptr);
    }
  }
  // workbook_close is the call that writes the file, so its error is the one that reports a failed
  // write.
  if (const lxw_error status = workbook_close(book); status != LXW_NO_ERROR) {
    return fail(QString::fromUtf8(lxw_strerror(status)));
  }
  QFile written(scratch.filePath(QStringLiteral("book.xlsx")));
  if (!written.open(QIODevice::ReadOnly)) return fail(written.errorString());
  // The scratch folder and the book in it are removed when `scratch` goes out of scope, after the
  // bytes have been read.
  return written.readAll();
}

}  // namespace numira::organizer
