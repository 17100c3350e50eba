// The page "Nº Complejos" in the window: both forms of each number follow
// what is typed, the mode decides which pair is typed, the up-downs switch
// the mode, the operation's result shows in both forms, a quotient by 0 + 0i
// shows its notice with the result blank, and every caption of the page has
// its key in every language file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "base/languagefiles.h"
#include "base/notation.h"
#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "poly/pages/polypages.h"
#include "shell/qtenvironment.h"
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

// Created once when the file loads; SetUp asserts it, so each page test stops at once without a
// QApplication.
const bool kQt = numira::testing::useQApplication();

// Each test gets a fresh Polinomio window in American notation with the complex page TabSheet13
// shown; find, window and services come from ModuleWindowTest.
struct ComplexPageTest : numira::testing::ModuleWindowTest {
  void SetUp() override {
    ASSERT_TRUE(kQt);
    openWindow(Module::Polinomio, numira::poly::pageFactory(), numira::base::Notation::american());
    ASSERT_NE(window->showPage(QStringLiteral("TabSheet13")), nullptr);
  }

  NumericEdit* edit(const char* name) { return find<NumericEdit>(name); }
  QString text(const char* name) { return edit(name)->text(); }
  // Selecting all first makes the keys replace the whole value rather than go into it.
  void type(const char* name, const QString& typed) {
    NumericEdit* e = edit(name);
    e->selectAll();
    QTest::keyClicks(e, typed);
  }
  // On the indicator: a radio button wider than its text takes no click
  // beyond it.
  void click(const char* name) {
    QRadioButton* r = find<QRadioButton>(name);
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
  }
  // The field's base colour: white for the pair that is typed, grey (242, 242, 242) for the
  // derived pair.
  QColor background(const char* name) { return edit(name)->palette().color(QPalette::Base); }
  // The text colour of a label, used for the formula labels that turn blue for the chosen
  // operation.
  QColor ink(const char* name) { return find<QLabel>(name)->palette().color(QPalette::WindowText); }
};

// Both numbers start as 1 + 4i, so the polar pair reads √17 ≈ 4.123 at 75.964° and their sum 2 +
// 8i has modulus √68 ≈ 8.246; the forms show three decimals and the result's parts nine.
TEST_F(ComplexPageTest, TheStartValuesAreAddedInBothForms) {
  EXPECT_NE(find("Panel6"), nullptr);
  EXPECT_TRUE(find<QRadioButton>("binomica")->isChecked());
  EXPECT_TRUE(find<QRadioButton>("Operaciones_Sumar")->isChecked());
  EXPECT_EQ(text("real1"), "1.000");
  EXPECT_EQ(text("modulo1"), "4.123");
  EXPECT_EQ(text("angulo2"), "75.964");
  EXPECT_EQ(find<QLabel>("operacion")->text(), "Numero 1 + Numero 2");
  EXPECT_EQ(text("rea"), "2.000000000");
  EXPECT_EQ(text("imag"), "8.000000000");
  EXPECT_EQ(text("modulo"), "8.246");
  EXPECT_EQ(text("angulo"), "75.964");
}

TEST_F(ComplexPageTest, EachOperationShowsItsCaptionResultAndBlueFormula) {
  struct Case {
    const char* item;
    const char* formula;
    const char* caption;
    const char* rea;
    const char* imag;
    const char* angulo;
  };
  // 3 + 4i and 1 + 2i.
  const Case cases[] = {
      {"Operaciones_Restar", "Labelrestar", "Numero 1 - Numero 2", "2.000000000", "2.000000000", "45.000"},
      {"Operaciones_Multiplicar", "Labelmultiplicar", "Numero 1 * Numero 2", "-5.000000000", "10.000000000",
       "116.565"},
      {"Operaciones_Dividir", "Labeldividir", "Numero 1 / Numero 2", "2.200000000", "-0.400000000", "-10.305"},
      {"Operaciones_Conjugado", "Labelconjugado", "Conjugado del numero 1", "3.000000000", "-4.000000000", "-53.130"},
      {"Operaciones_Opuesto", "Labelopuesto", "Opuesto del numero 1", "-3.000000000", "-4.000000000", "-126.870"},
      {"Operaciones_Sumar", "Labelsumar", "Numero 1 + Numero 2", "4.000000000", "6.000000000", "56.310"},
  };
  // These make number 1 3 + 4i and number 2 1 + 2i, as imag1 keeps its 4. For example, the product
  // is 3 + 6i + 4i - 8 = -5 + 10i at 116.565°.
  type("real1", "3");
  type("Real2", "1");
  type("Imag2", "2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Each click changes the operation, and the result updates with no other step.
    click(c.item);
    EXPECT_EQ(find<QLabel>("operacion")->text(), c.caption);
    EXPECT_EQ(text("rea"), c.rea);
    EXPECT_EQ(text("imag"), c.imag);
    EXPECT_EQ(text("angulo"), c.angulo);
    // Exactly one formula label is blue, the chosen operation's; the other five are black.
    for (const char* label : {"Labelsumar", "Labelrestar", "Labelmultiplicar", "Labeldividir", "Labelconjugado",
                              "Labelopuesto"})
      EXPECT_EQ(ink(label), std::string(label) == c.formula ? QColor(Qt::blue) : QColor(Qt::black)) << label;
  }
}

TEST_F(ComplexPageTest, TheProductOfTheStartValuesIsInTheSecondQuadrant) {
  // (1 + 4i)² = -15 + 8i lies in the second quadrant, so its angle is 151.928°, not the -28.072°
  // of atan(8 / -15).
  click("Operaciones_Multiplicar");
  EXPECT_EQ(text("rea"), "-15.000000000");
  EXPECT_EQ(text("imag"), "8.000000000");
  EXPECT_EQ(text("angulo"), "151.928");
  // A real part of 0 with a negative imaginary part is at -90°.
  type("real1", "0");
  type("imag1", "-4");
  EXPECT_EQ(text("angulo1"), "-90.000");
}

TEST_F(ComplexPageTest, PolarModeDerivesTheBinomialPair) {
  // Binomial mode: the polar pair is grey, read-only and computed.
  EXPECT_EQ(background("modulo1"), QColor(242, 242, 242));
  EXPECT_EQ(background("real1"), QColor(Qt::white));
  EXPECT_TRUE(edit("angulo2")->isReadOnly());
  // Switching to polar swaps which pair is white and writable and which is grey and read-only.
  click("polar");
  EXPECT_EQ(background("real1"), QColor(242, 242, 242));
  EXPECT_EQ(background("modulo1"), QColor(Qt::white));
  EXPECT_TRUE(edit("Imag2")->isReadOnly());
  EXPECT_FALSE(edit("modulo2")->isReadOnly());
  // 2 at 90° gives exactly 0 + 2i, and its sum with number 2, still 1 + 4i, is 1 + 6i.
  type("modulo1", "2");
  type("angulo1", "90");
  EXPECT_EQ(text("real1"), "0.000");
  EXPECT_EQ(text("imag1"), "2.000");
  // The operation reads the binomial pairs the polar ones gave.
  EXPECT_EQ(text("rea"), "1.000000000");
  EXPECT_EQ(text("imag"), "6.000000000");
}

TEST_F(ComplexPageTest, TheArrowsOfTheOtherFormSwitchTheModeFirst) {
  // An arrow of the polar pair in binomial mode first checks polar, then steps; the modulus lands
  // on 5.000, not 5.123.
  find<UpDown>("UpDown44")->stepBy(+1);  // the modulus of number 2 from 4.123
  EXPECT_TRUE(find<QRadioButton>("polar")->isChecked());
  EXPECT_EQ(text("modulo2"), "5.000");
  EXPECT_EQ(background("Real2"), QColor(242, 242, 242));
  // Number 2 is now 5 at 75.964°.
  EXPECT_NEAR(edit("Real2")->value(), 5 / std::sqrt(17.0), 1e-12);
  // The arrow of a binomial field switches back; number 1 goes from 1 + 4i to 0 + 4i, at 90°.
  find<UpDown>("UpDown37")->stepBy(-1);  // the real part of number 1
  EXPECT_TRUE(find<QRadioButton>("binomica")->isChecked());
  EXPECT_EQ(text("real1"), "0.000");
  EXPECT_EQ(text("angulo1"), "90.000");
}

TEST_F(ComplexPageTest, AQuotientByZeroShowsItsNoticeAndABlankResult) {
  // With the divisor 1 + 4i, zeroing one part at a time brings the notice only once both parts are
  // zero.
  click("Operaciones_Dividir");
  type("Real2", "0");
  EXPECT_TRUE(services.notices.empty());  // 0 + 4i is no zero
  type("Imag2", "0");
  ASSERT_FALSE(services.notices.empty());
  EXPECT_EQ(services.notices.back(), "División por cero");
  for (const char* name : {"rea", "imag", "modulo", "angulo"}) EXPECT_EQ(text(name), "") << name;
  // The divisor's own polar pair stays shown, with the argument of 0 + 0i as 0.
  EXPECT_EQ(text("angulo2"), "0.000");
  // A divisor again brings the result back.
  type("Real2", "2");
  EXPECT_EQ(text("rea"), "0.500000000");
  EXPECT_EQ(text("imag"), "2.000000000");
}

TEST_F(ComplexPageTest, TheControlsFitTheWindowsDefaultSize) {
  // At 810 × 600 the page's form must need no more width than its parent gives it.
  window->resize(810, 600);
  window->show();
  window->showPage(QStringLiteral("TabSheet13"));
  QApplication::processEvents();
  QWidget* form = find("Form_TabSheet13");
  EXPECT_LE(form->minimumSizeHint().width(), form->parentWidget()->width());
  // Every field, arrow and radio button is announced by a name.
  const numira::testing::ScreenReaderWalk walk = numira::testing::walkForScreenReader(find("TabSheet13"));
  EXPECT_GE(walk.visible, 30);
  EXPECT_TRUE(walk.unnamed.isEmpty()) << walk.unnamed.join(u", ").toStdString();
}

TEST(ComplexLanguage, EveryCaptionAndHintOfThePageHasItsKeyInEveryFile) {
  ASSERT_TRUE(kQt);
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  ModuleWindow window(Module::Polinomio, numira::poly::pageFactory(), dir.path(), services, printer);
  // Keys come as section/key and are split at the first slash; more than 20 shows that the page's
  // captions and hints were gathered.
  const QStringList keys =
      numira::testing::requiredModuleKeys(Module::Polinomio, {window.showPage(QStringLiteral("TabSheet13"))});
  ASSERT_GT(keys.size(), 20);
  // Each of the nine language files must hold every key, plus four texts in POLINOMIOS.TEXTS for
  // the sum, quotient and opposite captions and the cpx_divcero notice.
  for (const char* code : {"espa", "cata", "gale", "vasc", "engl", "fran", "port", "ital", "germ"}) {
    const numira::base::IniFile file = numira::base::readLanguageFile(langs + code + "_mod.lng");
    QStringList missing;
    for (const QString& key : keys)
      if (!file.contains(key.section(u'/', 0, 0), key.section(u'/', 1))) missing << key;
    for (const char* text : {"cpx_sumar", "cpx_dividir", "cpx_opuesto", "cpx_divcero"})
      if (!file.contains(QStringLiteral("POLINOMIOS.TEXTS"), QString::fromLatin1(text)))
        missing << QString::fromLatin1(text);
    EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(", ").toStdString();
  }
}

TEST(ComplexLanguage, AnEnglishWindowNamesTheOperationAndTheNoticeInEnglish) {
  ASSERT_TRUE(kQt);
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  QDir().mkpath(folder + "langs");
  // A settings folder with only the English module file and a Numira.ini choosing engl makes the
  // window load English texts.
  QFile::copy(langs + "engl_mod.lng", folder + "langs/engl_mod.lng");
  QFile ini(folder + "Numira.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Inicio]\nidioma=engl\n");
  ini.close();
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  ModuleWindow window(Module::Polinomio, numira::poly::pageFactory(), folder, services, printer);
  window.showPage(QStringLiteral("TabSheet13"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("operacion"))->text(), "Number 1 + Number 2");
  EXPECT_EQ(window.findChild<QRadioButton*>(QStringLiteral("Operaciones_Dividir"))->text(), "Divide");
  // Dividir is chosen first, and Real2 is zeroed before Imag2, so the notice comes from the
  // divisor 0 + 0i.
  window.findChild<QRadioButton*>(QStringLiteral("Operaciones_Dividir"))->click();
  auto* imag2 = window.findChild<NumericEdit*>(QStringLiteral("Imag2"));
  auto* real2 = window.findChild<NumericEdit*>(QStringLiteral("Real2"));
  real2->setValue(0);
  imag2->setValue(0);
  ASSERT_FALSE(services.notices.empty());
  EXPECT_EQ(services.notices.back(), "Division by zero");
}

}  // namespace
