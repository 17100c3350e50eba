/*
 * Exercises the planner's year switch over a PlanStore rooted in a folder. changeYear parses the
 * typed answer, saves the current year's plan, then loads or starts the new year's grid and
 * reports the outcome as a YearChange. A failed save keeps the old year and its notes. A file that
 * fails to load stays byte for byte as it was, even after a later save.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dates/planner.h"

namespace {

using namespace numira::dates;
using YearChange = Planner::YearChange;

TEST(Planner, AYearChangeSavesAndStartsACleanGrid) {
  QTemporaryDir folder;
  PlanStore store(folder.path());
  Planner planner(store, 2025);
  planner.setNote(QDate(2025, 5, 1), QStringLiteral("Fiesta del trabajo"));
  planner.setColour(QDate(2025, 5, 1), PlanColour{255, 128, 0});

  // Surrounding spaces are trimmed before the year is read.
  EXPECT_EQ(planner.changeYear(QStringLiteral(" 2026 ")), YearChange::Changed);
  EXPECT_EQ(planner.year(), 2026);
  // Nothing of 2025 is carried into 2026.
  for (int row = 1; row < YearPlan::kRows; ++row)
    for (int column = 1; column < YearPlan::kColumns; ++column) {
      EXPECT_TRUE(planner.plan().cell(row, column).note.isEmpty());
      EXPECT_FALSE(planner.plan().cell(row, column).custom);
    }
  EXPECT_EQ(planner.plan().cell(0, 0).text, QStringLiteral("2026"));

  // Back to 2025: its file was written before the change.
  EXPECT_EQ(planner.changeYear(QStringLiteral("2025")), YearChange::Changed);
  ASSERT_NE(planner.cellOf(QDate(2025, 5, 1)), nullptr);
  EXPECT_EQ(planner.cellOf(QDate(2025, 5, 1))->note, QStringLiteral("Fiesta del trabajo"));
  EXPECT_TRUE(planner.cellOf(QDate(2025, 5, 1))->custom);
}

TEST(Planner, AnswersOutsideTheYearsOrNotNumbersChangeNothing) {
  QTemporaryDir folder;
  PlanStore store(folder.path());
  Planner planner(store, 2025);
  // Accepted years run from 1999 to 2050, so 1998, 2051 and an empty answer change nothing. Words
  // and a decimal are NotANumber.
  const std::pair<const char*, YearChange> answers[] = {
      {"", YearChange::Nothing},          {"1998", YearChange::Nothing},   {"2051", YearChange::Nothing},
      {"dos mil", YearChange::NotANumber}, {"2025.5", YearChange::NotANumber},
  };
  for (const auto& [answer, outcome] : answers) {
    EXPECT_EQ(planner.changeYear(QString::fromUtf8(answer)), outcome) << answer;
    EXPECT_EQ(planner.year(), 2025);
  }
  EXPECT_EQ(planner.changeYear(QStringLiteral("1999")), YearChange::Changed);
  EXPECT_EQ(planner.changeYear(QStringLiteral("2050")), YearChange::Changed);
}

TEST(Planner, AFailedSaveKeepsTheYearAndAnUnreadableFileIsLeftAlone) {
  // A folder that cannot be created makes the save before the switch fail.
  PlanStore nowhere(QStringLiteral("/nonexistent-folder/plans"));
  Planner stuck(nowhere, 2025);
  stuck.setNote(QDate(2025, 1, 2), QStringLiteral("importante"));
  QString why;
  EXPECT_EQ(stuck.changeYear(QStringLiteral("2026"), &why), YearChange::SaveFailed);
  EXPECT_FALSE(why.isEmpty());
  EXPECT_EQ(stuck.year(), 2025);
  EXPECT_EQ(stuck.cellOf(QDate(2025, 1, 2))->note, QStringLiteral("importante"));

  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("planing2026.txt"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a planner\n");
  }
  PlanStore store(folder.path());
  Planner planner(store, 2025);
  // The unreadable 2026 file makes the switch report LoadFailed and leaves loaded() false.
  EXPECT_EQ(planner.changeYear(QStringLiteral("2026")), YearChange::LoadFailed);
  EXPECT_FALSE(planner.loaded());
  planner.setNote(QDate(2026, 3, 3), QStringLiteral("x"));
  // save() reports success while the unreadable file stays unchanged, as the bytes read back show.
  EXPECT_TRUE(planner.save());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("not a planner\n"));
}

}  // namespace
