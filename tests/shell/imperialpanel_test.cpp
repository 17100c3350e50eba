// The length, weight and temperature converters on the page "C. Ang." of the window.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "calc/calculator.h"
#include "qtenvironment.h"
#include "shell/form1.h"
#include "support/fakeservices.h"
#include "widgets/collapsiblegroupbox.h"
#include "widgets/updown.h"

namespace numira::shell {
namespace {

// Runs at namespace scope, so its Qt set-up happens before the fixture builds the window.
const bool kQt = testing::useQApplication();

// The window in European notation with the page "C. Ang." shown.
class ImperialPanelTest : public ::testing::Test {
protected:
  ImperialPanelTest() {
    form.show();
    // The extended view is set before the converter page is chosen; the first test expects every
    // converter field to be visible there.
    form.setView(View::Extended);
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    pages->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("Conversor")));
  }

  template <class T>
  T* control(const char* name) {
    // A missing widget records a failure that names it, and the lookup result is returned
    // unchanged.
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QLineEdit* field(const char* name) { return control<QLineEdit>(name); }
  // Types into a field as the user does: the keys go through the window's key filter.
  void type(const char* name, const char* keys) {
    QLineEdit* edit = field(name);
    // Focus makes the keys arrive as a user's would, through the window's filter.
    edit->setFocus();
    edit->selectAll();
    // Select-all and Backspace empty the field, so the typed value replaces the "0" instead of
    // being added to it.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromLatin1(keys));
  }
  void click(const char* name) { QTest::mouseClick(control<QToolButton>(name), Qt::LeftButton); }

  testing::FakeServices services;
  calc::Calculator calc{base::Notation::european(), services};
  TForm1 form{calc, services};
};

TEST_F(ImperialPanelTest, FieldsStartAtZeroWithTheirArrowsAndButtons) {
  for (const char* name : {"centi", "pulga", "kilom", "milla", "metro", "pie", "nudo", "yarda", "Jpie", "Jpulga", "kilo",
                           "onza", "arroba", "libra", "cels", "farh"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(field(name), nullptr);
    EXPECT_EQ(field(name)->text(), "0");
    EXPECT_TRUE(field(name)->isVisible());
  }
  const std::pair<const char*, const char*> buttons[] = {
      {"bcenti", "->"}, {"bpulga", "<-"}, {"Bpyp", "->"}, {"bonza", "<-"}, {"celsb", "->"}, {"farhb", "<-"}};
  for (const auto& [name, arrow] : buttons) EXPECT_EQ(control<QToolButton>(name)->text(), arrow) << name;
  EXPECT_EQ(control<QToolButton>("celsb")->toolTip(), "A Fahrenheit");
  EXPECT_EQ(control<QToolButton>("farhb")->toolTip(), QString::fromUtf8("A Centígrados"));
  // The decimals list starts at "4".
  EXPECT_EQ(control<QComboBox>("ComboBoxcover2")->currentText(), "4");
}

// Typed values, a press, and what every field of the group shows then.
TEST_F(ImperialPanelTest, APressConvertsTheTypedValue) {
  struct Case {
    const char* typedInto;
    const char* keys;
    const char* button;
    const char* decimals;
    std::vector<std::pair<const char*, const char*>> shown;
  };
  // 100 cm = 39.3701 in, 1 m and 3.2808 ft. Jpie and Jpulga split the inches into whole feet and
  // the rest: 39.3701 − 3×12 = 3.3701, shown as 3,37. With 0 decimals the values round to 39, 3
  // and 3. Also 2.5 in = 6.35 cm, 1 kg = 2.2046 lb, 100 °C = 212 °F, and −40 °F = −40 °C.
  const Case cases[] = {
      {"centi", "100", "bcenti", "4",
       {{"centi", "100"}, {"pulga", "39,3701"}, {"kilom", "0,001"}, {"milla", "0,0006"}, {"metro", "1"},
        {"pie", "3,2808"}, {"nudo", "0,0005"}, {"yarda", "1,0936"}, {"Jpie", "3"}, {"Jpulga", "3,37"}}},
      {"centi", "100", "bcenti", "0", {{"pulga", "39"}, {"pie", "3"}, {"Jpulga", "3"}}},
      // "." typed is the decimal separator.
      {"pulga", "2.5", "bpulga", "4", {{"centi", "6,35"}, {"pulga", "2,5"}}},
      {"kilo", "1", "bkilo", "4", {{"kilo", "1"}, {"onza", "35,2734"}, {"arroba", "0,0787"}, {"libra", "2,2046"}}},
      {"cels", "100", "celsb", "4", {{"cels", "100"}, {"farh", "212"}}},
      {"farh", "-40", "farhb", "4", {{"cels", "-40"}}},
  };
  auto* decimals = control<QComboBox>("ComboBoxcover2");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typedInto) + " " + c.keys + " " + c.button + " " + c.decimals);
    // The decimals entry is chosen before typing, so the press rounds with it.
    decimals->setCurrentText(QString::fromLatin1(c.decimals));
    type(c.typedInto, c.keys);
    click(c.button);
    // Only the fields listed for a case are checked; the others keep whatever the press left in
    // them.
    for (const auto& [name, text] : c.shown) EXPECT_EQ(field(name)->text(), QString::fromUtf8(text)) << name;
  }
  EXPECT_TRUE(services.notices.empty());
}

TEST_F(ImperialPanelTest, AnUnreadableFieldGivesTheNumericValueNotice) {
  // Each pair is a field and a button whose conversion reads it, so the centimetre button also
  // reads the inches field.
  const std::pair<const char*, const char*> cases[] = {{"Jpulga", "bcenti"}, {"libra", "blibra"}, {"cels", "celsb"}};
  for (const auto& [name, button] : cases) {
    SCOPED_TRACE(name);
    services.notices.clear();
    field(name)->setText(QStringLiteral("abc"));
    click(button);
    ASSERT_EQ(services.notices.size(), 1u);
    EXPECT_EQ(services.notices[0], base::kNumericValueNotice);
    // The field goes back to "0" so the next case fails only on its own field.
    field(name)->setText(QStringLiteral("0"));
  }
}

TEST_F(ImperialPanelTest, TheArrowsStepWholeNumbers) {
  auto* arrows = form.findChild<widgets::UpDown*>(QStringLiteral("UDmetro"));
  ASSERT_NE(arrows, nullptr);
  field("metro")->setText(QStringLiteral("41"));
  // One step moves the number by exactly 1.
  arrows->stepBy(+1);
  EXPECT_EQ(field("metro")->text(), "42");
  field("metro")->setText(QStringLiteral("0"));
  arrows->stepBy(-1);  // no lower than 0
  EXPECT_EQ(field("metro")->text(), "0");
}

// Leaving a length field clears both displays; leaving a weight field does not.
TEST_F(ImperialPanelTest, LeavingALengthFieldClearsTheDisplays) {
  const std::pair<const char*, bool> cases[] = {{"centi", true}, {"Jpulga", true}, {"milla", true}, {"kilo", false}};
  for (const auto& [name, clears] : cases) {
    SCOPED_TRACE(name);
    for (const char* key : {"nume6", "nume5"}) QTest::mouseClick(control<QAbstractButton>(key), Qt::LeftButton);
    ASSERT_EQ(field("Pantae")->text(), "65");
    // The focus-out event is sent directly, so the test does not depend on which widget holds
    // focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(field(name), &out);
    // 6 and 5 are clicked to give 65. A length field resets both displays to 0, while a weight
    // field leaves 65.
    EXPECT_EQ(field("Pantae")->text(), clears ? "0" : "65");
    if (clears) EXPECT_EQ(field("Pantap")->text(), "0");
    // The displays are put back at 0 by hand, because leaving a weight field does not clear them.
    calc.setDisplays("0", "0");
  }
}

// Unfolding a group folds the other two; the last open group stays open.
TEST_F(ImperialPanelTest, OneGroupAtATimeAndAlwaysOne) {
  widgets::CollapsibleGroupBox* groups[] = {control<widgets::CollapsibleGroupBox>("Grouplongitud"),
                                            control<widgets::CollapsibleGroupBox>("Grouppeso"),
                                            control<widgets::CollapsibleGroupBox>("Grouptemp")};
  const auto foldTitle = [](widgets::CollapsibleGroupBox* box) {
    // The click lands 20 pixels in and halfway down the title bar, where it toggles the fold.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(20, box->titleHeight() / 2));
  };
  const auto folded = [&] {
    return std::vector<bool>{groups[0]->isCollapsed(), groups[1]->isCollapsed(), groups[2]->isCollapsed()};
  };
  EXPECT_EQ(folded(), (std::vector<bool>{false, false, false}));
  foldTitle(groups[1]);
  EXPECT_EQ(folded(), (std::vector<bool>{false, true, false}));
  foldTitle(groups[1]);  // unfolding it folds the others
  EXPECT_EQ(folded(), (std::vector<bool>{true, false, true}));
  // Folding the only open group is refused, so it stays open.
  foldTitle(groups[1]);  // the last open one
  EXPECT_EQ(folded(), (std::vector<bool>{true, false, true}));
  foldTitle(groups[2]);
  EXPECT_EQ(folded(), (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(field("cels")->isHidden());
  // The weight fields sit in a folded group, so they are hidden or not visible.
  EXPECT_TRUE(field("kilo")->isHidden() || !field("kilo")->isVisible());
}

}  // namespace
}  // namespace numira::shell
