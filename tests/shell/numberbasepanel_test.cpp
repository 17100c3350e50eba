// The number-base panel on the page "C. Ofi." of the window.
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "calc/calculator.h"
#include "qtenvironment.h"
#include "shell/form1.h"
#include "support/fakeservices.h"

namespace numira::shell {
namespace {

const bool kQt = testing::useQApplication();

// The window in European notation, started as the program starts it, with
// the page "C. Ofi." shown.
class NumberBasePanelTest : public ::testing::Test {
protected:
  NumberBasePanelTest() {
    calc.setDecimales(0, false);
    form.show();
    calc.operarClick('=');
    form.setView(View::Extended);
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    pages->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("ofimatica")));
    valor6 = control<QLineEdit>("valor6");
  }

  template <class T>
  T* control(const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString text(const char* name) { return control<QLineEdit>(name)->text(); }

  testing::FakeServices services;
  calc::Calculator calc{base::Notation::european(), services};
  TForm1 form{calc, services};
  QLineEdit* valor6 = nullptr;
};

// Typed keys reach the field, not the calculator; every key recomputes.
TEST_F(NumberBasePanelTest, TypedValuesShowEveryResult) {
  ASSERT_NE(valor6, nullptr);
  ASSERT_TRUE(valor6->isVisible());
  struct Case {
    const char* typed;
    const char* field;  // "." typed becomes the decimal separator
    const char* ascii, *hex, *octal, *binary, *roman, *prime;
  };
  const Case cases[] = {
      {"65", "65", "A", "41", "101", "1000001", "LXV", "NO"},
      {"300", "300", "-", "12C", "454", "100101100", "CCC", "NO"},
      {"2.5", "2,5", "\x02", "02", "02", "10", "II", "SI"},
      {"233", "233", "é", "E9", "351", "11101001", "CCXXXIII", "SI"},
      {"-7", "-7", "-", "-07", "-07", "-111", "", "NO"},
      {"999999999989", "999999999989", "-", "E8D4A50FF5", "16432451207765",
       "1110100011010100101001010000111111110101", "", "SI"},
      {"", "", "", "00", "00", "00", "", "NO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    valor6->setFocus();
    valor6->selectAll();
    QTest::keyClick(valor6, Qt::Key_Backspace);
    QTest::keyClicks(valor6, QString::fromUtf8(c.typed));
    EXPECT_EQ(valor6->text(), QString::fromUtf8(c.field));
    // Code 0 is the one character U+0000.
    EXPECT_EQ(text("Editascii"), *c.ascii ? QString::fromUtf8(c.ascii) : QString(QChar(0)));
    EXPECT_EQ(text("Edithex"), QString::fromUtf8(c.hex));
    EXPECT_EQ(text("Editoctal"), QString::fromUtf8(c.octal));
    EXPECT_EQ(text("Editbin"), QString::fromUtf8(c.binary));
    EXPECT_EQ(text("Editromano"), QString::fromUtf8(c.roman));
    EXPECT_EQ(text("numprimo"), QString::fromUtf8(c.prime));
    // The calculator only reset its entry.
    EXPECT_EQ(text("Pantae"), "0");
  }
  // Only the byte row below speaks, while a lone "-" is not yet a number.
  for (const std::string& notice : services.notices) EXPECT_EQ(notice, base::kNumericValueNotice);
}

// A value written into the field, grouping included, recomputes too.
TEST_F(NumberBasePanelTest, AWrittenValueRecomputes) {
  valor6->setText(QStringLiteral("1.234,5"));
  EXPECT_EQ(text("Edithex"), "4D2");
  EXPECT_EQ(text("Editromano"), "MCCXXXIV");
  EXPECT_EQ(text("numprimo"), "NO");
}

TEST_F(NumberBasePanelTest, Botonpasa3TakesTheDisplay) {
  for (const char* key : {"nume6", "nume5"}) QTest::mouseClick(control<QAbstractButton>(key), Qt::LeftButton);
  ASSERT_EQ(text("Pantae"), "65");
  auto* botonpasa3 = control<QToolButton>("Botonpasa3");
  EXPECT_FALSE(botonpasa3->toolTip().isEmpty());
  QTest::mouseClick(botonpasa3, Qt::LeftButton);
  EXPECT_EQ(valor6->text(), "65");
  EXPECT_EQ(text("Editascii"), "A");
  EXPECT_EQ(text("Editbin"), "1000001");
  EXPECT_EQ(text("Editromano"), "LXV");
  EXPECT_EQ(text("Pantae"), "65");
}

}  // namespace
}  // namespace numira::shell
