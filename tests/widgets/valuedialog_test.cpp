#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "shell/qtenvironment.h"
#include "widgets/qtservices.h"
#include "widgets/updown.h"
#include "widgets/valuedialog.h"

namespace {

using numira::base::ValueFormat;
using numira::base::ValueQuestion;
using numira::widgets::QtServices;
using numira::widgets::UpDown;
using numira::widgets::ValueDialog;

const bool kQt = numira::testing::useQApplication();

QLineEdit* field(ValueDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("Vedit")); }
UpDown* arrows(ValueDialog& dialog) { return dialog.findChild<UpDown*>(QStringLiteral("flechas1")); }

// The widget keys reach once the modal dialog is up and active.
QWidget* focusOf(ValueDialog& dialog) {
  dialog.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus : &dialog;
}

// Presses a key on whatever has the focus once the modal dialog runs, so
// the dialog is driven as a user drives it, without blocking the test.
void pressWhenShown(ValueDialog& dialog, Qt::Key key, const QString& typed = {}) {
  QTimer::singleShot(0, &dialog, [&dialog, key, typed] {
    QWidget* focus = focusOf(dialog);
    if (!typed.isNull()) {
      field(dialog)->selectAll();
      QTest::keyClicks(focus, typed);
    }
    QTest::keyClick(focus, key);
    if (dialog.isVisible()) {
      ADD_FAILURE() << "the key left the dialog open";
      dialog.reject();
    }
  });
}

TEST(ValueDialog, ArrowsStepTheRoundedValueInTheFieldsFormat) {
  struct Case {
    ValueFormat format;
    char decimal;
    const char* start;
    int direction;
    const char* expected;
  };
  const Case cases[] = {
      {ValueFormat::Float, ',', "2,6", +1, "4"},
      {ValueFormat::Float, ',', "2,5", +1, "3"},  // halves go to the even neighbour
      {ValueFormat::Float, '.', "-0.4", -1, "-1"},
      {ValueFormat::Float, ',', "", +1, "1"},          // an empty field reads 0
      {ValueFormat::Float, ',', "1.5", +1, "1.5"},     // not a number in this notation: ignored
      {ValueFormat::Integer, ',', "9", +1, "10"},
      {ValueFormat::FreeText, ',', "abc", -1, "abc"},  // unreadable: ignored
      {ValueFormat::FreeText, ',', "7,2", -1, "6"},
      {ValueFormat::Hexadecimal, ',', "FF", +1, "100"},
      {ValueFormat::Binary, ',', "101", -1, "100"},
      {ValueFormat::Octal, ',', "7", +1, "10"},
      {ValueFormat::Integer, ',', "32000", +1, "32000"},  // the arrows' range ends there
      {ValueFormat::Integer, ',', "-40000", +1, "-31999"},
  };
  ValueDialog dialog;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    dialog.setDecimalSeparator(c.decimal);
    dialog.fill({"", "", c.start, c.format});
    dialog.flechas1Click(c.direction);
    EXPECT_EQ(dialog.text(), QString::fromUtf8(c.expected));
  }
}

TEST(ValueDialog, EachChangeOfTheFieldMovesTheArrows) {
  ValueDialog dialog;
  dialog.setDecimalSeparator(',');
  dialog.setFormat(ValueFormat::Float);
  field(dialog)->setText(QStringLiteral("12,7"));
  EXPECT_EQ(arrows(dialog)->position(), 13);
  field(dialog)->setText(QStringLiteral("12,x"));  // unreadable: the arrows stay
  EXPECT_EQ(arrows(dialog)->position(), 13);
  field(dialog)->setText(QStringLiteral("-99999"));
  EXPECT_EQ(arrows(dialog)->position(), -32000);

  // The Up and Down keys in the field step as the arrows do.
  field(dialog)->setText(QStringLiteral("4,4"));
  QTest::keyClick(field(dialog), Qt::Key_Up);
  EXPECT_EQ(dialog.text(), QStringLiteral("5"));
  QTest::keyClick(field(dialog), Qt::Key_Down);
  QTest::keyClick(field(dialog), Qt::Key_Down);
  EXPECT_EQ(dialog.text(), QStringLiteral("3"));
}

TEST(ValueDialog, EnterAcceptsAndEscapeCancels) {
  ValueDialog dialog;
  const ValueQuestion question{"Combinaciones C10 m", "Valor m:", "0", ValueFormat::Integer};

  pressWhenShown(dialog, Qt::Key_Return, QStringLiteral("3"));
  EXPECT_EQ(dialog.ask(question), std::optional<std::string>("3"));
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("texto1"))->text(), QStringLiteral("Combinaciones C10 m"));
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Texto2"))->text(), QStringLiteral("Valor m:"));

  pressWhenShown(dialog, Qt::Key_Escape, QStringLiteral("4"));
  EXPECT_EQ(dialog.ask(question), std::nullopt);

  // The focus is in the field when the dialog opens.
  QWidget* focused = nullptr;
  QTimer::singleShot(0, &dialog, [&] {
    focused = focusOf(dialog);
    dialog.accept();
  });
  dialog.ask(question);
  EXPECT_EQ(focused, field(dialog));
}

TEST(ValueDialog, OneDialogForTheRunKeepsItsFormatValueAndTexts) {
  QtServices services;
  services.setDecimalSeparator(',');
  services.setValueTexts("Enter a value", "&OK");  // before the dialog exists
  QSize asked;
  services.setValueBackground([&asked](QSize size) {
    asked = size;
    QPixmap picture(size);
    picture.fill(Qt::lightGray);
    return picture;
  });
  ValueDialog& dialog = services.valueDialog();
  EXPECT_EQ(dialog.objectName(), QStringLiteral("entra"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Enter a value"));
  EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Aceptar"))->text(), QStringLiteral("&OK"));

  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.flechas1Click(+1);
    QTest::keyClick(focusOf(dialog), Qt::Key_Enter);
  });
  EXPECT_EQ(services.askValue({"Hex", "Valor:", "A", ValueFormat::Hexadecimal}), std::optional<std::string>("B"));
  EXPECT_EQ(asked, dialog.size());  // the skin was asked for at the dialog's size

  EXPECT_EQ(&services.valueDialog(), &dialog);
  EXPECT_EQ(dialog.format(), ValueFormat::Hexadecimal);
  EXPECT_EQ(dialog.text(), QStringLiteral("B"));
  dialog.flechas1Click(+1);  // a caller that fills nothing steps on from there
  EXPECT_EQ(dialog.text(), QStringLiteral("C"));

  services.setValueTexts("Introduzca valor", "&Aceptar");  // a later change of language
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Introduzca valor"));
}

}  // namespace
