/*
 * Checks the pure date helpers behind the calculator: per-year facts, Roman numerals, zodiac signs
 * and seasons, and each unit's value and its text in both notations. It also checks calendar day
 * counts and laying a period forward or back within the first and last supported dates. Tests are
 * table driven, with SCOPED_TRACE naming the failing row.
 */
#include <gtest/gtest.h>

#include "base/roman.h"
#include "dates/datefacts.h"

namespace {

using namespace numira::dates;
using numira::base::Notation;

TEST(YearFacts, LeapYearsRomanNumeralsCenturyLustrumAndIslamicYear) {
  struct Case {
    int year;
    const char* bisiesto;
    const char* romano;
    const char* siglo;
    const char* lustro;
    const char* musulman;
  };
  // The expected centuries are year / 100 + 1 by integer division, so 2000 is XXI and 9999 is C.
  // Lustrums are year / 5 rounded to nearest, so 2024 gives 404.8 and then 405. The Islamic years
  // match (year − 622) · 33 / 32 rounded, so 2024 gives 1445.8 and then 1446.
  const Case cases[] = {
      {2024, "SI", "MMXXIV", "XXI", "405", "1446"}, {2000, "SI", "MM", "XXI", "400", "1421"},
      {1900, "NO", "MCM", "XX", "380", "1318"},   {2100, "NO", "MMC", "XXII", "420", "1524"},
      {1601, "NO", "MDCI", "XVII", "320", "1010"},  {9999, "NO", "MMMMMMMMMCMXCIX", "C", "2000", "9670"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    const YearFacts facts = yearFacts(c.year, Notation::european());
    EXPECT_EQ(facts.ano, std::to_string(c.year));
    EXPECT_EQ(facts.bisiesto, c.bisiesto);
    EXPECT_EQ(facts.romano, c.romano);
    EXPECT_EQ(facts.siglo, c.siglo);
    EXPECT_EQ(facts.lustro, c.lustro);
    EXPECT_EQ(facts.musulman, c.musulman);
  }
}

TEST(RomanNumerals, StandardToThreeThousandRepeatedThousandsBeyondEmptyOutside) {
  // Up to 3999 the forms are standard; from 4000 the thousands repeat as M, so 9999 is nine Ms
  // followed by CMXCIX. Zero, negatives, 10000 and a value near 2^62 all give an empty string.
  const std::pair<long long, const char*> cases[] = {
      {1, "I"},         {4, "IV"},          {9, "IX"},          {14, "XIV"},        {40, "XL"},
      {90, "XC"},       {400, "CD"},        {1994, "MCMXCIV"},  {3999, "MMMCMXCIX"}, {4000, "MMMM"},
      {9999, "MMMMMMMMMCMXCIX"}, {0, ""},   {-5, ""},           {10000, ""},        {1LL << 62, ""},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(numira::base::romanNumeral(n), text) << n;
}

TEST(Zodiac, SignsAndSeasonsChangeOnTheirBoundaryDays) {
  struct Case {
    int month, day, sign, season;
  };
  // Most rows pair the last day of one sign with the first day of the next, and 23 December wraps
  // back to sign 1. The season follows from the sign alone.
  const Case cases[] = {
      {1, 20, 1, 0},  {1, 21, 2, 0},  {2, 20, 2, 0},  {2, 21, 3, 0},  {3, 20, 3, 0},   {3, 21, 4, 1},
      {4, 21, 4, 1},  {4, 22, 5, 1},  {5, 22, 6, 1},  {6, 21, 6, 1},  {6, 22, 7, 2},   {7, 23, 8, 2},
      {9, 22, 9, 2},  {9, 23, 10, 3}, {11, 22, 11, 3}, {11, 23, 12, 3}, {12, 22, 12, 3}, {12, 23, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
    EXPECT_EQ(zodiacSign(c.month, c.day), c.sign);
    EXPECT_EQ(seasonOf(c.sign), c.season);
  }
  EXPECT_EQ(zodiacItems().size(), 13u);
  EXPECT_EQ(zodiacItems()[1], QStringLiteral("Acuario (21/ene - 20/feb) - Aquarius"));
  EXPECT_EQ(seasonItems()[3], QStringLiteral("Otoño"));
}

TEST(Interval, EveryUnitInBothNotations) {
  const auto values = intervalValues(3653);  // 1 Jan 2000 to 1 Jan 2010
  // The divisors traced from 3653 are 1, 7, 10, 14, 31, 93, 124, 186, 365, 730, 1095, 1825, 3650,
  // 36500 and 365000. Texts keep four decimals and drop trailing zeros, so 3653 / 10 prints 365,3
  // and 0.010008 prints 0,01. The two notations swap the decimal and thousands signs.
  const char* european[kUnitCount] = {"3.653",  "521,8571", "365,3",  "260,9286", "117,8387",
                                      "39,2796", "29,4597", "19,6398", "10,0082",  "5,0041",
                                      "3,3361",  "2,0016",  "1,0008",  "0,1001",   "0,01"};
  const char* american[kUnitCount] = {"3,653",  "521.8571", "365.3",  "260.9286", "117.8387",
                                      "39.2796", "29.4597", "19.6398", "10.0082",  "5.0041",
                                      "3.3361",  "2.0016",  "1.0008",  "0.1001",   "0.01"};
  for (int k = 0; k < kUnitCount; ++k) {
    SCOPED_TRACE(intervalUnits()[k].field);
    EXPECT_EQ(unitText(values[k], Notation::european()), european[k]);
    EXPECT_EQ(unitText(values[k], Notation::american()), american[k]);
  }
}

TEST(Interval, DayCountsComeFromCalendarDays) {
  // Reversed dates give the same count; daylight-saving days count as one.
  EXPECT_EQ(dayCount(QDate(2025, 3, 31), QDate(2025, 3, 29)), 2);
  EXPECT_EQ(dayCount(QDate(2025, 3, 29), QDate(2025, 3, 31)), 2);
  // 2024 is a leap year and 2100 is not, so the same pair of calendar dates spans two days and
  // then one.
  EXPECT_EQ(dayCount(QDate(2024, 2, 28), QDate(2024, 3, 1)), 2);
  EXPECT_EQ(dayCount(QDate(2100, 2, 28), QDate(2100, 3, 1)), 1);
  EXPECT_EQ(dayCount(firstDate(), lastDate()), 3067670);
}

TEST(Periods, LaidForwardOrBackAndNeverPastTheRange) {
  struct Case {
    QDate start, end;
    long long days;
    bool fromEnd;
    QDate wantStart, wantEnd;
  };
  const Case cases[] = {
      {QDate(2025, 1, 1), {}, 280, false, QDate(2025, 1, 1), QDate(2025, 10, 8)},
      // A year of 365 days from 29 February ends on 28 February.
      {QDate(2024, 2, 29), {}, periodDays(18, 1), false, QDate(2024, 2, 29), QDate(2025, 2, 28)},
      {QDate(2025, 1, 31), {}, periodDays(16, 28), false, QDate(2025, 1, 31), QDate(2025, 2, 28)},
      {{}, QDate(2025, 3, 1), periodDays(17, 1), true, QDate(2025, 2, 22), QDate(2025, 3, 1)},
      {QDate(9999, 12, 30), {}, 1, false, QDate(9999, 12, 30), lastDate()},
      {{}, QDate(1601, 1, 2), 1, true, firstDate(), QDate(1601, 1, 2)},
  };
  for (const Case& c : cases) {
    const auto span = layPeriod(c.start, c.end, c.days, c.fromEnd);
    ASSERT_TRUE(span.has_value());
    EXPECT_EQ(span->start, c.wantStart);
    EXPECT_EQ(span->end, c.wantEnd);
  }
  // A period that would cross either end, or one of 32000 units of 365 days, yields no span.
  EXPECT_FALSE(layPeriod(QDate(9999, 12, 31), {}, 1, false));
  EXPECT_FALSE(layPeriod({}, firstDate(), 1, true));
  EXPECT_FALSE(layPeriod(QDate(2025, 1, 1), {}, periodDays(18, 32000), false));
  EXPECT_EQ(periodItems()[14].days, 4329);
  EXPECT_EQ(periodItems()[1].item, QStringLiteral("   \"     gato "));
}

}  // namespace
