#pragma once

#include <QDate>
#include <QTableWidget>

#include "dates/yearplan.h"

namespace numira::shell {

// The year grid `JvYearGrid1`: a header row and one row per month, a name
// column and 37 day positions. It draws a `YearPlan` (weekends, colours,
// today and the days with a note marked) and reports the day chosen; the
// planner page edits notes and colours through it.
class YearGrid : public QTableWidget {
  Q_OBJECT

public:
  explicit YearGrid(QWidget* parent = nullptr);

  // Draws the plan; `today` is marked when it lies in the plan's year.
  void showPlan(const dates::YearPlan& plan, const QDate& today);
  // The day of the current cell; invalid when the cell holds no day.
  QDate currentDate() const;
  // Makes the cell of a day the current one.
  void selectDate(const QDate& date);

  // The marks of the legend "Hoy" and "Nota".
  static QColor todayMark();
  static QColor noteMark();

signals:
  void dateChosen(const QDate& date);
  void noteRequested(const QDate& date);
  void menuRequested(const QDate& date, const QPoint& globalPosition);

protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  int year_ = 0;
};

}  // namespace numira::shell
