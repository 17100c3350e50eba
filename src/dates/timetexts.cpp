/*
 * Converts timer lengths between whole seconds and the texts the timers show, and reads the counts
 * the timers are set with; every length is first split by splitSeconds.
 */
#include "timetexts.h"

#include <QRegularExpression>

#include "base/mask.h"

namespace numira::dates {

Hms splitSeconds(qint64 seconds) {
  if (seconds < 0) seconds = 0;
  // For example, 90061 seconds gives 25 hours, 1 minute and 1 second.
  return {seconds / 3600, static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

QString timeOfDayText(const QTime& time) { return time.toString(QStringLiteral("H:mm:ss")); }

QString durationText(qint64 seconds) {
  const Hms t = splitSeconds(seconds);
  return QStringLiteral("%1:%2:%3")
      .arg(t.hours)
      .arg(t.minutes, 2, 10, QLatin1Char('0'))
      .arg(t.seconds, 2, 10, QLatin1Char('0'));
}

QString elapsedText(qint64 seconds, const QString& pattern) {
  static const QRegularExpression number(QStringLiteral("\\d+"));
  const Hms t = splitSeconds(seconds);
  const qint64 parts[3] = {t.hours, t.minutes, t.seconds};
  QString text;
  qsizetype from = 0;
  int k = 0;
  // Each of the first three digit runs is replaced in turn by the hours, minutes and seconds, and
  // the text between them is kept; 3725 seconds in the Spanish caption gives "1 horas, 2 minutos,
  // 5 segundos".
  for (auto it = number.globalMatch(pattern); it.hasNext() && k < 3; ++k) {
    const QRegularExpressionMatch m = it.next();
    text += pattern.mid(from, m.capturedStart() - from) + QString::number(parts[k]);
    from = m.capturedEnd();
  }
  if (k < 3) return durationText(seconds);
  return text + pattern.mid(from);
}

CountdownLength countdownLength(qint64 count, CountUnit unit, const QString& unitText) {
  if (count < 0) return {std::nullopt, QStringLiteral("Reduzca numero")};
  if (unit == CountUnit::Minutes) {
    // The comparison is >=, so 180 itself is refused and 179 minutes is the longest.
    if (count >= kMaxMinutesCount) return {std::nullopt, QStringLiteral("Num. max. 180 ") + unitText};
    return {count * 60, {}};
  }
  if (count >= kMaxHoursCount) return {std::nullopt, QStringLiteral("Num. max. 24 ") + unitText};
  return {count * 3600, {}};
}

CountReading readCount(const QString& text, qint64* count) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return CountReading::Nothing;
  // At most twelve digits, so toLongLong cannot overflow; a minus sign or decimals make the text
  // NotANumber.
  static const QRegularExpression whole(QStringLiteral("^\\+?\\d{1,12}$"));
  if (!whole.match(trimmed).hasMatch()) return CountReading::NotANumber;
  const qint64 value = trimmed.toLongLong();
  if (count) *count = value;
  return value > 0 ? CountReading::Positive : CountReading::Nothing;
}

qint64 intervalSeconds(const QTime& start, const QTime& end) {
  const int a = start.msecsSinceStartOfDay() / 1000;
  const int b = end.msecsSinceStartOfDay() / 1000;
  // From 23:00 to 01:00: 86400 - 82800 + 3600 = 7200. Equal times give 0, and milliseconds are
  // dropped.
  return b >= a ? b - a : 86400 - a + b;
}

IntervalTexts intervalTexts(qint64 seconds, base::Notation notation) {
  const Hms t = splitSeconds(seconds);
  // 5430 seconds gives 90.5 minutes, about 1.508 hours and 5430 seconds.
  const double minutes = 60.0 * static_cast<double>(t.hours) + t.minutes + t.seconds / 60.0;
  const auto masked = [notation](double value) {
    return QString::fromStdString(base::formatMask(value, "#,##0.###", notation));
  };
  return {QStringLiteral("%1:%2:%3").arg(t.hours).arg(t.minutes).arg(t.seconds), masked(minutes), masked(minutes / 60),
          masked(minutes * 60)};
}

}  // namespace numira::dates
