// The pages "Fracciones" and "Decimales" in the window: typing into the
// operands recomputes the result and its division, "Simplificar" divides by
// the common divisor, the decimals turn into fractions and back, and every
// caption of the pages has its key in every language file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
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
#include "widgets/updown.h"

namespace {

using namespace numira::modframe;
using numira::widgets::NumericEdit;
using numira::widgets::UpDown;

// Evaluated during static initialisation; the tests assert it before building any window.
const bool kQt = numira::testing::useQApplication();
// The language files of the source tree, read directly by the key test and copied by the English
// test.
const QString kLangs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
// The two pages under test: TabSheet3 holds the fraction operations and factorisations, and
// TabSheet6 holds the decimals.
const char* const kPages[] = {"TabSheet3", "TabSheet6"};

struct FractionPages : numira::testing::ModuleWindowTest {
  void SetUp() override {
    ASSERT_TRUE(kQt);
    // The European notation writes decimals with a comma, so the tests type "0,125" and the pages
    // show "(0,833333333333333)".
    openWindow(Module::Polinomio, numira::poly::pageFactory(), numira::base::Notation::european());
    for (const char* page : kPages) ASSERT_NE(window->showPage(QString::fromLatin1(page)), nullptr);
  }

  // Looks a child up by type and object name; a missing one records a failure and returns null.
  template <typename T>
  T* find(const char* name) {
    auto* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Selecting first makes the keys replace the field's text; each key is a real event, so the page
  // recomputes after every character.
  void type(const char* name, const QString& text) {
    NumericEdit* e = find<NumericEdit>(name);
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  void click(const char* name) { QTest::mouseClick(find<QToolButton>(name), Qt::LeftButton); }
  double value(const char* name) { return find<NumericEdit>(name)->value(); }
  QString shown(const char* name) { return find<NumericEdit>(name)->text(); }
  QString label(const char* name) { return find<QLabel>(name)->text(); }
  // The texts of a list widget's items, in order.
  QStringList items(const char* name) {
    QStringList out;
    auto* l = find<QListWidget>(name);
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
};

TEST_F(FractionPages, EachPageKeepsItsDrawingPanel) {
  for (const char* panel : {"Panel2", "Panel3"}) EXPECT_NE(window->findChild<QWidget*>(panel), nullptr) << panel;
}

TEST_F(FractionPages, AddingTwoFractionsFactorisesTheDenominators) {
  // RadioButton3 selects addition: 1/2 + 1/3 is taken over the multiple 6, giving 5/6, a proper
  // fraction.
  find<QRadioButton>("RadioButton3")->click();
  type("nume1", "1");
  type("Deno1", "2");
  type("Nume2", "1");
  type("Deno2", "3");
  EXPECT_EQ(label("LabelOperador"), "+");
  EXPECT_EQ(value("Nume3"), 5);
  EXPECT_EQ(value("Deno3"), 6);
  EXPECT_EQ(label("Labeltipo"), "Fracción propia porque numerador < denominador");
  // The denominators feed the factorisation fields, so comun1 shows 2 and the multiple field shows
  // 6.
  EXPECT_EQ(value("comun1"), 2);
  EXPECT_EQ(value("editmcm"), 6);
  // The result's division follows.
  EXPECT_EQ(value("Nume6"), 5);
  EXPECT_EQ(value("Editcociente"), 0);
  EXPECT_EQ(value("Editresto"), 5);
  EXPECT_EQ(label("Labelcociente"), "(0,833333333333333)");
  EXPECT_TRUE(services.messages.empty());

  // A zero denominator gives exactly one message; the numerator is left as it was, the denominator
  // is written as 0 and the quotient as "Infinito".
  type("Deno2", "0");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages.front(), "No es posible valor cero en el denominador");
  EXPECT_EQ(value("Nume3"), 5);
  EXPECT_EQ(value("Deno3"), 0);
  EXPECT_EQ(shown("Editcociente"), "Infinito");
}

TEST_F(FractionPages, SimplifyingTwiceSaysTheFractionIsIrreducible) {
  // RadioButton1 multiplies: 2/4 × 2/1 is 4/4, unreduced; one press divides both by 4 into 1/1, an
  // exact division, with no message.
  find<QRadioButton>("RadioButton1")->click();
  type("nume1", "2");
  type("Deno1", "4");
  type("Nume2", "2");
  type("Deno2", "1");
  EXPECT_EQ(value("Nume3"), 4);
  EXPECT_EQ(value("Deno3"), 4);
  click("SIMPLI");
  EXPECT_EQ(value("Nume3"), 1);
  EXPECT_EQ(value("Deno3"), 1);
  EXPECT_EQ(label("Labelcociente"), "División exacta (resto = 0)");
  EXPECT_TRUE(services.messages.empty());
  // A second press on 1/1 finds no divisor, so the caption and a single message both say the
  // fraction is irreducible.
  click("SIMPLI");
  EXPECT_EQ(label("Labeltipo"), "Frac. irreducible");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Frac. irreducible"});
}

TEST_F(FractionPages, DivisorsPrimesAndMultiples) {
  // 12 = 2²·3 and 18 = 2·3²: the common primes are 2 and 3, ListBox1 holds 12's exponents, lista1
  // has one row per division step of 12 (12, 6, 3), the divisor is 2·3 = 6 and the multiple is
  // 2²·3² = 36.
  type("comun1", "12");
  type("comun2", "18");
  EXPECT_EQ(label("Labelcomun1"), "12=·2·2·3");
  EXPECT_EQ(label("Labelcomun2"), "18=·2·3·3");
  EXPECT_EQ(items("Lista12"), (QStringList{"2", "3"}));
  EXPECT_EQ(items("ListBox1"), (QStringList{"2", "1"}));
  EXPECT_EQ(find<QTableWidget>("lista1")->rowCount(), 3);
  EXPECT_EQ(value("editmcd"), 6);
  EXPECT_EQ(value("editmcm"), 36);

  // A number past 2^53 cannot be held exactly as an integer, so the page shows one "No Aplicable"
  // message and clears the multiple field.
  type("comun1", "9007199254740994");
  EXPECT_EQ(services.messages, std::vector<std::string>{"No Aplicable"});
  EXPECT_EQ(shown("editmcm"), "");

  auto* grid = find<QTableWidget>("Listaprimos");
  // The primes button lists 2 to 1000, one row each, with primes in the first column and
  // composites in the second, so row 2 holds 4.
  click("primos");
  ASSERT_EQ(grid->rowCount(), 999);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Primo");
  EXPECT_EQ(grid->item(0, 0)->text(), "2");
  EXPECT_EQ(grid->item(2, 1)->text(), "4");
  // Typing a multiple reuses the same grid: 100 rows from 7x1 to 7x100, with the header renamed.
  type("Multiplo", "7");
  ASSERT_EQ(grid->rowCount(), 100);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Múltiplo");
  EXPECT_EQ(grid->item(99, 0)->text(), "7x100");
  EXPECT_EQ(grid->item(99, 1)->text(), "700");
}

TEST_F(FractionPages, DecimalsToFractionsAndBack) {
  // 0,125 splits into the integer part 0, the decimal digits "125" kept as text, and a count of 3,
  // which together make 125/1000; dividing by the divisor 125 gives 1/8.
  type("numedec", "0,125");
  EXPECT_EQ(value("resul1"), 0);
  EXPECT_EQ(shown("Resul2"), "125");
  EXPECT_EQ(value("Resul3"), 3);
  click("Afraccion");
  EXPECT_EQ(value("Resul5"), 125);
  EXPECT_EQ(value("Resul6"), 1000);
  click("Simpli2");
  EXPECT_EQ(value("Resul5"), 1);
  EXPECT_EQ(value("Resul6"), 8);
  // The factorisation fields are shared with "Fracciones".
  EXPECT_EQ(value("editmcd"), 125);

  // 3/4 turned back into a decimal writes 0,75 and its digits "75"; a zero denominator leaves a
  // message instead.
  type("Resul5", "3");
  type("Resul6", "4");
  click("Adecimal");
  EXPECT_EQ(value("numedec"), 0.75);
  EXPECT_EQ(shown("Resul2"), "75");
  type("Resul6", "0");
  click("Adecimal");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Denominador no válido"});

  // 5,(0) has one period digit; its fraction is (50 - 5)/9 = 45/9, not reduced.
  type("Puro1", "5");
  type("Puro2", "0");
  EXPECT_EQ(value("Puro3"), 1);
  EXPECT_EQ(label("Purodec"), "5,0");
  click("AfraccionPuro");
  EXPECT_EQ(value("PuroNume"), 45);
  EXPECT_EQ(value("PuroDeno"), 9);

  // 5,5(5) gives (555 - 55)/90 = 500/90; "_" marks the single period digit, and simplifying by 10
  // gives 50/9.
  type("Mixto1", "5");
  type("Mixto2", "5");
  type("Mixto3", "5");
  click("AfraccionMixto");
  EXPECT_EQ(value("MixtoNume"), 500);
  EXPECT_EQ(value("MixtoDeno"), 90);
  EXPECT_EQ(label("Mixtoper"), "_");
  click("Simpli4");
  EXPECT_EQ(value("MixtoNume"), 50);
  EXPECT_EQ(value("MixtoDeno"), 9);
}

TEST_F(FractionPages, TheArrowsStepTheDecimalByTenths) {
  // One arrow step moves the decimal by a tenth; EXPECT_DOUBLE_EQ allows for tenths not being
  // exact in binary, and the digits field follows with "6".
  find<UpDown>("Flechafra1")->stepBy(1);
  EXPECT_DOUBLE_EQ(value("numedec"), 0.6);
  EXPECT_EQ(shown("Resul2"), "6");
}

TEST_F(FractionPages, AtTheDefaultSizeNoCaptionIsCutAndEveryControlHasAName) {
  // The window is shown so that sizes are real; the page branch below types the longest values
  // each page can produce.
  window->show();
  for (const char* page : kPages) {
    SCOPED_TRACE(page);
    ASSERT_NE(window->showPage(QString::fromLatin1(page)), nullptr);
    // The longest texts the pages write.
    if (QString::fromLatin1(page) == "TabSheet3") {
      find<QRadioButton>("RadioButton3")->click();
      type("Deno1", "-32000");
      type("comun1", "360");
      type("comun2", "84");
      type("Nume5", "-1234567");
      click("primos");
    } else {
      type("numedec", "-1234,5678901234");
      type("Mixto3", "142857");
      click("Afraccion");
      click("AfraccionMixto");
    }
    // A short wait lets the layouts and painting catch up before the captions are measured.
    QTest::qWait(20);
    // The walk lists every control a screen reader would find without a name; cutCaptions lists
    // the captions that do not fit their widgets.
    const numira::testing::ScreenReaderWalk walk = numira::testing::walkForScreenReader(window.get());
    EXPECT_TRUE(walk.unnamed.isEmpty()) << walk.unnamed.join(u", ").toStdString();
    EXPECT_TRUE(numira::testing::cutCaptions(window.get()).isEmpty())
        << numira::testing::cutCaptions(window.get()).join("; ").toStdString();
    // Setting NUMIRA_POLY_SHOTS to a folder saves a picture of each page there.
    if (qEnvironmentVariableIsSet("NUMIRA_POLY_SHOTS"))
      window->grab().save(qEnvironmentVariable("NUMIRA_POLY_SHOTS") + "/" + page + ".png");
  }
}

TEST(FractionPagesLanguage, EveryCaptionAndHintOfThePagesHasItsKeyInEveryFile) {
  ASSERT_TRUE(kQt);
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  ModuleWindow window(Module::Polinomio, numira::poly::pageFactory(), dir.path(), services, printer);
  QList<QWidget*> pages;
  for (const char* page : kPages) {
    ASSERT_NE(window.showPage(QString::fromLatin1(page)), nullptr);
    pages << window.page(QString::fromLatin1(page));
  }
  const QStringList keys = numira::testing::requiredModuleKeys(Module::Polinomio, pages);
  // Requiring more than 20 keys keeps an empty list from passing; each of the ten files is
  // searched for every key by section and name.
  ASSERT_GT(keys.size(), 20);
  for (const char* code : {"espa", "cata", "vale", "gale", "vasc", "engl", "fran", "port", "ital", "germ"}) {
    const numira::base::IniFile file = numira::base::readLanguageFile(kLangs + code + "_mod.lng");
    QStringList missing;
    for (const QString& key : keys)
      if (!file.contains(key.section(u'/', 0, 0), key.section(u'/', 1))) missing << key;
    EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(", ").toStdString();
  }
}

TEST(FractionPagesLanguage, AWindowInEnglishWritesItsTextsInEnglish) {
  ASSERT_TRUE(kQt);
  // Notation is global: the test switches to American for its own window and puts European back at
  // the end for the tests that follow.
  numira::base::Notation::setCurrent(numira::base::Notation::american());
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  QDir().mkpath(folder + "langs");
  // Every module language file is copied into the window's langs folder, and Numira.ini selects
  // English.
  for (const QString& name : QDir(kLangs).entryList({"*_mod.lng"})) QFile::copy(kLangs + name, folder + "langs/" + name);
  QFile ini(folder + "Numira.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Inicio]\nidioma=engl\n");
  ini.close();
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  ModuleWindow window(Module::Polinomio, numira::poly::pageFactory(), folder, services, printer);
  ASSERT_NE(window.showPage(QStringLiteral("TabSheet3")), nullptr);
  EXPECT_EQ(window.findChild<QToolButton*>("SIMPLI")->text(), "Simplify");
  EXPECT_EQ(window.findChild<QLabel*>("Labeltipo")->text(), "Improper fraction because numerator >= denominator");
  // The message raised by the button is translated as well as the captions.
  QTest::mouseClick(window.findChild<QToolButton*>("SIMPLI"), Qt::LeftButton);
  EXPECT_EQ(services.messages, std::vector<std::string>{"Irreducible fraction"});
  numira::base::Notation::setCurrent(numira::base::Notation::european());
}

}  // namespace
