/*
 * Builds one planner year as a 13 by 38 grid, with row 0 as the header and column 0 for names, and
 * places each day by the weekday of its month's first day. Each cell is written as one line of
 * five items: text, note, default colour, custom colour and custom flag. Reading matches each
 * line's day number to its cell, so a file supplies only notes and custom colours.
 */
#include "yearplan.h"

#include <utility>

#include "base/textbytes.h"

namespace numira::dates {

namespace {

struct NamedColour {
  const char* name;
  PlanColour colour;
};

// The colour names planner files use, with their values.
constexpr std::array<NamedColour, 20> kNamedColours{{
    {"clBlack", {0, 0, 0}},         {"clMaroon", {128, 0, 0}},      {"clGreen", {0, 128, 0}},
    {"clOlive", {128, 128, 0}},     {"clNavy", {0, 0, 128}},        {"clPurple", {128, 0, 128}},
    {"clTeal", {0, 128, 128}},      {"clGray", {128, 128, 128}},    {"clSilver", {192, 192, 192}},
    {"clRed", {255, 0, 0}},         {"clLime", {0, 255, 0}},        {"clYellow", {255, 255, 0}},
    {"clBlue", {0, 0, 255}},        {"clFuchsia", {255, 0, 255}},   {"clAqua", {0, 255, 255}},
    {"clWhite", {255, 255, 255}},   {"clMoneyGreen", {192, 220, 192}}, {"clSkyBlue", {166, 202, 240}},
    {"clCream", {255, 251, 240}},   {"clMedGray", {160, 160, 164}},
}};

// Default fills: header and name cells, weekdays, Saturdays and Sundays, and positions with no
// day.
constexpr PlanColour kHeaderColour{192, 192, 192};
constexpr PlanColour kDayColour{255, 255, 255};
constexpr PlanColour kWeekendColour{224, 224, 224};
constexpr PlanColour kNoDayColour{240, 240, 240};

// One item of a line: quoted when it holds a blank or control character, a
// comma or a quote, an inner quote doubled; an empty item is written as "".
QString quoteItem(const QString& item) {
  // An empty item is quoted so it still takes a place between commas; blanks and control
  // characters would otherwise end an unquoted item when read.
  bool quote = item.isEmpty();
  for (const QChar c : item) {
    if (c.unicode() <= ' ' || c == QLatin1Char(',') || c == QLatin1Char('"')) quote = true;
  }
  if (!quote) return item;
  QString doubled = item;
  doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// Splits a line into its items: a quoted item runs to its closing quote
// (a doubled quote inside is one quote); an unquoted one ends at a comma
// or a blank.
QStringList splitItems(const QString& line) {
  // Blanks and commas both separate items; a quoted item with no closing quote takes the rest of
  // the line.
  QStringList items;
  const qsizetype n = line.size();
  qsizetype i = 0;
  const auto skipBlanks = [&] {
    while (i < n && line[i].unicode() <= ' ') ++i;
  };
  skipBlanks();
  while (i < n) {
    QString item;
    if (line[i] == QLatin1Char('"')) {
      ++i;
      while (i < n) {
        if (line[i] == QLatin1Char('"')) {
          if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
            item += QLatin1Char('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += line[i++];
      }
    } else {
      while (i < n && line[i] != QLatin1Char(',') && line[i].unicode() > ' ') item += line[i++];
    }
    items.push_back(item);
    skipBlanks();
    // A comma at the end of the line adds a final empty item, so "a," gives two items; in "a,,b"
    // the empty middle item comes from the unquoted branch.
    if (i < n && line[i] == QLatin1Char(',')) {
      ++i;
      skipBlanks();
      if (i == n) items.push_back(QString());
    }
  }
  return items;
}

}  // namespace

// The first name whose value matches wins. Otherwise the bytes go blue, green, red: red 18, green
// 52, blue 171 gives "$00AB3412".
QString colourText(const PlanColour& colour) {
  for (const NamedColour& named : kNamedColours) {
    if (named.colour == colour) return QString::fromLatin1(named.name);
  }
  return QStringLiteral("$00%1%2%3")
      .arg(colour.blue, 2, 16, QLatin1Char('0'))
      .arg(colour.green, 2, 16, QLatin1Char('0'))
      .arg(colour.red, 2, 16, QLatin1Char('0'))
      .toUpper();
}

std::optional<PlanColour> readColour(const QString& text) {
  const QString t = text.trimmed();
  for (const NamedColour& named : kNamedColours) {
    if (t.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) return named.colour;
  }
  // Apart from the names, only "$" plus eight hexadecimal digits is accepted, and the top byte
  // must be zero.
  if (t.size() != 9 || !t.startsWith(QLatin1Char('$'))) return std::nullopt;
  bool ok = false;
  const uint value = t.mid(1).toUInt(&ok, 16);
  if (!ok || (value >> 24) != 0) return std::nullopt;
  return PlanColour{int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)};
}

PlanNames PlanNames::spanish() {
  return {{QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("X"), QStringLiteral("J"), QStringLiteral("V"),
           QStringLiteral("S"), QStringLiteral("D")},
          {QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"), QStringLiteral("Abril"),
           QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"), QStringLiteral("Agosto"),
           QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"),
           QStringLiteral("Diciembre")}};
}

const std::array<LegendEntry, 5>& legend() {
  static const std::array<LegendEntry, 5> entries{{
      {"EditP1", "planing1", "Examen", {128, 255, 128}},
      {"EditP2", "planing2", "Holidays", {255, 0, 128}},
      {"EditP3", "planing3", "Fiesta", {255, 128, 255}},
      {"EditP4", "planing4", "Reunion", {128, 128, 255}},
      {"EditP5", "planing5", "Picnik", {255, 128, 0}},
  }};
  return entries;
}

// dayOfWeek is 1 for Monday, so a month starting on Wednesday puts day 1 in column 3; a month
// starting on Sunday puts day 31 in column 37, the last column.
int YearPlan::columnOf(const QDate& date) {
  return QDate(date.year(), date.month(), 1).dayOfWeek() - 1 + date.day();
}

YearPlan::YearPlan(int year, const PlanNames& names) : year_(year), cells_(kCells) {
  cell(0, 0).text = QString::number(year);
  for (int column = 0; column < kColumns; ++column) cell(0, column).defaultColour = kHeaderColour;
  // Weekday letters repeat every seven columns, with Monday in column 1.
  for (int column = 1; column < kColumns; ++column) cell(0, column).text = names.weekdays[(column - 1) % 7];
  for (int month = 1; month <= 12; ++month) {
    cell(month, 0).text = names.months[month - 1];
    cell(month, 0).defaultColour = kHeaderColour;
    for (int column = 1; column < kColumns; ++column) {
      PlanCell& c = cell(month, column);
      const QDate date = dateAt(month, column);
      c.defaultColour = !date.isValid() ? kNoDayColour : isWeekend(date) ? kWeekendColour : kDayColour;
      if (date.isValid()) c.text = QString::number(date.day());
    }
  }
  // customColour starts equal to the default, so a cell without a custom colour looks the same
  // either way.
  for (PlanCell& c : cells_) c.customColour = c.defaultColour;
}

QDate YearPlan::dateIn(int year, int row, int column) {
  if (row < 1 || row > 12 || column < 1 || column >= kColumns) return {};
  const QDate first(year, row, 1);
  // The inverse of columnOf: with the first on a Wednesday (offset 2), column 3 gives day 1.
  // Columns before or after the month give an invalid date.
  const int day = column - (first.dayOfWeek() - 1);
  if (day < 1 || day > first.daysInMonth()) return {};
  return QDate(year, row, day);
}

QByteArray YearPlan::toFileText() const {
  QString text;
  for (const PlanCell& c : cells_) {
    QString note = c.note;
    // Line breaks in a note become "||" so each cell stays on one line; CRLF is replaced first so
    // it becomes one marker, not two.
    note.replace(QStringLiteral("\r\n"), QStringLiteral("||"));
    note.replace(QLatin1Char('\n'), QStringLiteral("||"));
    note.replace(QLatin1Char('\r'), QStringLiteral("||"));
    text += quoteItem(c.text) + QLatin1Char(',') + quoteItem(note) + QLatin1Char(',') +
            quoteItem(colourText(c.defaultColour)) + QLatin1Char(',') + quoteItem(colourText(c.customColour)) +
            QLatin1Char(',') + (c.custom ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char('\n');
  }
  return text.toUtf8();
}

bool YearPlan::readFileText(const QByteArray& bytes) {
  QStringList lines = base::decodeFileText(bytes).split(QLatin1Char('\n'));
  // The final newline leaves one empty piece, which is dropped here, so a file must have exactly
  // 494 lines (13 times 38).
  if (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
  if (lines.size() != kCells) return false;

  // The layout is this year's own; the file gives notes and colours.
  std::vector<PlanCell> read = cells_;
  for (PlanCell& c : read) {
    c.note.clear();
    c.custom = false;
    c.customColour = c.defaultColour;
  }
  for (int row = 1; row <= 12; ++row) {
    const int daysInMonth = QDate(year_, row, 1).daysInMonth();
    for (int column = 1; column < kColumns; ++column) {
      QString line = lines[row * kColumns + column];
      if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
      const QStringList items = splitItems(line);
      if (items.isEmpty()) continue;
      // The day number in the cell says where its note belongs.
      bool isNumber = false;
      const int day = items[0].trimmed().toInt(&isNumber);
      // Lines whose first item is not a day of this month, such as empty positions, are skipped.
      if (!isNumber || day < 1 || day > daysInMonth) continue;
      // The note goes to the day the line names, not to the line's position; when two lines name
      // the same day, the later one wins.
      PlanCell& target = read[row * kColumns + columnOf(QDate(year_, row, day))];
      QString note = items.value(1);
      note.replace(QStringLiteral("||"), QStringLiteral("\n"));
      target.note = note.trimmed();
      // An unreadable custom colour falls back to the default; only the word true, in any case,
      // marks the colour as custom.
      target.customColour = readColour(items.value(3)).value_or(target.defaultColour);
      target.custom = items.value(4).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
  }
  cells_ = std::move(read);
  return true;
}

// 2024 gives planing2024.txt and 999 gives planing0999.txt.
QString planFileName(int year) { return QStringLiteral("planing%1.txt").arg(year, 4, 10, QLatin1Char('0')); }

QString dayLabel(const QString& longDateText, const PlanColour& colour, const QString& note,
                 const std::array<QString, 5>& legendLabels) {
  // The first legend colour equal to the day's colour wins, and its text comes from legendLabels
  // at that index rather than from the default label.
  for (std::size_t k = 0; k < legend().size(); ++k) {
    if (legend()[k].colour == colour) return longDateText + QStringLiteral(" -> ") + legendLabels[k] + QStringLiteral("  ") + note;
  }
  return longDateText + QStringLiteral("  ") + note;
}

}  // namespace numira::dates
