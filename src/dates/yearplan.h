#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace numira::dates {

// A colour of the planner, as red, green, blue.
struct PlanColour {
  int red = 255;
  int green = 255;
  int blue = 255;
  friend bool operator==(const PlanColour&, const PlanColour&) = default;
};

// A colour as the planner file writes it: a colour name where it has one
// ("clRed"), otherwise "$" and eight hexadecimal digits 00BBGGRR.
QString colourText(const PlanColour& colour);
// Reads a colour name or "$00BBGGRR"; empty for anything else.
std::optional<PlanColour> readColour(const QString& text);

// One cell of the year grid.
struct PlanCell {
  QString text;  // the day number, month name or weekday letter shown
  QString note;
  PlanColour defaultColour;
  PlanColour customColour;
  bool custom = false;
  PlanColour effective() const { return custom ? customColour : defaultColour; }
  friend bool operator==(const PlanCell&, const PlanCell&) = default;
};

// The names the grid's header row and name column show.
struct PlanNames {
  std::array<QString, 7> weekdays;  // Monday first
  std::array<QString, 12> months;
  static PlanNames spanish();
};

// The five legend colours and their default labels.
struct LegendEntry {
  const char* field;    // EditP1 … EditP5
  const char* setting;  // planing1 … planing5
  const char* label;    // the default label
  PlanColour colour;
};
const std::array<LegendEntry, 5>& legend();

// One year of the planner: a header row and one row per month; a name
// column and 37 day positions, each month's days aligned on their weekday
// with Monday first.
class YearPlan {
public:
  static constexpr int kRows = 13;
  static constexpr int kColumns = 38;
  static constexpr int kCells = kRows * kColumns;

  explicit YearPlan(int year, const PlanNames& names = PlanNames::spanish());

  int year() const { return year_; }
  const PlanCell& cell(int row, int column) const { return cells_[row * kColumns + column]; }
  PlanCell& cell(int row, int column) { return cells_[row * kColumns + column]; }
  // The date a cell stands for; invalid for the header, the names and the
  // positions before the first or after the last day of a month.
  QDate dateAt(int row, int column) const { return dateIn(year_, row, column); }
  static QDate dateIn(int year, int row, int column);
  // Where a day of this year sits: row (month) and column.
  static int columnOf(const QDate& date);
  static bool isWeekend(const QDate& date) { return date.dayOfWeek() >= 6; }

  // The file text: one line per cell, five comma-separated items each.
  QByteArray toFileText() const;
  // Reads a file's text into this year. Notes and colours land on the day
  // each line's cell names, whatever column an older file put it in. False,
  // with the plan left as it was, when the text is not a planner file of
  // 494 lines.
  bool readFileText(const QByteArray& bytes);

private:
  int year_;
  std::vector<PlanCell> cells_;
};

// "planing" + the four-digit year + ".txt".
QString planFileName(int year);

// The planner label for a chosen day: the long date, then " -> " and the
// legend label when the colour is one of the legend's, then two blanks and
// the note.
QString dayLabel(const QString& longDateText, const PlanColour& colour, const QString& note,
                 const std::array<QString, 5>& legendLabels);

// A year the user may move the planner to.
constexpr int kFirstPlanYear = 1999;
constexpr int kLastPlanYear = 2050;

}  // namespace numira::dates
