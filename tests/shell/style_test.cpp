/*
 * Checks that the shell's style sheets load and that Qt applies them. Each case puts a push button
 * inside a frame whose object name matches a keypad panel, tags the button with a keyKind
 * property, polishes it, and compares the font's point size and weight.
 */
#include "shell/style.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>

#include "shell/qtenvironment.h"

namespace {

using namespace numira::shell;

// Created at namespace scope so that a QApplication exists before any test builds widgets. This
// file never reads the value.
const bool kQt = numira::testing::useQApplication();

// The style sheets come from the resources linked in with the shell
// library, and Qt reads them: a key inside a styled panel takes its font.
TEST(Style, SheetsLoadFromTheResourcesAndStyleTheKeys) {
  struct Case {
    const char* name;
    QString sheet;
    const char* panel;
    const char* keyKind;
    int points;
    bool bold;
  };
  const Case cases[] = {
      {"numira digit", numiraStyleSheet(), "Panel1", "digit", 14, false},
      {"numira function", numiraStyleSheet(), "Panel1", "function", 14, true},
      {"numira brackets", numiraStyleSheet(), "Panelparentesis", "scientific", 12, false},
      {"numira scientific page", numiraStyleSheet(), "trigono", "scientific", 9, false},
      {"currency keys", currencyKeysStyleSheet(), "Panelconver", "", 10, false},
      {"currency indicator", currencyIndicatorStyleSheet(), "indicador", "", 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.sheet.isEmpty());
    QFrame panel;
    panel.setObjectName(QString::fromLatin1(c.panel));
    panel.setStyleSheet(c.sheet);
    auto* key = new QPushButton(QStringLiteral("7"), &panel);
    key->setProperty("keyKind", QString::fromLatin1(c.keyKind));
    // ensurePolished resolves the style sheet now, so the font already reflects the parent's
    // object name and the keyKind property without the frame being shown.
    key->ensurePolished();
    EXPECT_EQ(key->font().pointSize(), c.points);
    EXPECT_EQ(key->font().bold(), c.bold);
  }
}

}  // namespace
