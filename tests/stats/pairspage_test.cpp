// The page "Distribución bidimensional" in the window: the calculation into
// both result pages, undefined results left empty, the line texts, the
// record keys, the chart and the grid export.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "shell/qtenvironment.h"
#include "stats/pages/chartpanel.h"
#include "stats/pages/statsmodule.h"
#include "stats/pages/statspages.h"
#include "support/fakeservices.h"
#include "table/table.h"
#include "widgets/numericedit.h"
#include "widgets/tablegrid.h"

namespace {

using namespace numira::modframe;
using numira::stats::DataTable;
using numira::widgets::NumericEdit;

// Built at namespace scope, so a QApplication exists before any fixture creates a widget; SetUp
// asserts that this worked.
const bool kQt = numira::testing::useQApplication();

// Every print request reports failure, so no test reaches a real printer.
class NoPrinter : public PrintService {
public:
  bool printImage(QWidget*, const QImage&) override { return false; }
};

// Each test gets a fresh window whose data files live in a temporary folder; the fake services
// record messages and questions and answer from queues that the test fills.
struct PairsWindow : ::testing::Test {
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  NoPrinter printer;
  std::unique_ptr<ModuleWindow> window;

  void SetUp() override {
    ASSERT_TRUE(kQt);
    window = std::make_unique<ModuleWindow>(Module::Estadistica, numira::stats::pageFactory(), dir.path(), services,
                                            printer);
    // Every test starts on the pairs page.
    window->showPage(QStringLiteral("bidimensional"));
  }
  // Presses a tool button found by its object name; the ASSERT ends only this helper, so the test
  // goes on and fails at its later checks.
  void click(const char* name) {
    auto* key = window->findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(key, nullptr) << name;
    QTest::mouseClick(key, Qt::LeftButton);
  }
  // This is the pairs table that the page and its grid show, reached through the module's data.
  numira::table::Table& table() { return numira::stats::StatsModule::of(*window).data().table(DataTable::Pairs); }
  QString field(const char* name) {
    auto* edit = window->findChild<NumericEdit*>(QString::fromLatin1(name));
    return edit != nullptr ? edit->text() : QStringLiteral("<none>");
  }
  QString label(const char* name) {
    auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
    return l != nullptr ? l->text() : QStringLiteral("<none>");
  }
  QString status() { return label("StatusBar4"); }
  // Rows go straight into the table and are posted one by one, so the page reacts as it does to
  // posted rows.
  void typePairs(std::initializer_list<std::pair<double, double>> pairs) {
    for (const auto& [x, y] : pairs) {
      table().append();
      table().setValue(QStringLiteral("X"), x);
      table().setValue(QStringLiteral("Y"), y);
      table().post();
    }
  }
  // Picks, among all chart panels, the one bound to "DBChart4", and returns null when there is
  // none.
  numira::stats::ChartPanel* chart() {
    for (auto* panel : window->findChildren<numira::stats::ChartPanel*>()) {
      if (QLatin1String(panel->def().chart) == QLatin1String("DBChart4")) return panel;
    }
    return nullptr;
  }
};

TEST_F(PairsWindow, CalculationFillsBothResultPagesAndTheLineTexts) {
  EXPECT_EQ(status(), "Tabla bidimensional");
  typePairs({{1, 2}, {2, 4}, {3, 6}});
  click("Calcular4");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(status(), "Total registros: 3");
  // Values are shown with a comma separator and three decimals, the count included: 0.816497 shows
  // as "0,816" and 1.632993 as "1,633".
  const std::pair<const char*, const char*> marginal[] = {
      {"N4", "3,000"},        {"sumax4", "6,000"},    {"sumay4", "12,000"},   {"sumadesx", "0,000"},
      {"sumadesy", "0,000"},  {"sumadesx2", "2,000"}, {"sumadesy2", "8,000"}, {"mediax", "2,000"},
      {"mediay", "4,000"},    {"desvx", "0,816"},     {"desvy", "1,633"}};
  for (const auto& [name, shown] : marginal) EXPECT_EQ(field(name), shown) << name;

  // The correlation page, built after the calculation, shows it too.
  window->showPage(QStringLiteral("TabSheet18"));
  const std::pair<const char*, const char*> correlation[] = {
      {"Sumadesxy", "4,000"}, {"Sumaxy4", "28,000"}, {"covarianza1", "1,333"}, {"correlacion1", "1,000"},
      {"Determinacion1", "1,000"}, {"rectab", "2,000"}, {"rectaa", "0,000"}, {"Rectaxb", "0,500"},
      {"rectaxa", "0,000"}};
  for (const auto& [name, shown] : correlation) EXPECT_EQ(field(name), shown) << name;
  // The labels repeat the shown texts of the line fields.
  EXPECT_EQ(label("labelrecta"), "y =2,000x +0,000");
  EXPECT_EQ(label("labelrectax"), "x =0,500y +0,000");

  // The deviation columns follow the new means.
  const int dx = table().fieldIndex(QStringLiteral("Dx"));
  EXPECT_EQ(table().valueAt(0, dx).toDouble(), -1);
  // The chart has one point for each posted row.
  EXPECT_EQ(chart()->points().size(), 3u);
}

TEST_F(PairsWindow, UndefinedResultsAreEmptiedNotLeftFromTheLastCalculation) {
  window->showPage(QStringLiteral("TabSheet18"));
  // A falling line first: a negative intercept keeps the literal "x +".
  typePairs({{1, -4}, {2, -6}, {3, -8}});
  click("Calcular4");
  EXPECT_EQ(field("rectab"), "-2,000");
  EXPECT_EQ(field("correlacion1"), "-1,000");
  EXPECT_EQ(label("labelrecta"), "y =-2,000x +-2,000");
  EXPECT_EQ(label("labelrectax"), "x =-0,500y +-1,000");

  // Now every x is 2: r, R² and the line of Y on X are undefined; the line
  // of X on Y is x = 2.
  numira::table::Table& t = table();
  // Each row is made current, changed and posted in turn.
  for (int row = 0; row < t.recordCount(); ++row) {
    t.moveTo(row);
    t.setValue(QStringLiteral("X"), 2.0);
    t.post();
  }
  click("Calcular4");
  // Results that are now undefined are blanked instead of keeping −1,000 and −2,000 from the
  // previous calculation.
  for (const char* name : {"correlacion1", "Determinacion1", "rectab", "rectaa"}) EXPECT_EQ(field(name), "") << name;
  EXPECT_EQ(label("labelrecta"), "");
  EXPECT_EQ(field("Rectaxb"), "0,000");
  EXPECT_EQ(field("rectaxa"), "2,000");
  EXPECT_EQ(label("labelrectax"), "x =0,000y +2,000");
  // The covariance stays defined because every deviation of x is 0.
  EXPECT_EQ(field("covarianza1"), "0,000");

  // One row: no line at all.
  services.answers = {true};
  click("Borrartodo5");
  t.first();
  t.setValue(QStringLiteral("X"), 5.0);
  t.setValue(QStringLiteral("Y"), 7.0);
  t.post();
  click("Calcular4");
  for (const char* name : {"correlacion1", "Determinacion1", "rectab", "rectaa", "Rectaxb", "rectaxa"})
    EXPECT_EQ(field(name), "") << name;
  EXPECT_EQ(label("labelrecta"), "");
  EXPECT_EQ(label("labelrectax"), "");
  window->showPage(QStringLiteral("TabSheet17"));
  // With one row, the mean is 5 and the deviation 0, so r and both lines divide by 0 and stay
  // empty.
  EXPECT_EQ(field("mediax"), "5,000");
  EXPECT_EQ(field("desvx"), "0,000");
}

// The columns are rounded to the precision chosen when the calculation runs;
// the line reads its numbers as the fields show them.
TEST_F(PairsWindow, ThePrecisionSelectorRoundsTheColumnsAndTheShownLine) {
  auto* deci1 = window->findChild<QComboBox*>(QStringLiteral("deci1"));
  ASSERT_NE(deci1, nullptr);
  // The precision is chosen before the calculation, so the columns are rounded to two decimals.
  deci1->setCurrentIndex(deci1->findText(QStringLiteral("2")));
  typePairs({{0, 0}, {0, 0}, {1, 1}});
  click("Calcular4");
  const int dx = table().fieldIndex(QStringLiteral("Dx"));
  EXPECT_EQ(table().valueAt(0, dx).toDouble(), -0.33);
  EXPECT_EQ(field("sumadesx2"), "0,67");
  window->showPage(QStringLiteral("TabSheet18"));
  // The slope divides 2/9 by σx² = 0.67/3 from the rounded deviations, giving 0.99502…, shown as
  // 1,00.
  EXPECT_EQ(field("rectab"), "1,00");
  EXPECT_EQ(label("labelrecta"), "y =1,00x +0,00");
  // A new precision shows the fields, and so the lines, with its decimals.
  deci1->setCurrentIndex(deci1->findText(QStringLiteral("4")));
  EXPECT_EQ(field("rectab"), "0,9950");
  EXPECT_EQ(label("labelrecta"), "y =" + field("rectab") + "x +" + field("rectaa"));
  EXPECT_EQ(label("labelrectax"), "x =" + field("Rectaxb") + "y +" + field("rectaxa"));
}

TEST_F(PairsWindow, AnEmptyTableIsRefusedAndNothingIsShown) {
  click("Calcular4");
  // There is exactly one message, and the fields stay empty.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages.back(), "Introduzca valores en la tabla para calcular");
  EXPECT_EQ(field("N4"), "");
  EXPECT_EQ(field("mediax"), "");
}

TEST_F(PairsWindow, RecordKeysAskMoveAndReportTheCount) {
  typePairs({{1, 1}, {2, 3}, {3, 2}});
  click("Primero5");
  // recNo counts from 1, while moveTo counts from 0.
  EXPECT_EQ(table().recNo(), 1);
  click("Siguiente5");
  EXPECT_EQ(table().recNo(), 2);
  // Moving in the grid names the row; a key gives the count.
  table().moveTo(2);
  // Moving in the grid reports the position; moveTo(2) is the third row.
  EXPECT_EQ(status(), "Registro 3 de 3");
  click("Ultimo5");
  EXPECT_EQ(table().recNo(), 3);
  EXPECT_EQ(status(), "Total registros: 3");
  services.answers = {true};
  click("Nueva5");
  // Answering yes to the question appends one row.
  EXPECT_EQ(services.questions.back(), "¿Crear nuevo registro?");
  EXPECT_EQ(table().recordCount(), 4);
  services.answers = {true};
  click("Borrar5");
  EXPECT_EQ(table().recordCount(), 3);
  services.answers = {false};
  // Answering no leaves all three rows.
  click("Borrartodo5");
  EXPECT_EQ(table().recordCount(), 3);
  services.answers = {true};
  click("Borrartodo5");
  // Answering yes leaves one empty row, not zero rows.
  EXPECT_EQ(table().recordCount(), 1);
  EXPECT_EQ(status(), "Total registros: 1");
  // The pairs have no random fill.
  EXPECT_EQ(window->findChild<QToolButton*>(QStringLiteral("Relleno5")), nullptr);
  // After these changes the pairs table was written to frecuen3.xml in the window's folder.
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("frecuen3.xml")));
}

TEST_F(PairsWindow, TheChartFollowsThePostedRowsAndCanFillTheTab) {
  numira::stats::ChartPanel* panel = chart();
  ASSERT_NE(panel, nullptr);
  // With an empty table the chart starts empty.
  EXPECT_TRUE(panel->points().empty());
  typePairs({{1.5, 2}, {-3, 4}});
  // Posting alone updates the chart; the points keep the table's order and the raw values.
  ASSERT_EQ(panel->points().size(), 2u);
  EXPECT_EQ(panel->points()[1].x, -3);
  EXPECT_EQ(panel->points()[1].y, 4);

  // The window is shown so that isVisible reflects the toggles, since in a hidden window every
  // child reports false.
  window->show();
  // The first press leaves only the chart: the input group and the result pages hide.
  click("Solografica4");
  auto* box = window->findChild<QGroupBox*>(QStringLiteral("GroupBoxbidimensional"));
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isVisible());
  EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("PageControl5"))->isVisible());
  EXPECT_TRUE(panel->isVisible());
  // The second press brings both back.
  click("Solografica4");
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("PageControl5"))->isVisible());
}

TEST_F(PairsWindow, GridExportWritesTheChosenFile) {
  typePairs({{1, 2}, {2, 5}});
  const QString path = dir.filePath("pares.xlsx");
  // The fake save dialog answers with this path.
  services.saveAnswers = {path.toStdString()};
  click("Excel4");
  ASSERT_FALSE(services.messages.empty());
  // The message names the chosen file.
  EXPECT_EQ(services.messages.back(), ("Exportado a archivo: " + path).toStdString());
  EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(PairsWindow, TheGridShowsTheColumnsInTheirOrder) {
  auto* grid = window->findChild<numira::widgets::TableGrid*>(QStringLiteral("DBGrid4"));
  ASSERT_NE(grid, nullptr);
  // Ten columns: the two inputs, the three products and the five deviation columns.
  const char* titles[] = {"Valor x", "Valor y", "x·y", "x²", "y²", "Desviación x", "Desviación y",
                          "Desv. x²", "Desv. y²", "dx · dy"};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(grid->columnTitle(c), QString::fromUtf8(titles[c])) << c;
}

}  // namespace
