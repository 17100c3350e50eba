#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <string>

#include "base/notation.h"
#include "dates/datefacts.h"

namespace numira::dates {

// How the interval is taken: the age up to today (`fechas1`), a period from
// a date (`Fechas0`) or the span between two dates (`Fechas2`).
enum class IntervalMode { Age, Period, Between };

// Why a change was refused; the dates stay as they were.
enum class DateRefusal { None, OutOfRange };

// The date calculator without its window: the selected date and its year
// facts, zodiac sign and season; the interval between `Fecha2` and `fecha3`
// in fifteen units. The page shows what it holds and forwards each edit.
class DateCalculator {
public:
  DateCalculator(const QDate& today, base::Notation notation);

  QDate today() const { return today_; }
  QDate selected() const { return selected_; }
  QDate start() const { return start_; }
  QDate end() const { return end_; }
  IntervalMode mode() const { return mode_; }
  int periodIndex() const { return periodIndex_; }
  // The period length as `intervalo1` shows it, and whether the user may type it.
  QString intervalText() const { return intervalText_; }
  bool intervalEditable() const { return periodIndex_ >= kFirstFreePeriod; }

  YearFacts facts() const { return yearFacts(selected_.year(), notation_); }
  int zodiacIndex() const { return zodiacSign(selected_.month(), selected_.day()) - 1; }
  int seasonIndex() const { return seasonOf(zodiacSign(selected_.month(), selected_.day())); }
  long long days() const { return dayCount(start_, end_); }
  // The fifteen results as their fields show them.
  std::array<std::string, kUnitCount> results() const;

  // A day chosen on the calendar or in the date field: it becomes the
  // selected date and the interval's start.
  DateRefusal selectDate(const QDate& date);
  // The interval's dates typed by the user. In period mode, a new end moves
  // the start back by the period; a new start moves the end.
  DateRefusal setStart(const QDate& date);
  DateRefusal setEnd(const QDate& date);
  DateRefusal setMode(IntervalMode mode);
  // A period chosen in the list: fixed spans fill the length, the free ones
  // start at 0 for the user to type.
  DateRefusal choosePeriod(int index);
  // The length typed into `intervalo1`; a text that does not read as a
  // number counts as 0.
  DateRefusal setIntervalText(const QString& text);
  // "Hoy": every date becomes today.
  void goToday();
  // The clock passed midnight: today moves on, and with it the end of an age.
  void setToday(const QDate& today);

private:
  long long periodLength() const;
  // Lays the period from the start (or back from the end); refuses when a
  // date would leave the range.
  DateRefusal relayPeriod(const QDate& start, const QDate& end, bool fromEnd);

  base::Notation notation_;
  QDate today_;
  QDate selected_;
  QDate start_;
  QDate end_;
  IntervalMode mode_ = IntervalMode::Age;
  int periodIndex_ = 0;
  QString intervalText_;
};

}  // namespace numira::dates
