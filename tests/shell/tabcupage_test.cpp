// The page "C. Univ." of the window over the real unit registry.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "calc/calculator.h"
#include "convert/registry.h"
#include "qtenvironment.h"
#include "shell/form1.h"
#include "shell/language.h"
#include "shell/pages/tabcupage.h"
#include "support/fakeservices.h"
#include "widgets/tabbar.h"
#include "widgets/updown.h"

namespace numira::shell {
namespace {

const bool kQt = testing::useQApplication();
const base::Notation kEuropean = base::Notation::european();

// The number part of a result line as the page writes it.
QString number(double value, const char* item = "E") {
  return QString::fromStdString(convert::formatResult(value, item, kEuropean));
}

// The window in European notation with the page "C. Univ." shown.
class TabcuPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (convert::units().FamilyList().empty()) GTEST_SKIP() << "the unit registry is empty";
    calc.setDecimales(0, false);
    form.show();
    calc.operarClick('=');
    form.setView(View::Extended);
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    pages->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("Tabcu")));
    tabs = control<widgets::TabBar>("TabBar4");
    units = control<QListWidget>("ConvTypes");
    results = control<QListWidget>("ConvResults");
    value = control<QLineEdit>("ConvValue");
    ASSERT_TRUE(units->isVisible());
  }

  template <class T>
  T* control(const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void clickTab(int index) { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center()); }
  void clickLine(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  void type(const QString& typed) {
    value->setFocus();
    value->selectAll();
    QTest::keyClick(value, Qt::Key_Backspace);
    QTest::keyClicks(value, typed);
  }
  QString line(int row) const { return results->item(row)->text(); }
  QString unit(int row) const { return units->item(row)->text(); }
  // The number of a result line: up to its first space.
  QString numberOf(int row) const { return line(row).section(u' ', 0, 0); }

  testing::FakeServices services;
  calc::Calculator calc{kEuropean, services};
  TForm1 form{calc, services};
  widgets::TabBar* tabs = nullptr;
  QListWidget* units = nullptr;
  QListWidget* results = nullptr;
  QLineEdit* value = nullptr;
};

// Fifteen family tabs in their fixed order; the first is current with its
// first unit as the source of value 1.
TEST_F(TabcuPageTest, StartsOnTheAreaTabWithValueOne) {
  const char* const captions[] = {"Área",     "Longitud", "Peso",      "Presión",     "Temperat.",
                                  "Tiempo",   "Volúmen",  "Euro",      "Fuerza",      "Potencia",
                                  "Velocidad", "Aceleración", "Energía-Trab", "Vel. Angular", "Densidad"};
  ASSERT_EQ(tabs->count(), 15);
  for (int k = 0; k < 15; ++k) EXPECT_EQ(tabs->tabText(k), QString::fromUtf8(captions[k])) << k;
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(unit(0), QString::fromUtf8("Milímetros cuad./mm²/Square millimeters"));
  EXPECT_EQ(units->currentRow(), 0);
  EXPECT_EQ(value->text(), "1");
  EXPECT_EQ(control<QComboBox>("ComboBoxcover1")->currentText(), "E");
  EXPECT_EQ(results->count(), units->count());
  EXPECT_EQ(line(0), number(1) + u' ' + unit(0));
  EXPECT_EQ(control<QLabel>("Labelunis")->text(), QString::fromUtf8("Valor  Área:"));
  EXPECT_EQ(control<QLabel>("StatusConver")->text(), QString::fromUtf8("Área: Área"));
}

// Typed keys reach the value, not the calculator; every line follows.
TEST_F(TabcuPageTest, TypedTemperatureConvertsIntoEveryUnit) {
  clickTab(4);
  ASSERT_EQ(tabs->currentIndex(), 4);
  EXPECT_EQ(control<QLabel>("Labelunis")->text(), "Valor  Temperat.:");
  ASSERT_EQ(units->count(), 5);
  type(QStringLiteral("100"));
  EXPECT_EQ(value->text(), "100");
  EXPECT_EQ(control<QLineEdit>("Pantae")->text(), "0");
  const double expected[] = {100, 373.15, 212, 671.67, 80};
  ASSERT_EQ(results->count(), 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(line(k), number(expected[k]) + u' ' + unit(k)) << k;
  // "." typed is the decimal separator; text that is no number counts as 0.
  type(QStringLiteral("-40.5"));
  EXPECT_EQ(value->text(), "-40,5");
  EXPECT_EQ(numberOf(0), number(-40.5));
  value->setText(QStringLiteral("abc"));
  EXPECT_EQ(numberOf(1), number(273.15));
  // The arrows start from the value read as a whole number.
  type(QStringLiteral("7"));
  control<widgets::UpDown>("flechas1")->stepBy(+1);
  EXPECT_EQ(value->text(), "8");
  EXPECT_EQ(numberOf(2), number(46.4));
}

// A unit click makes it the source; sorting makes the first unit in the
// alphabet the source; the format list rewrites the numbers.
TEST_F(TabcuPageTest, UnitClickSortingAndFormat) {
  clickTab(1);
  ASSERT_EQ(units->count(), 45);
  EXPECT_EQ(unit(0), "Angstroms");
  clickLine(units, 7);  // "Metros/m/Meters"
  EXPECT_EQ(unit(7), "Metros/m/Meters");
  type(QStringLiteral("1234.5"));
  EXPECT_EQ(results->currentRow(), 7);
  EXPECT_EQ(line(7), number(1234.5) + u' ' + unit(7));
  EXPECT_EQ(control<QLineEdit>("Panelresult")->text(), number(1234.5) + u' ');

  auto* format = control<QComboBox>("ComboBoxcover1");
  format->setCurrentText(QStringLiteral("2"));
  EXPECT_EQ(line(7), number(1234.5, "2") + u' ' + unit(7));
  EXPECT_EQ(line(4), number(1234500, "2") + u' ' + unit(4));
  format->setCurrentText(QStringLiteral("E"));

  auto* ordenar = control<QToolButton>("ordenar");
  ordenar->click();
  ASSERT_TRUE(ordenar->isChecked());
  EXPECT_EQ(units->currentRow(), 0);
  for (int k = 1; k < units->count(); ++k) {
    EXPECT_TRUE(convert::unitOrderLess(unit(k - 1).toStdString(), unit(k).toStdString())) << k;
  }
  EXPECT_EQ(line(0), number(1234.5) + u' ' + unit(0));
  ordenar->click();
  EXPECT_EQ(unit(0), "Angstroms");
  EXPECT_EQ(units->currentRow(), 0);
  EXPECT_EQ(line(0), number(1234.5) + QStringLiteral(" Angstroms"));
}

// The result box takes a clicked line's number; the transfers go through the
// calculator both ways.
TEST_F(TabcuPageTest, ResultsReachTheDisplayAndTheDisplayReachesTheValue) {
  clickTab(4);
  type(QStringLiteral("100"));
  clickLine(results, 2);  // Fahrenheit
  auto* panel = control<QLineEdit>("Panelresult");
  EXPECT_EQ(panel->text(), number(212) + u' ');
  control<QToolButton>("botonpasa")->click();
  EXPECT_EQ(control<QLineEdit>("Pantae")->text(), "212");

  calc.setDisplays("37,5", "37,5");
  control<QToolButton>("botonpasa2")->click();
  EXPECT_EQ(value->text(), "37,5");
  EXPECT_EQ(numberOf(2), number(99.5));
}

// The notice of `inforcon`; the SI key opens the SI page.
TEST_F(TabcuPageTest, TitleKeys) {
  QString caller;
  form.tabcu().showInfo = [&caller](const QString& c) { caller = c; };
  control<QToolButton>("inforcon")->click();
  EXPECT_EQ(caller, "inforcon");
  control<QToolButton>("SpeedButtonSI2")->click();
  EXPECT_EQ(control<widgets::TabBar>("TabBar1")->currentIndex(), 2);
}

// A language change renames the tabs at once; the heading and the status
// line follow at the next family change.
TEST_F(TabcuPageTest, LanguageRenamesTheFamilies) {
  const base::IniFile english = readLanguageFile(QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/engl.lng"));
  applyLanguageTo(&form, english, QStringLiteral("engl"), form.languageHooks());
  EXPECT_EQ(tabs->tabText(1), "Length");
  EXPECT_EQ(tabs->count(), 15);
  clickTab(1);
  EXPECT_EQ(control<QLabel>("Labelunis")->text(), "Value  Length:");
  EXPECT_EQ(control<QLabel>("StatusConver")->text(), "Length: Length");
  EXPECT_EQ(control<QToolButton>("ordenar")->toolTip(), "Sort alphabetically");
}

}  // namespace

// The family texts of a language file by position, the built-in ones where
// a key is missing.
TEST(MagnitudeTexts, ReadByPositionWithDefaults) {
  const base::IniFile file = base::IniFile::parse(QByteArrayLiteral("[MAGNITUDES]\n"
                                                                    "Longitud=Length\nLongitud1=Distance\n"
                                                                    "Moneda=Currency\nEuro1=Euro zone\n"
                                                                    "Energía-Trab1=Energy\n"
                                                                    "[CAPTIONS]\nStaticvalor=Value\n"));
  const convert::UniversalConverter::Texts texts = magnitudeTexts(file);
  ASSERT_EQ(texts.captions.size(), 15u);
  ASSERT_EQ(texts.descriptions.size(), 15u);
  EXPECT_EQ(texts.captions[1], "Length");
  EXPECT_EQ(texts.descriptions[1], "Distance");
  EXPECT_EQ(texts.captions[7], "Currency");
  EXPECT_EQ(texts.descriptions[7], "Euro zone");
  EXPECT_EQ(texts.descriptions[12], "Energy");
  EXPECT_EQ(texts.captions[12], "Energía-Trab");
  EXPECT_EQ(texts.captions[0], "Área");
  EXPECT_EQ(texts.valor, "Value");
  EXPECT_EQ(magnitudeTexts(base::IniFile()).valor, "Valor");
}

}  // namespace numira::shell
