/*
 * Covers the year grid and its file form. YearPlan lays each month in a row with Monday-first
 * weekday columns, and toFileText and readFileText carry each cell's note, custom colour and flag.
 * PlanStore saves and loads one file per year in a folder. The tests check day placement, round
 * trips, colour names and BGR hexadecimal, reading older files by each cell's day number, and that
 * a file which failed to load is never overwritten.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dates/planstore.h"
#include "dates/yearplan.h"

namespace {

using namespace numira::dates;

// Returns an empty array when the file cannot be opened.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fatal assertion in a void helper returns only from the helper, so the calling test carries on.
void writeAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(YearPlan, DaysSitOnTheirWeekdayWithMondayFirst) {
  const YearPlan plan(2025);
  // 1 March 2025 is a Saturday; June 2025 starts on a Sunday.
  EXPECT_EQ(YearPlan::columnOf(QDate(2025, 3, 1)), 6);
  // The column is the Monday-first weekday of the 1st plus the day minus one. June 1 is a Sunday,
  // column 7, so June 30 is at 7 + 29 = 36.
  EXPECT_EQ(YearPlan::columnOf(QDate(2025, 6, 30)), 36);
  EXPECT_EQ(plan.cell(3, 6).text, QStringLiteral("1"));
  EXPECT_EQ(plan.cell(0, 6).text, QStringLiteral("S"));
  EXPECT_EQ(plan.cell(2, 0).text, QStringLiteral("Febrero"));
  EXPECT_EQ(plan.dateAt(3, 5), QDate());
  EXPECT_EQ(plan.dateAt(6, 37), QDate());
  // 1 February 2025 is a Saturday in column 6, so the 28th is at 33. In 2024 the 1st is a Thursday
  // in column 4, putting the 29th at 32.
  EXPECT_EQ(plan.dateAt(2, 33), QDate(2025, 2, 28));
  EXPECT_EQ(plan.dateAt(2, 34), QDate());  // no 29 February in 2025
  EXPECT_EQ(YearPlan(2024).dateAt(2, 32), QDate(2024, 2, 29));
  EXPECT_TRUE(YearPlan::isWeekend(QDate(2025, 3, 2)));
  EXPECT_FALSE(YearPlan::isWeekend(QDate(2025, 3, 3)));
  // A Saturday's default colour differs from that of cell (3, 3), which lies before 1 March and
  // holds no day.
  EXPECT_NE(plan.cell(3, 6).defaultColour, plan.cell(3, 3).defaultColour);
}

TEST(YearPlan, NotesAndColoursSurviveASaveAndReload) {
  YearPlan plan(2025);
  const QString notes[] = {
      QStringLiteral("Dos\nlíneas"), QStringLiteral("Examen de \"Física\", aula 3"), QStringLiteral("€ 20"),
      QStringLiteral("a||b"),        QStringLiteral("sin-blancos"),
  };
  const PlanColour colours[] = {{255, 128, 0}, {255, 0, 0}, {12, 34, 56}, {128, 255, 128}, {0, 0, 0}};
  for (int k = 0; k < 5; ++k) {
    PlanCell& c = plan.cell(k + 1, 10 + k);
    c.note = notes[k];
    c.customColour = colours[k];
    // The fifth cell is left unmarked, so a false flag must also read back false.
    c.custom = k != 4;
  }
  YearPlan back(2025);
  ASSERT_TRUE(back.readFileText(plan.toFileText()));
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const PlanCell& c = back.cell(k + 1, 10 + k);
    // "||" is how a line break is stored, so a typed "||" reads back as one.
    EXPECT_EQ(c.note, k == 3 ? QStringLiteral("a\nb") : notes[k]);
    EXPECT_EQ(c.customColour, colours[k]);
    EXPECT_TRUE(c.custom);
  }
  EXPECT_FALSE(back.cell(5, 14).custom);
  // An untouched cell must compare equal after the round trip.
  EXPECT_EQ(back.cell(1, 1), plan.cell(1, 1));
}

TEST(YearPlan, ColoursAreNamesOrHexadecimalBgrAndUnknownOnesFallBack) {
  EXPECT_EQ(colourText({255, 0, 0}), QStringLiteral("clRed"));
  // The hexadecimal form is $00 followed by blue, green and red, so orange 255,128,0 becomes 00 80
  // FF.
  EXPECT_EQ(colourText({255, 128, 0}), QStringLiteral("$000080FF"));
  EXPECT_EQ(readColour(QStringLiteral("clred")), (PlanColour{255, 0, 0}));
  EXPECT_EQ(readColour(QStringLiteral("$00FF8000")), (PlanColour{0, 128, 255}));
  EXPECT_FALSE(readColour(QStringLiteral("clWindow")));
  // A nonzero top byte, fewer than eight digits or an unknown name is refused; known names match
  // regardless of case.
  EXPECT_FALSE(readColour(QStringLiteral("$FF000005")));
  EXPECT_FALSE(readColour(QStringLiteral("$0080FF")));
}

// An older file: nothing quoted but where needed, notes stripped of quotes,
// Windows code page, and each month's days starting in column 1.
QByteArray olderFile(int year) {
  QByteArray text;
  for (int row = 0; row < YearPlan::kRows; ++row) {
    for (int column = 0; column < YearPlan::kColumns; ++column) {
      const int days = row == 0 ? 0 : QDate(year, row, 1).daysInMonth();
      QByteArray line = column >= 1 && column <= days ? QByteArray::number(column) : QByteArray("\"\"");
      // The fourth field is the custom colour, as clBlue reading back as 0,0,255 shows. clPurpura
      // is a name with no match.
      if (row == 3 && column == 1) line += ",\"Caf\xe9 \x80 5||y m\xe1s\",clWhite,clBlue,true";
      else if (row == 3 && column == 2) line += ",nota,clWhite,clPurpura,true";
      else line += ",\"\",clWhite,clWhite,false";
      text += line + "\r\n";
    }
  }
  return text;
}

TEST(YearPlan, OlderFilesAreReadByTheDayNumberInEachCell) {
  YearPlan plan(2025);
  ASSERT_TRUE(plan.readFileText(olderFile(2025)));
  // The March entry for day 1 sits in file column 1 but lands at the grid column of 1 March.
  const PlanCell& first = plan.cell(3, YearPlan::columnOf(QDate(2025, 3, 1)));
  EXPECT_EQ(first.note, QStringLiteral("Café € 5\ny más"));
  EXPECT_EQ(first.customColour, (PlanColour{0, 0, 255}));
  EXPECT_TRUE(first.custom);
  // An unknown colour falls back to the cell's default.
  const PlanCell& second = plan.cell(3, YearPlan::columnOf(QDate(2025, 3, 2)));
  EXPECT_EQ(second.note, QStringLiteral("nota"));
  EXPECT_EQ(second.customColour, second.defaultColour);
  // The texts are this layout's own.
  EXPECT_EQ(plan.cell(3, 1).text, QString());
  EXPECT_EQ(plan.cell(3, 6).text, QStringLiteral("1"));
}

TEST(PlanStore, AFileThatFailedToLoadIsNeverWrittenOver) {
  QTemporaryDir folder;
  PlanStore store(folder.path());
  const QString path = QDir(folder.path()).filePath(QStringLiteral("planing2025.txt"));
  const QByteArray damaged = "only\nthree\nlines\n";
  writeAll(path, damaged);

  YearPlan plan(2025);
  // Loading the damaged text fails, and from then on the store keeps that file as it is.
  EXPECT_EQ(store.load(plan), PlanStore::Load::Failed);
  plan.cell(1, 5).note = QStringLiteral("nueva");
  EXPECT_EQ(store.save(plan), PlanStore::Save::Kept);
  EXPECT_EQ(readAll(path), damaged);

  // Another year is saved and loaded as usual; a missing one starts empty.
  YearPlan next(2026);
  EXPECT_EQ(store.load(next), PlanStore::Load::Missing);
  next.cell(12, 20).note = QStringLiteral("Fin");
  EXPECT_EQ(store.save(next), PlanStore::Save::Saved);
  YearPlan reread(2026);
  EXPECT_EQ(store.load(reread), PlanStore::Load::Loaded);
  EXPECT_EQ(reread.cell(12, 20).note, QStringLiteral("Fin"));
}

TEST(PlanStore, AWriteThatFailsIsReported) {
  PlanStore store(QStringLiteral("/nonexistent-folder/for-plans"));
  QString why;
  EXPECT_EQ(store.save(YearPlan(2025), &why), PlanStore::Save::Failed);
  EXPECT_FALSE(why.isEmpty());
}

TEST(PlanLabel, ShowsTheLegendLabelOfALegendColour) {
  const std::array<QString, 5> labels{QStringLiteral("Examen"), QStringLiteral("Vacaciones"), QStringLiteral("Fiesta"),
                                      QStringLiteral("Reunión"), QStringLiteral("Excursión")};
  // This colour matches the legend entry labelled Excursión, so that label follows an arrow. One
  // unit off in blue drops the label, leaving two spaces before the note.
  EXPECT_EQ(dayLabel(QStringLiteral("lunes"), {255, 128, 0}, QStringLiteral("al río"), labels),
            QStringLiteral("lunes -> Excursión  al río"));
  EXPECT_EQ(dayLabel(QStringLiteral("lunes"), {255, 128, 1}, QStringLiteral("al río"), labels),
            QStringLiteral("lunes  al río"));
}

}  // namespace
