// The page "Tabla frecuencias - Contínua" in the window: the calculation
// into the three result pages, the mode filter, the limit check, the
// record keys.
#include <gtest/gtest.h>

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

namespace {

using namespace numira::modframe;
using numira::stats::DataTable;
using numira::widgets::NumericEdit;

// Drives the continuous frequency page of the statistics ModuleWindow through its buttons and
// checks what reaches the labels, numeric fields, chart and table. Each test builds a window over
// a temporary directory with FakeServices, which records messages and questions and hands back
// queued answers, plus a printer that fails every request; SetUp opens TabSheet3. Rows go straight
// into the module's Grouped table, and Calcula3, botonmoda2, nueva4 and borrartodo4 are clicked as
// a user would. kQt is set when the file loads, so the application object exists before any
// fixture asserts it.
const bool kQt = numira::testing::useQApplication();

// Every print request returns false, so the tests need no printer.
class NoPrinter : public PrintService {
public:
  bool printImage(QWidget*, const QImage&) override { return false; }
};

struct GroupedWindow : ::testing::Test {
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  NoPrinter printer;
  std::unique_ptr<ModuleWindow> window;

  void SetUp() override {
    ASSERT_TRUE(kQt);
    window = std::make_unique<ModuleWindow>(Module::Estadistica, numira::stats::pageFactory(), dir.path(), services,
                                            printer);
    window->showPage(QStringLiteral("TabSheet3"));
  }
  QToolButton* button(const char* name) { return window->findChild<QToolButton*>(QString::fromLatin1(name)); }
  void click(const char* name) {
    QToolButton* key = button(name);
    ASSERT_NE(key, nullptr) << name;
    QTest::mouseClick(key, Qt::LeftButton);
  }
  numira::table::Table& table() { return numira::stats::StatsModule::of(*window).data().table(DataTable::Grouped); }
  QString field(const char* name) {
    auto* edit = window->findChild<NumericEdit*>(QString::fromLatin1(name));
    return edit != nullptr ? edit->text() : QStringLiteral("<none>");
  }
  QString label(const char* name) {
    auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
    return l != nullptr ? l->text() : QStringLiteral("<none>");
  }
  void add(double li, double ls, double f) {
    table().append();
    table().setValue(QStringLiteral("Li"), li);
    table().setValue(QStringLiteral("Ls"), ls);
    table().setValue(QStringLiteral("FREC_ABSOL"), f);
    table().post();
  }
};

TEST_F(GroupedWindow, CalculationFillsTheColumnsAndEveryResultPage) {
  EXPECT_EQ(label("StatusBar3"), "Tabla de frecuencias - Valores agrupados en intervalos");
  add(0, 10, 2);
  add(10, 20, 5);
  add(20, 30, 3);
  // TabSheet10 is built before the calculation, so it shows the prompt first and the results
  // afterwards.
  window->showPage(QStringLiteral("TabSheet10"));
  EXPECT_EQ(label("Labelmediana4"), "Pulse en calcular");
  click("Calcula3");
  EXPECT_EQ(label("StatusBar3"), "Total registros: 3");
  // Fields use the comma separator; most show three decimals, Mediana3 shows two, and Media_arm is
  // 10/0.8533 ≈ 11.719.
  const std::pair<const char*, const char*> position[] = {
      {"numero3", "10,000"}, {"media3", "16,000"}, {"Mediana3", "15,00"}, {"Mediana3b", "16,000"},
      {"Me", "16,000"},      {"moda4", "16,000"},  {"di1", "3,000"},      {"Media_arm", "11,719"}};
  for (const auto& [name, text] : position) EXPECT_EQ(field(name), text) << name;
  // The central order 5 is N/2, and the cumulative frequency 7 is x_fin of the median class.
  EXPECT_EQ(label("Labelmediana4"), "Orden central: 5º  => Frec. acum.:7,000");
  EXPECT_EQ(label("Labelmediana"), "Mediana: (F.ac. marca x = 15,00)");
  EXPECT_EQ(label("Ampli_infor"), "Moda amplitud constante:");
  // Pages built after the calculation show it too.
  window->showPage(QStringLiteral("TabSheet11"));
  // Variance 49 and Pearson32 43.75 % are the values worked out in the model test.
  EXPECT_EQ(field("varianza3"), "49,000");
  EXPECT_EQ(field("Pearson32"), "43,750");
  window->showPage(QStringLiteral("Mforma"));
  EXPECT_EQ(field("gini3"), "0,340");
  EXPECT_EQ(field("g1"), "-0,140");
  // The columns: the cumulative share reads the N just computed.
  numira::table::Table& t = table();
  // Row 1's cumulative share of 7/10 shows the column was written with this run's N.
  EXPECT_DOUBLE_EQ(t.valueAt(1, t.fieldIndex(QStringLiteral("frec_relat_acum_1"))).toDouble(), 0.7);
  EXPECT_DOUBLE_EQ(t.valueAt(2, t.fieldIndex(QStringLiteral("Qi"))).toDouble(), 1);
  // The histogram: bars labelled by the class mark.
  numira::stats::ChartPanel* chart = nullptr;
  // The histogram panel is picked out from all chart panels by its chart name, DBChart3.
  for (auto* panel : window->findChildren<numira::stats::ChartPanel*>()) {
    if (qstrcmp(panel->def().chart, "DBChart3") == 0) chart = panel;
  }
  ASSERT_NE(chart, nullptr);
  ASSERT_EQ(chart->points().size(), 3u);
  // Bar 1 is the class 10–20: its label is the mark 15 and its height the frequency 5.
  EXPECT_EQ(chart->points()[1].label, "15");
  EXPECT_DOUBLE_EQ(chart->points()[1].y, 5);
}

TEST_F(GroupedWindow, UndefinedResultsAreClearedNotLeftStale) {
  add(0, 10, 2);
  add(10, 20, 5);
  window->showPage(QStringLiteral("TabSheet11"));
  click("Calcula3");
  EXPECT_FALSE(field("Pearson3").isEmpty());
  // Symmetric about 0: the mean and Σx·f are 0.
  numira::table::Table& t = table();
  // Changing row 0 to −20…−10 with frequency 5 gives marks −15 and 15 with equal weight.
  t.first();
  t.setValue(QStringLiteral("Li"), -20.0);
  t.setValue(QStringLiteral("Ls"), -10.0);
  t.setValue(QStringLiteral("FREC_ABSOL"), 5.0);
  t.post();
  click("Calcula3");
  // The relative measures are emptied rather than keeping the previous run's text; V1 depends only
  // on σ and stays filled.
  EXPECT_EQ(field("Pearson3"), "");
  EXPECT_EQ(field("Pearson32"), "");
  window->showPage(QStringLiteral("Mforma"));
  EXPECT_EQ(field("gini3"), "");
  EXPECT_FALSE(field("V1").isEmpty());
}

TEST_F(GroupedWindow, ModeFilterShowsTheModalClassesAndCalculatingSwitchesItOff) {
  add(0, 10, 5);
  add(10, 20, 1);
  add(20, 30, 5);
  // With frequencies 5, 1 and 5, the mode filter shows the two modal classes.
  click("botonmoda2");
  EXPECT_TRUE(button("botonmoda2")->isChecked());
  EXPECT_TRUE(table().filtered());
  EXPECT_EQ(table().recordCount(), 2);
  // The calculation needs every row, so it switches the filter off, says so and unchecks the
  // button.
  click("Calcula3");
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), "Se desactiva el filtro de moda");
  EXPECT_FALSE(button("botonmoda2")->isChecked());
  EXPECT_EQ(table().recordCount(), 3);
  // Up again by hand.
  click("botonmoda2");
  click("botonmoda2");
  EXPECT_FALSE(table().filtered());
}

TEST_F(GroupedWindow, NothingToCalculateIsSaid) {
  // A single class centred on 0 cannot be calculated, so even the mode filter refuses and leaves
  // its button unchecked.
  add(-1, 1, 3);
  click("botonmoda2");
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), "Introduzca valores en la tabla para calcular");
  EXPECT_FALSE(button("botonmoda2")->isChecked());
  add(1, 3, -3);  // frequencies adding up to 0
  click("Calcula3");
  EXPECT_EQ(services.messages.back(), "Introduzca valores en la tabla para calcular");
  // A refused calculation leaves the result fields empty.
  EXPECT_EQ(field("numero3"), "");
}

TEST_F(GroupedWindow, UpperLimitBelowTheLowerWarnsOncePerChangeAndIsKept) {
  numira::table::Table& t = table();
  t.append();
  t.setValue(QStringLiteral("Li"), 10.0);
  // Setting Li alone triggers no check; the warning comes when Ls is set below it.
  EXPECT_TRUE(services.messages.empty());
  t.setValue(QStringLiteral("Ls"), 5.0);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages.back(), "El límite inferior del intervalo es mayor que el superior");
  t.setValue(QStringLiteral("FREC_ABSOL"), 2.0);  // another field: no warning
  t.setValue(QStringLiteral("Ls"), 5.0);          // the same value: no change
  EXPECT_EQ(services.messages.size(), 1u);
  // A new value that is still below Li warns again.
  t.setValue(QStringLiteral("Ls"), 4.0);
  EXPECT_EQ(services.messages.size(), 2u);
  t.post();
  // The inverted limits are warned about but not corrected.
  EXPECT_DOUBLE_EQ(t.value(QStringLiteral("Ls")).toDouble(), 4);
  t.setValue(QStringLiteral("Ls"), 20.0);
  EXPECT_EQ(services.messages.size(), 2u);
}

TEST_F(GroupedWindow, NewRowComesAtOnceAndDeleteAllAsks) {
  // A new row needs no confirmation and starts with frequency 0.
  click("nueva4");
  EXPECT_TRUE(services.questions.empty());
  ASSERT_EQ(table().recordCount(), 1);
  EXPECT_DOUBLE_EQ(table().value(QStringLiteral("FREC_ABSOL")).toDouble(), 0);
  EXPECT_EQ(label("StatusBar3"), "Total registros: 1");
  add(0, 10, 2);
  services.answers = {true};
  click("borrartodo4");
  EXPECT_EQ(services.questions.back(), "¿Atención, Confirma que desea eliminar TODOS los registros?");
  // Deleting everything after confirmation leaves one row, not an empty table.
  EXPECT_EQ(table().recordCount(), 1);
}

}  // namespace
