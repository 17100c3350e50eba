#include "calculator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "base/checked.h"
#include "base/faults.h"
#include "base/mask.h"
#include "base/numberform.h"
#include "base/numread.h"
#include "base/rounding.h"
#include "base/textcut.h"

namespace numira::calc {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;
// The history line of a value that a display shows in its extended plain form.
constexpr const char* kExtendedValue = "Extended value - valor muy grande";

}  // namespace

Calculator::Calculator(base::Notation notation, base::Services& services)
    : notation_(notation), services_(services) {
  Parser1.OnParserError = [this](expr::TParser&, const std::exception&) { Parser1ParserError(); };
  setFactor(state_.cambio);
  redondeo4Click();
}

const std::vector<std::string>& Calculator::decimalesItems() {
  static const std::vector<std::string> items = {"Complet.", "0", "1", "2", "3", "4", "5", "6", "7", "8"};
  return items;
}

void Calculator::changed() {
  if (onChanged) onChanged();
}

// ---------------------------------------------------------------- settings and texts

void Calculator::setDecimales(int index, bool requeridos) {
  // A choice the list does not hold (a hand-edited settings file) takes the
  // default, so the list shows the decimals that are applied.
  const bool listed = index >= 0 && index < static_cast<int>(decimalesItems().size());
  state_.decimales = listed ? index : kDefaultDecimales;
  state_.redondeorequerido = requeridos;
  redondeo4Click();
}

int displayPoints(DisplayFont font) {
  switch (font) {
    case DisplayFont::Large: return 24;
    case DisplayFont::Medium: return 18;
    case DisplayFont::Small: return 14;
  }
  return 24;
}

void Calculator::setFont(DisplayFont font) {
  state_.font = font;
  state_.pantaeAlone = false;
}

void Calculator::setStatus(std::string text) { state_.Estado = std::move(text); }

void Calculator::setMemo1(std::vector<std::string> lines) {
  state_.Memo1 = std::move(lines);
  changed();
}

void Calculator::setLabelinf(std::string text) {
  if (base::characterCount(text) > kLabelinfLength) text = base::rightCharacters(text, kLabelinfLength);
  state_.Labelinf = std::move(text);
}

std::string Calculator::euros2Hint() const {
  return base::leftCharacters(calHint_, 4) + " " + state_.simbolo_basep;
}

std::string Calculator::pesetas2Hint() const { return base::leftCharacters(calHint_, 4) + " " + state_.simbolop; }

void Calculator::setDisplays(std::string pantae, std::string pantap) {
  state_.Pantae = std::move(pantae);
  state_.Pantap = std::move(pantap);
}

void Calculator::setGroupDecimalesCaption(std::string text) { state_.groupDecimalesCaption = std::move(text); }
void Calculator::setCancelarHint(std::string text) { cancelarHint_ = std::move(text); }
void Calculator::setCalHint(std::string text) { calHint_ = std::move(text); }
void Calculator::setIndicHint(std::string text) { indicHint_ = std::move(text); }
void Calculator::setModeTexts(std::string modo, std::string modoCalc) {
  localModeWord_ = modo;
  euroModeWord_ = std::move(modo);
  calcModeText_ = std::move(modoCalc);
}

std::optional<double> Calculator::displayValue(const std::string& text) const {
  return base::readDisplay(text, notation_);
}

void Calculator::Parser1ParserError() { services_.notice("Error en la expresión"); }

// ---------------------------------------------------------------- keys

void Calculator::numeClick(EntryKey key) {
  takeBackLine();
  entry_.operandopuesto = false;
  if (entry_.ultimaoperacion == LastKey::Equals || entry_.ultimaoperacion == LastKey::Cancel) setLabelinf({});
  if (entry_.numeronuevo) {
    state_.Pantae = "0";
    state_.Pantap = "0";
    entry_.numeronuevo = false;
    otherDisplay().clear();  // derived again when a value is shown
  }

  std::string& display = activeDisplay();
  std::string s;
  switch (key) {
    case EntryKey::Triple0: s = "000"; break;
    case EntryKey::Pi:
    case EntryKey::E:
      s = base::plainForm(key == EntryKey::Pi ? kPi : kE, notation_);
      entry_.numeronuevo = true;
      state_.Memo1.push_back(key == EntryKey::Pi ? "Pi" : "e");
      break;
    case EntryKey::Backspace:
      if (display.size() < 2) {
        display = "0";
        s = "0";
      } else {
        display.pop_back();
        if (display.empty()) display = "0";
      }
      break;
    default: s = std::string(1, static_cast<char>('0' + static_cast<int>(key))); break;
  }

  // A display that reads as zero (to four decimals) is replaced unless a
  // separator was typed; anything else, unreadable text included, grows.
  const std::optional<double> shown = base::readPlain(display, notation_);
  const bool zero = shown && base::roundToDecimals(*shown, 4) == 0;
  if (!zero || entry_.haycoma) {
    display += s;
  } else {
    display = s;
  }
  ajustafuente();
  changed();
}

void Calculator::numecomaClick() {
  if (entry_.numeronuevo) {
    entry_.haycoma = false;  // the next digit starts a new number anyway
  } else if (!entry_.haycoma) {
    activeDisplay() += notation_.decimal;
    entry_.haycoma = true;
  }
  changed();
}

void Calculator::operarClick(char op) {
  // A display that does not read as a number cannot be posted: the key is
  // refused before anything changes.
  const std::optional<double> v = displayValue(activeDisplay());
  if (!v) {
    services_.beep();
    return;
  }
  takeBackLine();
  const std::string w = base::expressionForm(*v);
  LastKey& last = entry_.ultimaoperacion;

  if (op != '=') {
    // Showing the value again is the only step that can fault; it comes
    // first so that a fault leaves the key without effect.
    muestraenpantalla(activeDisplay());
    entry_.numeronuevo = true;
    entry_.haycoma = false;
    if (last == LastKey::Cancel) setLabelinf({});
    const std::string o(1, op);
    if (last == LastKey::Equals) {
      setLabelinf(w + o);  // the previous result starts a new chain
    } else if (last == LastKey::CloseBracket || last == LastKey::Operand) {
      setLabelinf(state_.Labelinf + o);  // the bracket or a transfer already gave the operand
    } else {
      setLabelinf(state_.Labelinf + w + o);
    }
    ajustafuente();
    entry_.operandopuesto = true;
    entry_.operandoprevio = *v;
    entry_.operador = op;
    last = LastKey::Operator;
    changed();
    return;
  }

  entry_.numeronuevo = true;
  entry_.haycoma = false;
  if (last == LastKey::Cancel) setLabelinf("0");
  if (!entry_.operandopuesto || last == LastKey::Operator) setLabelinf(state_.Labelinf + w);
  if (last != LastKey::Equals) state_.Memo1.push_back(state_.Labelinf);
  if (entry_.parentesisabiertos < 0 || entry_.parentesisabiertos > 3) {
    services_.notice("Parentesis no coinciden");
    changed();
    return;
  }
  setLabelinf(state_.Labelinf + std::string(static_cast<std::size_t>(entry_.parentesisabiertos), ')'));
  entry_.parentesisabiertos = 0;
  calcu();
  // An extended value shown by the fallback does not read back, and a value
  // that could not be shown was already reported by calcu: both stay as they are.
  // calcu has logged an extended derived value already.
  if (displayValue(activeDisplay())) {
    try {
      show(activeDisplay(), false);
    } catch (const std::exception&) {
    }
  }
  ajustafuente();
  entry_.operandopuesto = true;
  last = LastKey::Equals;
  changed();
}

void Calculator::parente1Click() {
  takeBackLine();
  if (entry_.ultimaoperacion != LastKey::Equals && entry_.ultimaoperacion != LastKey::Cancel) {
    setLabelinf(state_.Labelinf + "(");
  } else {
    setLabelinf("(");
  }
  entry_.ultimaoperacion = LastKey::OpenBracket;
  ++entry_.parentesisabiertos;
  changed();
}

void Calculator::Parente2Click() {
  takeBackLine();
  if (!entry_.operandopuesto) {
    const std::optional<double> v = displayValue(activeDisplay());
    if (!v) {
      services_.beep();
      return;
    }
    setLabelinf(state_.Labelinf + base::expressionForm(*v) + ")");
  } else {
    setLabelinf(state_.Labelinf + ")");
  }
  entry_.operandopuesto = true;
  entry_.ultimaoperacion = LastKey::CloseBracket;
  --entry_.parentesisabiertos;
  changed();
}

void Calculator::inicia() {
  coveredLine_.reset();
  entry_.operandoprevio = 0;
  state_.pantapEnabled = true;
  setLabelinf(cancelarHint_ + "- Cancel ");
  state_.pantaeColour = state_.pantapColour = DisplayColour::Navy;
  state_.Pantae = "0";
  state_.Pantap = "0";
  muestraenpantalla(0.0);
  entry_.numeronuevo = false;
  entry_.haycoma = false;
  entry_.ultimaoperacion = LastKey::Cancel;
  entry_.operandopuesto = true;
  entry_.parentesisabiertos = 0;
  ajustafuente();
  changed();
}

void Calculator::calcu() {
  if (state_.Pantap.empty()) state_.Pantap = "0";
  if (state_.Pantae.empty()) state_.Pantae = "0";
  try {
    Parser1.setExpression(state_.Labelinf);
    const double value = base::toDouble(Parser1.Value());
    ans_ = value;
    muestraenpantalla(value);
    state_.Memo1.push_back(base::plainForm(value, notation_));
  } catch (const std::exception&) {
    services_.message("Error en expresión");
  }
}

bool Calculator::numeKeyPress(char c) {
  switch (c) {
    case '0': case '1': case '2': case '3': case '4':
    case '5': case '6': case '7': case '8': case '9':
      numeClick(static_cast<EntryKey>(c - '0'));
      return true;
    case ',':
    case '.': numecomaClick(); return true;
    case '+':
    case '-':
    case '*':
    case '/': operarClick(c); return true;
    case '\r':
    case '\n':
    case '=': operarClick('='); return true;
    case '\b': cancelaentClick(); return true;
    case '\x1b': inicia(); return true;
    case '(': parente1Click(); return true;
    case ')': Parente2Click(); return true;
    default: return false;
  }
}

char Calculator::nonumeros(char c, bool keepsDot) {
  const bool undo = c == '\b' || c == '\r' || c == '%' || c == '+' || c == ',' || c == '-' || c == '/' ||
                    (c >= '0' && c <= '9');
  if (undo) {
    coveredLine_.reset();
    entry_.operandoprevio = 0;
    state_.Pantae = "0";
    state_.Pantap = "0";
    entry_.operandopuesto = true;
    setLabelinf({});
    changed();
  }
  if (!keepsDot && c == '.') return notation_.decimal;
  return c;
}

// ---------------------------------------------------------------- display modes

// Leaving calculator mode: the local display comes back with the large font
// and rounding to "up to n decimals".
void Calculator::showPantap() {
  if (state_.redondeorequerido) {
    state_.redondeorequerido = false;
    redondeo4Click();
  }
  setFont(DisplayFont::Large);
}

// The mode keys form one group: `cal` comes up before the handler runs, so an
// "=" pressed on the way already derives the other display. The input
// display changes only at the end, with `entradalocal`.
void Calculator::pesetasClick() {
  // The local key goes down only at the end: the "=" below still posts the
  // euro display (or the local one, when that was the mode already).
  const bool fromCalculator = state_.mode == DisplayMode::Calculator;
  if (fromCalculator) {
    state_.mode = DisplayMode::Euro;
    showPantap();
  }
  if (state_.Pantae.empty()) state_.Pantae = "0";
  state_.pantapEnabled = true;
  entry_.numeronuevo = true;
  if (state_.Pantap.empty()) state_.Pantap = state_.Pantae;
  if (!entry_.operandopuesto) operarClick('=');  // still in euro input: Pantap gets the conversion
  state_.mode = DisplayMode::Local;
  state_.Memo1.push_back(state_.simbolop);
  state_.Estado = localModeWord_ + state_.simbolop + " ";
  entry_.entradalocal = true;
  changed();
}

void Calculator::eurosClick() {
  // The euro key is down from the start; `entradalocal` follows at the end.
  const bool fromCalculator = state_.mode == DisplayMode::Calculator;
  state_.mode = DisplayMode::Euro;
  if (fromCalculator) {
    showPantap();
    operarClick('=');
  }
  entry_.numeronuevo = true;
  if (!entry_.operandopuesto) {
    // The local amount converted back with the factor as its field shows it
    // (three decimals). Grouped text reads too; a factor of 0 derives nothing.
    const std::optional<double> local = displayValue(state_.Pantap);
    if (state_.Pantap.empty() || !local) {
      operarClick('=');
    } else {
      const double f3 = base::roundToDecimals(state_.cambio, 3);
      state_.Pantae = f3 == 0 ? "0" : base::formatMask(*local / f3, state_.mascara, notation_);
    }
  }
  state_.Memo1.push_back(state_.simbolo_basep);
  state_.Estado = euroModeWord_ + state_.simbolo_basep;
  state_.Memo1.push_back(state_.Estado);
  entry_.entradalocal = false;
  changed();
}

void Calculator::calClick() {
  if (state_.mode == DisplayMode::Local) state_.Pantae = state_.Pantap;
  state_.decimales = 0;  // "Complet." shown; the mask below is not rebuilt from it
  state_.mascara = base::kCalculatorStartMask;
  state_.mode = DisplayMode::Calculator;
  state_.pantaeAlone = true;  // 40 points whatever font was chosen; ajustafuente may shrink it
  ajustafuente();
  state_.Estado = calcModeText_;
  entry_.entradalocal = false;
  changed();
}

void Calculator::pasaacalculadora() {
  if (onPasaacalculadora) onPasaacalculadora();
  calClick();
  state_.Estado = indicHint_;
  state_.Memo1.push_back(indicHint_);
  if (state_.font == DisplayFont::Large) setFont(DisplayFont::Medium);
  changed();
}

void Calculator::aplicacambio(const ExchangeRow& row) {
  state_.monedap = row.descripcio;
  state_.simbolo_basep = row.simbolo2;
  state_.simbolop = row.simbolo1;
  setFactor(row.valor);
  changed();
}

void Calculator::setFactor(double factor) {
  state_.cambio = factor;
  state_.cambiop = base::formatMask(factor, "#,##0.000", notation_);
}

bool Calculator::setCambiop(const std::string& text) {
  const std::optional<double> value = displayValue(text);
  if (!value || !std::isfinite(*value)) return false;
  setFactor(*value);
  changed();
  return true;
}

// ---------------------------------------------------------------- display

void Calculator::muestraenpantalla(std::string text) { show(std::move(text), true); }

void Calculator::show(std::string text, bool logExtended) {
  const std::optional<double> v = displayValue(text);
  if (!v) throw std::invalid_argument("not a number: " + text);
  state_.pantaeColour = state_.pantapColour = *v < 0 ? DisplayColour::Red : DisplayColour::Navy;
  std::string newPantae = state_.Pantae, newPantap = state_.Pantap;
  std::string& input = entry_.entradalocal ? newPantap : newPantae;
  std::string& derived = entry_.entradalocal ? newPantae : newPantap;
  input = text;

  // Everything is computed first and written last, so a value that cannot be
  // shown leaves the displays as they were.
  const base::SideDisplays side = base::sideDisplays(*v, notation_);
  // A derived value beyond the double range cannot be formed as the other
  // displays are; that display alone falls back to the extended value in
  // plain form, and the main result stays as it is shown.
  bool derivedExtended = false;
  if (!state_.calculatorMode()) {
    if (state_.cambio == 0 || !std::isfinite(state_.cambio)) {
      derived = "0";
    } else {
      const long double value =
          entry_.entradalocal ? base::checkedDiv(*v, state_.cambio) : base::checkedMul(*v, state_.cambio);
      derived = base::plainFormExtended(value, notation_);
      derivedExtended = !displayValue(derived);
    }
  }

  if (!newPantap.empty() && !(derivedExtended && &derived == &newPantap)) {
    const std::optional<double> p = displayValue(newPantap);
    if (!p) throw std::invalid_argument("not a number: " + newPantap);
    newPantap = base::formatMask(*p, state_.mascara, notation_);
  }
  if (!newPantae.empty() && !(derivedExtended && &derived == &newPantae)) {
    const std::optional<double> e = displayValue(newPantae);
    if (!e) throw std::invalid_argument("not a number: " + newPantae);
    const double magnitude = std::fabs(*v);
    if (*v != 0 && (magnitude > 9999999999.0 || magnitude < 1e-9)) {
      newPantae = base::exponentForm(*e, 8, notation_);
    } else {
      newPantae = base::formatMask(*e, state_.mascara, notation_);
    }
  }
  state_.Pantae = std::move(newPantae);
  state_.Pantap = std::move(newPantap);
  state_.cienti = side.cienti;
  state_.hexa = side.hexa;
  state_.otronum = side.otronum;
  if (derivedExtended) {
    (entry_.entradalocal ? state_.pantaeColour : state_.pantapColour) =
        *v >= 0 ? DisplayColour::Black : DisplayColour::Red;
    if (logExtended) state_.Memo1.push_back(kExtendedValue);
  }
}

void Calculator::muestraenpantalla(double value) {
  const std::string plain = base::plainForm(value, notation_);
  // A value whose plain form does not read back (beyond the double range
  // once rounded to 15 digits) is shown by the fallback.
  if (!std::isfinite(value) || !displayValue(plain)) {
    muestraenpantallanumero(value);
    return;
  }
  muestraenpantalla(plain);
}

void Calculator::muestraenpantallanumero(double value) {
  state_.pantaeColour = state_.pantapColour = value >= 0 ? DisplayColour::Black : DisplayColour::Red;
  (entry_.entradalocal ? state_.Pantap : state_.Pantae) = base::plainForm(value, notation_);
  if (!entry_.entradalocal) {
    state_.hexa = "0";
    state_.otronum = "0";
    state_.Memo1.push_back(kExtendedValue);
  }
}

void Calculator::ajustafuente() {
  // Selecting a font only ever makes the displays smaller; Pantae's 40 points
  // are larger than any font, so any selection ends them.
  auto shrinkTo = [this](DisplayFont f) {
    if (static_cast<int>(f) > static_cast<int>(state_.font)) state_.font = f;
    state_.pantaeAlone = false;
  };
  if (state_.indicDown() && state_.Pantae.size() > 7) shrinkTo(DisplayFont::Medium);
  const std::size_t longest = std::max(state_.Pantae.size(), state_.Pantap.size());
  if (longest > 18) {
    shrinkTo(DisplayFont::Small);
  } else if (longest > 14) {
    shrinkTo(DisplayFont::Medium);
  }
}

void Calculator::redondeo4Click() {
  static const char* const upTo[] = {"", "#,##0", "#,##0.#", "#,##0.##", "#,##0.###", "#,##0.####",
                                     "#,##0.#####", "#,##0.######", "#,##0.#######", "#,##0.########"};
  static const char* const exactly[] = {"", "#,##0", "#,##0.0", "#,##0.00", "#,##0.000", "#,##0.0000",
                                        "#,##0.00000", "#,##0.000000", "#,##0.0000000", "#,##0.00000000"};
  const int index = state_.decimales;  // always a list index (setDecimales)
  state_.mascara = state_.redondeorequerido ? exactly[index] : upTo[index];
  state_.Estado = state_.groupDecimalesCaption + ": " + state_.mascara + " ";
  changed();
}

bool Calculator::esnumero(const std::string& text) {
  // Line breaks count as blanks: a pasted "12\r\n" is a number.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return true;
  const auto last = text.find_last_not_of(" \t\r\n");
  for (std::size_t k = first; k <= last; ++k) {
    if (std::string_view("0123456789,.+-E").find(text[k]) == std::string_view::npos) return false;
  }
  return true;
}

void Calculator::pidevalor() { services_.notice(base::kNumericValueNotice); }

}  // namespace numira::calc
