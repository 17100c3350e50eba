/*
 * Holds the fixed key tables of the calculator window: the keyboard bindings from typed characters
 * or Qt keys to commands, and the button layouts of six pads (main, scientific, standard side
 * column, trigonometric, multipliers, circle). Each layout entry gives an object name, a caption,
 * a grid position, a style name and a command, followed by a flag and, in some rows, a hint text.
 * The lookups return spans of these constexpr arrays or pointers into them, so the results stay
 * valid for the whole run. actionForKey turns a key event into a binding, buttonNamed finds a pad
 * key by its object name, and shortcutOf gives the key a menu entry shows.
 */
#include "keymap.h"

#include <algorithm>
#include <iterator>

namespace numira::shell {

namespace {

using A = KeyAction;

// A typed binding is matched by its character alone; its key is left as Qt::Key_unknown, and its
// scope is always Calculator.
constexpr KeyBinding typed(char character, KeyCommand command) {
  return {character, Qt::Key_unknown, command, KeyScope::Calculator};
}

// A pressed binding has character 0, and the lookups use that zero to tell it apart from a typed
// one.
constexpr KeyBinding pressed(Qt::Key key, KeyCommand command, KeyScope scope) { return {0, key, command, scope}; }

constexpr KeyCommand digit(int value) { return {A::Digit, value}; }
constexpr KeyCommand op(char which) { return {A::Operator, which}; }
// The enum value is cast to int and carried in the command together with the Standard action.
constexpr KeyCommand standard(calc::StandardKey key) { return {A::Standard, static_cast<int>(key)}; }

// Order matters: both lookups return the first match. As a result ',' and '.' both give Comma, and
// F2 comes before PageUp, so F2 is the shortcut that ModeLocal shows.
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

// Rows run from 0 to 4 and columns from 0 to 3.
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

// Four keys on one row: brackets and the two constants.
constexpr KeypadButton kScientificPad[] = {
    {"parente1", "(", 0, 0, 1, "scientific", {A::OpenBracket}, false},
    {"Parente2", ")", 0, 1, 1, "scientific", {A::CloseBracket}, false},
    {"numepi", "π", 0, 2, 1, "scientific", {A::Pi}, false},
    {"numee", "e", 0, 3, 1, "scientific", {A::E}, false},
};

// The side column's keys: the one-operand keys, Ans and the main memory.
using SK = calc::StandardKey;
// The last string of each entry is a hint text in Spanish or in symbols. The tooltips of these
// keys are what passTextsToCalculator hands on by object name.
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

// The scientific page's pad, nine columns; Kte and Circ are toggles of which
// at most one is down, and the angle modes follow them on the last row.
using CK = calc::CombinatoricsKey;
using SC = calc::ScientificKey;
using TK = calc::TrigKey;
// sci, trig and comb pack each enum into a KeyCommand with its own action, so the same integer can
// stand for different keys in different groups.
constexpr KeyCommand sci(SC key) { return {A::Scientific, static_cast<int>(key)}; }
constexpr KeyCommand trig(TK key) { return {A::Trig, static_cast<int>(key)}; }
constexpr KeyCommand comb(CK key) { return {A::Combinatorics, static_cast<int>(key)}; }
constexpr const char* kS = "scientific";
// Nine columns on rows 0 to 3; row 4 holds only the Kte and Circ toggles.
constexpr KeypadButton kTrigonoPad[] = {
    {"opesen", "Sin", 0, 0, 1, kS, trig(TK::opesen), false, "sin"},
    {"opecos", "Cos", 0, 1, 1, kS, trig(TK::opecos), false, "cos"},
    {"opetan", "Tan", 0, 2, 1, kS, trig(TK::opetan), false, "tan"},
    {"arcosen", "Sin⁻¹", 0, 3, 1, kS, trig(TK::arcosen), false, "arcsin"},
    {"arcocoseno", "Cos⁻¹", 0, 4, 1, kS, trig(TK::arcocoseno), false, "arccos"},
    {"arcotan", "Tan⁻¹", 0, 5, 1, kS, trig(TK::arcotan), false, "arctan"},
    {"AnguloDeg", "→Deg", 0, 6, 1, kS, trig(TK::AnguloDeg), false, "->Deg"},
    {"AnguloRad", "→Rad", 0, 7, 1, kS, trig(TK::AnguloRad), false, "->Rad"},
    {"AnguloGra", "→Gra", 0, 8, 1, kS, trig(TK::AnguloGra), false, "->Gra"},
    {"Logar", "Ln", 1, 0, 1, kS, sci(SC::Logar), false, "ln"},
    {"loga10", "Log", 1, 1, 1, kS, sci(SC::loga10), false, "log"},
    {"loga2", "Log₂", 1, 2, 1, kS, sci(SC::loga2), false, "log2"},
    {"logax", "Logₓ", 1, 3, 1, kS, sci(SC::logax), false, "Logaritmo en base"},
    {"expoe", "eˣ", 1, 4, 1, kS, sci(SC::expoe), false, "e^x"},
    {"expo10", "10ˣ", 1, 5, 1, kS, sci(SC::expo10), false, "10^x"},
    {"x2", "2ˣ", 1, 6, 1, kS, sci(SC::x2), false, "2^x"},
    {"expoxy", "xʸ", 1, 7, 1, kS, sci(SC::expoxy), false, "x^y"},
    {"Exponente", "Exp", 1, 8, 1, kS, sci(SC::Exponente), false, "Exponente"},
    {"cuarta", "x⁴", 2, 0, 1, kS, sci(SC::cuarta), false, "^4"},
    {"quinta", "x⁵", 2, 1, 1, kS, sci(SC::quinta), false, "^5"},
    {"raiz3", "∛x", 2, 2, 1, kS, sci(SC::raiz3), false, "cbrt"},
    {"raizy", "ʸ√x", 2, 3, 1, kS, sci(SC::raizy), false, "Raíz de grado n"},
    {"modulo", "|x|", 2, 4, 1, kS, sci(SC::modulo), false, "|x|"},
    {"hipo", "Hypo", 2, 5, 1, kS, sci(SC::hipo), false, "Hipotenusa"},
    {"factorial", "n!", 2, 6, 1, kS, comb(CK::factorial), false, "Factorial"},
    {"variacion", "V n,m", 2, 7, 1, kS, comb(CK::variacion), false, "Variaciones"},
    {"Combinacion", "C n,m", 2, 8, 1, kS, comb(CK::Combinacion), false, "Combinaciones"},
    {"redonmenos", "Rnd -", 3, 0, 1, kS, sci(SC::redonmenos), false, "Rnd -"},
    {"redonmas", "Rnd +", 3, 1, 1, kS, sci(SC::redonmas), false, "Rnd +"},
    {"truncar", "Trunc", 3, 2, 1, kS, sci(SC::truncar), false, "Trunc"},
    {"frac2", "Frac", 3, 3, 1, kS, sci(SC::frac2), false, "Frac"},
    {"hexi", "Hex", 3, 4, 1, kS, sci(SC::hexi), false, "Hexadecimal"},
    {"Bin", "Bin", 3, 5, 1, kS, sci(SC::Bin), false, "Binario"},
    {"octal", "Oct", 3, 6, 1, kS, sci(SC::octal), false, "Octal"},
    {"gms", "º ' \"", 3, 7, 1, kS, sci(SC::gms), false, "Grados sexagesimales"},
    {"expresion", "Expr.", 3, 8, 1, kS, sci(SC::expresion), false, "Formula/expresion"},
    {"Kte", "Ktes", 4, 0, 1, "toggle", {A::Constants}, false, "Lista de constantes"},
    {"Circ", "Circ", 4, 1, 1, "toggle", {A::Circle}, false, "Círculo y esfera"},
};

// The unit multipliers of page 0 of the panel under the pad.
constexpr KeypadButton kMultipliersPad[] = {
    {"multi1", "Giga", 0, 0, 1, kS, sci(SC::multi1), false, "x1000000000"},
    {"multi2", "Mega", 0, 1, 1, kS, sci(SC::multi2), false, "x1000000"},
    {"multi3", "Kilo", 0, 2, 1, kS, sci(SC::multi3), false, "x1000"},
    {"multi4", "mili", 0, 3, 1, kS, sci(SC::multi4), false, "x0.001"},
    {"multi5", "micro", 0, 4, 1, kS, sci(SC::multi5), false, "x0.000001"},
    {"Multi6", "Tera", 1, 0, 1, kS, sci(SC::Multi6), false, "1000000000000"},
    {"Multi7", "Hecto", 1, 1, 1, kS, sci(SC::Multi7), false, "100"},
    {"Multi8", "Deca", 1, 2, 1, kS, sci(SC::Multi8), false, "10"},
    {"Multi9", "Deci", 1, 3, 1, kS, sci(SC::Multi9), false, "0.1"},
    {"multi10", "Nano", 1, 4, 1, kS, sci(SC::multi10), false, "0.000000001"},
};

// The circle and sphere keys of page 2 of the panel under the pad.
constexpr KeypadButton kCirclePad[] = {
    {"cir_peri", "2πr", 0, 0, 1, kS, sci(SC::cir_peri), false, "Perímetro del círculo 2πr"},
    {"circ_area", "πr²", 0, 1, 1, kS, sci(SC::circ_area), false, "Área del círculo πr²"},
    {"esfe_area", "4πr²", 0, 2, 1, kS, sci(SC::esfe_area), false, "Área de la esfera 4πr²"},
    {"esfe_volum", "⁴⁄₃πr³", 0, 3, 1, kS, sci(SC::esfe_volum), false, "Volumen de la esfera (4/3)πr³"},
};

}  // namespace

// The span covers the whole table, with typed bindings listed before pressed ones.
std::span<const KeyBinding> keyBindings() { return kBindings; }

// Each Pad value has its own case; the empty span after the switch covers only values outside the
// enum.
std::span<const KeypadButton> buttonsOf(Pad pad) {
  switch (pad) {
    case Pad::Main: return kMainPad;
    case Pad::Scientific: return kScientificPad;
    case Pad::Standard: return kStandardPad;
    case Pad::Trigono: return kTrigonoPad;
    case Pad::Multipliers: return kMultipliersPad;
    case Pad::Circle: return kCirclePad;
  }
  return {};
}

// Pads are searched in a fixed order and the first button with the name wins. The comparison is
// case-sensitive, so "Multi6" and "multi6" do not match each other. The result is nullptr when no
// pad has the name.
const KeypadButton* buttonNamed(QStringView objectName) {
  for (Pad pad : {Pad::Main, Pad::Scientific, Pad::Standard, Pad::Trigono, Pad::Multipliers, Pad::Circle}) {
    for (const KeypadButton& button : buttonsOf(pad)) {
      if (objectName == QLatin1String(button.name)) return &button;
    }
  }
  return nullptr;
}

// Return, Enter, Backspace and Escape are mapped by key code whatever their text is. Otherwise
// only a single printable ASCII character counts: text "7" gives '7', while "é", an empty text or
// a text of two characters give 0.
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

// Any Ctrl, Alt or Meta combination is rejected, so Ctrl+C does not type a 'c'. The character is
// tried first, so a Shift key that produces '+' matches op('+'). For example, the Delete key's
// text falls outside the printable range, so it reaches the key search and yields Clear with
// Keypad scope.
const KeyBinding* actionForKey(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return nullptr;
  const auto end = std::end(kBindings);
  if (const char c = typedCharacter(qtKey, text); c != 0) {
    const auto found = std::find_if(std::begin(kBindings), end, [c](const KeyBinding& b) { return b.character == c; });
    if (found != end) return found;
  }
  // This search is limited to pressed bindings, so a key code can never match a typed binding by
  // chance.
  const auto found = std::find_if(std::begin(kBindings), end,
                                  [qtKey](const KeyBinding& b) { return b.character == 0 && b.key == qtKey; });
  if (found == end) return nullptr;
  // Window-wide keys are shortcuts, which match only the bare key; the
  // keypad's keys also work with Shift held.
  if (found->scope == KeyScope::Window && (modifiers & ~Qt::KeypadModifier)) return nullptr;
  return found;
}

// The first pressed binding of the action gives a bare key with no modifiers. An action that has
// only typed bindings, such as Backspace, gets an empty combination.
QKeyCombination shortcutOf(KeyAction action) {
  for (const KeyBinding& binding : kBindings) {
    if (binding.character == 0 && binding.command.action == action) return QKeyCombination(binding.key);
  }
  return {};
}

}  // namespace numira::shell
