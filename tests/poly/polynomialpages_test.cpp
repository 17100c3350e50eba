// The pages "Valor del polinomio y Ruffini" and "Binomios y notables" in the
// window: fields typed, buttons clicked, texts read back by control name;
// their captions in every language file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
#include "widgets/updown.h"

namespace {

using namespace numira::modframe;
using numira::widgets::NumericEdit;

// Evaluated once at static initialization; every widget test asserts it before building a window.
const bool kQt = numira::testing::useQApplication();
// NUMIRA_SOURCE_DIR is pasted as a literal prefix, so the language files are read from the source
// tree and not from an installed copy.
const QString kLangs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");

struct PolynomialPages : numira::testing::ModuleWindowTest {
  void SetUp() override {
    ASSERT_TRUE(kQt);
    // American notation throughout, hence the decimal points and thousands commas in the expected
    // texts.
    openWindow(Module::Polinomio, numira::poly::pageFactory(), numira::base::Notation::american());
  }
  // Clearing first makes the keystrokes replace the field's text instead of appending to it, and
  // the page reacts to them as it would to a user typing.
  void type(const char* name, const QString& text) {
    auto* e = find<NumericEdit>(name);
    e->clear();
    QTest::keyClicks(e, text);
  }
  // Fills the four coefficient fields, from the cube down to the constant, in that order; the last
  // field's name is lowercase as it stands.
  void cubic(int a, int b, int c, int d) {
    type("Editc1", QString::number(a));
    type("Editc2", QString::number(b));
    type("Editc3", QString::number(c));
    type("editc4", QString::number(d));
  }
  // Looks first for a label, then a plain-text box, and only then a line edit of that name.
  QString text(const char* name) {
    if (auto* l = window->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
    if (auto* box = window->findChild<QPlainTextEdit*>(QString::fromLatin1(name))) return box->toPlainText();
    return find<QLineEdit>(name)->text();
  }
  void click(const char* name) { QTest::mouseClick(find<QToolButton>(name), Qt::LeftButton); }
  // An empty cell with no item reads as an empty string rather than crashing.
  QString cell(const char* grid, int row, int column) {
    QTableWidgetItem* item = find<QTableWidget>(grid)->item(row, column);
    return item ? item->text() : QString();
  }
};

// Every text below is read back right after typing, with no button clicked, so the page recomputes
// on each edit. With Editx = 2, Editruffini holds -2, and the Ruffini cells match the worked
// layout 1, 2, -4, -8, 3, 6, 0. In the grid, column 9 is the x^3 power and column 12 the constant,
// and the grid starts in derivative view.
TEST_F(PolynomialPages, TheCubicItsRufiniDivisionAndTheGrid) {
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet7")), nullptr);
  cubic(1, -6, 11, -6);
  type("Editx", QStringLiteral("2"));
  EXPECT_EQ(text("x1"), "0");
  EXPECT_EQ(text("Labelfactor"), QString::fromUtf8("x = 2 -> P(2) =0 SI es factor o raíz"));
  EXPECT_EQ(text("labelc1"), QString::fromUtf8("P(x) =  1x³  -6x²  +11x  -6"));
  EXPECT_EQ(text("Labelc1bis"), text("labelc1"));
  EXPECT_EQ(text("LabelPol"), "Valor del polinomio P(2) :");
  EXPECT_EQ(text("LabelC2"), QString::fromUtf8("P(2) = 1·2 ³ -6·2 ² +11·2-6 = 0"));
  EXPECT_EQ(text("derivasol"), QString::fromUtf8("3x² -12x +11"));
  EXPECT_EQ(text("IntegraSol"), QString::fromUtf8("0.25x^4 -2x³ +5.5x²-6x+ C"));
  // Editruffini becomes -x, and the division by (x - 2) follows.
  EXPECT_EQ(find<NumericEdit>("Editruffini")->value(), -2);
  const char* const layout[] = {"1", "-6", "11", "-6", "1", "2", "-4", "-8", "3", "6", "0"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(text(QStringLiteral("r%1").arg(i + 1).toLatin1().constData()), layout[i]) << i;
  EXPECT_EQ(text("cociente"), QString::fromUtf8("1x² -4x +3"));
  EXPECT_EQ(text("Resto"), "0");
  EXPECT_EQ(text("Tresto"), "P(2) = 0");
  EXPECT_EQ(text("LabelRufi"), "(x-2)");
  // The coefficients went to the powers 3 … 0 of the grid, shown derived.
  EXPECT_EQ(cell("poligrid", 1, 9), "1");
  EXPECT_EQ(cell("poligrid", 1, 12), "-6");
  EXPECT_EQ(text("poli1"), "3x^2 -12x + 11");
  EXPECT_EQ(text("labelpoli"), QString::fromUtf8("Expresión de la derivada del polinomio P(x):"));

  // A division of its own: by (x + 1).
  type("Editruffini", QStringLiteral("1"));
  EXPECT_EQ(text("cociente"), QString::fromUtf8("1x² -7x +18"));
  EXPECT_EQ(text("Tresto"), "P(-1) = -24");
  // None of the typing, grid filling or division raises a message.
  EXPECT_TRUE(services.messages.empty());
}

// Editx is reset to 7 before each click. When a root is found, Editx takes the last one and the
// factor label is rebuilt for it. When none is found, both stay exactly as they were.
TEST_F(PolynomialPages, FactorSearchesARoot) {
  struct Case {
    const char* name;
    int a, b, c, d;
    std::vector<std::string> messages;
    const char* editx;
  };
  const Case cases[] = {
      {"x^3 - x", 1, 0, -1, 0,
       {"Encontrada una raíz en x= -1", "Encontrada una raíz en x= 0", "Encontrada una raíz en x= 1"}, "1"},
      {"x^3 + 2x^2: 0 is the last root", 1, 2, 0, 0, {"Encontrada una raíz en x= -2", "Encontrada una raíz en x= 0"},
       "0"},
      {"2x - 625: an exact midpoint", 0, 0, 2, -625, {"Encontrada una raíz aproximadamente en x= 312.5"}, "312.5"},
      {"x^3 - 2: three decimals", 1, 0, 0, -2, {"Encontrada una raíz aproximadamente en x= 1.26"}, "1.26"},
      {"x^2 + 1: silent", 0, 1, 0, 1, {}, "7"},
      {"all zero: nothing", 0, 0, 0, 0, {}, "7"},
  };
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet7")), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cubic(c.a, c.b, c.c, c.d);
    type("Editx", QStringLiteral("7"));
    const QString before = text("Labelfactor");
    services.messages.clear();
    click("Factor");
    EXPECT_EQ(services.messages, c.messages);
    EXPECT_EQ(find<NumericEdit>("Editx")->text(), c.editx);
    if (c.messages.empty()) {
      EXPECT_EQ(text("Labelfactor"), before);
    } else {
      // 1.26 leaves 0.000376, which shows as 0 with two decimals.
      EXPECT_EQ(text("Labelfactor"), QString::fromUtf8("x = %1 -> P(%1) =0 SI es factor o raíz").arg(c.editx));
    }
  }
}

// The selector drives both the message's precision and the zero test, while Editx keeps showing
// 1.26. P(1.26) = 2.000376 - 2 = 0.000376, which is zero to two decimals but 0.0004 to four, so
// the answer turns from SI to NO. Four decimals also show 1/3 as 0.3333 once Editc2 becomes 1, and
// the zero b and c terms are left out of the integral before that.
TEST_F(PolynomialPages, ThePrecisionSelectorSetsTheMaskAndTheZeroTest) {
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet7")), nullptr);
  auto* deci1 = find<QComboBox>("deci1");
  deci1->setCurrentIndex(deci1->findText(QStringLiteral("2")));
  cubic(1, 0, 0, -2);
  click("Factor");
  // Two decimals on the field would make the root 1.26 anyway; it keeps three.
  EXPECT_EQ(find<NumericEdit>("Editx")->text(), "1.26");
  EXPECT_EQ(text("Labelfactor"), QString::fromUtf8("x = 1.26 -> P(1.26) =0 SI es factor o raíz"));
  deci1->setCurrentIndex(deci1->findText(QStringLiteral("4")));
  services.messages.clear();
  click("Factor");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Encontrada una raíz aproximadamente en x= 1.2599"});
  EXPECT_EQ(text("Labelfactor"), QString::fromUtf8("x = 1.26 -> P(1.26) <>0 NO es factor o raíz"));
  EXPECT_EQ(text("IntegraSol"), QString::fromUtf8("0.25x^4  -2x+ C"));
  type("Editc2", QStringLiteral("1"));
  EXPECT_EQ(text("IntegraSol"), QString::fromUtf8("0.25x^4 +0.3333x³ -2x+ C"));
}

// Row 0 holds the power headers and row 1 the coefficients, and a cell that is not a number counts
// as 0. The button caption follows polix. Calculapx evaluates 2x^12 + 1 at 1 to get 3, and
// SpeedButton5 switches to the derivative: 24x^11 at 1 is 24.
TEST_F(PolynomialPages, TheDegreeTwelveGrid) {
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet7")), nullptr);
  auto* grid = find<QTableWidget>("poligrid");
  EXPECT_EQ(cell("poligrid", 0, 0), "x^12");
  EXPECT_EQ(cell("poligrid", 0, 11), "x");
  EXPECT_EQ(cell("poligrid", 0, 12), "Ind.");
  grid->item(1, 0)->setText(QStringLiteral("2"));
  grid->item(1, 12)->setText(QStringLiteral("1"));
  grid->item(1, 5)->setText(QStringLiteral("abc"));  // not a number: 0
  type("polix", QStringLiteral("1"));
  EXPECT_EQ(find<QToolButton>("Calculapx")->text(), "Calcular P(1)");
  click("Calculapx");
  EXPECT_EQ(text("poli1"), "2x^12 + 1");
  EXPECT_EQ(find<NumericEdit>("poli2")->text(), "3");
  EXPECT_EQ(text("Labelpoly"), "Valor del polinomio P(x):");
  click("SpeedButton5");
  EXPECT_EQ(text("poli1"), "24x^11");
  EXPECT_EQ(find<NumericEdit>("poli2")->text(), "24");
  EXPECT_EQ(text("Labelpoly"), QString::fromUtf8("Valor de la derivada P(x):"));
}

// The square is already shown on opening, before anything is typed; Editcuad2 holds b. Stepping
// UpDowngrado from 2 gives degree 3. In the tartaglia table, row 0 is the degree-2 line, so row 10
// is degree 12.
TEST_F(PolynomialPages, NotableProductsAndTheBinomialPower) {
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet8")), nullptr);
  // Computed from the starting a = 2, b = 2.
  EXPECT_EQ(text("Labelcuadrado"), QString::fromUtf8("(2x +2)² = 4x²  +8x  +4"));
  type("Editcuad2", QStringLiteral("3"));
  EXPECT_EQ(text("Labelcuadrado"), QString::fromUtf8("(2x +3)² = 4x²  +12x  +9"));
  EXPECT_EQ(text("Labelconju1"), QString::fromUtf8("(2x +3)·(2x -3) =4x² -9"));
  EXPECT_EQ(text("labelcubo"), QString::fromUtf8("(2x +3)³ = 8x³ +36x² +54x +27"));
  EXPECT_EQ(text("Labelcomun"), QString::fromUtf8("x(2+3) = 2x +3x = 5x"));

  EXPECT_EQ(text("coef"), "1a^2*b^0+2a^1*b^1+1a^0*b^2");
  find<numira::widgets::UpDown>("UpDowngrado")->stepBy(+1);
  EXPECT_EQ(text("coef"), "1a^3*b^0+3a^2*b^1+3a^1*b^2+1a^0*b^3");
  EXPECT_EQ(text("Coef4"), "1-3-3-1");
  EXPECT_EQ(text("variaciones"), "3 ! = 6");
  EXPECT_EQ(text("coef2"), "(a+b)^3 =");
  type("grado", QStringLiteral("1"));
  EXPECT_EQ(text("Coef4"), "1-1");
  // A typed degree past 12 would overflow the factorials: nothing changes.
  type("grado", QStringLiteral("13"));
  EXPECT_EQ(text("Coef4"), "1-1");
  EXPECT_EQ(cell("tartaglia", 0, 0), "2 (cuadrado)");
  EXPECT_EQ(cell("tartaglia", 0, 1), "1-2-1");
  EXPECT_EQ(cell("tartaglia", 10, 1), "1-12-66-220-495-792-924-792-495-220-66-12-1");
}

// Each hint is the shared text of Editc3 plus a suffix naming the quantity that field takes.
TEST_F(PolynomialPages, TheFieldsNameWhatTheyTakeInTheirHints) {
  window->show();
  ASSERT_NE(window->showPage(QStringLiteral("TabSheet7")), nullptr);
  const QString shared = find<NumericEdit>("Editc3")->toolTip();
  ASSERT_FALSE(shared.isEmpty());
  EXPECT_EQ(find<NumericEdit>("Editc1")->toolTip(), shared + " Coef. A");
  EXPECT_EQ(find<NumericEdit>("Editx")->toolTip(), shared + " x");
  EXPECT_EQ(find<NumericEdit>("Editruffini")->toolTip(), shared + " a");
}

// Values of -32000 and degree 12 produce the longest texts the pages can write. The short wait
// lets pending layout events run before the size, the accessible names and the clipped captions
// are checked. Setting NUMIRA_POLY_SHOTS to a folder also saves a screenshot of each page.
TEST_F(PolynomialPages, AtTheDefaultSizeNoCaptionIsCutAndEveryControlHasAName) {
  window->show();
  for (const char* page : {"TabSheet7", "TabSheet8"}) {
    SCOPED_TRACE(page);
    ASSERT_NE(window->showPage(QString::fromLatin1(page)), nullptr);
    // The longest texts the pages write.
    if (QString::fromLatin1(page) == "TabSheet8") {
      type("grado", QStringLiteral("12"));
      type("Editcuad1", QStringLiteral("-32000"));
      type("Editcuad2", QStringLiteral("-32000"));
    } else {
      cubic(-32000, -32000, -32000, -32000);
      type("Editx", QStringLiteral("-32000"));
    }
    QTest::qWait(20);
    EXPECT_EQ(window->size(), QSize(810, 600));
    const numira::testing::ScreenReaderWalk walk = numira::testing::walkForScreenReader(window.get());
    EXPECT_TRUE(walk.unnamed.isEmpty()) << walk.unnamed.join(u", ").toStdString();
    EXPECT_TRUE(numira::testing::cutCaptions(window.get()).isEmpty())
        << numira::testing::cutCaptions(window.get()).join("; ").toStdString();
    if (qEnvironmentVariableIsSet("NUMIRA_POLY_SHOTS"))
      window->grab().save(qEnvironmentVariable("NUMIRA_POLY_SHOTS") + "/" + page + ".png");
  }
}

// The window is built directly on a temporary folder, with fake services and a printer that
// cancels. Opening both pages first lets their widgets contribute caption and hint keys, and
// requiring more than 20 keys guards against an empty collection passing vacuously.
TEST(PolynomialPagesLanguage, EveryCaptionAndHintOfThePagesHasItsKeyInEveryFile) {
  ASSERT_TRUE(kQt);
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  ModuleWindow window(Module::Polinomio, numira::poly::pageFactory(), dir.path(), services, printer);
  QList<QWidget*> pages;
  for (const char* page : {"TabSheet7", "TabSheet8"}) {
    ASSERT_NE(window.showPage(QString::fromLatin1(page)), nullptr);
    pages << window.page(QString::fromLatin1(page));
  }
  const QStringList keys = numira::testing::requiredModuleKeys(Module::Polinomio, pages);
  ASSERT_GT(keys.size(), 20);
  for (const char* code : {"espa", "cata", "vale", "gale", "vasc", "engl", "fran", "port", "ital", "germ"}) {
    const numira::base::IniFile file = numira::base::readLanguageFile(kLangs + code + "_mod.lng");
    QStringList missing;
    for (const QString& key : keys) {
      // A key splits at its first slash: the part before is the section and the rest is the entry
      // name.
      if (!file.contains(key.section(u'/', 0, 0), key.section(u'/', 1))) missing << key;
    }
    EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(", ").toStdString();
  }
}

// A temporary folder gets copies of the language files plus a Numira.ini whose [Inicio] section
// selects engl, and the window reads both from there. The coefficients are set with setValue and
// not by typing. Finding x^3 - x still gives three messages, and the last one names the root 1. At
// the end the process-wide current notation is set to European.
TEST(PolynomialPagesLanguage, AWindowInEnglishWritesItsTextsInEnglish) {
  ASSERT_TRUE(kQt);
  numira::base::Notation::setCurrent(numira::base::Notation::american());
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  QDir().mkpath(folder + "langs");
  for (const QString& name : QDir(kLangs).entryList({"*_mod.lng"})) QFile::copy(kLangs + name, folder + "langs/" + name);
  QFile ini(folder + "Numira.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Inicio]\nidioma=engl\n");
  ini.close();
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  ModuleWindow window(Module::Polinomio, numira::poly::pageFactory(), folder, services, printer);
  ASSERT_NE(window.showPage(QStringLiteral("TabSheet7")), nullptr);
  EXPECT_EQ(window.findChild<QToolButton*>("Factor")->text(), "Find factor x");
  EXPECT_EQ(window.findChild<QLabel*>("labelpoli")->text(), "Expression of the derivative of P(x):");
  auto* a = window.findChild<NumericEdit*>("Editc1");
  a->setValue(1);
  window.findChild<NumericEdit*>("Editc3")->setValue(-1);
  QTest::mouseClick(window.findChild<QToolButton*>("Factor"), Qt::LeftButton);
  ASSERT_EQ(services.messages.size(), 3u);
  EXPECT_EQ(services.messages.back(), "Root found at x= 1");
  EXPECT_EQ(window.findChild<QLabel*>("Labelfactor")->text(), "x = 1 -> P(1) =0 IS a factor or root");
  numira::base::Notation::setCurrent(numira::base::Notation::european());
}

}  // namespace
