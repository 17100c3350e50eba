// The graphs in the window: the line graph follows its coefficients and its
// axis shift, the shared graph panel moves between the quadratic and the
// functions tabs with their frames, the function button reports skipped
// points once, the formula sheets show or say they are missing, and a graph
// survives a repaint and scales with its box.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "base/languagefiles.h"
#include "base/notation.h"
#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "poly/pages/graphwidget.h"
#include "poly/pages/polypages.h"
#include "shell/qtenvironment.h"
#include "support/fakeservices.h"
#include "support/modulewindowtest.h"
#include "support/modulekeys.h"
#include "widgets/numericedit.h"

namespace {

using namespace numira::modframe;
using numira::poly::GraphWidget;
using numira::widgets::NumericEdit;

// Built during static initialisation, before any test runs; every test here begins with
// ASSERT_TRUE on it, so a false value stops each test before it creates a widget.
const bool kQt = numira::testing::useQApplication();

// The members are declared before window, so the window is destroyed first, ahead of the temporary
// folder, services and printer it was constructed with; services.messages collects what the window
// reports, and the tests clear it and read it back.
struct GraphPages : ::testing::Test {
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  std::unique_ptr<ModuleWindow> window;

  // Sets the American notation before the window is built, which is why the expected texts use a
  // point as decimal mark; calling it again, as the formula-sheet test does, builds a second
  // window, and the unique_ptr assignment then destroys the first.
  void open(const QString& dataFolder) {
    numira::base::Notation::setCurrent(numira::base::Notation::american());
    window = std::make_unique<ModuleWindow>(Module::Polinomio, numira::poly::pageFactory(), dir.path(), services,
                                            printer, nullptr, QString(), dataFolder);
    window->resize(1100, 750);
  }
  void SetUp() override {
    ASSERT_TRUE(kQt);
    // NUMIRA_SOURCE_DIR is a compile-time path, so the data folder is the one in the source tree.
    open(QStringLiteral(NUMIRA_SOURCE_DIR "/data"));
  }
  // The notation is process-wide, set through a static call, so this puts back the European one
  // for the tests that follow.
  void TearDown() override { numira::base::Notation::setCurrent(numira::base::Notation::european()); }

  template <typename T>
  T* find(const char* name) {
    // Searches every descendant of the window by object name; a missing control records a failure
    // that carries the name, and the null pointer is still returned.
    auto* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void type(const char* name, const QString& text) {
    NumericEdit* e = find<NumericEdit>(name);
    // Selecting first makes the typed keys replace the old value instead of being added to it, and
    // keyClicks sends them one by one as a user would.
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  QString cell(const char* list, int row) {
    auto* t = find<QTableWidget>(list);
    // Column 1 holds the value text; a row with no item in that column gives an empty string.
    return t->item(row, 1) ? t->item(row, 1)->text() : QString();
  }
  // Whether a graph shows red curve pixels when grabbed.
  static int curvePixels(QWidget* box) {
    const QImage image = box->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // A pixel counts only when its colour is clearly red, with little green and blue; the
        // method is static, so the free-standing GraphWidget test can call it without a fixture.
        if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ++red;
      }
    return red;
  }
};

TEST_F(GraphPages, LineGraphFollowsTheLine) {
  window->showPage(QStringLiteral("recta"));
  type("Pendiente", "1");
  type("Desfase", "0");
  EXPECT_EQ(find<QLabel>("Staticgrafica")->text(), "Representación gráfica de: y = 1x ");
  EXPECT_EQ(find<QLabel>("ascendente")->text(), QString::fromUtf8("Creciente: Pendiente ascendente de 100.0 %;  Ángulo: 45.0º"));
  auto* list = find<QTableWidget>("ValueListEditor1");
  // One row per whole x from -5 to 40; with y = 1x the last row shows 40.
  ASSERT_EQ(list->rowCount(), 46);
  EXPECT_EQ(cell("ValueListEditor1", 0), "-5");
  EXPECT_EQ(cell("ValueListEditor1", 45), "40");
  auto* box = find<GraphWidget>("PaintBox1");
  const double axisBefore = box->drawing().axes[0].y1;
  type("ejey", "3");
  // Typing 3 in ejey moves the horizontal axis by 3 × 8 = 24 pixels, one unit of the line graph
  // being 8 pixels.
  EXPECT_EQ(box->drawing().axes[0].y1, axisBefore + 24);
}

TEST_F(GraphPages, TheSharedPanelMovesBetweenItsTabsWithItsFrame) {
  window->showPage(QStringLiteral("grado2"));
  // The panel is looked up once, and that same pointer is then checked under each page, so it is
  // moved between the tabs rather than built again.
  auto* panel = find<QWidget>("panelgrafica");
  EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("grado2"))->isAncestorOf(panel));
  // Each tab keeps its own frame: 0 here for the quadratic, 10 and 10 once the functions tab takes
  // the panel.
  EXPECT_EQ(find<NumericEdit>("ejex2")->value(), 0);
  // x² + x + 1 at x = 1 (row 31) is 3.
  EXPECT_EQ(cell("ValueListEditor2", 31), "3");
  // Row 31 is x = 1 because the table starts at x = -30; the page also makes that row the current
  // one.
  EXPECT_EQ(find<QTableWidget>("ValueListEditor2")->currentRow(), 31);

  window->showPage(QStringLiteral("funciones"));
  EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("funciones"))->isAncestorOf(panel));
  EXPECT_EQ(find<NumericEdit>("ejex2")->value(), 10);
  EXPECT_EQ(find<NumericEdit>("ejey2")->value(), 10);
  // Exponencial 2, 2 at x = 1 is 4.
  EXPECT_EQ(cell("ValueListEditor2", 31), "4");
  // Moving the panel and drawing the default function reports nothing to the services.
  EXPECT_TRUE(services.messages.empty());
  // A frame change on the functions tab redraws the function there.
  auto* box = find<GraphWidget>("PaintBox2");
  type("ejex2", "0");
  // With ejex2 back at 0 the vertical axis sits at pixel 100, the frame offset being 8 pixels per
  // unit of ejex2.
  EXPECT_EQ(box->drawing().axes[1].x1, 100);

  window->showPage(QStringLiteral("grado2"));
  EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("grado2"))->isAncestorOf(panel));
  EXPECT_EQ(cell("ValueListEditor2", 31), "3");
  // With a = 0 the quadratic clears the drawing.
  type("Editc21", "0");
  // box was found on the functions tab before the switch; the quadratic draws into the same
  // widget, since both tabs share the panel.
  EXPECT_TRUE(box->drawing().empty());
}

TEST_F(GraphPages, FunctionButtonReportsSkippedPointsOnce) {
  window->showPage(QStringLiteral("funciones"));
  // op4 picks the radical; typing 0 in fun1 sets its coefficient, shown as "0", while Lop4b keeps
  // "2x".
  find<QRadioButton>("op4")->click();
  type("fun1", "0");
  EXPECT_EQ(find<QLabel>("Lop4")->text(), "0");
  EXPECT_EQ(find<QLabel>("Lop4b")->text(), "2x");
  // Cleared so that the count below holds only what the button reports: one notice for all 61
  // points from x = -30 to 30, not one per point.
  services.messages.clear();
  find<QToolButton>("Representar1")->click();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "Fuera de rango: 61 puntos no se dibujan");
  EXPECT_EQ(find<QLabel>("labelzoom")->text(), QString::fromUtf8("Función Radical"));
  // Row 0, x = -30, carries the out-of-range text in place of a value.
  EXPECT_EQ(cell("ValueListEditor2", 0), "Fuera de rango");
}

TEST_F(GraphPages, ValueListsFollowThePrecision) {
  window->showPage(QStringLiteral("funciones"));
  find<QRadioButton>("op2")->click();
  find<QToolButton>("Representar1")->click();
  // 2·log(2·3) at x = 3 (row 33).
  EXPECT_EQ(cell("ValueListEditor2", 33), "1.56");
  // Changing the precision combo rewrites the table already shown, with no further click on the
  // button; 1.5563 is the same value with four decimals.
  window->findChild<QComboBox*>(QStringLiteral("deci1"))->setCurrentText(QStringLiteral("4"));
  EXPECT_EQ(cell("ValueListEditor2", 33), "1.5563");
  window->showPage(QStringLiteral("recta"));
  type("Pendiente", "0.5");
  // Row 6 is x = 1 because the line's table starts at x = -5.
  EXPECT_EQ(cell("ValueListEditor1", 6), "1.5");  // x = 1: 0.5 + 1
}

TEST_F(GraphPages, FormulaSheetsShowOrSayTheyAreMissing) {
  window->showPage(QStringLiteral("funciones"));
  auto* browser = find<QTextBrowser>("WebBrowser1");
  // Each sheet is shown through an HTML reference to an image in the data folder; Radio2 switches
  // to another sheet.
  EXPECT_TRUE(browser->toHtml().contains("derivadas.png"));
  find<QRadioButton>("Radio2")->click();
  EXPECT_TRUE(browser->toHtml().contains("formulario4.png"));

  // Replaces the window with one whose data folder is the empty temporary folder.
  open(dir.path());  // a data folder without the sheets
  window->showPage(QStringLiteral("funciones"));
  EXPECT_EQ(find<QTextBrowser>("WebBrowser1")->toPlainText(), "No se encuntra el archivo");
}

// Runs outside the fixture: functionGraph computes the drawing and it is handed to a bare widget,
// so only the widget's painting is tested here.
TEST(GraphWidget, KeepsItsDrawingAcrossRepaintsAndScalesToItsSize) {
  ASSERT_TRUE(kQt);
  numira::poly::SolverContext context;
  const numira::poly::FunctionGraph graph =
      numira::poly::functionGraph(context, numira::poly::FunctionKind::Parabola, 1, 0, 0, 0, 0);
  GraphWidget box;
  box.resize(211, 170);
  box.setDrawing(graph.drawing);
  const int small = GraphPages::curvePixels(&box);
  EXPECT_GT(small, 20);
  box.repaint();
  // A repaint must give exactly the same count, so the widget keeps the drawing it was given and
  // does not need it again.
  EXPECT_EQ(GraphPages::curvePixels(&box), small);
  box.resize(422, 340);
  // Doubling both sides must give more red pixels, so the curve is scaled to the widget's size.
  EXPECT_GT(GraphPages::curvePixels(&box), small);
}

TEST(GraphLanguage, EveryCaptionOfTheGraphsHasItsKeyInEveryFile) {
  ASSERT_TRUE(kQt);
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  ModuleWindow window(Module::Polinomio, numira::poly::pageFactory(), dir.path(), services, printer);
  QList<QWidget*> pages;
  // Each page is shown once so that it is built and its controls exist before the keys are
  // collected.
  for (const char* page : {"recta", "grado2", "funciones"}) pages << window.showPage(QString::fromLatin1(page));
  const QStringList keys = numira::testing::requiredModuleKeys(Module::Polinomio, pages);
  for (const char* code : {"espa", "cata", "gale", "vasc", "engl", "fran", "port", "ital", "germ"}) {
    const numira::base::IniFile file = numira::base::readLanguageFile(langs + code + "_mod.lng");
    QStringList missing;
    for (const QString& key : keys)
      if (!file.contains(key.section(u'/', 0, 0), key.section(u'/', 1))) missing << key;
    EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(", ").toStdString();
  }
}

}  // namespace
