#pragma once

#include <QString>
#include <QStringView>
#include <QtCore/qnamespace.h>

#include "calc/calculator.h"
#include <span>

namespace numira::shell {

// Every key of numira's calculator in one place: the keypad buttons and the
// keyboard keys, each with the action it runs. The window builds its keypad
// from buttonsOf(), answers key presses through actionForKey() and shows the
// keys of its menu entries with shortcutOf().

enum class KeyAction {
  Digit, Triple0, Pi, E, Comma, Backspace, Clear, Operator, OpenBracket, CloseBracket,
  Standard,                                       // a one-operand key: calc::StandardKey as argument
  MemoryStore, MemoryRecall, Ans,                 // M1, Mr1, Ans2
  Combinatorics,                                  // n!, V, C: calc::CombinatoricsKey as argument
  Constants, Circle,                              // the toggles Kte and Circ of the scientific page
  Scientific,                                     // a key of the scientific page: calc::ScientificKey
  Trig,                                           // a trigonometric key: calc::TrigKey
  FontLarge, FontMedium, FontSmall,               // display fonts
  ModeLocal, ModeEuro, ModeCalculator,            // display modes
  ViewStandard, ViewExtended, ViewCompact, ViewIconized, StayOnTop,
};

struct KeyCommand {
  KeyAction action;
  int argument = 0;  // Digit: 0 to 9; Operator: '+', '-', '*', '/' or '='; Standard: the calc::StandardKey

  friend bool operator==(const KeyCommand&, const KeyCommand&) = default;
};

// Where a keyboard key works.
enum class KeyScope {
  Calculator,  // whenever the window, or a numeric box in it, has the key
  Keypad,      // only while the keypad is shown
  Window,      // window-wide, whatever is shown (no key has it today)
};

// One keyboard key: a character typed, or a key that types nothing.
struct KeyBinding {
  char character;  // '\r' for Enter, '\b' for Backspace, '\x1b' for Esc; 0 for a key binding
  Qt::Key key;     // Qt::Key_unknown for a character binding
  KeyCommand command;
  KeyScope scope;
};

// The grids of buttons: the keypad ("teclado"), the scientific row above it
// ("Panelparentesis": brackets, π, e) and the standard keys of the side column.
// The scientific page's pad (`trigono`: functions, trigonometry,
// factorials, the toggles Kte and Circ), its unit multipliers (`GroupBox3`)
// and circle and sphere keys (`GroupBox2`).
enum class Pad { Main, Scientific, Standard, Trigono, Multipliers, Circle };

struct KeypadButton {
  const char* name;     // objectName
  const char* caption;  // UTF-8; empty for the operator keys, which show glyphs
  int row, column, rowSpan;
  const char* kind;     // the keyKind property: "digit", "operator", "equals", "function" or "scientific"
  KeyCommand command;
  bool mouseDown;       // the press runs nume7MouseDown
  const char* hint = nullptr;  // UTF-8; none when the caption says enough
};

std::span<const KeyBinding> keyBindings();
std::span<const KeypadButton> buttonsOf(Pad pad);
const KeypadButton* buttonNamed(QStringView objectName);

// The character a key press types in the calculator's keyboard map: Enter,
// Backspace and Esc as control characters, otherwise the printable ASCII
// character typed; 0 for anything else.
char typedCharacter(int qtKey, const QString& text);

// The binding of a key press, or nullptr. The typed character decides
// first, then the key code; with Ctrl, Alt or Meta held no key is the
// calculator's.
const KeyBinding* actionForKey(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers);

// The key a menu entry shows for `action`: its first key binding, or an
// empty combination when only typed characters or buttons run it.
QKeyCombination shortcutOf(KeyAction action);

}  // namespace numira::shell
