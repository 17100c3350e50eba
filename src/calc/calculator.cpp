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

namespace numira::calc {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

bool isOperator(const std::string& op) { return op == "+" || op == "-" || op == "*" || op == "/"; }

}  // namespace

Calculator::Calculator(base::Notation notation, base::Services& services)
    : notation_(notation), services_(services) {
  Parser1.OnParserError = [this](expr::TParser&, const std::exception&) { Parser1ParserError(); };
  redondeo4Click();
}

const std::vector<std::string>& Calculator::decimalesItems() {
  static const std::vector<std::string> items = {"Complet.", "0", "1", "2", "3", "4", "5", "6", "7", "8"};
  return items;
}

void Calculator::changed() {
  if (onChanged) onChanged();
}

void Calculator::setMemo1(std::vector<std::string> lines) {
  Memo1 = std::move(lines);
  changed();
}

void Calculator::setLabelinf(std::string text) {
  if (text.size() > kLabelinfLength) text.erase(0, text.size() - kLabelinfLength);
  labelinf_ = std::move(text);
}

std::optional<double> Calculator::displayValue(const std::string& text) const {
  return base::readDisplay(text, notation_);
}

void Calculator::Parser1ParserError() { services_.notice("Error en la expresión"); }

// ---------------------------------------------------------------- keys

void Calculator::numeClick(EntryKey key) {
  operandopuesto = false;
  if (ultimaoperacion == "=" || ultimaoperacion == "cancel") setLabelinf({});
  if (numeronuevo) {
    Pantae = "0";
    Pantap = "0";
    numeronuevo = false;
    otherDisplay().clear();  // derived again when a value is shown
  }

  std::string& display = activeDisplay();
  std::string s;
  switch (key) {
    case EntryKey::Triple0: s = "000"; break;
    case EntryKey::Pi:
    case EntryKey::E:
      s = base::plainForm(key == EntryKey::Pi ? kPi : kE, notation_);
      numeronuevo = true;
      Memo1.push_back(key == EntryKey::Pi ? "Pi" : "e");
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
  if (!zero || haycoma) {
    display += s;
  } else {
    display = s;
  }
  ajustafuente();
  changed();
}

void Calculator::numecomaClick() {
  if (numeronuevo) {
    haycoma = false;  // the next digit starts a new number anyway
  } else if (!haycoma) {
    activeDisplay() += notation_.decimal;
    haycoma = true;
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
  const std::string w = base::expressionForm(*v);

  if (op != '=') {
    // Showing the value again is the only step that can fault; it comes
    // first so that a fault leaves the key without effect.
    muestraenpantalla(activeDisplay());
    numeronuevo = true;
    haycoma = false;
    if (ultimaoperacion == "cancel") setLabelinf({});
    const std::string o(1, op);
    if (ultimaoperacion == "=") {
      setLabelinf(w + o);  // the previous result starts a new chain
    } else if (ultimaoperacion == ")") {
      setLabelinf(labelinf_ + o);  // the bracket already closed the operand
    } else {
      setLabelinf(labelinf_ + w + o);
    }
    operandoprevio = *v;
    ajustafuente();
    operandopuesto = true;
    ultimaoperacion = o;
    changed();
    return;
  }

  numeronuevo = true;
  haycoma = false;
  if (ultimaoperacion == "cancel") setLabelinf("0");
  if (!operandopuesto || isOperator(ultimaoperacion)) setLabelinf(labelinf_ + w);
  if (ultimaoperacion != "=") Memo1.push_back(labelinf_);
  if (parentesisabiertos < 0 || parentesisabiertos > 3) {
    services_.notice("Parentesis no coinciden");
    changed();
    return;
  }
  setLabelinf(labelinf_ + std::string(static_cast<std::size_t>(parentesisabiertos), ')'));
  parentesisabiertos = 0;
  calcu();
  // An extended value shown by the fallback does not read back, and a value
  // that could not be shown was already reported by calcu: both stay as they are.
  if (displayValue(activeDisplay())) {
    try {
      muestraenpantalla(activeDisplay());
    } catch (const std::exception&) {
    }
  }
  ajustafuente();
  operandopuesto = true;
  ultimaoperacion = "=";
  changed();
}

void Calculator::parente1Click() {
  if (ultimaoperacion != "=" && ultimaoperacion != "cancel") {
    setLabelinf(labelinf_ + "(");
  } else {
    setLabelinf("(");
  }
  ultimaoperacion = "(";
  ++parentesisabiertos;
  changed();
}

void Calculator::Parente2Click() {
  if (!operandopuesto) {
    const std::optional<double> v = displayValue(activeDisplay());
    if (!v) {
      services_.beep();
      return;
    }
    setLabelinf(labelinf_ + base::expressionForm(*v) + ")");
  } else {
    setLabelinf(labelinf_ + ")");
  }
  operandopuesto = true;
  ultimaoperacion = ")";
  --parentesisabiertos;
  changed();
}

void Calculator::inicia() {
  pantapEnabled = true;
  setLabelinf(cancelarHint + "- Cancel ");
  operandoprevio = 0;
  siScratch = 0;
  pantaeColour = pantapColour = DisplayColour::Navy;
  Pantae = "0";
  Pantap = "0";
  muestraenpantalla(0.0);
  numeronuevo = false;
  haycoma = false;
  ultimaoperacion = "cancel";
  operandopuesto = true;
  parentesisabiertos = 0;
  ajustafuente();
  changed();
}

void Calculator::calcu() {
  if (Pantap.empty()) Pantap = "0";
  if (Pantae.empty()) Pantae = "0";
  try {
    Parser1.setExpression(labelinf_);
    const double value = base::toDouble(Parser1.Value());
    muestraenpantalla(value);
    Memo1.push_back(base::plainForm(value, notation_));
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
    operandoprevio = 0;
    siScratch = 0;
    Pantae = "0";
    Pantap = "0";
    operandopuesto = true;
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
  pantapVisible = true;
  if (redondeorequerido) {
    redondeorequerido = false;
    redondeo4Click();
  }
  decimalesEnabled = true;
  font = DisplayFont::Large;
}

// The mode keys form one group: the pressed key is down, and `cal` up, before
// its handler runs, so an "=" pressed on the way already derives the other
// display. The input display changes only at the end, with `entradalocal`.
void Calculator::pesetasClick() {
  calculatorMode = indicDown = false;
  if (!pantapVisible) showPantap();
  if (Pantae.empty()) Pantae = "0";
  pantapEnabled = true;
  numeronuevo = true;
  if (Pantap.empty()) Pantap = Pantae;
  if (!operandopuesto) operarClick('=');  // still in euro input: Pantap gets the conversion
  mode_ = DisplayMode::Local;
  pesetasDown = true;
  Memo1.push_back(simbolop);
  splitterVisible = true;
  Estado = "Modo " + simbolop + " ";
  entradalocal = true;
  changed();
}

void Calculator::eurosClick() {
  calculatorMode = indicDown = pesetasDown = false;
  if (!pantapVisible) {
    showPantap();
    operarClick('=');
  }
  numeronuevo = true;
  if (!operandopuesto) {
    // The local amount converted back with the factor as its field shows it
    // (three decimals). Grouped text reads too; a factor of 0 derives nothing.
    const std::optional<double> local = displayValue(Pantap);
    if (Pantap.empty() || !local) {
      operarClick('=');
    } else {
      const double f3 = base::roundToDecimals(cambio, 3);
      Pantae = f3 == 0 ? "0" : base::formatMask(*local / f3, mascara, notation_);
    }
  }
  mode_ = DisplayMode::Euro;
  Memo1.push_back(simbolo_basep);
  Estado = "Mode " + simbolo_basep;
  Memo1.push_back(Estado);
  entradalocal = false;
  changed();
}

void Calculator::calClick() {
  if (mode_ == DisplayMode::Local) Pantae = Pantap;
  decimales = 0;  // "Complet." shown; the mask below is not rebuilt from it
  mascara = "#,##0.############";
  mode_ = DisplayMode::Calculator;
  calculatorMode = indicDown = true;
  pesetasDown = false;
  splitterVisible = false;
  pantapVisible = false;
  ajustafuente();
  Estado = "Modo Calc. ";
  entradalocal = false;
  changed();
}

void Calculator::pasaacalculadora() {
  if (onPasaacalculadora) onPasaacalculadora();
  calClick();
  Estado = indicHint;
  Memo1.push_back(indicHint);
  if (font == DisplayFont::Large) font = DisplayFont::Medium;
  changed();
}

void Calculator::aplicacambio(const ExchangeRow& row) {
  monedap = row.descripcio;
  simbolo_basep = row.simbolo2;
  simbolop = row.simbolo1;
  cambio = row.valor;
  changed();
}

std::string Calculator::cambiop() const { return base::formatMask(cambio, "#,##0.000", notation_); }

bool Calculator::setCambiop(const std::string& text) {
  const std::optional<double> value = displayValue(text);
  if (!value || !std::isfinite(*value)) return false;
  cambio = *value;
  changed();
  return true;
}

// ---------------------------------------------------------------- display

void Calculator::muestraenpantalla(std::string text) {
  const std::optional<double> v = displayValue(text);
  if (!v) throw std::invalid_argument("not a number: " + text);
  pantaeColour = pantapColour = *v < 0 ? DisplayColour::Red : DisplayColour::Navy;
  std::string newPantae = Pantae, newPantap = Pantap;
  (entradalocal ? newPantap : newPantae) = text;

  // Everything is computed first and written last, so a value that cannot be
  // shown leaves the displays as they were.
  const base::SideDisplays side = base::sideDisplays(*v, notation_);
  if (!calculatorMode) {
    if (cambio == 0 || !std::isfinite(cambio)) {
      (entradalocal ? newPantae : newPantap) = "0";
    } else if (entradalocal) {
      newPantae = base::plainForm(base::toDouble(base::checkedDiv(*v, cambio)), notation_);
    } else {
      newPantap = base::plainForm(base::toDouble(base::checkedMul(*v, cambio)), notation_);
    }
  }

  if (!newPantap.empty()) {
    const std::optional<double> p = displayValue(newPantap);
    if (!p) throw std::invalid_argument("not a number: " + newPantap);
    newPantap = base::formatMask(*p, mascara, notation_);
  }
  if (!newPantae.empty()) {
    const std::optional<double> e = displayValue(newPantae);
    if (!e) throw std::invalid_argument("not a number: " + newPantae);
    const double magnitude = std::fabs(*v);
    if (*v != 0 && (magnitude > 9999999999.0 || magnitude < 1e-9)) {
      newPantae = base::exponentForm(*e, 8, notation_);
    } else {
      newPantae = base::formatMask(*e, mascara, notation_);
    }
  }
  Pantae = std::move(newPantae);
  Pantap = std::move(newPantap);
  cienti = side.cienti;
  hexa = side.hexa;
  otronum = side.otronum;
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
  pantaeColour = pantapColour = value >= 0 ? DisplayColour::Black : DisplayColour::Red;
  (entradalocal ? Pantap : Pantae) = base::plainForm(value, notation_);
  if (!entradalocal) {
    hexa = "0";
    otronum = "0";
    Memo1.push_back("Extended value - valor muy grande");
  }
}

void Calculator::ajustafuente() {
  auto shrinkTo = [this](DisplayFont f) {
    if (static_cast<int>(f) > static_cast<int>(font)) font = f;
  };
  if (indicDown && Pantae.size() > 7) shrinkTo(DisplayFont::Medium);
  const std::size_t longest = std::max(Pantae.size(), Pantap.size());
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
  const int index = decimales >= 0 && decimales <= 9 ? decimales : 0;
  mascara = redondeorequerido ? exactly[index] : upTo[index];
  Estado = groupDecimalesCaption + ": " + mascara + " ";
  changed();
}

bool Calculator::esnumero(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return true;
  const auto last = text.find_last_not_of(" \t");
  for (std::size_t k = first; k <= last; ++k) {
    if (std::string_view("0123456789,.+-E").find(text[k]) == std::string_view::npos) return false;
  }
  return true;
}

void Calculator::pidevalor() { services_.notice("Especifique un valor numérico"); }

}  // namespace numira::calc
