/*
 * Tests the key map: the keyboard bindings, the two keypad button tables and the shortcuts shown
 * in menus. A binding either matches by the character a key types or by a key code of its own, and
 * it carries a command and a scope. Calculator-scope keys always act, while Keypad-scope keys act
 * only while the keypad is shown. The tests check single presses, that each binding can be reached
 * by the press pressFor builds but never with Ctrl, Alt or Meta held, that no character, key, name
 * or grid cell is used twice, that every pad grid is full, and that keypad buttons run what their
 * keyboard keys run.
 */
#include "shell/keymap.h"

#include <gtest/gtest.h>

#include <QChar>
#include <optional>
#include <set>
#include <utility>

namespace {

using namespace numira::shell;
using A = KeyAction;

// Default modifiers for a plain press.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// Turns the looked-up binding into an optional command, with nullopt when nothing matches, so a
// missing binding can be compared like any other result.
std::optional<KeyCommand> commandOf(int key, const QString& text, Qt::KeyboardModifiers modifiers = kNone) {
  const KeyBinding* binding = actionForKey(key, text, modifiers);
  return binding != nullptr ? std::optional<KeyCommand>(binding->command) : std::nullopt;
}

// The key press that reaches a binding: the key that types its character,
// or its own key.
std::pair<int, QString> pressFor(const KeyBinding& binding) {
  // A character of 0 marks a key binding, which is pressed through its own key with no text.
  // Control characters use their own keys. Printable characters use the Qt key code equal to their
  // upper-case code point, for example '+' → Qt::Key_Plus and 'e' → Qt::Key_E.
  switch (binding.character) {
    case 0: return {binding.key, QString()};
    case '\r': return {Qt::Key_Return, QStringLiteral("\r")};
    case '\b': return {Qt::Key_Backspace, QStringLiteral("\b")};
    case '\x1b': return {Qt::Key_Escape, QStringLiteral("\x1b")};
    default: {
      const QChar c = QLatin1Char(binding.character);
      return {c.toUpper().unicode(), QString(c)};
    }
  }
}

TEST(KeyMap, KeyboardKeysRunTheirActions) {
  struct Case {
    int key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    std::optional<KeyCommand> command;
    // Most cases are calculator-scope, so only the keypad-only keys set the scope.
    KeyScope scope = KeyScope::Calculator;
  };
  const Case cases[] = {
      {Qt::Key_7, "7", kNone, KeyCommand{A::Digit, 7}},
      {Qt::Key_0, "0", Qt::KeypadModifier, KeyCommand{A::Digit, 0}},
      {Qt::Key_Comma, ",", kNone, KeyCommand{A::Comma}},
      {Qt::Key_Period, ".", Qt::KeypadModifier, KeyCommand{A::Comma}},
      {Qt::Key_Plus, "+", Qt::ShiftModifier, KeyCommand{A::Operator, '+'}},
      {Qt::Key_Minus, "-", Qt::KeypadModifier, KeyCommand{A::Operator, '-'}},
      {Qt::Key_Asterisk, "*", Qt::KeypadModifier, KeyCommand{A::Operator, '*'}},
      {Qt::Key_Slash, "/", kNone, KeyCommand{A::Operator, '/'}},
      {Qt::Key_Equal, "=", kNone, KeyCommand{A::Operator, '='}},
      {Qt::Key_Return, "\r", kNone, KeyCommand{A::Operator, '='}},
      {Qt::Key_Enter, "\r", Qt::KeypadModifier, KeyCommand{A::Operator, '='}},
      {Qt::Key_Backspace, "\b", kNone, KeyCommand{A::Backspace}},
      {Qt::Key_Escape, "\x1b", kNone, KeyCommand{A::Clear}},
      {Qt::Key_ParenLeft, "(", Qt::ShiftModifier, KeyCommand{A::OpenBracket}},
      {Qt::Key_ParenRight, ")", Qt::ShiftModifier, KeyCommand{A::CloseBracket}},
      // The typed character decides: a digit key that types "!" is no digit.
      {Qt::Key_1, "!", Qt::ShiftModifier, std::nullopt},
      {Qt::Key_A, "a", kNone, std::nullopt},
      {Qt::Key_F1, "", kNone, std::nullopt},
      // Keys that work while the keypad is shown, Shift or not.
      {Qt::Key_Delete, "\x7f", kNone, KeyCommand{A::Clear}, KeyScope::Keypad},
      {Qt::Key_F5, "", kNone, KeyCommand{A::FontLarge}, KeyScope::Keypad},
      {Qt::Key_F5, "", Qt::ShiftModifier, KeyCommand{A::FontLarge}, KeyScope::Keypad},
      {Qt::Key_F6, "", kNone, KeyCommand{A::FontMedium}, KeyScope::Keypad},
      {Qt::Key_F7, "", kNone, KeyCommand{A::FontSmall}, KeyScope::Keypad},
      {Qt::Key_F2, "", kNone, KeyCommand{A::ModeLocal}, KeyScope::Keypad},
      {Qt::Key_PageUp, "", kNone, KeyCommand{A::ModeLocal}, KeyScope::Keypad},
      {Qt::Key_F3, "", kNone, KeyCommand{A::ModeEuro}, KeyScope::Keypad},
      {Qt::Key_PageDown, "", kNone, KeyCommand{A::ModeEuro}, KeyScope::Keypad},
      {Qt::Key_F4, "", kNone, KeyCommand{A::ModeCalculator}, KeyScope::Keypad},
      // The view keys and stay-on-top act, like every function key, only
      // while the keypad is shown.
      {Qt::Key_F9, "", kNone, KeyCommand{A::ViewStandard}, KeyScope::Keypad},
      {Qt::Key_F10, "", kNone, KeyCommand{A::ViewExtended}, KeyScope::Keypad},
      {Qt::Key_F11, "", kNone, KeyCommand{A::ViewCompact}, KeyScope::Keypad},
      {Qt::Key_F12, "", kNone, KeyCommand{A::ViewIconized}, KeyScope::Keypad},
      {Qt::Key_F8, "", kNone, KeyCommand{A::StayOnTop}, KeyScope::Keypad},
      {Qt::Key_F9, "", Qt::ShiftModifier, KeyCommand{A::ViewStandard}, KeyScope::Keypad},
  };
  for (const Case& c : cases) {
    // The trace shows the key and the modifiers as one combined code.
    SCOPED_TRACE(QKeyCombination(c.modifiers, Qt::Key(c.key)).toCombined());
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(commandOf(c.key, text, c.modifiers), c.command);
    // The scope is checked only where a binding was found.
    if (const KeyBinding* binding = actionForKey(c.key, text, c.modifiers)) EXPECT_EQ(binding->scope, c.scope);
  }
  // Every digit key that types its own digit gives that digit.
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(commandOf(Qt::Key_0 + d, QString::number(d)), (KeyCommand{A::Digit, d}));
  }
}

TEST(KeyMap, EveryBindingIsReachableButNotWithCtrlAltOrMeta) {
  for (const KeyBinding& binding : keyBindings()) {
    const auto [key, text] = pressFor(binding);
    SCOPED_TRACE(key);
    // The press must find this very entry, compared by address, and not just an equal command.
    EXPECT_EQ(actionForKey(key, text, kNone), &binding);
    for (Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
      // Ctrl, Alt or Meta, alone or with Shift, must block every binding.
      EXPECT_EQ(actionForKey(key, text, held), nullptr) << held;
      EXPECT_EQ(actionForKey(key, text, held | Qt::ShiftModifier), nullptr) << held;
    }
  }
}

TEST(KeyMap, NoKeyBoundTwice) {
  std::set<char> characters;
  std::set<int> keys;
  for (const KeyBinding& binding : keyBindings()) {
    SCOPED_TRACE(binding.character != 0 ? int(binding.character) : int(binding.key));
    // One or the other: a character binding has no key of its own.
    EXPECT_NE(binding.character == 0, binding.key == Qt::Key_unknown);
    if (binding.character != 0) EXPECT_TRUE(characters.insert(binding.character).second);
    if (binding.key != Qt::Key_unknown) {
      EXPECT_TRUE(keys.insert(binding.key).second);
      // A key binding must not be a key that types a bound character.
      EXPECT_EQ(typedCharacter(binding.key, QString()), 0);
    }
  }

  std::set<QString> names;
  for (Pad pad : {Pad::Main, Pad::Scientific}) {
    SCOPED_TRACE(static_cast<int>(pad));
    std::set<std::pair<int, int>> cells;
    int rows = 0, columns = 0;
    // Button names must be unique across both pads, and buttonNamed must return the table entry
    // itself.
    for (const KeypadButton& button : buttonsOf(pad)) {
      SCOPED_TRACE(button.name);
      EXPECT_TRUE(names.insert(QString::fromLatin1(button.name)).second);
      EXPECT_EQ(buttonNamed(QString::fromLatin1(button.name)), &button);
      // A button covers one column and rowSpan rows, and each cell may be taken only once.
      for (int r = 0; r < button.rowSpan; ++r) EXPECT_TRUE(cells.emplace(button.row + r, button.column).second);
      rows = std::max(rows, button.row + button.rowSpan);
      columns = std::max(columns, button.column + 1);
    }
    // The distinct cells must fill the rows × columns box, for example 5 rows of 4 columns need 20
    // cells.
    EXPECT_EQ(cells.size(), std::size_t(rows * columns));  // a full grid, no gaps
  }
  // An unknown name gives nullptr.
  EXPECT_EQ(buttonNamed(u"nume10"), nullptr);
}

TEST(KeyMap, ButtonsRunWhatTheirKeyboardKeysRun) {
  struct Case {
    const char* button;
    int key;
    const char* text;
  };
  const Case cases[] = {
      {"nume0", Qt::Key_0, "0"},         {"nume1", Qt::Key_1, "1"},        {"nume2", Qt::Key_2, "2"},
      {"nume3", Qt::Key_3, "3"},         {"nume4", Qt::Key_4, "4"},        {"nume5", Qt::Key_5, "5"},
      {"nume6", Qt::Key_6, "6"},         {"nume7", Qt::Key_7, "7"},        {"nume8", Qt::Key_8, "8"},
      {"nume9", Qt::Key_9, "9"},         {"numecoma", Qt::Key_Comma, ","}, {"numecoma", Qt::Key_Period, "."},
      {"opemas", Qt::Key_Plus, "+"},     {"opemenos", Qt::Key_Minus, "-"}, {"opepor", Qt::Key_Asterisk, "*"},
      {"opediv", Qt::Key_Slash, "/"},    {"opeigual", Qt::Key_Equal, "="}, {"opeigual", Qt::Key_Return, "\r"},
      {"cancelar", Qt::Key_Escape, ""},  {"cancelar", Qt::Key_Delete, ""}, {"cancelaent", Qt::Key_Backspace, ""},
      {"parente1", Qt::Key_ParenLeft, "("}, {"Parente2", Qt::Key_ParenRight, ")"},
  };
  // Records the buttons that have a keyboard key so that the loop below checks only the rest.
  std::set<QString> matched;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const KeypadButton* button = buttonNamed(QString::fromLatin1(c.button));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(commandOf(c.key, QString::fromLatin1(c.text)), button->command);
    matched.insert(QString::fromLatin1(c.button));
  }

  // The rest are the keypad's own: no key runs what they run.
  for (Pad pad : {Pad::Main, Pad::Scientific}) {
    for (const KeypadButton& button : buttonsOf(pad)) {
      if (matched.count(QString::fromLatin1(button.name))) continue;
      SCOPED_TRACE(button.name);
      // Only 000, pi and e are keypad-only, and no binding carries their commands.
      EXPECT_TRUE(std::set<QString>({"nume000", "numepi", "numee"}).count(QString::fromLatin1(button.name)));
      for (const KeyBinding& binding : keyBindings()) EXPECT_FALSE(binding.command == button.command);
    }
  }
}

TEST(KeyMap, MenuEntriesShowTheirKeys) {
  struct Case {
    KeyAction action;
    QKeyCombination key;
  };
  const Case cases[] = {
      {A::FontLarge, Qt::Key_F5},     {A::FontMedium, Qt::Key_F6},    {A::FontSmall, Qt::Key_F7},
      {A::ModeLocal, Qt::Key_F2},     {A::ModeEuro, Qt::Key_F3},      {A::ModeCalculator, Qt::Key_F4},
      {A::ViewStandard, Qt::Key_F9},  {A::ViewExtended, Qt::Key_F10}, {A::ViewCompact, Qt::Key_F11},
      {A::ViewIconized, Qt::Key_F12}, {A::StayOnTop, Qt::Key_F8},     {A::Digit, QKeyCombination()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    // shortcutOf gives the function key for font, mode, view and stay-on-top actions. Digit has
    // none, which is an empty QKeyCombination.
    EXPECT_EQ(shortcutOf(c.action), c.key);
  }
}

}  // namespace
