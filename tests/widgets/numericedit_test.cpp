/*
 * Checks how numbers are written and read in each display format, then tests the NumericEdit
 * widget built on these functions. The widget tests show four behaviours: an empty field reads 0,
 * free text stays until a value replaces it, a unit is written after the number and skipped when
 * reading, and the changed signal fires only when the shown text really changes and is not
 * re-entered by its own handlers.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "shell/qtenvironment.h"
#include "widgets/numericedit.h"

namespace {

using numira::widgets::DisplayFormat;
using numira::widgets::formatNumber;
using numira::widgets::NumericEdit;
using numira::widgets::readNumber;

// This is a namespace-scope initializer, so the QApplication is set up during static
// initialization, before any test creates a widget.
const bool kQt = numira::testing::useQApplication();

TEST(NumericEditFormat, EachFormatWritesItsText) {
  struct Case {
    double value;
    DisplayFormat format;
    int decimals;
    char decimal;
    const char* expected;
  };
  // Plain drops trailing zeros while Fixed keeps them, so -0.001 at 2 decimals rounds to zero and
  // prints as 0 or 0.00 with no minus sign. Integer rounds 2.6 to 3 and ignores decimals, and a
  // value beyond 64 bits in Hexadecimal falls back to scientific notation.
  const Case cases[] = {
      {1234.5, DisplayFormat::Plain, 3, '.', "1234.5"},
      {2.0, DisplayFormat::Plain, 2, '.', "2"},
      {-0.001, DisplayFormat::Plain, 2, '.', "0"},
      {0.126, DisplayFormat::Plain, 2, ',', "0,13"},
      {3.14159, DisplayFormat::Fixed, 2, ',', "3,14"},
      {-0.001, DisplayFormat::Fixed, 2, '.', "0.00"},
      {7, DisplayFormat::Fixed, 0, '.', "7"},
      {1e9, DisplayFormat::Scientific, 3, '.', "1.000E+09"},
      {0.00012, DisplayFormat::Scientific, 2, ',', "1,20E-04"},
      {2.6, DisplayFormat::Integer, 4, '.', "3"},
      {255, DisplayFormat::Hexadecimal, 2, '.', "FF"},
      {-255, DisplayFormat::Hexadecimal, 2, '.', "-FF"},
      {5, DisplayFormat::Binary, 2, '.', "101"},
      {8, DisplayFormat::Octal, 2, '.', "10"},
      {1e20, DisplayFormat::Hexadecimal, 2, '.', "1.00E+20"},  // beyond 64 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(formatNumber(c.value, c.format, c.decimals, c.decimal), QString::fromUtf8(c.expected));
  }
}

TEST(NumericEditFormat, ReadsItsOwnTexts) {
  struct Case {
    const char* text;
    DisplayFormat format;
    char decimal;
    std::optional<double> expected;
  };
  // Blank text reads as 0, while a separator other than the given one, a digit outside the base,
  // or plain words give nullopt.
  const Case cases[] = {
      {"", DisplayFormat::Fixed, ',', 0.0},
      {"  ", DisplayFormat::Plain, '.', 0.0},
      {"3,5", DisplayFormat::Fixed, ',', 3.5},
      {"3.5", DisplayFormat::Fixed, ',', std::nullopt},
      {"1E3", DisplayFormat::Scientific, '.', 1000.0},
      {"FF", DisplayFormat::Hexadecimal, '.', 255.0},
      {"102", DisplayFormat::Binary, '.', std::nullopt},
      {"sin solución", DisplayFormat::Fixed, ',', std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(readNumber(QString::fromUtf8(c.text), c.format, c.decimal), c.expected);
  }
}

TEST(NumericEdit, EmptyAndFreeTextReadZero) {
  NumericEdit edit;
  edit.setValue(4.5);
  edit.setText(QString());
  EXPECT_EQ(edit.value(), 0.0);
  EXPECT_FALSE(edit.holdsFreeText());

  edit.setFreeText(QStringLiteral("sin solución"));
  EXPECT_EQ(edit.text(), QStringLiteral("sin solución"));
  EXPECT_EQ(edit.value(), 0.0);
  EXPECT_TRUE(edit.holdsFreeText());
  // A new format leaves a free text alone; a value replaces it.
  edit.setDecimals(4);
  EXPECT_EQ(edit.text(), QStringLiteral("sin solución"));
  edit.setValue(1);
  EXPECT_FALSE(edit.holdsFreeText());
}

TEST(NumericEdit, UnitFollowsTheNumberAndTypingReadsPastIt) {
  NumericEdit edit;
  edit.setDecimals(1);
  edit.setUnit(QStringLiteral("cm"));
  edit.setValue(2.25);
  EXPECT_EQ(edit.text(), QStringLiteral("2,3 cm"));  // the European notation of the run
  edit.setText(QStringLiteral("3,5 cm"));
  // Reading skips the unit after the number, so 3,5 cm gives 3.5.
  EXPECT_DOUBLE_EQ(edit.value(), 3.5);
  edit.setTag(1);
  EXPECT_EQ(edit.property("tag").toInt(), 1);
}

TEST(NumericEdit, ChangeSignalFiresOnRealChangesOnlyAndNeverLoops) {
  NumericEdit edit;
  QSignalSpy spy(&edit, &NumericEdit::changed);
  edit.setValue(1);  // "0,00" -> "1,00"
  EXPECT_EQ(spy.count(), 1);
  edit.setValue(1);  // same text
  // The default is Fixed with 2 decimals, so these setters leave the text as it is and emit
  // nothing.
  edit.setDecimals(2);
  edit.setDisplayFormat(DisplayFormat::Fixed);
  EXPECT_EQ(spy.count(), 1);
  edit.setText(QStringLiteral("5"));  // typed
  EXPECT_EQ(spy.count(), 2);
  EXPECT_DOUBLE_EQ(edit.value(), 5.0);

  // A handler that writes the field again is not called a second time.
  int calls = 0;
  // The handler adds a decimal, which rewrites the text, yet it runs only once and the field ends
  // at three decimals.
  QObject::connect(&edit, &NumericEdit::changed, &edit, [&] {
    ++calls;
    edit.setDecimals(edit.decimals() + 1);
  });
  edit.setValue(7);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(edit.text(), QStringLiteral("7,000"));
}

}  // namespace
