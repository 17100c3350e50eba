// The pages "Determinantes" and "Matrices" in the window: orders typed,
// cells edited, radio items and buttons clicked, texts and cells read back
// by control name; their captions in every language file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "base/languagefiles.h"
#include "base/notation.h"
#include "modframe/language.h"
#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "poly/pages/polypages.h"
#include "shell/qtenvironment.h"
#include "support/captionfit.h"
#include "support/fakeservices.h"
#include "support/modulewindowtest.h"
#include "support/modulekeys.h"
#include "support/screenreader.h"
#include "widgets/numericedit.h"

namespace {

using namespace numira::modframe;
using numira::widgets::NumericEdit;

// As in the other window tests, every test here asserts this before building anything.
const bool kQt = numira::testing::useQApplication();
// NUMIRA_SOURCE_DIR is fixed at compile time, so the language files come from the source tree.
const QString kLangs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");

// window, services and find come from ModuleWindowTest; this fixture adds helpers that type,
// click, edit and read back by control name.
struct MatrixPages : numira::testing::ModuleWindowTest {
  void SetUp() override {
    ASSERT_TRUE(kQt);
    // The window opens with the American notation, so cells read and show a point as decimal mark
    // unless a test switches it.
    openWindow(Module::Polinomio, numira::poly::pageFactory(), numira::base::Notation::american());
  }
  void type(const char* name, const QString& text) {
    auto* e = find<NumericEdit>(name);
    // Clearing first makes the typed keys the whole new text, and keyClicks sends them one at a
    // time.
    e->clear();
    QTest::keyClicks(e, text);
  }
  // A real left click through QTest, so buttons and radio items change as they would for a user.
  void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
  // An edit of a cell, as the grid's editor commits it.
  void edit(const char* grid, int row, int column, const QString& text) {
    // setText changes the item's data, which QTableWidget reports through itemChanged just as an
    // editor's commit does; the item must already exist.
    find<QTableWidget>(grid)->item(row, column)->setText(text);
  }
  // Fills a grid row by row, one edit per cell.
  void fill(const char* grid, const QStringList& cells, int order) {
    // k / order is the row and k % order the column, so with order 2 the fourth text goes to (1,
    // 1).
    for (int k = 0; k < cells.size(); ++k) edit(grid, k / order, k % order, cells[k]);
  }
  // The visible rows of a grid, cells joined by blanks.
  QStringList rows(const char* grid) {
    auto* t = find<QTableWidget>(grid);
    QStringList out;
    for (int i = 0; i < t->rowCount(); ++i) {
      // The pages show an order by hiding the rest of the grid, so skipping hidden rows and
      // columns returns only the cells of the current order.
      if (t->isRowHidden(i)) continue;
      QStringList row;
      for (int j = 0; j < t->columnCount(); ++j)
        if (!t->isColumnHidden(j)) row << t->item(i, j)->text();
      out << row.join(u' ');
    }
    return out;
  }
  QString labeldet() { return find<QLineEdit>("labeldet")->text(); }
  QString label(const char* name) { return find<QLabel>(name)->text(); }
};

TEST_F(MatrixPages, TheDeterminantFollowsItsCellsAndItsOrder) {
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet4")), nullptr);
  EXPECT_EQ(rows("det").size(), 4);
  // At the start the grid has order 4 and holds only zeros, so the text is the order-4 expansion
  // along the first row.
  EXPECT_EQ(labeldet(), QString::fromUtf8("0·|0| -0·|0| +0·|0| -0·|0| = 0"));
  type("Orden_det", QStringLiteral("2"));
  fill("det", {"1", "2", "3", "4"}, 2);
  EXPECT_EQ(labeldet(), QString::fromUtf8("1·4 - 2·3 = 4 - 6 = -2"));
  EXPECT_EQ(rows("det"), QStringList({"1 2", "3 4"}));

  // A change of order keeps the cells.
  type("Orden_det", QStringLiteral("3"));
  // The cells typed at order 2 stay; the new third row and column show 0, and the Sarrus text
  // gives 0.
  EXPECT_EQ(rows("det"), QStringList({"1 2 0", "3 4 0", "0 0 0"}));
  EXPECT_EQ(labeldet(), "0 - 0 = 0");
  type("Orden_det", QStringLiteral("2"));
  // Back at order 2 the determinant is -2 again, so cells beyond the order are kept, not cleared.
  EXPECT_EQ(labeldet(), QString::fromUtf8("1·4 - 2·3 = 4 - 6 = -2"));

  // Orders outside 1-4 are refused: the grid and its value stay.
  for (const char* order : {"0", "-1", "5", "2.5"}) {
    SCOPED_TRACE(order);
    // 2.5 is not a whole number, and 0, -1 and 5 lie outside 1-4.
    type("Orden_det", QString::fromLatin1(order));
    EXPECT_EQ(rows("det"), QStringList({"1 2", "3 4"}));
    EXPECT_EQ(labeldet(), QString::fromUtf8("1·4 - 2·3 = 4 - 6 = -2"));
  }

  // A random fill puts whole numbers 0-8 in the cells of the order.
  type("Orden_det", QStringLiteral("1"));
  // SpeedButton1 fills the cells of the current order with random whole numbers.
  click("SpeedButton1");
  const QStringList one = rows("det");
  ASSERT_EQ(one.size(), 1);
  bool whole = false;
  const int v = one[0].toInt(&whole);
  EXPECT_TRUE(whole && v >= 0 && v <= 8) << one[0].toStdString();
  // At order 1 the text is the single cell itself.
  EXPECT_EQ(labeldet(), one[0]);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(MatrixPages, CellsAreReadAndWrittenWithTheNotationsSeparator) {
  // The notation is switched after the window was opened, so the page reads the current notation
  // when it computes, not when it was built.
  numira::base::Notation::setCurrent(numira::base::Notation::european());
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet4")), nullptr);
  type("Orden_det", QStringLiteral("2"));
  fill("det", {"0,5", "1", "1", "3"}, 2);
  EXPECT_EQ(labeldet(), QString::fromUtf8("0,5·3 - 1·1 = 1,5 - 1 = 0,5"));
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet11")), nullptr);
  type("orden_mat", QStringLiteral("1"));
  edit("mat1", 0, 0, "2,5");
  edit("mat2", 0, 0, "0,25");
  click("suma_mat");
  // 2,5 + 0,25 = 2,75, with the comma kept in the result.
  EXPECT_EQ(rows("mat3"), QStringList({"2,75"}));
}

TEST_F(MatrixPages, FillingAAndBAndTheirEdits) {
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet11")), nullptr);
  type("orden_mat", QStringLiteral("3"));
  // A new order shows A filled with zeros and a result grid of that order.
  EXPECT_EQ(rows("mat1"), QStringList({"0 0 0", "0 0 0", "0 0 0"}));
  EXPECT_EQ(rows("mat3").size(), 3);
  click("RadioA2");
  EXPECT_EQ(rows("mat1"), QStringList({"1 0 0", "0 1 0", "0 0 1"}));
  edit("mat1", 0, 2, "7");
  // Editing a cell of A sets A's item back to the user's choice.
  EXPECT_TRUE(find<QRadioButton>("RadioA0")->isChecked());
  click("Radiob1");
  // Radiob1 fills B with A transposed, so the 7 at row 0, column 2 of A lands at row 2, column 0.
  EXPECT_EQ(rows("mat2"), QStringList({"1 0 0", "0 1 0", "7 0 1"}));
  // An edit of A fills B again by the item chosen.
  edit("mat1", 1, 0, "5");
  EXPECT_EQ(rows("mat2"), QStringList({"1 5 0", "0 1 0", "7 0 1"}));
  click("Radiob5");
  // Radiob5 mirrors A's upper triangle, so the 7 appears at both (0, 2) and (2, 0), and the 5
  // below the diagonal is dropped.
  EXPECT_EQ(rows("mat2"), QStringList({"1 0 7", "0 1 0", "7 0 1"}));
  // An edit of B puts its item back to the user's.
  edit("mat2", 0, 0, "9");
  EXPECT_TRUE(find<QRadioButton>("Radiob0")->isChecked());
  click("RadioA3");
  // RadioA3 zeroes A.
  EXPECT_EQ(rows("mat1"), QStringList({"0 0 0", "0 0 0", "0 0 0"}));
  // A change of order zeroes A and B.
  click("RadioA2");
  type("orden_mat", QStringLiteral("2"));
  // A change of order zeroes both grids even though Identity was chosen just before it.
  EXPECT_EQ(rows("mat1"), QStringList({"0 0", "0 0"}));
  EXPECT_EQ(rows("mat2"), QStringList({"0 0", "0 0"}));
  // An order outside 1-4 is refused.
  type("orden_mat", QStringLiteral("0"));
  // The result grid keeps order 2.
  EXPECT_EQ(rows("mat3").size(), 2);
}

TEST_F(MatrixPages, TheOperations) {
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet11")), nullptr);
  type("orden_mat", QStringLiteral("2"));
  fill("mat1", {"1", "2", "3", "4"}, 2);
  fill("mat2", {"0", "1", "1", "0"}, 2);
  struct Case {
    const char* button;
    const char* caption;
    QStringList result;
  };
  // With B = [0 1; 1 0] the product swaps A's columns, giving "2 1", "4 3"; the square is 1·1 +
  // 2·3 = 7 and so on.
  const Case cases[] = {
      {"suma_mat", "Resultado (A) + (B):", {"1 3", "4 4"}},
      {"resta_mat", "Resultado (A) - (B):", {"1 1", "2 4"}},
      {"multi_mat", "Resultado (A) * (B):", {"2 1", "4 3"}},
      {"pot_mat", "Resultado (A) * (A) = (A)²:", {"7 10", "15 22"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    click(c.button);
    EXPECT_EQ(label("Resultado"), QString::fromUtf8(c.caption));
    EXPECT_EQ(label("Flecha_resultado"), "-->");
    EXPECT_EQ(rows("mat3"), c.result);
  }
  EXPECT_EQ(rows("mat2"), QStringList({"1 2", "3 4"}));  // the square copied A into B

  click("inversa_mat");
  // det(A) = -2, and mat3 shows A transposed.
  EXPECT_EQ(label("Flecha_resultado"), QString::fromUtf8("(1/-2)·Adj"));
  EXPECT_EQ(rows("mat3"), QStringList({"1 3", "2 4"}));
  edit("mat1", 1, 0, "2");
  // Row 2 becomes 2 4, twice row 1, so the determinant is 0.
  edit("mat1", 1, 1, "4");
  click("inversa_mat");
  EXPECT_EQ(label("Resultado"), "Resultado: (A) no tiene inversa");
  EXPECT_EQ(label("Flecha_resultado"), "-->");
  EXPECT_EQ(rows("mat3"), QStringList({"0 0", "0 0"}));

  // For [1 2; 2 4], row 2 minus 2·row 1 gives 0 0, so the rank is 1, reported as two messages
  // through the services.
  click("Rango_mat");
  EXPECT_EQ(label("Resultado"), "Posicion Gauss triangular superior");
  EXPECT_EQ(services.messages, (std::vector<std::string>{"Rango menor al orden de la matriz (2) Sistema Indeterminable",
                                                         "Rango 1"}));
  EXPECT_EQ(rows("mat3"), QStringList({"1 2", "0 0"}));
}

TEST_F(MatrixPages, InverseAndRankLeaveAOnTheDeterminantTab) {
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet11")), nullptr);
  type("orden_mat", QStringLiteral("3"));
  fill("mat1", {"2", "0", "0", "0", "2", "0", "0", "0", "2"}, 3);
  // 2·2·2 = 8 gives the factor 1/8.
  click("inversa_mat");
  EXPECT_EQ(label("Flecha_resultado"), QString::fromUtf8("(1/8)·Adj"));
  EXPECT_EQ(label("Resultado"), "Resultado: Inversa de (A)");
  EXPECT_EQ(rows("mat3"), QStringList({"2 0 0", "0 2 0", "0 0 2"}));
  // Built after the inverse, the determinant tab shows A at order 3.
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet4")), nullptr);
  EXPECT_EQ(find<NumericEdit>("Orden_det")->value(), 3);
  EXPECT_EQ(rows("det"), QStringList({"2 0 0", "0 2 0", "0 0 2"}));
  EXPECT_EQ(labeldet(), "8 - 0 = 8");

  // Already built, it follows the rank: a 4 × 4 matrix whose last row is 0.
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet11")), nullptr);
  type("orden_mat", QStringLiteral("4"));
  fill("mat1", {"1", "2", "0", "1", "0", "1", "1", "0", "2", "0", "1", "3", "0", "0", "0", "0"}, 4);
  click("Rango_mat");
  EXPECT_EQ(services.messages, (std::vector<std::string>{"Rango menor al orden de la matriz (4) Sistema Indeterminable",
                                                         "Rango 3"}));
  // Row 3 minus 2·row 1 is 0 -4 1 1, and adding 4·row 2 gives 0 0 5 1.
  EXPECT_EQ(rows("mat3"), QStringList({"1 2 0 1", "0 1 1 0", "0 0 5 1", "0 0 0 0"}));
  EXPECT_EQ(find<NumericEdit>("Orden_det")->value(), 4);
  EXPECT_EQ(rows("det").size(), 4);
  // The determinant tab takes A at order 4; each first-row minor contains the zero last row, so
  // every |…| is 0.
  EXPECT_EQ(labeldet(), QString::fromUtf8("1·|0| -2·|0| +0·|0| -1·|0| = 0"));

  // Cleared so that only the next click's messages are compared; the identity of order 4 has full
  // rank and gives a single message.
  services.messages.clear();
  click("RadioA2");
  click("Rango_mat");
  EXPECT_EQ(services.messages,
            (std::vector<std::string>{"Rango 4 = nº de incognitas o columnas (Sistema Determinable)"}));
}

TEST_F(MatrixPages, TheOrderFieldsNameTheirRangeInTheirHints) {
  window->show();
  for (const char* page : {"TabSheet4", "TabSheet11"}) ASSERT_NE(window->showPage(QString::fromLatin1(page)), nullptr);
  for (const char* field : {"Orden_det", "orden_mat"}) {
    SCOPED_TRACE(field);
    // Both order fields carry the same hint, which names the maximum order.
    EXPECT_TRUE(find<NumericEdit>(field)->toolTip().contains(QString::fromUtf8("Órden m x m (máx.: 4)")))
        << find<NumericEdit>(field)->toolTip().toStdString();
  }
  // The two spin controls must exist under these names.
  EXPECT_NE(find<QWidget>("UpDown69"), nullptr);
  EXPECT_NE(find<QWidget>("UpDown5"), nullptr);
}

TEST_F(MatrixPages, AResultBeyondTheRangeOfNumbersIsReported) {
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet11")), nullptr);
  type("orden_mat", QStringLiteral("1"));
  // 1e300 times 1e300 overflows a double; the page must report it as one message and must not show
  // inf in the cell.
  edit("mat1", 0, 0, "1e300");
  edit("mat2", 0, 0, "1e300");
  click("multi_mat");
  EXPECT_EQ(services.messages, (std::vector<std::string>{"Resultado fuera de rango"}));
  EXPECT_NE(rows("mat3")[0], "inf");
}

TEST_F(MatrixPages, AtTheDefaultSizeNoCaptionIsCutAndEveryControlHasAName) {
  window->show();
  for (const char* page : {"TabSheet4", "TabSheet11"}) {
    SCOPED_TRACE(page);
    ASSERT_NE(window->showPage(QString::fromLatin1(page)), nullptr);
    if (QString::fromLatin1(page) == "TabSheet11") {
      click("RadioA1");
      click("Radiob1");
      // Rows that eliminate to long decimals.
      fill("mat1", {"3", "-7", "2", "1", "6", "1", "-5", "4", "-2", "8", "3", "7", "9", "-4", "6", "-3"}, 4);
      click("Rango_mat");
    } else {
      // The determinant grid gets order-4 values, including one cell with a decimal.
      fill("det", {"2", "-1", "0", "3", "1", "4", "-2", "5", "0", "3", "1", "-1", "6", "2", "-3", "4.75"}, 4);
    }
    // qWait lets queued layout and paint events run before any size is read.
    QTest::qWait(20);
    // The window must keep its default size after the long texts, so it did not grow to fit them.
    EXPECT_EQ(window->size(), QSize(810, 600));
    const numira::testing::ScreenReaderWalk walk = numira::testing::walkForScreenReader(window.get());
    // The walk lists controls that have no accessible name, and that list must be empty.
    EXPECT_TRUE(walk.unnamed.isEmpty()) << walk.unnamed.join(u", ").toStdString();
    EXPECT_TRUE(numira::testing::cutCaptions(window.get()).isEmpty())
        << numira::testing::cutCaptions(window.get()).join("; ").toStdString();
    // No cell text is cut either (the eliminated rows hold decimals).
    for (auto* t : window->findChildren<QTableWidget*>()) {
      if (!t->isVisible()) continue;
      for (int i = 0; i < t->rowCount(); ++i)
        for (int j = 0; j < t->columnCount(); ++j)
          if (!t->isRowHidden(i) && !t->isColumnHidden(j)) {
            // Each visible cell's column must be at least as wide as its text plus 8 pixels.
            EXPECT_GE(t->columnWidth(j), t->fontMetrics().horizontalAdvance(t->item(i, j)->text()) + 8)
                << t->objectName().toStdString() << " " << t->item(i, j)->text().toStdString();
          }
    }
    // When NUMIRA_POLY_SHOTS names a folder, each page is saved there as an image.
    if (qEnvironmentVariableIsSet("NUMIRA_POLY_SHOTS"))
      window->grab().save(qEnvironmentVariable("NUMIRA_POLY_SHOTS") + "/" + page + ".png");
  }
}

TEST(MatrixPagesLanguage, EveryCaptionAndHintOfThePagesHasItsKeyInEveryFile) {
  ASSERT_TRUE(kQt);
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  ModuleWindow window(Module::Polinomio, numira::poly::pageFactory(), dir.path(), services, printer);
  QList<QWidget*> pages;
  for (const char* page : {"TabSheet4", "TabSheet11"}) {
    ASSERT_NE(window.showPage(QString::fromLatin1(page)), nullptr);
    // showPage has built the page, so page() returns its widget for the key collection.
    pages << window.page(QString::fromLatin1(page));
  }
  QStringList keys = numira::testing::requiredModuleKeys(Module::Polinomio, pages);
  // Requiring more than 30 keys keeps a nearly empty collection from passing the loop below.
  ASSERT_GT(keys.size(), 30);
  // The texts the pages write.
  for (const char* text : {"mat_hintorden", "mat_resultado", "mat_flecha", "mat_suma", "mat_resta", "mat_producto",
                           "mat_cuadrado", "mat_inversa", "mat_noinversa", "mat_gauss", "mat_rangocompleto",
                           "mat_rangomenor", "mat_rango", "mat_adjunta", "mat_desborde"})
    keys << textsSection(Module::Polinomio) + u'/' + QString::fromLatin1(text);
  // Ten language files, each of which must hold every key.
  for (const char* code : {"espa", "cata", "vale", "gale", "vasc", "engl", "fran", "port", "ital", "germ"}) {
    const numira::base::IniFile file = numira::base::readLanguageFile(kLangs + code + "_mod.lng");
    QStringList missing;
    for (const QString& key : keys) {
      if (!file.contains(key.section(u'/', 0, 0), key.section(u'/', 1))) missing << key;
    }
    EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(", ").toStdString();
  }
}

}  // namespace

namespace {

TEST(MatrixPagesLanguage, AWindowInEnglishWritesItsTextsInEnglish) {
  ASSERT_TRUE(kQt);
  numira::base::Notation::setCurrent(numira::base::Notation::american());
  QTemporaryDir dir;
  // The trailing slash lets file and folder names be appended directly.
  const QString folder = dir.path() + u'/';
  QDir().mkpath(folder + "langs");
  // Copies every module language file into a langs folder under the temporary folder.
  for (const QString& name : QDir(kLangs).entryList({"*_mod.lng"})) QFile::copy(kLangs + name, folder + "langs/" + name);
  QFile ini(folder + "Numira.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  // Section Inicio with idioma=engl makes a window opened on this folder use English.
  ini.write("[Inicio]\nidioma=engl\n");
  ini.close();
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  ModuleWindow window(Module::Polinomio, numira::poly::pageFactory(), folder, services, printer);
  ASSERT_NE(window.showPage(QStringLiteral("TabSheet11")), nullptr);
  EXPECT_EQ(window.findChild<QToolButton*>("Rango_mat")->text(), "Rank of (A)");
  EXPECT_EQ(window.findChild<QLabel*>("Resultado")->text(), "Result:");
  // A becomes the identity at the default order 4, so the rank message is the full-rank one.
  QTest::mouseClick(window.findChild<QRadioButton*>("RadioA2"), Qt::LeftButton);
  QTest::mouseClick(window.findChild<QToolButton*>("Rango_mat"), Qt::LeftButton);
  EXPECT_EQ(window.findChild<QLabel*>("Resultado")->text(), "Gauss upper triangular form");
  EXPECT_EQ(services.messages, (std::vector<std::string>{"Rank 4 = number of unknowns or columns (determinate system)"}));
  QTest::mouseClick(window.findChild<QToolButton*>("inversa_mat"), Qt::LeftButton);
  EXPECT_EQ(window.findChild<QLabel*>("Resultado")->text(), "Result: inverse of (A)");
  // Puts back the European notation, since the notation is process-wide.
  numira::base::Notation::setCurrent(numira::base::Notation::european());
}

}  // namespace
