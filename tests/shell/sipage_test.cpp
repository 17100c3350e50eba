// The SI rows of the window: the five rows of "C. SI" and the byte row of
// "C. Ofi.".
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "calc/calculator.h"
#include "qtenvironment.h"
#include "shell/form1.h"
#include "support/fakeservices.h"

namespace numira::shell {
namespace {

const bool kQt = testing::useQApplication();

// The window in European notation with a page of its page control shown.
class SiPageTest : public ::testing::Test {
protected:
  SiPageTest() {
    calc.setDecimales(0, false);
    form.show();
    calc.operarClick('=');
    form.setView(View::Extended);
  }

  void showPage(const char* name) {
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    pages->setCurrentWidget(form.findChild<QWidget*>(QString::fromLatin1(name)));
  }
  template <class T>
  T* control(const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // The three lists of a row stand on one position.
  void expectPosition(const char* names, const char* symbols, const char* multipliers, int position) {
    for (const char* list : {names, symbols, multipliers}) {
      EXPECT_EQ(control<QComboBox>(list)->currentIndex(), position) << list;
    }
  }

  testing::FakeServices services;
  calc::Calculator calc{base::Notation::european(), services};
  TForm1 form{calc, services};
};

// A unit chosen in any of the three lists moves the other two; the results
// show every unit, the closed list the row's base unit, large numbers in the
// calculator's mask (no decimals and no grouping here, not the row's own
// start mask).
TEST_F(SiPageTest, ChoosingAUnitComputesTheRow) {
  showPage("TabSI");
  struct Case {
    const char* list;
    int position;
    const char* value;
    const char* closed;  // the line the closed results list shows
  };
  const Case cases[] = {
      {"magni1", 3, "1", "1000 m"},        // Kilómetro
      {"simbo1", 6, "2", "2 m"},            // m
      {"multipli1", 0, "3", "3000000000 m"},  // 10^9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    control<QLineEdit>("valor1")->setText(QString::fromLatin1(c.value));
    control<QComboBox>(c.list)->setCurrentIndex(c.position);
    expectPosition("magni1", "simbo1", "multipli1", c.position);
    auto* results = control<QComboBox>("Resultl1");
    EXPECT_EQ(results->count(), 13);
    EXPECT_EQ(results->currentText(), QString::fromUtf8(c.closed));
  }
}

// An unreadable value clears the results and gives the numeric-value notice.
TEST_F(SiPageTest, AnUnreadableValueGivesTheNotice) {
  showPage("TabSI");
  control<QComboBox>("magni4")->setCurrentIndex(3);
  control<QLineEdit>("Valor4")->setText(QStringLiteral("abc"));
  EXPECT_EQ(control<QComboBox>("Resultl4")->count(), 0);
  ASSERT_FALSE(services.notices.empty());
  EXPECT_EQ(services.notices.back(), "Especifique un valor numérico");
}

// Keys typed into a value reach the field, not the calculator, and each
// recomputes the row.
TEST_F(SiPageTest, TypedValuesReachTheField) {
  showPage("TabSI");
  auto* valor1 = control<QLineEdit>("valor1");
  ASSERT_TRUE(valor1->isVisible());
  control<QComboBox>("magni1")->setCurrentIndex(3);
  valor1->setFocus();
  valor1->selectAll();
  QTest::keyClick(valor1, Qt::Key_Backspace);
  QTest::keyClicks(valor1, QStringLiteral("2.5"));
  EXPECT_EQ(valor1->text(), QStringLiteral("2,5"));
  EXPECT_EQ(control<QComboBox>("Resultl1")->currentText(), QStringLiteral("2500 m"));
  EXPECT_EQ(control<QLineEdit>("Pantae")->text(), QStringLiteral("0"));
}

// The byte row follows `valor6`, typed or brought in, after the number bases.
TEST_F(SiPageTest, TheByteRowFollowsValor6) {
  showPage("ofimatica");
  control<QComboBox>("Magni6")->setCurrentIndex(2);  // Mega bytes
  expectPosition("Magni6", "Simbo6", "Multipli6", 2);
  auto* valor6 = control<QLineEdit>("valor6");
  struct Case {
    const char* value;
    const char* bytes;   // the first line
    const char* closed;  // the chosen unit's line
    const char* hex;     // the number bases still follow
  };
  const Case cases[] = {{"1", "1048576 B", "1 Mb-Mib", "01"}, {"2", "2097152 B", "2 Mb-Mib", "02"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    valor6->setText(QString::fromLatin1(c.value));
    auto* results = control<QComboBox>("Result6");
    ASSERT_EQ(results->count(), 5);
    EXPECT_EQ(results->itemText(0), QString::fromUtf8(c.bytes));
    EXPECT_EQ(results->currentText(), QString::fromUtf8(c.closed));
    EXPECT_EQ(control<QLineEdit>("Edithex")->text(), QString::fromLatin1(c.hex));
  }
}

}  // namespace
}  // namespace numira::shell
