/*
 * Tests TForm1, the main calculator window, over a real Calculator in European notation with fake
 * services that record messages and notices. The fixture builds the services, the calculator and
 * then the window, in that order, shows the window and presses "=" once. Tests drive the window as
 * a user does, with mouse clicks on keypad buttons and key presses sent to any control, and read
 * the displays Pantae, Pantap and Labelinf, the history in Memo1, colours, font sizes and side
 * displays by object name. They cover keypad captions, the key filter, function keys, numeric
 * boxes that keep keys away from the calculator, fitting the text into the displays, the rounding
 * mask, calculator mode, focus, the display menu, and a fault that becomes a message.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

#include "calc/calculator.h"
#include "qtenvironment.h"
#include "shell/form1.h"
#include "support/fakeservices.h"

namespace numira::shell {
namespace {

// Called at namespace scope so its Qt set-up happens before the fixture builds the first window;
// the value is read only by the first test.
const bool kQt = testing::useQApplication();

// The window over a calculator in European notation, started as the
// program starts it: "=" pressed once, so the history holds "0" and "0".
// All decimals are shown, so the displays hold the plain values.
class Form1Test : public ::testing::Test {
protected:
  Form1Test() {
    // Decimals entry 0 is "Complet.", showing all decimals, with rounding not required.
    calc.setDecimales(0, false);
    form.show();
    calc.operarClick('=');
  }

  template <class T>
  T* control(const char* name) {
    // Returns nullptr for an unknown name without a failure; callers check or report it
    // themselves.
    return form.findChild<T*>(QString::fromLatin1(name));
  }
  QString text(const char* name) {
    const auto* edit = control<QLineEdit>(name);
    // A missing control gives a marker text instead of a crash, so the comparison fails and shows
    // which name was wrong.
    return edit != nullptr ? edit->text() : QStringLiteral("<no control %1>").arg(QLatin1String(name));
  }
  // Memo1 holds one history entry per line.
  QStringList history() { return control<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n')); }
  // Presses the named buttons in order. An unknown name is reported and skipped, and the remaining
  // clicks still run.
  void click(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      auto* key = control<QAbstractButton>(name);
      if (key == nullptr) {
        ADD_FAILURE() << "no button " << name;
        continue;
      }
      QTest::mouseClick(key, Qt::LeftButton);
    }
  }

  testing::FakeServices services;
  calc::Calculator calc{base::Notation::european(), services};
  // The window is built from the calculator and services above; declaration order makes sure they
  // exist first.
  TForm1 form{calc, services};
};

TEST_F(Form1Test, StartsWithZeroAndTwoHistoryLines) {
  ASSERT_TRUE(kQt);
  EXPECT_EQ(text("Pantae"), "0");
  EXPECT_EQ(history(), QStringList({"0", "0"}));
  EXPECT_EQ(control<QAbstractButton>("numecoma")->text(), ",");
  EXPECT_TRUE(services.notices.empty());
}

TEST_F(Form1Test, ButtonsForwardToTheCalculator) {
  struct Case {
    std::initializer_list<const char*> keys;
    const char* pantae;
    const char* pantap;
    const char* labelinf;
    QStringList historyEnd;
    QColor colour;
  };
  // Non-negative results are drawn in navy and negative ones in dark red, as the third case shows.
  const QColor navy(0, 0, 0x80), red(0xc0, 0, 0);
  // Each Pantap value is Pantae × 166.386, for example 3 → 499,158. The fourth case types 9000 and
  // removes one digit with cancelaent to get 900; 900/3×2 = 600. Labelinf writes the decimal as
  // "." while Pantae uses ",". A cancel after "(" drops the bracket. Pi and e are added to the
  // current entry and written into the history without a Pantap value.
  const Case cases[] = {
      {{"nume1", "opemas", "nume2", "opeigual"}, "3", "499,158", "1+2", {"1+2", "3"}, navy},
      {{"nume5", "opemas", "opeigual"}, "10", "1663,86", "5+5", {"5+5", "10"}, navy},
      {{"nume2", "opemenos", "nume5", "opeigual", "opemenos", "nume1", "opeigual"},
       "-4", "-665,544", "-3-1", {"-3-1", "-4"}, red},
      {{"nume9", "nume000", "cancelaent", "opediv", "nume3", "opepor", "nume2", "opeigual"},
       "600", "99831,6", "900/3*2", {"900/3*2", "600"}, navy},
      {{"parente1", "nume2", "opemas", "nume0", "numecoma", "nume5", "Parente2", "opeigual"},
       "2,5", "415,965", "(2+0.5)", {"(2+0.5)", "2,5"}, navy},
      {{"parente1", "cancelar", "nume2", "opemas", "nume3", "opeigual"}, "5", "831,93", "2+3", {"2+3", "5"}, navy},
      {{"nume1", "nume2", "numepi"}, "123,14159265358979", "", "", {"0", "Pi"}, navy},
      {{"numee"}, "2,71828182845905", "", "", {"0", "e"}, navy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labelinf);
    // Resets between cases. Since the history keeps growing, only its tail is compared.
    click({"cancelar", "opeigual"});  // history ends "0", "0"
    click(c.keys);
    EXPECT_EQ(text("Pantae"), c.pantae);
    EXPECT_EQ(text("Pantap"), c.pantap);
    EXPECT_EQ(text("Labelinf"), c.labelinf);
    // mid takes the last historyEnd.size() lines.
    EXPECT_EQ(history().mid(history().size() - c.historyEnd.size()), c.historyEnd);
    EXPECT_EQ(control<QLineEdit>("Pantae")->palette().color(QPalette::Text), c.colour);
  }
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(services.notices.empty());
}

TEST_F(Form1Test, KeypadKeysCarryTheirCaptions) {
  struct Case {
    const char* name;
    // An empty caption means the key draws a glyph icon instead of showing text.
    const char* caption;  // empty: a drawn glyph instead
  };
  const Case cases[] = {
      {"nume0", "0"},      {"nume1", "1"},    {"nume5", "5"},    {"nume9", "9"},
      {"nume000", "000"},  {"numecoma", ","}, {"cancelaent", "¬"}, {"cancelar", "C"},
      {"parente1", "("},   {"Parente2", ")"}, {"numepi", "π"},   {"numee", "e"},
      {"opemas", ""},      {"opemenos", ""},  {"opepor", ""},    {"opediv", ""},
      {"opeigual", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* key = control<QAbstractButton>(c.name);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text(), QString::fromUtf8(c.caption));
    // The icon must be null exactly when the caption is non-empty.
    EXPECT_EQ(key->icon().isNull(), *c.caption != '\0');
  }
}

TEST_F(Form1Test, KeysReachTheCalculatorWhateverHasTheFocus) {
  struct Case {
    const char* receiver;
    const char* keys;
    const char* pantae;
    const char* labelinf;
  };
  // Keys sent to a combo box, the history, a check box or the expression line all reach the
  // calculator. Both "," and "." work as the decimal separator (1,5+1.5 = 3), "\b" removes the
  // last digit, and Escape cancels, which Labelinf reports as "- Cancel ".
  const Case cases[] = {
      {"Decimales", "12*3\r", "36", "12*3"},
      {"Memo1", "7+8=", "15", "7+8"},
      {"redondeorequerido", "(2+3)*4\r", "20", "(2+3)*4"},
      {"Labelinf", "1,5+1.5=", "3", "1.5+1.5"},
      {"Decimales", "123\b", "12", ""},
      {"Memo1", "9+1\x1b", "0", "- Cancel "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    QWidget* receiver = control<QWidget>(c.receiver);
    ASSERT_NE(receiver, nullptr);
    QTest::keyClicks(receiver, QString::fromLatin1(c.keys));
    EXPECT_EQ(text("Pantae"), c.pantae);
    EXPECT_EQ(text("Labelinf"), c.labelinf);
  }
  // The keys never reached the controls themselves.
  EXPECT_EQ(control<QComboBox>("Decimales")->currentIndex(), 0);
  EXPECT_FALSE(control<QCheckBox>("redondeorequerido")->isChecked());
}

TEST_F(Form1Test, FunctionKeysWhileTheKeypadIsShown) {
  struct Case {
    std::initializer_list<Qt::Key> keys;
    bool keypadShown;
    int pantaePoints;
    const char* labelinf;
  };
  // F5, F6 and F7 give 24, 18 and 14 points. Delete clears only while the keypad is shown: with
  // Panel1 hidden, F7 and Delete do nothing, so the font stays at 24 points and Labelinf stays
  // "0".
  const Case cases[] = {
      {{Qt::Key_F6}, true, 18, "0"},
      {{Qt::Key_F7}, true, 14, "0"},
      {{Qt::Key_F7, Qt::Key_F5}, true, 24, "0"},
      {{Qt::Key_Delete}, true, 24, "- Cancel "},
      {{Qt::Key_F7, Qt::Key_Delete}, false, 24, "0"},
      // Calculator mode gives Pantae 40 points whichever font was chosen before.
      {{Qt::Key_F7, Qt::Key_F4}, true, 40, "0"},
      {{Qt::Key_F6, Qt::Key_F4}, true, 40, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pantaePoints);
    // Every case starts from the large font and Labelinf "0"; render pushes the calculator's state
    // into the widgets.
    calc.setFont(calc::DisplayFont::Large);
    calc.setLabelinf("0");
    form.render();
    // The keypad panel is set visible or hidden directly to choose which keys may act.
    control<QWidget>("Panel1")->setVisible(c.keypadShown);
    // The keys go to Memo1, so what happens depends on the window's filter and not on the focused
    // control.
    for (Qt::Key key : c.keys) QTest::keyClick(control<QWidget>("Memo1"), key);
    EXPECT_EQ(control<QLineEdit>("Pantae")->font().pointSize(), c.pantaePoints);
    EXPECT_EQ(text("Labelinf"), c.labelinf);
  }
}

TEST_F(Form1Test, NumericBoxesGetTheirCharacterAndTheCalculatorUndoesItsReaction) {
  struct Case {
    bool keepsDot;
    const char* typed;
    const char* boxText;
  };
  // Without keepsDot a typed "." becomes "," in the box. The backspace removes the box's own last
  // character.
  const Case cases[] = {
      {false, "7.5", "7,5"},
      {true, "7.5", "7.5"},
      {false, "12+3\b", "12+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // "4+" is left pending before the box is typed into. Afterwards the displays must read 0 and
    // the expression line must be empty.
    click({"nume4", "opemas"});
    // The box is a child of the window so that the window's key handling covers it. It is deleted
    // every round, so each case registers a fresh box.
    auto* box = new QLineEdit(&form);
    form.registerNumericBox(box, c.keepsDot);
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    EXPECT_EQ(box->text(), c.boxText);
    EXPECT_EQ(text("Pantae"), "0");
    EXPECT_EQ(text("Labelinf"), "");
    delete box;
  }
}

// A numeric box is told apart before the calculator reacts: keys that would
// post or evaluate the expression line leave the history as it was.
TEST_F(Form1Test, KeysTypedIntoANumericBoxNeverReachTheExpression) {
  // "2+3" is left pending so that a key which posted or evaluated it would change the history.
  click({"nume2", "opemas", "nume3"});
  const QStringList before = history();
  auto* box = new QLineEdit(&form);
  form.registerNumericBox(box, false);
  QTest::keyClicks(box, QStringLiteral("5="));
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_EQ(history(), before);
  // The box keeps the typed "=", and Return and Escape leave its text alone.
  EXPECT_EQ(box->text(), "5=");
  EXPECT_TRUE(services.notices.empty());
  delete box;
}

// A field one types text into receives every key; the calculator sees the
// key first, as everywhere in the window. Only registered numeric boxes
// (`cambio`, not the factor in use `cambiop`) keep the calculator out.
TEST_F(Form1Test, TextFieldsReceiveTheirKeys) {
  // An unregistered text field gets its characters and its backspace, so "2" is typed and then
  // removed.
  auto* moneda = control<QLineEdit>("moneda");
  moneda->clear();
  QTest::keyClicks(moneda, QStringLiteral("Suiza - Francos 2"));
  QTest::keyClick(moneda, Qt::Key_Backspace);
  EXPECT_EQ(moneda->text(), "Suiza - Francos ");

  // The display is cleared first so that the 1,5 below comes only from the keys typed into
  // cambiop.
  click({"cancelar"});
  auto* cambiop = control<QLineEdit>("cambiop");
  cambiop->clear();
  QTest::keyClicks(cambiop, QStringLiteral("1.5"));
  EXPECT_EQ(cambiop->text(), "1.5");
  EXPECT_EQ(text("Pantae"), "1,5");
}

// Only a left press on a display chooses it.
TEST_F(Form1Test, ARightClickOnADisplayIsNoClick) {
  // The window starts in Euro mode, and the right click must leave it there.
  QTest::mouseClick(control<QWidget>("Pantap"), Qt::RightButton);
  EXPECT_EQ(calc.mode(), calc::DisplayMode::Euro);
  QTest::mouseClick(control<QWidget>("Pantap"), Qt::LeftButton);
  EXPECT_EQ(calc.mode(), calc::DisplayMode::Local);
}

// Every display shows its whole text: a font chosen by the keys or the
// calculator is the most it takes, and a longer text gets a smaller one.
TEST_F(Form1Test, DisplaysShowTheirWholeText) {
  struct Case {
    const char* mode;  // the mode key pressed first
    const char* keys;
  };
  const Case cases[] = {
      {"euros", "12345678901234567"},
      {"euros", "9876543210*987654321="},
      {"cal", "1234567890123"},
      {"cal", "99999999999*9="},
  };
  auto fits = [](const QLineEdit* edit) {
    // The room is the width minus the margins and 16 further pixels, so a text counts as fitting
    // only with that much to spare.
    const int room = edit->width() - 16 - edit->textMargins().left() - edit->textMargins().right();
    return QFontMetrics(edit->font()).horizontalAdvance(edit->text()) <= room;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    click({c.mode, "cancelar"});
    // The keys go through the expression line, so the calculator receives them through the
    // window's filter.
    QTest::keyClicks(control<QWidget>("Labelinf"), QString::fromLatin1(c.keys));
    auto* pantae = control<QLineEdit>("Pantae");
    EXPECT_TRUE(fits(pantae)) << pantae->text().toStdString() << " at " << pantae->font().pointSize();
    // The indicator's position is mapped from its parent displays into Pantae's coordinates so
    // both rectangles can be compared.
    const QRect indicator(pantae->mapFrom(control<QWidget>("displays"), control<QWidget>("indicador")->pos()),
                          control<QWidget>("indicador")->size());
    // The text's left edge is worked out as right-aligned with an 8-pixel inset.
    const int textLeft = pantae->width() - 8 - QFontMetrics(pantae->font()).horizontalAdvance(pantae->text());
    if (indicator.intersects(pantae->rect())) {
      EXPECT_GT(textLeft, indicator.right()) << "runs over the mode labels";
    }
    for (const char* name : {"Pantap", "cienti", "hexa", "otronum"}) {
      auto* display = control<QLineEdit>(name);
      // Only the displays the current mode shows are measured.
      if (!display->isVisible()) continue;
      EXPECT_LE(QFontMetrics(display->font()).horizontalAdvance(display->text()), display->width()) << name;
    }
  }
}

TEST_F(Form1Test, DecimalsListAndRequiredBoxSetTheMask) {
  struct Case {
    int index;
    bool required;
    const char* estado;
    const char* oneThird;
  };
  // Entry i gives i−1 decimals: entry 3 gives 2 and entry 9 gives 8. When rounding is required,
  // the optional "#" places become fixed "0" places; entry 0 leaves the mask empty and 1/3 shows
  // 15 digits.
  const Case cases[] = {
      {3, false, "Redondeo decimal : #,##0.## ", "0,33"},
      {3, true, "Redondeo decimal : #,##0.00 ", "0,33"},
      {1, false, "Redondeo decimal : #,##0 ", "0"},
      {9, true, "Redondeo decimal : #,##0.00000000 ", "0,33333333"},
      {0, false, "Redondeo decimal :  ", "0,333333333333333"},
  };
  auto* decimales = control<QComboBox>("Decimales");
  auto* required = control<QCheckBox>("redondeorequerido");
  // Ten entries: "Complet." followed by 0 to 8 decimals.
  ASSERT_EQ(decimales->count(), 10);
  EXPECT_EQ(decimales->itemText(0), "Complet.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.estado);
    decimales->setCurrentIndex(c.index);
    required->setChecked(c.required);
    EXPECT_EQ(control<QLabel>("Estado")->text(), c.estado);
    click({"nume1", "opediv", "nume3", "opeigual"});
    EXPECT_EQ(text("Pantae"), c.oneThird);
  }
}

TEST_F(Form1Test, CalculatorModeShowsOneLargeDisplayAndTheSideDisplays) {
  struct Case {
    bool calculatorMode;
    calc::DisplayFont font;
    int pantaePoints, pantapPoints;
  };
  // In calculator mode a large font gives Pantae 40 points, while Pantap stays at 24 points and is
  // hidden. A medium or small font is the same on both displays.
  const Case cases[] = {
      {false, calc::DisplayFont::Large, 24, 24},
      {true, calc::DisplayFont::Large, 40, 24},
      {true, calc::DisplayFont::Medium, 18, 18},
      {false, calc::DisplayFont::Small, 14, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pantaePoints);
    if (c.calculatorMode) {
      // The mode changes on the calculator itself; render then brings the window up to date.
      calc.calClick();
    } else {
      calc.eurosClick();
    }
    calc.setFont(c.font);
    form.render();
    EXPECT_EQ(control<QLineEdit>("Pantae")->font().pointSize(), c.pantaePoints);
    EXPECT_EQ(control<QLineEdit>("Pantap")->font().pointSize(), c.pantapPoints);
    EXPECT_EQ(control<QLineEdit>("Pantap")->isVisible(), !c.calculatorMode);
    for (const char* side : {"cienti", "hexa", "otronum"}) {
      EXPECT_EQ(control<QLineEdit>(side)->isVisible(), c.calculatorMode) << side;
    }
  }
  // 254,5 is entered. hexa shows the whole part, 254 = FE, and otronum shows it with two decimals.
  click({"nume2", "nume5", "nume4", "numecoma", "nume5", "opeigual"});
  EXPECT_EQ(text("hexa"), "FE");
  EXPECT_EQ(text("otronum"), "254,50");
  EXPECT_EQ(control<QLineEdit>("cienti")->toolTip(), "Scientific");
}

TEST_F(Form1Test, KeypadMouseDownFocusesTheDisplay) {
  // The window must be active before focus moves can be checked.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Focus is put on another control so that the click must move it to Pantae.
  control<QWidget>("Decimales")->setFocus();
  click({"nume5"});
  EXPECT_TRUE(control<QWidget>("Pantae")->hasFocus());
}

TEST_F(Form1Test, ExpressionLineHintAndDisplayMenu) {
  click({"nume1", "opemas", "nume2", "opeigual"});
  auto* labelinf = control<QLineEdit>("Labelinf");
  // Hovering over the expression line puts the full expression in its tooltip.
  QTest::mouseMove(labelinf, labelinf->rect().center());
  EXPECT_EQ(labelinf->toolTip(), "1+2");

  // Without entries a double click opens nothing; with one it opens.
  auto* menu = control<QMenu>("PopupMenu1");
  ASSERT_NE(menu, nullptr);
  // The menu is emptied so the first double click has nothing to open.
  menu->clear();
  QTest::mouseDClick(control<QWidget>("Pantae"), Qt::LeftButton);
  EXPECT_FALSE(menu->isVisible());
  menu->addAction(QStringLiteral("Copiar"));
  QTest::mouseDClick(control<QWidget>("Pantap"), Qt::LeftButton);
  EXPECT_TRUE(menu->isVisible());
  // Closed so that the open menu does not carry over to later tests.
  menu->close();
}

TEST_F(Form1Test, FaultInAKeyBecomesAMessage) {
  // Showing the posted value again faults in the model when the hidden
  // local display holds no number; the window reports it and stays usable.
  calc.calClick();
  // Calculator mode hides the local display, and setting it to "x" leaves it without a number.
  calc.setDisplays("1", "x");
  click({"opemas"});
  // The fault arrives as exactly one message.
  EXPECT_EQ(services.messages, std::vector<std::string>({"Error en expresión"}));
  // Cancel followed by a digit shows that the window still works after the fault.
  click({"cancelar", "nume2"});
  EXPECT_EQ(text("Pantae"), "2");
}

}  // namespace
}  // namespace numira::shell
