#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/notation.h"

namespace numira::dates {

// Dates the suite accepts: 1601-01-01 to 9999-12-31 of the proleptic
// Gregorian calendar. Outside them a date is refused, never wrapped.
QDate firstDate();
QDate lastDate();
bool inRange(const QDate& date);

// The facts shown for the year of the selected date.
struct YearFacts {
  std::string ano;        // labelano: the year, four digits
  std::string bisiesto;   // Labelbisiesto: "SI" or "NO"
  std::string romano;     // Labelromano
  std::string siglo;      // Labelsiglo: the century in Roman numerals
  std::string musulman;   // Labelmusulman: the Islamic year, rounded
  std::string lustro;     // Labellustro: year / 5, rounded
};
YearFacts yearFacts(int year, base::Notation notation);

// Zodiac sign of a day of the year, 1 (Capricornio) to 12 (Sagitario).
int zodiacSign(int month, int day);
// Season index 0 (Invierno) to 3 (Otoño): it follows the zodiac sign.
int seasonOf(int sign);
// The texts of the zodiac list (twelve signs and one empty item) and of the
// season list, as the lists show them.
const std::vector<QString>& zodiacItems();
const std::vector<QString>& seasonItems();

// Whole days between two dates, from their calendar day numbers: never
// negative, the same whichever comes first.
long long dayCount(const QDate& a, const QDate& b);

// The fifteen units an interval is shown in.
struct IntervalUnit {
  const char* field;      // the result field's name
  const char* label;      // its label's name
  const char* caption;    // the label's caption
  double divisor;         // of the day count (or of the years for the year units)
  bool ofYears;           // divides the years (days / 365) rather than the days
  const char* hintCount;  // the hint is this count, a blank and the base unit's caption
  int hintBase;           // the unit whose caption ends the hint: 0 days, 4 months, 8 years
};
constexpr int kUnitCount = 15;
const std::array<IntervalUnit, kUnitCount>& intervalUnits();
// The interval in each unit, in the order of `intervalUnits()`.
std::array<double, kUnitCount> intervalValues(long long days);
// A result as its field shows it: grouped thousands, up to four decimals.
std::string unitText(double value, base::Notation notation);

// The periods of the list `combodias`: 0 to 15 are fixed spans, 16 to 18
// are free counts in days, weeks and years.
struct PeriodItem {
  QString item;  // the list text (16 to 18 are rebuilt from the labels when the page is shown)
  int days;      // the fixed span; 0 for the free ones
};
constexpr int kPeriodCount = 19;
constexpr int kFirstFreePeriod = 16;
const std::array<PeriodItem, kPeriodCount>& periodItems();
// Days a period of `count` units of item `index` spans (count only counts
// for the free items).
long long periodDays(int index, long long count);

// A period laid from a date: forwards from the start, or backwards from the
// end when the end was the date moved. Empty when a date would fall outside
// the accepted range.
struct DateSpan {
  QDate start;
  QDate end;
};
std::optional<DateSpan> layPeriod(const QDate& start, const QDate& end, long long days, bool fromEnd);

// The long form of a date: "dddd, dd de mmmm de yyyy" with the weekday and
// month names of `locale`.
QString longDate(const QDate& date, const QLocale& locale);

}  // namespace numira::dates
