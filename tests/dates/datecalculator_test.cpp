/*
 * Drives the date calculator through its three modes: Age ties the end to today, Between takes two
 * free dates, and Period derives one date from the other by a period length. Each test sets dates
 * or a period and reads results(), which holds the interval in each unit as text in the chosen
 * notation. Setters return DateRefusal::OutOfRange and leave every value untouched when a change
 * would leave the supported dates.
 */
#include <gtest/gtest.h>

#include "dates/datecalculator.h"

namespace {

using namespace numira::dates;
using numira::base::Notation;

const QDate kToday(2025, 6, 15);

TEST(DateCalculator, StartsOnTodayMeasuringTheAgeUpToToday) {
  DateCalculator calc(kToday, Notation::european());
  EXPECT_EQ(calc.mode(), IntervalMode::Age);
  ASSERT_EQ(calc.selectDate(QDate(2000, 6, 15)), DateRefusal::None);
  EXPECT_EQ(calc.start(), QDate(2000, 6, 15));
  EXPECT_EQ(calc.end(), kToday);
  // 2000-06-15 to 2025-06-15 is 25 × 365 days plus the six leap days 2004 to 2024, since 29
  // February 2000 precedes the start. That gives 9131, printed with a European thousands dot.
  EXPECT_EQ(calc.results()[0], "9.131");
  EXPECT_EQ(calc.facts().romano, "MM");
  EXPECT_EQ(calc.zodiacIndex(), 5);  // 15 June: Géminis
  EXPECT_EQ(calc.seasonIndex(), 1);

  // The day changes while the program runs: the age follows today.
  calc.setToday(kToday.addDays(1));
  EXPECT_EQ(calc.end(), kToday.addDays(1));
  EXPECT_EQ(calc.results()[0], "9.132");
}

TEST(DateCalculator, BetweenDatesIsPositiveWhicheverComesFirst) {
  DateCalculator calc(kToday, Notation::european());
  calc.setMode(IntervalMode::Between);
  calc.setStart(QDate(2025, 2, 1));
  calc.setEnd(QDate(2024, 2, 1));  // 29 February 2024 lies between
  EXPECT_EQ(calc.days(), 366);
  // Unit 8 divides by 365: 366 / 365 = 1.00274, shown to four decimals.
  EXPECT_EQ(calc.results()[8], "1,0027");
}

TEST(DateCalculator, PeriodsFillTheLengthAndMoveTheOtherDate) {
  DateCalculator calc(kToday, Notation::european());
  calc.selectDate(QDate(2025, 1, 1));
  ASSERT_EQ(calc.choosePeriod(0), DateRefusal::None);  // Gestación humana
  EXPECT_EQ(calc.mode(), IntervalMode::Period);
  EXPECT_FALSE(calc.intervalEditable());
  EXPECT_EQ(calc.intervalText(), QStringLiteral("280"));
  EXPECT_EQ(calc.end(), QDate(2025, 10, 8));
  EXPECT_EQ(calc.results()[1], "40");
  // 280 days are 280 / 7 = 40 in unit 1 and 280 / 31 = 9.0323 in unit 4.
  EXPECT_EQ(calc.results()[4], "9,0323");

  // A new end moves the start back by the period.
  ASSERT_EQ(calc.setEnd(QDate(2025, 12, 31)), DateRefusal::None);
  // 31 December is day 365 of 2025, and 365 − 280 = 85 is 26 March.
  EXPECT_EQ(calc.start(), QDate(2025, 3, 26));
  EXPECT_EQ(calc.days(), 280);

  // A free period starts at 0: both dates coincide and every result is 0.
  ASSERT_EQ(calc.choosePeriod(17), DateRefusal::None);
  EXPECT_TRUE(calc.intervalEditable());
  EXPECT_EQ(calc.start(), calc.end());
  for (const std::string& text : calc.results()) EXPECT_EQ(text, "0");
  calc.setIntervalText(QStringLiteral("3"));
  // Period 17 counts in weeks, so a length of 3 lays 21 days.
  EXPECT_EQ(calc.days(), 21);
  // What does not read as a number counts as 0.
  calc.setIntervalText(QStringLiteral("tres"));
  EXPECT_EQ(calc.days(), 0);
}

TEST(DateCalculator, ChangesThatWouldLeaveTheRangeAreRefusedAndChangeNothing) {
  DateCalculator calc(kToday, Notation::american());
  EXPECT_EQ(calc.selectDate(QDate(1600, 12, 31)), DateRefusal::OutOfRange);
  EXPECT_EQ(calc.selected(), kToday);

  calc.selectDate(QDate(9990, 1, 1));
  calc.choosePeriod(18);
  EXPECT_EQ(calc.setIntervalText(QStringLiteral("5")), DateRefusal::None);
  const QDate start = calc.start(), end = calc.end();
  // From 9990 a length of 32000 units runs past the last date, so the text and both dates keep
  // their earlier values.
  EXPECT_EQ(calc.setIntervalText(QStringLiteral("32000")), DateRefusal::OutOfRange);
  EXPECT_EQ(calc.intervalText(), QStringLiteral("5"));
  EXPECT_EQ(calc.start(), start);
  EXPECT_EQ(calc.end(), end);
  // With the period fixed, an end in 1601 would push the start five 365-day units before the first
  // date.
  EXPECT_EQ(calc.setEnd(QDate(1601, 6, 1)), DateRefusal::OutOfRange);
  EXPECT_EQ(calc.end(), end);
}

}  // namespace
