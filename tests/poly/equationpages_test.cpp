// The pages "Ecuaciones y funciones" in the window: typing into the
// coefficient fields recomputes at once, the forms of the line follow each
// other, the incomplete quadratics fill the complete one, and every caption
// of the pages has its key in every language file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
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
#include "support/fakeservices.h"
#include "support/modulewindowtest.h"
#include "support/modulekeys.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace {

using namespace numira::modframe;
using numira::widgets::NumericEdit;
using numira::widgets::UpDown;

// Evaluated once during static initialisation, before any test body runs; every test asserts it
// first, so no widget is built when the Qt application could not be set up.
const bool kQt = numira::testing::useQApplication();
// Object names of the three pages; SetUp shows each one, and the size test builds "Form_" plus the
// name to find each page's form.
const char* const kPages[] = {"recta", "grado2", "sistemas"};

// The base fixture supplies window and services; openWindow builds the Polinomio window with the
// American notation, so results are written with a decimal point, as in "x = -0.33".
struct EquationPages : numira::testing::ModuleWindowTest {
  void SetUp() override {
    ASSERT_TRUE(kQt);
    openWindow(Module::Polinomio, numira::poly::pageFactory(), numira::base::Notation::american());
    // Each page is shown once here, so the lookups by name in the tests below reach controls of
    // all three pages without showing them again; a null page stops the test before any lookup.
    for (const char* page : kPages) ASSERT_NE(window->showPage(QString::fromLatin1(page)), nullptr);
  }

  // A missing field records a failure naming the object, but the null pointer is still returned to
  // the caller.
  NumericEdit* edit(const char* name) {
    auto* e = window->findChild<NumericEdit*>(QString::fromLatin1(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  // Types a text into a field, as the user would.
  void type(const char* name, const QString& text) {
    NumericEdit* e = edit(name);
    // Selecting first makes the typed text replace the field's contents instead of being inserted
    // among them; each key arrives as a real key event, so the page recomputes after every
    // character.
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  // Returns an empty string for a missing label, so the comparison fails with a message instead of
  // reading through a null pointer.
  QString label(const char* name) {
    auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(l, nullptr) << name;
    return l ? l->text() : QString();
  }
  // No check here: callers compare the result with nullptr or use it directly.
  QWidget* widget(const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
};

TEST_F(EquationPages, EachPageKeepsItsDrawingPanel) {
  for (const char* panel : {"Panel9", "Panel10", "Panel11"}) EXPECT_NE(widget(panel), nullptr) << panel;
}

TEST_F(EquationPages, FirstDegreeFollowsItsCoefficientsAndTheSlope) {
  // The start values 1 and 1 are solved at once.
  EXPECT_EQ(label("labelecu4"), "x = -1");
  // a = 2 and b = -4 give x = 4/2 = 2, and the slope and intercept fields take the same two
  // values; the caption keeps two spaces before the negative term.
  type("Edita", "2");
  type("Editb", "-4");
  EXPECT_EQ(edit("Pendiente")->value(), 2);
  EXPECT_EQ(edit("Desfase")->value(), -4);
  EXPECT_EQ(label("labelecu1"), "2x  -4 = 0");
  EXPECT_EQ(label("labelecu4"), "x = 2");
  EXPECT_EQ(label("Labelcorte2"), "Corta al eje abcisas (horiz.) en: x = 2;  Punto H: (2 , 0)");
  // The slope field drives the equation back.
  type("Pendiente", "0");
  EXPECT_EQ(edit("Edita")->value(), 0);
  EXPECT_EQ(label("labelecu4"), "x = Sin solución -> No es 1er grado");
  EXPECT_EQ(label("Labelecu5"), "Función constante: Recta paralela al eje x");
  // Both slope arrows move together in tenths.
  auto* subea = window->findChild<UpDown*>(QStringLiteral("subea"));
  auto* arrows = window->findChild<UpDown*>(QStringLiteral("UpDownpendiente"));
  arrows->setPosition(4);
  arrows->stepBy(1);
  EXPECT_EQ(subea->position(), 5);
  EXPECT_EQ(edit("Pendiente")->value(), 0.5);
  EXPECT_EQ(label("labelecu4"), "x = 8");
  // The precision selector's mask writes the results: 4 decimals.
  type("Edita", "3");
  type("Editb", "1");
  EXPECT_EQ(label("labelecu4"), "x = -0.33");
  window->findChild<QComboBox*>(QStringLiteral("deci1"))->setCurrentText(QStringLiteral("4"));
  EXPECT_EQ(label("labelecu4"), "x = -0.3333");
}

TEST_F(EquationPages, TheImplicitFormGivesSlopeAndIntercept) {
  // Choosing the implicit form enables the A, B and C fields and disables the slope field, which
  // then only shows what A, B and C give.
  auto* implicita = window->findChild<QRadioButton*>(QStringLiteral("implicita"));
  QTest::mouseClick(implicita, Qt::LeftButton);
  EXPECT_TRUE(edit("ar")->isEnabled());
  EXPECT_FALSE(edit("Pendiente")->isEnabled());
  // 2x + 4y - 8 = 0 is y = -(2/4)x + 8/4, so the slope is -0.5 and the intercept 2; the arrows
  // show the slope in tenths (-5), and x = -2/-0.5 = 4.
  type("ar", "2");
  type("br", "4");
  type("cr", "-8");
  EXPECT_EQ(label("Labelimplicita"), "2x + 4y - 8 = 0");
  EXPECT_EQ(edit("Pendiente")->value(), -0.5);
  EXPECT_EQ(edit("Desfase")->value(), 2);
  EXPECT_EQ(window->findChild<UpDown*>(QStringLiteral("UpDownpendiente"))->position(), -5);
  EXPECT_EQ(label("labelecu4"), "x = 4");
  // Going back to the explicit form restores the form captions.
  QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("explicita")), Qt::LeftButton);
  EXPECT_EQ(label("Labelimplicita"), " Ax + By + C = 0");
  EXPECT_FALSE(edit("ar")->isEnabled());

  // "reset" zeroes all seven coefficient fields of both forms.
  QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("reset")), Qt::LeftButton);
  for (const char* name : {"Pendiente", "Desfase", "ar", "br", "cr", "Edita", "Editb"})
    EXPECT_EQ(edit(name)->value(), 0) << name;
  // The information button reports through the fake services, which keep every message shown, with
  // the last one at the back.
  QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("Infor2")), Qt::LeftButton);
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), "En el módulo \"Geometría\" se calculan las ecuaciones vectorial y paramétricas");
}

TEST_F(EquationPages, TheQuadraticAndItsPictures) {
  // b = -5 and c = 6, with a left at 1: x² - 5x + 6 has roots 3 and 2, written in factored form.
  type("Editc22", "-5");
  type("Editc23", "6");
  EXPECT_EQ(label("Labelecugrado4"), "(x -3)·(x -2) = 0");
  EXPECT_EQ(label("labelzoom"), " y = 1x²  -5x  +6   1c=2");
  // A positive a shows "concava" and hides "Convexa"; a = -1 swaps them.
  EXPECT_FALSE(widget("concava")->isHidden());
  EXPECT_TRUE(widget("Convexa")->isHidden());
  type("Editc21", "-1");
  EXPECT_TRUE(widget("concava")->isHidden());
  EXPECT_FALSE(widget("Convexa")->isHidden());
  // a = 0 is not a quadratic: the roots become "No aplicable" and "Convexa" stays hidden.
  type("Editc21", "0");
  EXPECT_EQ(label("Labelx1"), "No aplicable");
  EXPECT_TRUE(widget("Convexa")->isHidden());
  // The arrows of a write tenths.
  auto* flechaa = window->findChild<UpDown*>(QStringLiteral("flechaa"));
  // From a = 0, one step up writes 0.1 as text in the a field.
  flechaa->stepBy(1);
  EXPECT_EQ(edit("Editc21")->text(), "0.1");
}

TEST_F(EquationPages, IncompleteQuadraticsFillTheCompleteOne) {
  // 2x² - 6x = 0 has roots 0 and 6/2 = 3; the incomplete form copies a = 2 and c = 0 into the
  // complete one, whose factored form keeps the zero root as (x +0).
  type("editia1", "2");
  type("Editib1", "-6");
  EXPECT_EQ(label("Labeli1"), "-> x2 = +3");
  EXPECT_EQ(edit("Editc21")->value(), 2);
  EXPECT_EQ(edit("Editc23")->value(), 0);
  EXPECT_EQ(label("Labelecugrado4"), "(x -3)·(x +0) = 0");
  // 2x² - 8 = 0 gives x² = 4, so x = ±2; this form sets b of the complete equation to 0, and the
  // complete equation then reports both roots.
  type("Editi4", "2");
  type("Editi5", "-8");
  EXPECT_EQ(label("Labeli2"), "-> x1 = ± 2");
  EXPECT_EQ(edit("Editc22")->value(), 0);
  EXPECT_EQ(label("Labelgraf1"), "Dos raíces o ceros en x1= 2 y en x2 = -2");
  // a = 0 leaves everything as it was.
  type("Editi4", "0");
  EXPECT_EQ(label("Labeli2"), "-> x1 = ± 2");
  EXPECT_EQ(edit("Editc21")->value(), 2);

  // x⁴ - 5x² + 4 = 0 is t² - 5t + 4 = 0 for t = x², so t = 4 or 1 and the four roots are ±2 and
  // ±1, the first +2 and the last -1.
  type("bicua_a", "1");
  type("bicua_b", "-5");
  type("bicua_c", "4");
  EXPECT_EQ(label("Labelbicuax1"), "x1=+2");
  EXPECT_EQ(label("Labelbicuax4"), "x4=-1");
}

TEST_F(EquationPages, SystemsShowTheirSolutionsInTheResultFields) {
  const std::pair<const char*, const char*> two[] = {{"a1", "1"}, {"b1", "1"}, {"c1", "3"},
                                                     {"d1", "1"}, {"e1", "-1"}, {"f1", "1"}};
  // Before any coefficient is typed, the two-variable system shows no solution in its result
  // field.
  EXPECT_EQ(edit("Labelx")->text(), "x = sin solución");
  // x + y = 3 and x - y = 1 add to 2x = 4, so x = 2 and y = 1; the results are written as text
  // into read-only number fields, not into labels.
  for (const auto& [name, text] : two) type(name, QString::fromLatin1(text));
  EXPECT_EQ(label("Labelsis1"), "1x  +1y   = 3");
  EXPECT_EQ(edit("Labelx")->text(), "x = 2");
  EXPECT_EQ(edit("Labely")->text(), "y = 1");
  EXPECT_TRUE(edit("Labelx")->isReadOnly());

  // The rows are x + y + z = 6, 2x - y + z = 3 and x + 2y - z = 2: |A| = 7, and the determinant
  // with the constants in the x column is also 7, so x = 1, leaving y = 2 and z = 3.
  const char* const names[] = {"a21", "b21", "c21", "d21", "a22", "b22", "c22", "d22", "a23", "b23", "c23", "d23"};
  const char* const values[] = {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"};
  for (int i = 0; i < 12; ++i) type(names[i], QString::fromLatin1(values[i]));
  EXPECT_EQ(label("labelx222"), "x = | Ax | / | A | = 7 / 7");
  EXPECT_EQ(edit("labelx22")->text(), "x = 1");
  EXPECT_EQ(edit("Labelz22")->text(), "z = 3");
}

TEST_F(EquationPages, AResultBeyondTheNumberRangeIsReportedNotShown) {
  // b = 1e300 makes b² about 1e600, beyond the largest double, so the page reports the range
  // through the services instead of writing a root.
  type("Editc22", "1e300");
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), "Resultado fuera de rango");
}

TEST_F(EquationPages, TheControlsFitTheWindowsDefaultSize) {
  // Worked examples, so the result texts have their usual length.
  type("Editc22", "-5");
  type("Editc23", "6");
  type("bicua_a", "1");
  type("bicua_b", "-5");
  type("bicua_c", "4");
  const char* const names[] = {"a21", "b21", "c21", "d21", "a22", "b22", "c22", "d22", "a23", "b23", "c23", "d23"};
  const char* const values[] = {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"};
  for (int i = 0; i < 12; ++i) type(names[i], QString::fromLatin1(values[i]));
  // 810 × 600 is the size the window is checked at; showing it and processing events lets the
  // layouts settle before each form is measured.
  window->resize(810, 600);
  window->show();
  for (const char* page : kPages) {
    window->showPage(QString::fromLatin1(page));
    QApplication::processEvents();
    QWidget* form = widget((std::string("Form_") + page).c_str());
    ASSERT_NE(form, nullptr);
    // Nothing is cut at the right: the form needs no more than its view.
    EXPECT_LE(form->minimumSizeHint().width(), form->parentWidget()->width()) << page;
  }
}

// The keys every language file must hold for the captions of the pages.
TEST(EquationLanguage, EveryCaptionAndHintOfThePagesHasItsKeyInEveryFile) {
  ASSERT_TRUE(kQt);
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  // The window is built directly, with an empty temporary folder, the fake services and a printer
  // that cancels, so no user setting takes part.
  ModuleWindow window(Module::Polinomio, numira::poly::pageFactory(), dir.path(), services, printer);
  QList<QWidget*> pages;
  for (const char* page : kPages) pages << window.showPage(QString::fromLatin1(page));
  // The keys are collected from the widgets of the shown pages; requiring more than 40 keeps an
  // empty or truncated list from passing.
  const QStringList keys = numira::testing::requiredModuleKeys(Module::Polinomio, pages);
  ASSERT_GT(keys.size(), 40);
  // Each language code names a file "<code>_mod.lng" in the source tree's data folder.
  for (const char* code : {"espa", "cata", "gale", "vasc", "engl", "fran", "port", "ital", "germ"}) {
    const numira::base::IniFile file = numira::base::readLanguageFile(langs + code + "_mod.lng");
    QStringList missing;
    for (const QString& key : keys)
      if (!file.contains(key.section(u'/', 0, 0), key.section(u'/', 1))) missing << key;
    EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(", ").toStdString();
  }
}

TEST(EquationLanguage, AnEnglishWindowWritesItsStepsInEnglish) {
  ASSERT_TRUE(kQt);
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  QTemporaryDir dir;
  // The window's folder gets only the English file under langs and a Numira.ini whose [Inicio]
  // section sets idioma=engl, so the captions come from that copy.
  const QString folder = dir.path() + u'/';
  QDir().mkpath(folder + "langs");
  QFile::copy(langs + "engl_mod.lng", folder + "langs/engl_mod.lng");
  QFile ini(folder + "Numira.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Inicio]\nidioma=engl\n");
  ini.close();
  numira::testing::FakeServices services;
  numira::testing::CancelledPrinter printer;
  ModuleWindow window(Module::Polinomio, numira::poly::pageFactory(), folder, services, printer);
  // Captions are read when the page is shown; the result field of the systems page carries its
  // translated text too.
  window.showPage(QStringLiteral("recta"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label_Pendiente"))->text(), "Slope (m):");
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Labelecu5"))->text(),
            "Affine function: a line not through the origin");
  window.showPage(QStringLiteral("sistemas"));
  EXPECT_EQ(window.findChild<NumericEdit*>(QStringLiteral("Labelx"))->text(), "x = no solution");
}

}  // namespace
