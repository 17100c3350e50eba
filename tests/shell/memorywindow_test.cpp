// The memories and the history in the window: the memory list grid, the
// standard keys, the history box and its transfers, with real clicks and
// key events.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "calc/calculator.h"
#include "qtenvironment.h"
#include "shell/form1.h"
#include "shell/pages/cientificapage.h"
#include "support/fakeservices.h"

namespace numira::shell {
namespace {

// Initialised at namespace scope, so the application object is set up before any fixture builds a
// widget; only the first test asserts the result.
const bool kQt = testing::useQApplication();

class MemoryWindowTest : public ::testing::Test {
protected:
  // Each test gets a fresh calculator and window; the constructor clears the calculator, sets 0
  // decimals, shows the window in the extended view and ends with an '=' press, so every test
  // starts from the same display.
  MemoryWindowTest() {
    calc.calClick();
    calc.setDecimales(0, false);
    form.show();
    form.setView(View::Extended);
    calc.operarClick('=');
  }

  // Looks a widget up by object name anywhere under the window; a miss is recorded as a non-fatal
  // failure naming the widget, and the null result is still returned to the caller.
  template <class T>
  T* control(const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString text(const char* name) { return control<QLineEdit>(name)->text(); }
  void click(std::initializer_list<const char*> names) {
    for (const char* name : names) QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
  }
  // Keys go to the Pantae field as key events, so they pass through the window's own key handling
  // rather than calling the calculator directly.
  void type(const char* keys) { QTest::keyClicks(control<QWidget>("Pantae"), QString::fromLatin1(keys)); }

  // Members are built in declaration order: services before the calculator that takes it, and both
  // before the window that takes them, so this order must be kept.
  testing::FakeServices services;
  calc::Calculator calc{base::Notation::european(), services};
  TForm1 form{calc, services};
};

TEST_F(MemoryWindowTest, TheMemoryListActsOnTheRowSelectedInTheGrid) {
  ASSERT_TRUE(kQt);
  click({"memorias"});
  auto* grid = control<QTableWidget>("VLE");
  ASSERT_TRUE(grid->isVisible());
  EXPECT_FALSE(control<QWidget>("Cajacambio")->isVisible());
  EXPECT_FALSE(control<QWidget>("GroupDecimales")->isVisible());

  // Selecting the fourth row renames the keys after M5.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(3, 1)).center());
  // The selected row is kept zero-based: row 3 gives filamemoria 3 while the keys read Mi5 and
  // Mr5.
  EXPECT_EQ(calc.state().filamemoria, 3);
  EXPECT_EQ(control<QAbstractButton>("m2")->text(), "Mi5");
  EXPECT_EQ(control<QAbstractButton>("mr2")->text(), "Mr5");

  type("42");
  // m2 stores the displayed 42 into the selected row's cell; typing 7 and pressing mr2 then
  // replaces the 7 with the stored 42.
  click({"m2"});
  EXPECT_EQ(grid->item(3, 1)->text(), "42");
  type("7");
  click({"mr2"});
  EXPECT_EQ(text("Pantae"), "42");

  // A value typed into a cell reaches the model and "Mr" brings it back.
  grid->setCurrentCell(5, 1);
  grid->setFocus();
  QTest::keyClick(grid, '2');  // opens the cell's editor with the key
  auto* editor = grid->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, ",5");
  EXPECT_EQ(editor->text(), "2,5");
  EXPECT_EQ(text("Pantae"), "42");  // the calculator did not take the keys
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the grid commits a cell on its next turn
  // The cell keeps the European comma as typed, and editing row 5 also moves the memory selection
  // to that row.
  EXPECT_EQ(calc.state().VLE[5], "2,5");
  EXPECT_EQ(calc.state().filamemoria, 5);
  click({"mr2"});
  EXPECT_EQ(text("Pantae"), "2,5");

  // mc2 clears the selected row, now 5, to "0"; a second press of memorias brings back the two
  // boxes it hid.
  click({"mc2"});
  EXPECT_EQ(grid->item(5, 1)->text(), "0");
  click({"memorias"});
  EXPECT_TRUE(control<QWidget>("Cajacambio")->isVisible());
  EXPECT_TRUE(control<QWidget>("GroupDecimales")->isVisible());
}

TEST_F(MemoryWindowTest, SaveAndLoadGoThroughTheSettingsAndTellTheUser) {
  std::vector<std::string> saved;
  // The hook captures what guardamem hands over, so the saved list can be checked here.
  form.onMemoriesSaved = [&](const std::vector<std::string>& memories) { saved = memories; };
  click({"memorias"});
  type("12,5");
  click({"M1"});
  EXPECT_EQ(text("Memoria"), "12,5");
  // M1 also copies the stored value to the scripted clipboard.
  EXPECT_EQ(services.clipboard, "12,5");
  EXPECT_EQ(control<QLabel>("Modem")->toolTip(), "Memory ON");
  click({"guardamem"});
  ASSERT_EQ(saved.size(), 12u);
  // Twelve entries are saved; the stored form uses a point (12.5) where the field shows the comma
  // (12,5).
  EXPECT_EQ(saved[0], "12.5");
  // Typing into Memoria changes the memory; Carga brings the saved one back.
  QLineEdit* memoria = control<QLineEdit>("Memoria");
  memoria->selectAll();
  // Selecting all before typing 0 replaces the text, so the memory becomes 0 and the indicator's
  // tooltip turns to off.
  QTest::keyClicks(memoria, "0");
  EXPECT_EQ(calc.state().Memoria, "0");
  EXPECT_EQ(control<QLabel>("Modem")->toolTip(), "Memory OFF");
  click({"abremem"});
  EXPECT_EQ(text("Memoria"), "12,5");
  EXPECT_EQ(services.notices.back(), "Carga las memorias : OK");
}

TEST_F(MemoryWindowTest, StandardKeysAndTheirKeyboardKey) {
  struct Case {
    const char* typed;
    std::initializer_list<const char*> keys;
    const char* pantae;
  };
  // Worked cases: 12 squared is 144, the root of 25 is 5, the inverse of 8 is 0,125, and 3,5
  // rounds to 4.
  const Case cases[] = {
      {"12", {"cuadrado"}, "144"},  {"25", {"OPERAIZ"}, "5"}, {"8", {"opeinverso"}, "0,125"},
      {"7", {"masmenos"}, "-7"},    {"3,5", {"redondeo0"}, "4"}, {"2", {"cubo"}, "8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // cancelar runs before each case so one case's result does not become the next case's operand.
    click({"cancelar"});
    type(c.typed);
    click(c.keys);
    EXPECT_EQ(text("Pantae"), c.pantae);
  }
  // "%" typed on the keyboard is the percent key.
  click({"cancelar"});
  type("200+10%");
  // The percent is taken of the first operand: 10% of 200 is 20, and '=' then shows the sum as
  // 200+20.
  EXPECT_EQ(text("Pantae"), "20");
  type("=");
  EXPECT_EQ(text("Labelinf"), "200+20");
}

TEST_F(MemoryWindowTest, TheHistoryListPutsTheCaretLineOnTheDisplay) {
  type("2+3=");
  type("7*");
  click({"lista"});
  auto* memo = control<QPlainTextEdit>("Memo1");
  ASSERT_TRUE(memo->isVisible());
  EXPECT_FALSE(control<QWidget>("Panelestandar")->isVisible());
  // The caret on the line "5" (the result of 2+3).
  const QTextBlock five = memo->document()->findBlockByNumber(3);
  ASSERT_EQ(five.text(), "5");
  QTextCursor cursor(five);
  memo->setTextCursor(cursor);
  click({"Botonpasa4"});
  // Botonpasa4 puts the caret line in as the operand of the pending 7*, giving 35 with 7*5 above
  // it; the '=' after it leaves both unchanged.
  EXPECT_EQ(text("Pantae"), "35");
  EXPECT_EQ(text("Labelinf"), "7*5");
  type("=");
  EXPECT_EQ(text("Pantae"), "35");
  EXPECT_EQ(text("Labelinf"), "7*5");

  // Saving asks for a file and writes the lines; clearing empties list and line.
  const QString path = QDir::temp().filePath(QStringLiteral("numira-history-test.txt"));
  // Any leftover file is removed first so the read below can only see what this save wrote; the
  // queued answer is the path the save question returns.
  QFile::remove(path);
  services.saveAnswers.push_back(path.toStdString());
  click({"Guardar"});
  ASSERT_FALSE(services.saveQuestions.empty());
  // The first 17 characters are the title "Guardar Lista..." and the separator "|".
  EXPECT_EQ(services.saveQuestions.back().substr(0, 17), "Guardar Lista...|");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // mid(0, 4) compares just the first four lines, whatever follows them.
  EXPECT_EQ(QString::fromUtf8(file.readAll()).split(u'\n').mid(0, 4), QStringList({"0", "0", "2+3", "5"}));
  file.close();
  QFile::remove(path);
  click({"Borrarlista"});
  EXPECT_TRUE(memo->toPlainText().isEmpty());
  EXPECT_TRUE(text("Labelinf").isEmpty());

  click({"Cierralista"});
  EXPECT_FALSE(memo->isVisible());
  EXPECT_TRUE(control<QWidget>("Panelestandar")->isVisible());
}

TEST_F(MemoryWindowTest, ConstantsAndFactorialsFromTheScientificPage) {
  type("10");
  services.valueAnswers.push_back("3");
  // The queued "3" answers the question for m, so the typed 10 gives C(10,3) = 120, and the
  // recorded question carries C10.
  click({"Combinacion"});
  EXPECT_EQ(text("Pantae"), "120");
  ASSERT_FALSE(services.valueQuestions.empty());
  EXPECT_EQ(services.valueQuestions.back(), "Combinaciones C10 m|Valor m:|0");

  click({"Kte"});
  EXPECT_TRUE(control<QAbstractButton>("Kte")->isChecked());
  form.cientifica().onInsertConstant("9,80665", "g");  // what insertacte tells of the current row
  EXPECT_EQ(text("Pantae"), "9,80665");
  EXPECT_EQ(text("Labelinf"), "Cte. g");
  // Kte and Circ act as one choice: pressing Circ unchecks Kte.
  click({"Circ"});
  EXPECT_FALSE(control<QAbstractButton>("Kte")->isChecked());
  EXPECT_TRUE(control<QAbstractButton>("Circ")->isChecked());
}

}  // namespace
}  // namespace numira::shell

namespace numira::shell {
namespace {

// The scientific page's pad forwards its keys and renders the angle modes.
TEST_F(MemoryWindowTest, TheScientificPadAndItsAngleModes) {
  struct Case {
    const char* typed;
    const char* key;
    const char* pantae;
  };
  // Worked cases: log10 of 100 is 2, the sine of 30 in degrees is 0,5, and 18,8495559215388 is
  // 2·π·3 to fifteen significant digits.
  const Case cases[] = {{"100", "loga10", "2"}, {"30", "opesen", "0,5"}, {"2", "Multi7", "200"},
                        {"3", "cir_peri", "18,8495559215388"}};
  click({"Circ"});  // the circle keys are on page 2 of the panel
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    click({"cancelar"});
    type(c.typed);
    click({c.key});
    EXPECT_EQ(text("Pantae"), c.pantae);
  }
  auto* modeg = control<QLabel>("modeg");
  // Degrees are the starting mode; the label follows Radianes, then hiperbolica, which also
  // renames the trigonometric keys.
  EXPECT_EQ(modeg->text(), "Deg");
  click({"Radianes"});
  EXPECT_EQ(modeg->text(), "Rad");
  click({"hiperbolica"});
  EXPECT_EQ(modeg->text(), "Hyp");
  EXPECT_EQ(control<QAbstractButton>("opesen")->text(), "Sinh");
  EXPECT_EQ(control<QAbstractButton>("arcotan")->text(), QString::fromUtf8("Tanh⁻¹"));
  click({"Gradoscen"});
  EXPECT_FALSE(control<QAbstractButton>("hiperbolica")->isChecked());
  EXPECT_EQ(control<QAbstractButton>("opesen")->text(), "Sin");
  // Clicking the label itself returns it to Deg and checks the gradossex key.
  QTest::mouseClick(modeg, Qt::LeftButton);
  EXPECT_EQ(modeg->text(), "Deg");
  EXPECT_TRUE(control<QAbstractButton>("gradossex")->isChecked());
}

}  // namespace
}  // namespace numira::shell
