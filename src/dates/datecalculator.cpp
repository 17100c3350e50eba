/*
 * A date calculator keeps today, the selected date and an interval from `start_` to `end_` under
 * one of three modes. In Period mode every edit goes through `relayPeriod`, which recomputes one
 * end from the other with the length from `periodLength` and assigns nothing when `layPeriod`
 * refuses. Edits that change the mode, the period row or the length text save those fields first
 * and put them back on a refusal, so the dates and settings stay as they were. The results are all
 * derived from the day count between start and end.
 */
#include "datecalculator.h"

#include <cmath>

#include "base/numread.h"

namespace numira::dates {

DateCalculator::DateCalculator(const QDate& today, base::Notation notation)
    : notation_(notation), today_(inRange(today) ? today : firstDate()) {
  selected_ = start_ = end_ = today_;
  intervalText_ = QString::number(periodItems()[0].days);
}

std::array<std::string, kUnitCount> DateCalculator::results() const {
  std::array<std::string, kUnitCount> texts;
  const auto values = intervalValues(days());
  for (int k = 0; k < kUnitCount; ++k) texts[k] = unitText(values[k], notation_);
  return texts;
}

long long DateCalculator::periodLength() const {
  // Fixed rows give their table length. Free rows read the typed text in the current notation,
  // where a reading of 2.5 in the weeks row floors to 2 and gives 14 days.
  if (!intervalEditable()) return periodItems()[periodIndex_].days;
  double count = 0;
  const std::string text = intervalText_.trimmed().toStdString();
  if (const auto value = base::readDisplay(text, notation_)) count = *value;
  // Only whole, non-negative counts make a span; the range check below
  // refuses what is too long.
  if (!std::isfinite(count) || count < 0) count = 0;
  // The cap keeps the count within `long long` even after the years row multiplies it by 365.
  count = std::min(std::floor(count), 1e7);
  return periodDays(periodIndex_, static_cast<long long>(count));
}

DateRefusal DateCalculator::relayPeriod(const QDate& start, const QDate& end, bool fromEnd) {
  const auto span = layPeriod(start, end, periodLength(), fromEnd);
  if (!span) return DateRefusal::OutOfRange;
  start_ = span->start;
  end_ = span->end;
  return DateRefusal::None;
}

DateRefusal DateCalculator::selectDate(const QDate& date) {
  if (!inRange(date)) return DateRefusal::OutOfRange;
  if (mode_ == IntervalMode::Period) {
    // In period mode the selected date only changes when the period laid from it fits the range.
    if (const DateRefusal refusal = relayPeriod(date, end_, false); refusal != DateRefusal::None) return refusal;
  } else {
    start_ = date;
  }
  selected_ = date;
  return DateRefusal::None;
}

DateRefusal DateCalculator::setStart(const QDate& date) {
  if (!inRange(date)) return DateRefusal::OutOfRange;
  if (mode_ == IntervalMode::Period) return relayPeriod(date, end_, false);
  start_ = date;
  return DateRefusal::None;
}

DateRefusal DateCalculator::setEnd(const QDate& date) {
  if (!inRange(date)) return DateRefusal::OutOfRange;
  if (mode_ == IntervalMode::Period) return relayPeriod(start_, date, true);
  end_ = date;
  return DateRefusal::None;
}

DateRefusal DateCalculator::setMode(IntervalMode mode) {
  if (mode == IntervalMode::Period) {
    const IntervalMode before = mode_;
    // The mode is set first and restored if laying the period from the current start is refused.
    mode_ = mode;
    const DateRefusal refusal = relayPeriod(start_, end_, false);
    if (refusal != DateRefusal::None) mode_ = before;
    return refusal;
  }
  mode_ = mode;
  // Age mode pins the end to today; Between keeps both dates.
  if (mode == IntervalMode::Age) end_ = today_;
  return DateRefusal::None;
}

DateRefusal DateCalculator::choosePeriod(int index) {
  // An index outside the list is ignored and reported as no refusal.
  if (index < 0 || index >= kPeriodCount) return DateRefusal::None;
  const int beforeIndex = periodIndex_;
  const QString beforeText = intervalText_;
  const IntervalMode beforeMode = mode_;
  periodIndex_ = index;
  // A free row starts at "0", which lays a zero-day span with the end on the start.
  intervalText_ = index >= kFirstFreePeriod ? QStringLiteral("0") : QString::number(periodItems()[index].days);
  mode_ = IntervalMode::Period;
  const DateRefusal refusal = relayPeriod(start_, end_, false);
  if (refusal != DateRefusal::None) {
    periodIndex_ = beforeIndex;
    intervalText_ = beforeText;
    mode_ = beforeMode;
  }
  return refusal;
}

DateRefusal DateCalculator::setIntervalText(const QString& text) {
  const QString before = intervalText_;
  intervalText_ = text;
  // Outside period mode the text is stored unchecked; it is measured when period mode is chosen
  // later.
  if (mode_ != IntervalMode::Period) return DateRefusal::None;
  const DateRefusal refusal = relayPeriod(start_, end_, false);
  if (refusal != DateRefusal::None) intervalText_ = before;
  return refusal;
}

void DateCalculator::goToday() {
  selected_ = start_ = end_ = today_;
  // A refused relay is ignored here, leaving all three dates at today.
  if (mode_ == IntervalMode::Period) relayPeriod(start_, end_, false);
}

void DateCalculator::setToday(const QDate& today) {
  // An out-of-range today is ignored; only Age mode follows it with its end.
  if (!inRange(today)) return;
  today_ = today;
  if (mode_ == IntervalMode::Age) end_ = today_;
}

}  // namespace numira::dates
