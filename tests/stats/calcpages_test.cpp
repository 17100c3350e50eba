// The calculator pages of estadistica in the window: the financial
// calculators, the progressions with Laplace's rule, the standardisation
// and the normal table.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "base/notation.h"
#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "shell/qtenvironment.h"
#include "stats/pages/statsmodule.h"
#include "stats/pages/statspages.h"
#include "stats/pairs.h"
#include "table/table.h"
#include "support/fakeservices.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace {

using namespace numira::modframe;
using numira::widgets::NumericEdit;

// Evaluated once, before any test runs; SetUp fails the test when it is false, so no window is
// built without it.
const bool kQt = numira::testing::useQApplication();

// Print service handed to the window; nothing on these pages is printed here, so it reports
// failure and draws nothing.
class NoPrinter : public PrintService {
public:
  bool printImage(QWidget*, const QImage&) override { return false; }
};

// Each test gets a fresh Estadistica window, built from the stats page factory in its own
// temporary folder with fake services; the helpers below find its widgets by object name.
struct CalcPages : ::testing::Test {
  QTemporaryDir dir;
  numira::testing::FakeServices services;
  NoPrinter printer;
  std::unique_ptr<ModuleWindow> window;

  void SetUp() override {
    ASSERT_TRUE(kQt);
    // The expected texts use a decimal point, as in "1.5 años", so the american notation is made
    // current before the window is built.
    numira::base::Notation::setCurrent(numira::base::Notation::american());
    window = std::make_unique<ModuleWindow>(Module::Estadistica, numira::stats::pageFactory(), dir.path(), services,
                                            printer);
  }
  // Puts the european notation back so the american one does not carry over into later tests.
  void TearDown() override { numira::base::Notation::setCurrent(numira::base::Notation::european()); }
  // A missing widget is reported as a failure naming it; the null pointer is still returned.
  NumericEdit* edit(const char* name) {
    auto* e = window->findChild<NumericEdit*>(QString::fromLatin1(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  // Writes the value straight into the edit, without typing; the pages below react to it at once.
  void set(const char* name, double value) { edit(name)->setValue(value); }
  QString shown(const char* name) { return edit(name)->text(); }
  QString label(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
  // Sends a real left mouse click, so the button's clicked signal fires as it would for a user.
  void click(const char* name) { QTest::mouseClick(window->findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton); }
  void choose(const char* name) { window->findChild<QRadioButton*>(QString::fromLatin1(name))->setChecked(true); }
};

// 1000 at 5 % simple interest over 18 months: 1000 · 0.05 · 1.5 = 75, so the final capital is
// 1075.
TEST_F(CalcPages, InterestAndAnnuities) {
  window->showPage(QStringLiteral("TabSheet5"));
  set("CIS", 1000);
  set("TIS", 18);
  window->findChild<QComboBox*>("mesanois")->setCurrentIndex(0);  // months
  set("TIIS", 5);
  // The page turns 18 months into 1.5 years and 5 % into the rate 0.05 as soon as the values are
  // set.
  EXPECT_EQ(label("TIS2"), "1.5 años");
  EXPECT_EQ(label("TIIS2"), "0.05");
  click("cal_cf");
  EXPECT_EQ(shown("I"), "75.000000");  // the precision selector's six decimals
  EXPECT_EQ(shown("CFIS"), "1075.000000");
  // "Capital Inicial" swaps the captions and computes the initial capital.
  set("CIS", 1150);
  set("TIS", 3);
  // Index 1 reads the term in years: 1150 / (1 + 0.05 · 3) = 1000.
  window->findChild<QComboBox*>("mesanois")->setCurrentIndex(1);
  // Choosing the option recomputes by itself: no button is clicked before CFIS is checked.
  choose("Calculais2");
  EXPECT_EQ(label("Label_CIS"), "Capital final (Cf) :");
  EXPECT_EQ(label("Label_CFIS"), "Capital inicial (Ci) :");
  EXPECT_EQ(shown("CFIS"), "1000.000000");

  set("CIC", 1000);
  set("TIC", 2);
  set("TIIC", -100);  // no capital survives a rate of −100 %
  click("cal_cf2");
  // With a rate of −100 % the result is left empty rather than shown as 0.
  EXPECT_EQ(shown("CFIC"), "");
  set("TIIC", 5);
  click("cal_cf2");
  // Compound interest over two years: 1000 · 1.05² = 1102.5.
  EXPECT_EQ(shown("CFIC"), "1102.500000");

  set("a8", 1000);
  set("r8", 0);
  set("t8", 4);
  click("cal_a8");
  EXPECT_EQ(shown("c8"), "4000.000");  // a·t at a rate of 0
  // With calcula_ac2 chosen, a t8 of 0 gives no result.
  choose("calcula_ac2");
  set("a8", 4000);
  set("t8", 0);
  click("cal_a8");
  EXPECT_EQ(shown("c8"), "");  // no annuity over 0 years
}

TEST_F(CalcPages, LoanAndPriceIndex) {
  window->showPage(QStringLiteral("TabSheet5"));
  set("a9", 10000);
  set("r9", 12);
  set("t9", 1);
  // Monthly payments turn 12 % a year over 1 year into r = 0.01 and t = 12, so the payment is
  // 10000 · 0.01 / (1 − 1.01⁻¹²) ≈ 888.488, shown without any click.
  window->findChild<QComboBox*>("liquida")->setCurrentIndex(1);  // monthly
  EXPECT_EQ(label("Labelmes"), "12 cuotas o mensualidades");
  EXPECT_EQ(label("Label_d9"), "Mensualidad a pagar:");
  EXPECT_EQ(label("Labelr"), "r = 0.01");
  EXPECT_EQ(label("Labelt"), "t = 12");
  EXPECT_EQ(shown("d9"), "888.488");
  // calcula_aa2 swaps the captions of a9 and d9.
  choose("calcula_aa2");
  EXPECT_EQ(label("Label_a9"), "Cuota a pagar (a) :");
  EXPECT_EQ(label("Label_d9"), "Préstamo (D) :");

  set("precioi", 0);
  click("calcuindice");
  EXPECT_EQ(shown("indice"), "");
  set("precioi", 80);
  set("preciof", 100);
  set("anoi", 2000);
  set("anof", 2010);
  click("calcuindice");
  // 100 / 80 = 1.25, shown also as the percentage 125.
  EXPECT_EQ(shown("indice"), "1.250");
  EXPECT_EQ(shown("indiceP"), "125.000");
  EXPECT_EQ(shown("TVM"), "2.000");
}

TEST_F(CalcPages, ProgressionsFollowTheirInputs) {
  window->showPage(QStringLiteral("TabSheet15"));
  EXPECT_EQ(shown("Pa_Sn"), "10.000");  // the start values 1, 1, 4
  EXPECT_EQ(label("Staticsuma"), "Suma de los 4 primeros términos:");
  set("Pg_a", 2);
  set("Pg_r", 3);
  // With n = 4 from the start values, 2, 6, 18, 54 gives the last term 54, the sum 80 and the
  // product 2 · 6 · 18 · 54 = 11664.
  EXPECT_EQ(shown("pg_tn"), "54.000");
  EXPECT_EQ(shown("pg_sn"), "80.000");
  EXPECT_EQ(shown("pg_pn"), "11664.000");
  set("Pg_r", 1);
  EXPECT_EQ(shown("pg_sn"), "8.000");  // n·a
  // The arrows step an input by 1.
  auto* arrows = window->findChild<numira::widgets::UpDown*>("UpDown_pg_n");
  ASSERT_NE(arrows, nullptr);
  // The arrows' position is copied into pg_n when they are clicked, and the product caption
  // follows the new n.
  arrows->setPosition(5);
  emit arrows->clicked(true);
  EXPECT_EQ(edit("pg_n")->value(), 5);
  EXPECT_EQ(label("Staticproducto"), "Producto de los 5 primeros términos:");

  set("Suc_P", 4);
  set("Suc_F", 3);
  // 3 favourable of 4 possible: 3/4 = 0.75, with no message.
  EXPECT_EQ(shown("Proba"), "0.750");
  EXPECT_TRUE(services.messages.empty());
  set("Suc_F", 5);
  // 5 favourable of 4 possible still yields 1 − 5/4 = −0.25 in Probaneg, and a message goes
  // through the services.
  EXPECT_EQ(shown("Probaneg"), "-0.250");
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), "Sucesos favorables no pueden superar a los posibles. Cambie antes estos");
  set("Suc_P", 0);
  // With no possible events the probability is left empty.
  EXPECT_EQ(shown("Proba"), "");
}

TEST_F(CalcPages, StandardisationAndTheNormalTable) {
  window->showPage(QStringLiteral("TabSheet16"));
  set("x", 12);
  set("mu", 10);
  set("sigma", 2);
  // z = (12 − 10) / 2 = 1.
  EXPECT_EQ(shown("z"), "1");
  set("sigma", 0);
  EXPECT_EQ(shown("z"), "");  // not the stale 1
  auto* table = window->findChild<QTableWidget*>("JvDBGrid2");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 100);
  EXPECT_EQ(table->columnCount(), 10);
  // The clicked cell is read as z = 1.96, whose cumulative normal probability is 0.975.
  emit table->cellClicked(96, 6);  // column "1", row .96
  EXPECT_EQ(label("proba0"), "1");
  EXPECT_EQ(label("proba1"), ".96");
  EXPECT_EQ(label("proba2"), "0.97500");
}

TEST_F(CalcPages, TheCalculatedColumnsFollowThePrecisionSelector) {
  // Fills the module's pair table directly: each row is appended, given X and Y, then posted.
  auto& data = numira::stats::StatsModule::of(*window).data();
  numira::table::Table& pairs = data.table(numira::stats::DataTable::Pairs);
  for (auto [x, y] : {std::pair{0.0, 1.0}, std::pair{0.0, 2.0}, std::pair{1.0, 0.0}}) {
    pairs.append();
    pairs.setValue(QStringLiteral("X"), x);
    pairs.setValue(QStringLiteral("Y"), y);
    pairs.post();
  }
  // Computes the derived columns to 6 decimals; Dx of the first row equals 0 − 1/3, the mean of X,
  // at six decimals.
  ASSERT_TRUE(numira::stats::calculatePairsTable(pairs, data.pairsContext(), 6).result);
  const int dx = pairs.fieldIndex(QStringLiteral("Dx"));
  EXPECT_DOUBLE_EQ(pairs.valueAt(0, dx).toDouble(), -0.333333);
  auto* deci1 = window->findChild<QComboBox*>(QStringLiteral("deci1"));
  ASSERT_NE(deci1, nullptr);
  // Changing the precision selector recomputes the same table in place, so the first row now holds
  // −0.33.
  deci1->setCurrentText(QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(pairs.valueAt(0, dx).toDouble(), -0.33);
}

}  // namespace
