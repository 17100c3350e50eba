#pragma once

#include <QString>
#include <QTime>

#include <optional>

#include "base/notation.h"

namespace numira::dates {

// A length split into whole hours (never wrapped at 24), minutes and seconds.
struct Hms {
  qint64 hours = 0;
  int minutes = 0;
  int seconds = 0;
};
// Whole seconds split; a negative length is 0.
Hms splitSeconds(qint64 seconds);

// A time of day as the timers show it: "H:mm:ss" (9:05:09, 14:05:09).
QString timeOfDayText(const QTime& time);
// A length as a clock reading that does not wrap at 24 hours: "H:mm:ss"
// (0:00:10, 25:00:00).
QString durationText(qint64 seconds);
// A length in the words of `pattern`, the elapsed-time caption
// "0 horas, 0 minutos, 0 segundos" in the language in use: its first three
// numbers become the hours, minutes and seconds. A pattern without three
// numbers gives "H:mm:ss".
QString elapsedText(qint64 seconds, const QString& pattern);

// The countdown's unit: the items of `Combominutos`.
enum class CountUnit { Minutes = 0, Hours = 1 };
inline constexpr qint64 kMaxMinutesCount = 180;
inline constexpr qint64 kMaxHoursCount = 24;

// The countdown length of a count in a unit, in seconds: up to 179 minutes
// or 23 hours. Beyond, the refusal "Num. max. 180 " (or "Num. max. 24 ")
// followed by the unit's item text; a negative count is "Reduzca numero".
struct CountdownLength {
  std::optional<qint64> seconds;
  QString refusal;
};
CountdownLength countdownLength(qint64 count, CountUnit unit, const QString& unitText);

// How the text of the count field reads: a whole number above 0, nothing (an
// empty field or 0), or not a whole number at all.
enum class CountReading { Positive, Nothing, NotANumber };
CountReading readCount(const QString& text, qint64* count = nullptr);

// The interval calculator: the seconds from `start` to `end`, an end before
// the start being on the next day (23:00 to 01:00 is two hours).
qint64 intervalSeconds(const QTime& start, const QTime& end);

// The interval's results as their fields show them: `tiempotrans` as hours,
// minutes and seconds without leading zeros ("1:30:30"), and the length in
// minutes, hours and seconds with the mask "#,##0.###" in the notation.
struct IntervalTexts {
  QString tiempotrans;
  QString resminutos;
  QString reshoras;
  QString ressegundos;
};
IntervalTexts intervalTexts(qint64 seconds, base::Notation notation);

}  // namespace numira::dates
