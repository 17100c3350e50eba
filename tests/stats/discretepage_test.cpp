// The page "Tabla frecuencias - Discreta" in the window: the calculation
// into its three result pages, the captions that follow the data, the mode
// filter, the record keys and the histogram.
#include <gtest/gtest.h>

#include <QFileInfo>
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

// This is set at namespace scope so the application object exists before any fixture builds
// widgets. SetUp asserts that it succeeded.
const bool kQt = numira::testing::useQApplication();

// Printing always fails, so no test reaches a real printer.
class NoPrinter : public PrintService {
public:
  bool printImage(QWidget*, const QImage&) override { return false; }
};

struct DiscreteWindow : ::testing::Test {
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  NoPrinter printer;
  std::unique_ptr<ModuleWindow> window;

  void SetUp() override {
    ASSERT_TRUE(kQt);
    // Each test gets a fresh window whose files go to its own temporary directory. The window
    // opens on the discrete page TabSheet1.
    window = std::make_unique<ModuleWindow>(Module::Estadistica, numira::stats::pageFactory(), dir.path(), services,
                                            printer);
    window->showPage(QStringLiteral("TabSheet1"));
  }
  // Returns null when no button has that name. click turns that into a failed assertion instead of
  // a crash.
  QToolButton* button(const char* name) { return window->findChild<QToolButton*>(QString::fromLatin1(name)); }
  void click(const char* name) {
    QToolButton* key = button(name);
    ASSERT_NE(key, nullptr) << name;
    QTest::mouseClick(key, Qt::LeftButton);
  }
  // This is the module's own discrete table, the one the page calculates.
  numira::table::Table& table() { return numira::stats::StatsModule::of(*window).data().table(DataTable::Discrete); }
  QString field(const char* name) {
    auto* edit = window->findChild<NumericEdit*>(QString::fromLatin1(name));
    return edit != nullptr ? edit->text() : QStringLiteral("<none>");
  }
  QString label(const char* name) {
    auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
    return l != nullptr ? l->text() : QStringLiteral("<none>");
  }
  QString status() { return label("StatusBar1"); }
  // Rows are written straight into the table, skipping the grid widgets.
  void typeRows(std::initializer_list<std::pair<double, double>> rows) {
    for (const auto& [x, f] : rows) {
      table().append();
      table().setValue(QStringLiteral("Valor"), x);
      table().setValue(QStringLiteral("Frec_Absol"), f);
      table().post();
    }
  }
};

TEST_F(DiscreteWindow, CalculationFillsTheResultPagesAndTheirCaptions) {
  typeRows({{1, 2}, {2, 5}, {3, 3}});
  click("Calcular");
  // No message means the calculation raised no refusal. front() is only evaluated when that check
  // fails.
  ASSERT_TRUE(services.messages.empty()) << services.messages.front();
  window->showPage(QStringLiteral("TabSheet9"));
  // Results are shown with three decimals and a decimal comma.
  EXPECT_EQ(field("numero2"), "10,000");
  EXPECT_EQ(field("media2"), "2,100");
  EXPECT_EQ(field("moda2"), "2,000");
  EXPECT_EQ(label("Staticmoda2"), "Moda única (Mo):");
  // With N = 10 the caption orders are 5, 2,5 and 7,5.
  EXPECT_EQ(label("Labelmediana2"), "Mediana (orden 5º):");
  EXPECT_EQ(label("LabelQ1_2"), "Q1 25% (orden 2,5º):");
  EXPECT_EQ(label("LabelQ3_2"), "Q3 75% (orden 7,5º):");
  EXPECT_EQ(field("Q3_2"), "3,000");
  EXPECT_EQ(label("Labelmax"), field("max2"));
  EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("moda2"))->toolTip(),
            "El valor mayor más repetido si existen varias modas");
  window->showPage(QStringLiteral("TabSheet12"));
  EXPECT_EQ(field("varianza2"), "0,490");
  EXPECT_EQ(field("Cuasivarianza2"), "0,544");
  window->showPage(QStringLiteral("TabSheet13"));
  EXPECT_FALSE(field("curtosis3").isEmpty());
  // The normal text gives σ 0,7 first, then the mean 2,1.
  EXPECT_EQ(label("Labeln"), "N(0,7,2,1)");
  EXPECT_NE(button("Infor2"), nullptr);
  EXPECT_EQ(status(), "Total registros: 3");
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("frecuencias.xml")));
}

TEST_F(DiscreteWindow, ASecondCalculationLeavesNoStaleResults) {
  typeRows({{1, 4}, {2, 1}, {3, 4}});
  click("Calcular");
  window->showPage(QStringLiteral("TabSheet9"));
  EXPECT_EQ(label("Staticmoda2"), "Moda múltiple de 2 (Mo):");
  EXPECT_EQ(field("moda2"), "3,000");
  window->showPage(QStringLiteral("TabSheet12"));
  EXPECT_FALSE(field("Pearson2").isEmpty());
  // Move the values so that the mean is 0: the relative measures go empty.
  numira::table::Table& t = table();
  t.first();
  t.setValue(QStringLiteral("Valor"), -3.5);
  t.post();
  click("Calcular");
  // The relative fields must be emptied, not left showing the figures of the earlier calculation.
  for (const char* name : {"RecorridoR2", "Pearson2", "Pearson22"}) EXPECT_EQ(field(name), "") << name;
}

TEST_F(DiscreteWindow, NothingToCalculateAndNegativeFrequenciesAreSaid) {
  // All-zero frequencies are refused, and numero2 stays empty instead of showing 0.
  typeRows({{1, 0}, {2, 0}});
  click("Calcular");
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), "Introduzca valores en la tabla para calcular");
  window->showPage(QStringLiteral("TabSheet9"));
  EXPECT_EQ(field("numero2"), "");
  table().first();
  table().setValue(QStringLiteral("Frec_Absol"), -1.0);
  table().post();
  click("Calcular");
  EXPECT_EQ(services.messages.back(), "Las frecuencias no pueden ser negativas");
  EXPECT_EQ(field("numero2"), "");
}

TEST_F(DiscreteWindow, TheModeFilterShowsTheModalRowsUntilTheNextCalculation) {
  typeRows({{1, 4}, {2, 1}, {3, 4}, {4, 2}});
  // Values 1 and 3 share the largest frequency, 4, so the filter keeps two rows and shows no
  // message.
  click("botonmoda");
  EXPECT_TRUE(button("botonmoda")->isChecked());
  EXPECT_EQ(table().recordCount(), 2);
  EXPECT_TRUE(services.messages.empty());
  // Calculating clears the filter, says so and releases the button, so all four rows count.
  click("Calcular");
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), "Se desactiva el filtro de moda");
  EXPECT_FALSE(button("botonmoda")->isChecked());
  EXPECT_EQ(table().recordCount(), 4);
  // Down and up again.
  click("botonmoda");
  EXPECT_EQ(table().recordCount(), 2);
  click("botonmoda");
  EXPECT_EQ(table().recordCount(), 4);
}

TEST_F(DiscreteWindow, RandomFillCalculatesAndTheHistogramFollowsTheTable) {
  // The queued answer accepts the overwrite question that Relleno3 asks.
  services.answers = {true};
  click("Relleno3");
  EXPECT_EQ(services.questions.back(), "¿Atención, Confirma que desea SOBREESCRIBIR los registros?");
  EXPECT_EQ(table().recordCount(), 10);
  auto* chart = window->findChild<numira::stats::ChartPanel*>(QStringLiteral("DBChart2"));
  // The chart is looked up by name first, then as any ChartPanel on the discrete page.
  if (chart == nullptr) chart = window->page(QStringLiteral("TabSheet1"))->findChild<numira::stats::ChartPanel*>();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->points().size(), 10u);
  EXPECT_EQ(chart->points().front().label, "1");
  // Unless every frequency drawn was 0, the table was calculated.
  double total = 0;
  for (const auto& p : chart->points()) total += p.y;
  // The random fill can draw all-zero frequencies. In that case the calculation is refused rather
  // than reporting the record count.
  if (total > 0) {
    EXPECT_EQ(status(), "Total registros: 10");
  } else {
    EXPECT_EQ(services.messages.back(), "Introduzca valores en la tabla para calcular");
  }
  // Clearing asks again, so another answer is queued. One row remains, and the chart follows it.
  services.answers = {true};
  click("borrartodo3");
  EXPECT_EQ(table().recordCount(), 1);
  EXPECT_EQ(chart->points().size(), 1u);
}

}  // namespace
