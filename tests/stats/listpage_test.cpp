// The page "Tabla valores" in the window: the record keys, the calculation
// into the result pages, the grid export, the files at creation and close.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "shell/qtenvironment.h"
#include "stats/pages/chartpanel.h"
#include "stats/pages/listpage.h"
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

// Exercises the value-list page of the statistics ModuleWindow by clicking its keys over the
// module's List table. It then checks the result pages, chart, status line, and the files exported
// or saved. The ListWindow fixture builds the window over a temporary directory with FakeServices,
// which records messages and questions and returns queued answers and save paths, and opens
// TabSheet2. typeValues appends and posts one row per value. The last test builds its own window
// to follow the list file read at creation and the files written at close.
const bool kQt = numira::testing::useQApplication();

class NoPrinter : public PrintService {
public:
  bool printImage(QWidget*, const QImage&) override { return false; }
};

struct ListWindow : ::testing::Test {
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  NoPrinter printer;
  std::unique_ptr<ModuleWindow> window;

  void SetUp() override {
    ASSERT_TRUE(kQt);
    window = std::make_unique<ModuleWindow>(Module::Estadistica, numira::stats::pageFactory(), dir.path(), services,
                                            printer);
    window->showPage(QStringLiteral("TabSheet2"));
  }
  void click(const char* name) {
    auto* key = window->findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(key, nullptr) << name;
    QTest::mouseClick(key, Qt::LeftButton);
  }
  numira::table::Table& table() { return numira::stats::StatsModule::of(*window).data().table(DataTable::List); }
  QString field(const char* name) {
    auto* edit = window->findChild<NumericEdit*>(QString::fromLatin1(name));
    return edit != nullptr ? edit->text() : QStringLiteral("<none>");
  }
  QString status() { return window->findChild<QLabel*>(QStringLiteral("StatusBar2"))->text(); }
  void typeValues(std::initializer_list<double> values) {
    for (double v : values) {
      table().append();
      table().setValue(QStringLiteral("Valor"), v);
      table().post();
    }
  }
};

TEST_F(ListWindow, RandomFillCalculatesIntoEveryResultPage) {
  // The random fill overwrites the table, so it asks first; the queued yes lets it write seven
  // rows, calculate, and leave frecuen0.xml on disk.
  services.answers = {true};
  click("Relleno2");
  EXPECT_EQ(table().recordCount(), 7);
  EXPECT_EQ(services.questions.back(), "¿Atención, Confirma que desea eliminar SOBREESCRIBIR los registros?");
  EXPECT_EQ(status(), "Total registros: 7");
  EXPECT_EQ(field("numero1"), "7,000");
  // The pages built later show the same calculation.
  window->showPage(QStringLiteral("TabSheet8"));
  EXPECT_NE(field("M2a"), "<none>");
  window->showPage(QStringLiteral("TabSheet7"));
  EXPECT_FALSE(field("varianza1").isEmpty());
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("frecuen0.xml")));
  // The chart follows the table.
  auto* chart = window->findChild<numira::stats::ChartPanel*>();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->points().size(), 7u);
}

TEST_F(ListWindow, CalculationShowsResultsAndLeavesUndefinedOnesEmpty) {
  typeValues({2, 4, 6, 8});
  click("calcula2");
  EXPECT_EQ(field("suma1"), "20,000");
  EXPECT_EQ(field("media1"), "5,000");
  // With an even count the median is the mean of the middle pair, 4 and 6.
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("mediana1"))->text(),
            "Valor medio entre el 2º y el 3º en órden creciente");
  window->showPage(QStringLiteral("TabSheet7"));
  // RecorridoR1 is the range over the mean, 6/5.
  EXPECT_EQ(field("RecorridoR1"), "1,200");
  // A second calculation where the mean is 0 empties the relative results.
  numira::table::Table& t = table();
  t.first();
  // Replacing 2 by −18 makes the sum, and so the mean, 0; results divided by the mean are emptied,
  // while Sima needs only the spread.
  t.setValue(QStringLiteral("Valor"), -18.0);
  t.post();
  click("calcula2");
  EXPECT_EQ(field("RecorridoR1"), "");
  EXPECT_EQ(field("pearson1"), "");
  window->showPage(QStringLiteral("TabSheet8"));
  EXPECT_FALSE(field("Sima").isEmpty());
}

TEST_F(ListWindow, NothingToCalculateIsSaid) {
  // An empty table is refused with a message and no results.
  click("calcula2");
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), "Introduzca valores en la tabla para calcular");
  EXPECT_EQ(field("numero1"), "");
}

TEST_F(ListWindow, RecordKeysMoveAskAndReportTheCount) {
  typeValues({1, 2, 3});
  click("primero2");
  // recNo counts from 1.
  EXPECT_EQ(table().recNo(), 1);
  click("ultimo2");
  EXPECT_EQ(table().recNo(), 3);
  EXPECT_EQ(status(), "Total registros: 3");
  services.answers = {true};
  // Each destructive key asks first, and the queued yes answers it.
  click("borrar2");
  EXPECT_EQ(table().recordCount(), 2);
  EXPECT_EQ(services.questions.back(), "¿Confirma que desea eliminar este registro?");
  services.answers = {true};
  click("nueva2");
  EXPECT_EQ(table().recordCount(), 3);
  services.answers = {true};
  click("borrartodo2");
  // Deleting every row leaves one row behind.
  EXPECT_EQ(table().recordCount(), 1);
}

TEST_F(ListWindow, GridExportWritesTheChosenFile) {
  typeValues({2, 4});
  const QString path = dir.filePath("listado.xlsx");
  // The save dialog's answer is queued as a path; the export writes there and reports it.
  services.saveAnswers = {path.toStdString()};
  click("Excel1");
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), ("Exportado a archivo: " + path).toStdString());
  EXPECT_TRUE(QFileInfo::exists(path));
  // Cancelling writes nothing and says nothing.
  const std::size_t said = services.messages.size();
  // A null answer stands for a cancelled dialog.
  services.saveAnswers = {std::nullopt};
  click("Excel1");
  EXPECT_EQ(services.messages.size(), said);
}

TEST(ListWindowFiles, AnUnreadableListIsReportedAndKeptAndClosingWritesTheOthers) {
  ASSERT_TRUE(kQt);
  QTemporaryDir dir;
  {
    // A frecuen0.xml that does not parse as a table is in place before the window opens.
    QFile f(dir.filePath("frecuen0.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a table");
  }
  numira::testing::FakeServices services;
  NoPrinter printer;
  {
    ModuleWindow window(Module::Estadistica, numira::stats::pageFactory(), dir.path(), services, printer);
    ASSERT_FALSE(services.messages.empty());
    // Loading reports the unreadable list before any other message.
    EXPECT_EQ(services.messages.front(), ("Error de apertura del archivo " + dir.filePath("frecuen0.xml")).toStdString());
    window.show();
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("calcula2")), Qt::LeftButton);
    numira::table::Table& pairs = numira::stats::StatsModule::of(window).data().table(DataTable::Pairs);
    pairs.append();
    pairs.setValue(QStringLiteral("X"), 1.5);  // left in edit: closing posts and writes it
    window.close();
  }
  // The unreadable file is left as it was at close rather than overwritten, while the pairs table
  // is written to frecuen3.xml.
  QFile kept(dir.filePath("frecuen0.xml"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "not a table");
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("frecuen3.xml")));
}

}  // namespace
