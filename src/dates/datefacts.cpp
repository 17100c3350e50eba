/*
 * These free functions hold the date facts, tables and arithmetic that the date calculator draws
 * on. They bound the accepted dates, derive the year facts, the zodiac sign and the season, and
 * hold the tables of the fifteen interval units and the period list. `dayCount`, `intervalValues`
 * and `unitText` turn two dates into the texts of the results, and `periodDays` and `layPeriod`
 * build a period span that never leaves the accepted range.
 */
#include "datefacts.h"

#include <cstdlib>

#include "base/mask.h"
#include "base/roman.h"

namespace numira::dates {

QDate firstDate() { return QDate(1601, 1, 1); }
QDate lastDate() { return QDate(9999, 12, 31); }
// An invalid QDate is refused before the range is compared.
bool inRange(const QDate& date) { return date.isValid() && date >= firstDate() && date <= lastDate(); }

YearFacts yearFacts(int year, base::Notation notation) {
  YearFacts facts;
  // The year is padded with zeros to four digits.
  facts.ano = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')).toStdString();
  facts.bisiesto = QDate::isLeapYear(year) ? "SI" : "NO";
  facts.romano = base::romanNumeral(year);
  // The century is the number the year's first two digits make, plus one
  // (2024 is in the XXI); every accepted year has four digits.
  facts.siglo = base::romanNumeral(year / 100 + 1);
  // The lustro is the year divided by five, written with the mask.
  facts.lustro = base::formatMask(year / 5.0, "####", notation);
  const double sinceHegira = year - 622;
  // The estimate takes the years since 622 and adds a 32nd of them: 1032 years gives 1064.25
  // before the mask.
  facts.musulman = base::formatMask(sinceHegira + sinceHegira / 32.0, "####", notation);
  return facts;
}

int zodiacSign(int month, int day) {
  // January and December are special because their signs wrap around the year's end: sign 12 runs
  // into December and sign 1 runs into January.
  if (month == 1) return day <= 20 ? 1 : 2;
  if (month == 12) return day <= 22 ? 12 : 1;
  int last = 22;  // July to November
  if (month <= 3) last = 20;
  else if (month <= 6) last = 21;
  // A day after the month's last day belongs to the next sign, so month 3, day 25 gives sign 4 and
  // month 6, day 21 gives sign 6.
  return day <= last ? month : month + 1;
}

// Three signs per season: signs 1–3 give 0, 4–6 give 1, 7–9 give 2 and 10–12 give 3, matching the
// order of `seasonItems`.
int seasonOf(int sign) { return (sign - 1) / 3; }

const std::vector<QString>& zodiacItems() {
  static const std::vector<QString> items{
      QStringLiteral("Capricornio (22/dic - 20/ene) - Capricorn"),
      QStringLiteral("Acuario (21/ene - 20/feb) - Aquarius"),
      QStringLiteral("Piscis (21/feb - 20/mar) - Pisces"),
      QStringLiteral("Aries (21/mar - 21/abr) - Aries"),
      QStringLiteral("Tauro (22/abr - 22/may) - Taurus"),
      QStringLiteral("Géminis (22/may - 21/jun) - Gemini"),
      QStringLiteral("Cáncer (22/jun - 22/jul) - Cancer"),
      QStringLiteral("Leo (23/jul - 22/ago) - Leo"),
      QStringLiteral("Virgo (23/ago - 22/sep) - Virgo"),
      QStringLiteral("Libra (23/sep - 22/oct) - Libra"),
      QStringLiteral("Escorpio (23/oct - 22/nov) - Scorpio"),
      QStringLiteral("Sagitario (23/nov - 21/dic) -Sagittarius"),
      QString(),
  };
  return items;
}

const std::vector<QString>& seasonItems() {
  static const std::vector<QString> items{QStringLiteral("Invierno "), QStringLiteral("Primavera "),
                                          QStringLiteral("Verano "), QStringLiteral("Otoño")};
  return items;
}

// The absolute difference makes the count independent of which date comes first.
long long dayCount(const QDate& a, const QDate& b) { return std::llabs(b.toJulianDay() - a.toJulianDay()); }

const std::array<IntervalUnit, kUnitCount>& intervalUnits() {
  static const std::array<IntervalUnit, kUnitCount> units{{
      {"Textdias", "Ldias", "Días:", 1, false, "", 0},
      {"Textsemanas", "Lsemanas", "Semanas:", 7, false, "7", 0},
      {"TextDecenas", "Ldecenas", "Decenas:", 10, false, "10", 0},
      {"Textquincenas", "Lquincenas", "Quincenas:", 14, false, "15", 0},
      {"TextMeses", "Lmeses", "Meses:", 31, false, "31", 0},
      {"TextTrimestres", "Ltrimestres", "Trimestres:", 93, false, "3", 4},
      {"textcuatrimestres", "Lcuatrimestres", "Cuatrimestres:", 124, false, "4", 4},
      {"TextSemestres", "Lsemestres", "Semestres:", 186, false, "6", 4},
      {"TextAnos", "Lanos", "Años:", 1, true, "365", 0},
      {"Textbienios", "Lbienios", "Bienios:", 2, true, "2", 8},
      {"TextTrienios", "Ltrienios", "Trienios:", 3, true, "3", 8},
      {"Textlustros", "Llustros", "Lustros:", 5, true, "5", 8},
      {"TextDecadas", "Ldecadas", "Décadas:", 10, true, "10", 8},
      {"TextSiglos", "Lsiglos", "Siglos:", 100, true, "100", 8},
      {"TextMilenios", "Lmilenios", "Milenios:", 1000, true, "1000", 8},
  }};
  return units;
}

std::array<double, kUnitCount> intervalValues(long long days) {
  const double d = static_cast<double>(days);
  // For example, 730 days give 2 years and thus 1 bienio; the weeks unit gives 730 / 7, about
  // 104.29.
  const double years = d / 365.0;  // a year counts 365 days in every unit
  std::array<double, kUnitCount> values{};
  for (int k = 0; k < kUnitCount; ++k) {
    const IntervalUnit& unit = intervalUnits()[k];
    // Each unit divides either the days or the 365-day years by its divisor, depending on its
    // `ofYears` flag.
    values[k] = (unit.ofYears ? years : d) / unit.divisor;
  }
  return values;
}

std::string unitText(double value, base::Notation notation) { return base::formatMask(value, "#,##0.####", notation); }

const std::array<PeriodItem, kPeriodCount>& periodItems() {
  // A ditto row repeats the row above for another word.
  static const auto ditto = [](const char* word) { return QStringLiteral("   \"     ") + QString::fromUtf8(word); };
  static const std::array<PeriodItem, kPeriodCount> items{{
      {QStringLiteral("Gestación humana"), 280},
      {ditto("gato "), 63},
      {ditto("perro"), 63},
      {ditto("vaca"), 285},
      {ditto("cerdo"), 115},
      {ditto("conejo"), 35},
      {ditto("caballo"), 345},
      {ditto("ballena"), 350},
      {ditto("pollo"), 21},
      {QStringLiteral("Fraguado hormigón"), 28},
      {QStringLiteral("Ciclo lunar"), 28},
      {QStringLiteral("Traslación Tierra"), 365},
      {ditto("Marte"), 686},
      {ditto("Venus"), 224},
      {ditto("Júpiter"), 4329},
      {QStringLiteral("Menstruación humana"), 28},
      {QStringLiteral("Intervalo en días"), 0},
      {ditto("en semanas"), 0},
      {ditto("en años"), 0},
  }};
  return items;
}

long long periodDays(int index, long long count) {
  // The free rows after the first scale the typed count by 7 for weeks and by 365 for years; every
  // other row takes the count as days.
  if (index == kFirstFreePeriod + 1) return 7 * count;
  if (index == kFirstFreePeriod + 2) return 365 * count;
  return count;
}

std::optional<DateSpan> layPeriod(const QDate& start, const QDate& end, long long days, bool fromEnd) {
  DateSpan span{start, end};
  // Checked on day numbers first, so no span can run past the accepted range.
  if (fromEnd) {
    // Laying back from the end is refused when the start would fall before the first accepted day.
    if (!inRange(end) || end.toJulianDay() - days < firstDate().toJulianDay()) return std::nullopt;
    span.start = end.addDays(-days);
  } else {
    // Laying forward is refused when the end would pass the last accepted day, for example 31 days
    // from a start less than 31 days before that day.
    if (!inRange(start) || start.toJulianDay() + days > lastDate().toJulianDay()) return std::nullopt;
    span.end = start.addDays(days);
  }
  return span;
}

QString longDate(const QDate& date, const QLocale& locale) {
  // The weekday and the month names come from the given locale; the literal "de" pieces are fixed.
  return locale.toString(date, QStringLiteral("dddd, dd 'de' MMMM 'de' yyyy"));
}

}  // namespace numira::dates
