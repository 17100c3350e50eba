#include "keymap.h"

#include <algorithm>
#include <iterator>

namespace numira::shell {

namespace {

using A = KeyAction;

constexpr KeyBinding typed(char character, KeyCommand command) {
  return {character, Qt::Key_unknown, command, KeyScope::Calculator};
}

constexpr KeyBinding pressed(Qt::Key key, KeyCommand command, KeyScope scope) { return {0, key, command, scope}; }

constexpr KeyCommand digit(int value) { return {A::Digit, value}; }
constexpr KeyCommand op(char which) { return {A::Operator, which}; }
constexpr KeyCommand standard(calc::StandardKey key) { return {A::Standard, static_cast<int>(key)}; }

constexpr KeyBinding kBindings[] = {
    typed('0', digit(0)), typed('1', digit(1)), typed('2', digit(2)), typed('3', digit(3)), typed('4', digit(4)),
    typed('5', digit(5)), typed('6', digit(6)), typed('7', digit(7)), typed('8', digit(8)), typed('9', digit(9)),
    typed(',', {A::Comma}),
    typed('.', {A::Comma}),
    typed('+', op('+')),
    typed('-', op('-')),
    typed('*', op('*')),
    typed('/', op('/')),
    typed('=', op('=')),
    typed('\r', op('=')),
    typed('\b', {A::Backspace}),
    typed('\x1b', {A::Clear}),
    typed('%', standard(calc::StandardKey::operciento)),
    typed('(', {A::OpenBracket}),
    typed(')', {A::CloseBracket}),
    // Keys that act only while the keypad is shown, the view keys among
    // them; the first key of an action is the one its menu entry shows.
    pressed(Qt::Key_Delete, {A::Clear}, KeyScope::Keypad),
    pressed(Qt::Key_F5, {A::FontLarge}, KeyScope::Keypad),
    pressed(Qt::Key_F6, {A::FontMedium}, KeyScope::Keypad),
    pressed(Qt::Key_F7, {A::FontSmall}, KeyScope::Keypad),
    pressed(Qt::Key_F2, {A::ModeLocal}, KeyScope::Keypad),
    pressed(Qt::Key_PageUp, {A::ModeLocal}, KeyScope::Keypad),
    pressed(Qt::Key_F3, {A::ModeEuro}, KeyScope::Keypad),
    pressed(Qt::Key_PageDown, {A::ModeEuro}, KeyScope::Keypad),
    pressed(Qt::Key_F4, {A::ModeCalculator}, KeyScope::Keypad),
    pressed(Qt::Key_F9, {A::ViewStandard}, KeyScope::Keypad),
    pressed(Qt::Key_F10, {A::ViewExtended}, KeyScope::Keypad),
    pressed(Qt::Key_F11, {A::ViewCompact}, KeyScope::Keypad),
    pressed(Qt::Key_F12, {A::ViewIconized}, KeyScope::Keypad),
    pressed(Qt::Key_F8, {A::StayOnTop}, KeyScope::Keypad),
};

constexpr KeypadButton kMainPad[] = {
    {"cancelar", "C", 0, 0, 1, "function", {A::Clear}, true},
    {"cancelaent", "¬", 0, 1, 1, "function", {A::Backspace}, true},
    {"opediv", "", 0, 2, 1, "operator", op('/'), true},
    {"opepor", "", 0, 3, 1, "operator", op('*'), true},
    {"nume7", "7", 1, 0, 1, "digit", digit(7), true},
    {"nume8", "8", 1, 1, 1, "digit", digit(8), true},
    {"nume9", "9", 1, 2, 1, "digit", digit(9), true},
    {"opemenos", "", 1, 3, 1, "operator", op('-'), true},
    {"nume4", "4", 2, 0, 1, "digit", digit(4), true},
    {"nume5", "5", 2, 1, 1, "digit", digit(5), true},
    {"nume6", "6", 2, 2, 1, "digit", digit(6), true},
    {"opemas", "", 2, 3, 1, "operator", op('+'), true},
    {"nume1", "1", 3, 0, 1, "digit", digit(1), true},
    {"nume2", "2", 3, 1, 1, "digit", digit(2), true},
    {"nume3", "3", 3, 2, 1, "digit", digit(3), true},
    {"opeigual", "", 3, 3, 2, "equals", op('='), false},
    {"nume0", "0", 4, 0, 1, "digit", digit(0), true},
    {"nume000", "000", 4, 1, 1, "digit", {A::Triple0}, false},
    // The caption is the decimal separator in use, set as the display renders.
    {"numecoma", "", 4, 2, 1, "digit", {A::Comma}, true},
};

constexpr KeypadButton kScientificPad[] = {
    {"parente1", "(", 0, 0, 1, "scientific", {A::OpenBracket}, false},
    {"Parente2", ")", 0, 1, 1, "scientific", {A::CloseBracket}, false},
    {"numepi", "π", 0, 2, 1, "scientific", {A::Pi}, false},
    {"numee", "e", 0, 3, 1, "scientific", {A::E}, false},
};

// The side column's keys: the one-operand keys, Ans and the main memory.
using SK = calc::StandardKey;
constexpr KeypadButton kStandardPad[] = {
    {"cuadrado", "x²", 0, 0, 1, "standard", standard(SK::cuadrado), true, "^2"},
    {"cubo", "x³", 0, 1, 1, "standard", standard(SK::cubo), true, "^3"},
    {"OPERAIZ", "√", 0, 2, 1, "standard", standard(SK::OPERAIZ), true, "sqrt"},
    {"opeinverso", "1/x", 1, 0, 1, "standard", standard(SK::opeinverso), true, "Inverso"},
    {"operciento", "%", 1, 1, 1, "standard", standard(SK::operciento), true, "Porcentaje"},
    {"masmenos", "±", 1, 2, 1, "standard", standard(SK::masmenos), true, "Signo"},
    {"redondeo0", "Ent", 2, 0, 1, "standard", standard(SK::redondeo0), true, "Redondeo entero"},
    {"M1", "M1", 2, 1, 1, "memory", {A::MemoryStore}, true, "Guarda memoria"},
    {"Mr1", "Mr", 2, 2, 1, "memory", {A::MemoryRecall}, true, "Recupera memoria"},
    {"Ans2", "Ans", 3, 0, 1, "standard", {A::Ans}, true, "Último resultado"},
};

// The scientific page's keys of factorials and constants; Kte and Circ are
// toggles of which at most one is down.
using CK = calc::CombinatoricsKey;
constexpr KeypadButton kCombinatoricsPad[] = {
    {"factorial", "n!", 0, 0, 1, "scientific", {A::Combinatorics, static_cast<int>(CK::factorial)}, false, "Factorial"},
    {"variacion", "V n,m", 0, 1, 1, "scientific", {A::Combinatorics, static_cast<int>(CK::variacion)}, false,
     "Variaciones"},
    {"Combinacion", "C n,m", 0, 2, 1, "scientific", {A::Combinatorics, static_cast<int>(CK::Combinacion)}, false,
     "Combinaciones"},
    {"Kte", "Ktes", 0, 3, 1, "toggle", {A::Constants}, false, "Lista de constantes"},
    {"Circ", "Circ", 0, 4, 1, "toggle", {A::Circle}, false, "Círculo y esfera"},
};

}  // namespace

std::span<const KeyBinding> keyBindings() { return kBindings; }

std::span<const KeypadButton> buttonsOf(Pad pad) {
  switch (pad) {
    case Pad::Main: return kMainPad;
    case Pad::Scientific: return kScientificPad;
    case Pad::Standard: return kStandardPad;
    case Pad::Combinatorics: return kCombinatoricsPad;
  }
  return {};
}

const KeypadButton* buttonNamed(QStringView objectName) {
  for (Pad pad : {Pad::Main, Pad::Scientific, Pad::Standard, Pad::Combinatorics}) {
    for (const KeypadButton& button : buttonsOf(pad)) {
      if (objectName == QLatin1String(button.name)) return &button;
    }
  }
  return nullptr;
}

char typedCharacter(int qtKey, const QString& text) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return '\r';
    case Qt::Key_Backspace: return '\b';
    case Qt::Key_Escape: return '\x1b';
    default: break;
  }
  if (text.size() != 1) return 0;
  const char16_t code = text.front().unicode();
  return code >= 0x20 && code < 0x7f ? static_cast<char>(code) : 0;
}

const KeyBinding* actionForKey(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return nullptr;
  const auto end = std::end(kBindings);
  if (const char c = typedCharacter(qtKey, text); c != 0) {
    const auto found = std::find_if(std::begin(kBindings), end, [c](const KeyBinding& b) { return b.character == c; });
    if (found != end) return found;
  }
  const auto found = std::find_if(std::begin(kBindings), end,
                                  [qtKey](const KeyBinding& b) { return b.character == 0 && b.key == qtKey; });
  if (found == end) return nullptr;
  // Window-wide keys are shortcuts, which match only the bare key; the
  // keypad's keys also work with Shift held.
  if (found->scope == KeyScope::Window && (modifiers & ~Qt::KeypadModifier)) return nullptr;
  return found;
}

QKeyCombination shortcutOf(KeyAction action) {
  for (const KeyBinding& binding : kBindings) {
    if (binding.character == 0 && binding.command.action == action) return QKeyCombination(binding.key);
  }
  return {};
}

}  // namespace numira::shell
