/*
 * Tests the two date pages of the shell against a fake clock held at 15 June 2025 and fake
 * services that record notices and hand out scripted text answers. Each test builds its page
 * through a small fixture, either Calendar or Planning, that owns the services, the clock and the
 * page, shows the page, and then drives its child widgets by object name. The calendar tests check
 * that choosing a day fills the year, leap, Roman, century, sign and season fields and lays the
 * interval whose length is counted in days. The planning tests check notes, colours, saving to one
 * text file per year in a temporary folder, changing the year and editing the legend.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "dates/dayclock.h"
#include "shell/pages/calendariopage.h"
#include "shell/pages/planingpage.h"
#include "shell/pages/yeargrid.h"
#include "shell/qtenvironment.h"
#include "support/fakeservices.h"

namespace {

using namespace numira::shell;

// Runs at namespace scope, so the Qt set-up it performs happens before any test body builds a
// page; the value itself is never read.
const bool kQt = numira::testing::useQApplication();

// today() answers from a plain field, so every count up to today is fixed. A test can also move
// the day and ask the page to refresh.
class FakeClock : public numira::dates::DayClock {
public:
  QDate today() const override { return day; }
  QDate day{2025, 6, 15};
};

// Looks a widget up by object name. A missing one records a non-fatal failure that names it, and
// the lookup result is returned unchanged.
template <typename T>
T* child(QWidget* page, const char* name) {
  T* found = page->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Every result field read by these tests is a QLineEdit, so the helper reads the text of the named
// one.
QString text(QWidget* page, const char* name) { return child<QLineEdit>(page, name)->text(); }

// Members are built in declaration order, so services and clock exist before the page's
// constructor receives them. The page is shown so that focus and typed keys reach its fields.
struct Calendar {
  Calendar() : page(services, clock) { page.show(); }
  numira::testing::FakeServices services;
  FakeClock clock;
  CalendarioPage page;
};

TEST(CalendarioPage, AChosenDayShowsItsYearSignAndSeasonAndStartsTheInterval) {
  Calendar c;
  // Choosing a day in the calendar is expected to copy it into the date field Calendar2 and into
  // Fecha2, the start of the interval. 2000 is divisible by 400, which is why the leap field reads
  // SI.
  child<QCalendarWidget>(&c.page, "Calendar1")->setSelectedDate(QDate(2000, 1, 21));
  EXPECT_EQ(child<QDateEdit>(&c.page, "Calendar2")->date(), QDate(2000, 1, 21));
  EXPECT_EQ(text(&c.page, "labelano"), QStringLiteral("2000"));
  EXPECT_EQ(text(&c.page, "Labelbisiesto"), QStringLiteral("SI"));
  EXPECT_EQ(text(&c.page, "Labelromano"), QStringLiteral("MM"));
  EXPECT_EQ(text(&c.page, "Labelsiglo"), QStringLiteral("XXI"));
  EXPECT_EQ(child<QComboBox>(&c.page, "ComboBox1")->currentIndex(), 1);  // Acuario
  EXPECT_EQ(child<QComboBox>(&c.page, "Estacion")->currentIndex(), 0);
  // The age up to today: from the chosen day to 15 June 2025.
  EXPECT_EQ(child<QDateEdit>(&c.page, "Fecha2")->date(), QDate(2000, 1, 21));
  // The end of the interval defaults to the clock's today.
  EXPECT_EQ(child<QDateEdit>(&c.page, "fecha3")->date(), c.clock.day);
  // 21 Jan 2000 to 21 Jan 2025 is 25 × 365 + 7 leap days (2000 to 2024) = 9132. Adding 145 days to
  // 15 June gives 9277, grouped with a dot as in European notation.
  EXPECT_EQ(text(&c.page, "Textdias"), QStringLiteral("9.277"));

  // Typing into the date field moves the calendar too, without a loop.
  auto* field = child<QDateEdit>(&c.page, "Calendar2");
  field->setFocus();
  // The year section is selected so that Up steps the year, 2000 → 2001, instead of the day or the
  // month.
  field->setSelectedSection(QDateTimeEdit::YearSection);
  QTest::keyClick(field, Qt::Key_Up);
  EXPECT_EQ(child<QCalendarWidget>(&c.page, "Calendar1")->selectedDate(), QDate(2001, 1, 21));
  // 2001 is not a leap year, so the leap field follows the calendar back to NO.
  EXPECT_EQ(text(&c.page, "Labelbisiesto"), QStringLiteral("NO"));
}

TEST(CalendarioPage, APeriodLaysTheEndAndAnEditedEndMovesTheStart) {
  Calendar c;
  child<QCalendarWidget>(&c.page, "Calendar1")->setSelectedDate(QDate(2025, 1, 1));
  auto* periods = child<QComboBox>(&c.page, "combodias");
  // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so the
  // signal is emitted by hand to act as that choice.
  periods->setCurrentIndex(0);
  emit periods->activated(0);  // Gestación humana
  EXPECT_TRUE(child<QRadioButton>(&c.page, "Fechas0")->isChecked());
  EXPECT_TRUE(child<QWidget>(&c.page, "PanelIntervalo")->isVisibleTo(&c.page));
  EXPECT_EQ(text(&c.page, "intervalo1"), QStringLiteral("280"));
  EXPECT_TRUE(child<QLineEdit>(&c.page, "intervalo1")->isReadOnly());
  // 1 Jan 2025 + 280 days lands on 8 Oct 2025. 280 / 7 = 40 weeks, and 280 / 31 = 9.03226, which
  // is shown with four decimals and a decimal comma.
  EXPECT_EQ(child<QDateEdit>(&c.page, "fecha3")->date(), QDate(2025, 10, 8));
  EXPECT_EQ(text(&c.page, "Textsemanas"), QStringLiteral("40"));
  EXPECT_EQ(text(&c.page, "TextMeses"), QStringLiteral("9,0323"));

  // With the period fixed, moving the end to 31 Dec pulls the start back 280 days to 26 Mar. The
  // day count stays 280.
  child<QDateEdit>(&c.page, "fecha3")->setDate(QDate(2025, 12, 31));
  EXPECT_EQ(child<QDateEdit>(&c.page, "Fecha2")->date(), QDate(2025, 3, 26));
  EXPECT_EQ(text(&c.page, "Textdias"), QStringLiteral("280"));

  // A free period: typed into the field, in weeks.
  emit periods->activated(17);
  auto* count = child<QLineEdit>(&c.page, "intervalo1");
  EXPECT_FALSE(count->isReadOnly());
  EXPECT_EQ(count->text(), QStringLiteral("0"));
  // Selecting all first makes the typed 3 replace the 0 rather than join it. Three weeks give 21
  // days.
  count->selectAll();
  QTest::keyClicks(count, QStringLiteral("3"));
  EXPECT_EQ(text(&c.page, "Textdias"), QStringLiteral("21"));
}

TEST(CalendarioPage, APeriodPastTheLastDateIsRefusedWithANotice) {
  Calendar c;
  // Entry 14 adds 4329 days, which from 1 Dec 9999 would pass the last year the date fields hold.
  // The page posts one notice naming 9999, switches the choice to fechas1 and leaves the start
  // where it was.
  child<QCalendarWidget>(&c.page, "Calendar1")->setSelectedDate(QDate(9999, 12, 1));
  emit child<QComboBox>(&c.page, "combodias")->activated(14);  // Júpiter: 4329 days
  ASSERT_EQ(c.services.notices.size(), 1u);
  EXPECT_NE(c.services.notices[0].find("9999"), std::string::npos);
  EXPECT_TRUE(child<QRadioButton>(&c.page, "fechas1")->isChecked());
  EXPECT_EQ(child<QDateEdit>(&c.page, "Fecha2")->date(), QDate(9999, 12, 1));
}

TEST(CalendarioPage, TodayFollowsTheClockWhenTheDayChanges) {
  Calendar c;
  // The today label is expected to begin with a space.
  const QString before = text(&c.page, "labelhoy2");
  EXPECT_TRUE(before.startsWith(u' '));
  c.clock.day = QDate(2025, 6, 16);
  // refreshToday rereads the clock. The end of the interval moves to 16 June, and with the start
  // left at 15 June the count becomes 1.
  c.page.refreshToday();
  EXPECT_NE(text(&c.page, "labelhoy2"), before);
  EXPECT_EQ(child<QDateEdit>(&c.page, "fecha3")->date(), QDate(2025, 6, 16));
  EXPECT_EQ(text(&c.page, "Textdias"), QStringLiteral("1"));
}

TEST(CalendarioPage, ShownPageNamesResultsAndFreePeriodsAfterTheCaptions) {
  Calendar c;
  // Showing the page copies captions into tooltips. Both a result field and its label get the
  // caption with the unit size in front, such as 7 Días.
  c.page.TabSheet1Show();
  EXPECT_EQ(child<QLineEdit>(&c.page, "Textsemanas")->toolTip(), QStringLiteral("7 Días:"));
  EXPECT_EQ(child<QLineEdit>(&c.page, "TextTrimestres")->toolTip(), QStringLiteral("3 Meses:"));
  EXPECT_EQ(child<QLineEdit>(&c.page, "TextMilenios")->toolTip(), QStringLiteral("1000 Años:"));
  EXPECT_EQ(child<QLabel>(&c.page, "Lsemanas")->toolTip(), QStringLiteral("7 Días:"));
  // The last period entry is named after the caption of the yearly interval.
  EXPECT_EQ(child<QComboBox>(&c.page, "combodias")->itemText(18), QStringLiteral("Intervalo Años:"));
}

struct Planning {
  // An empty path means the fixture's own temporary folder. Passing another fixture's folder lets
  // a second page read what the first one saved. dir and labels are declared before page, so both
  // are ready when the page is constructed.
  explicit Planning(const QString& where = {}) : page(services, clock, where.isEmpty() ? dir.path() : where, labels) {
    page.show();
  }
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  FakeClock clock;
  std::array<QString, 5> labels{QStringLiteral("Examen"), QStringLiteral("Holidays"), QStringLiteral("Fiesta"),
                                QStringLiteral("Reunion"), QStringLiteral("Excursión")};
  PlaningPage page;
  // Builds the path of the file that holds one year, such as planing2025.txt.
  QString file(int year) const { return QDir(dir.path()).filePath(QStringLiteral("planing%1.txt").arg(year)); }
};

TEST(PlaningPage, NotesAndColoursShowInTheLabelAndAreSavedBesideTheTables) {
  Planning p;
  EXPECT_EQ(child<QGroupBox>(&p.page, "GroupBoxPlaning")->title(), QStringLiteral("Planing 2025"));
  // editNote takes the next scripted answer as the note text. Quotes and a line break are included
  // so that the test also checks that they survive saving and reading back.
  p.services.textAnswers.push_back(std::string("Salida al \"campo\"\ncon mochila"));
  p.page.editNote(QDate(2025, 3, 1));
  p.page.setColour(QDate(2025, 3, 1), numira::dates::PlanColour{255, 128, 0});
  const QString label = child<QLabel>(&p.page, "Labelplaning")->text();
  // The planing label shows the fifth legend caption and then the note.
  EXPECT_TRUE(label.contains(QStringLiteral(" -> Excursión  Salida al \"campo\"\ncon mochila"))) << label.toStdString();

  // GuardaranoClick reports success. A new page over the same folder must read the cell back with
  // its note and its custom colour.
  ASSERT_TRUE(p.page.GuardaranoClick());
  Planning again(p.dir.path());
  const numira::dates::PlanCell* cell = again.page.planner().cellOf(QDate(2025, 3, 1));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->note, QStringLiteral("Salida al \"campo\"\ncon mochila"));
  EXPECT_TRUE(cell->custom);
}

TEST(PlaningPage, TheYearChangesThroughTheBoxAndANonNumberShowsTheLabel) {
  Planning p;
  auto* change = child<QPushButton>(&p.page, "cambiarano");
  p.services.textAnswers.push_back(std::string("2026"));
  change->click();
  // Each text question is recorded as caption, prompt and current value joined by "|".
  EXPECT_EQ(p.services.textQuestions.back(), "Cambiar|Introduzca año:|2025");
  EXPECT_EQ(child<QGroupBox>(&p.page, "GroupBoxPlaning")->title(), QStringLiteral("Planing 2026"));
  EXPECT_EQ(child<QLabel>(&p.page, "Labelplaning")->text(), QStringLiteral("Cambio año: 2026"));
  // The year being left is saved before the change, so its file already exists.
  EXPECT_TRUE(QFile::exists(p.file(2025)));  // saved before the change

  p.services.textAnswers.push_back(std::string("año nuevo"));
  // An answer that is not a number gives one notice that repeats the label, and the year stays
  // 2026.
  change->click();
  ASSERT_EQ(p.services.notices.size(), 1u);
  EXPECT_EQ(p.services.notices[0], "Cambio año: 2026");
  EXPECT_EQ(p.page.planner().year(), 2026);

  // std::nullopt stands for a cancelled question and leaves the year unchanged.
  p.services.textAnswers.push_back(std::nullopt);  // cancelled
  change->click();
  EXPECT_EQ(p.page.planner().year(), 2026);
}

TEST(PlaningPage, AFailedSaveIsReportedAndTheYearStays) {
  // The folder does not exist, so the save that comes before the question fails.
  Planning p(QStringLiteral("/nonexistent-folder/plans"));
  p.services.textAnswers.push_back(std::string("2026"));
  child<QPushButton>(&p.page, "cambiarano")->click();
  ASSERT_EQ(p.services.notices.size(), 1u);
  // rfind with a start of 0 matches only at position 0, so this checks that the notice begins with
  // the failure text.
  EXPECT_EQ(p.services.notices[0].rfind("No se pudo guardar el planing", 0), 0u);
  // No question was asked, so a failed save stops the change before the prompt appears.
  EXPECT_TRUE(p.services.textQuestions.empty());
  EXPECT_EQ(p.page.planner().year(), 2025);
}

TEST(PlaningPage, EditedLegendLabelsGoToTheSettings) {
  Planning p;
  std::array<QString, 5> stored;
  // The callback receives all five labels, so the entries that were not edited must come through
  // unchanged.
  p.page.onLegendChanged = [&](const std::array<QString, 5>& labels) { stored = labels; };
  auto* first = child<QLineEdit>(&p.page, "EditP1");
  first->setFocus();
  first->selectAll();
  QTest::keyClicks(first, QStringLiteral("Prueba"));
  // Return is expected to commit the edit and call onLegendChanged.
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(stored[0], QStringLiteral("Prueba"));
  EXPECT_EQ(stored[4], QStringLiteral("Excursión"));
}

}  // namespace
