// The calculator's one-operand keys, memories, Ans, history transfers,
// factorials and constants: the keys around the entry machinery.

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/checked.h"
#include "base/faults.h"
#include "base/numberform.h"
#include "base/numread.h"
#include "calculator.h"

namespace numira::calc {

namespace {

// Largest value the displays show through the mask; beyond it a computed
// value goes to the extended fallback.
constexpr long double kMaskLimit = 1e301L;
// Largest n whose factorial fits the extended range.
constexpr int kMaxFactorial = 1753;

// Returns the text without leading and trailing spaces, tabs, CR and LF: "  12 \n" gives "12".
// Text made only of these characters gives an empty string.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The hints the form gives the keys; the language files replace them.
const std::map<std::string, std::string>& defaultHints() {
  // Built once on first use and shared by every Calculator. keyHint looks here only after the
  // hints set through setKeyHint.
  static const std::map<std::string, std::string> hints = {
      {"cuadrado", "^2"},
      {"cubo", "^3"},
      {"OPERAIZ", "sqrt"},
      {"operciento", "%"},
      {"opeinverso", "Inverso"},
      {"masmenos", "Signo"},
      {"redondeo0", "Redondeo entero"},
      {"M1", "Guarda memoria"},
      {"Mr1", "Recupera memoria"},
      {"m2", "Guarda en la memoria"},
      {"mr2", "Recupera la memoria"},
      {"mc2", "Borra la memoria"},
      {"guardamem", "Salva las memorias"},
      {"abremem", "Carga las memorias"},
      {"factorial", "Factorial"},
      {"variacion", "Variaciones"},
      {"Combinacion", "Combinaciones"},
      // The scientific page.
      {"Logar", "ln"},
      {"expoe", "e^x"},
      {"x2", "2^x"},
      {"expo10", "10^x"},
      {"cuarta", "^4"},
      {"quinta", "^5"},
      {"loga10", "log"},
      {"loga2", "log2"},
      {"logax", "logx"},
      {"modulo", "|x|"},
      {"redonmenos", "Rnd -"},
      {"redonmas", "Rnd +"},
      {"truncar", "Trunc"},
      {"frac2", "Frac"},
      {"raiz3", "cbrt"},
      {"raizy", "root"},
      {"Exponente", "Exp"},
      {"hipo", "Hypo"},
      {"cir_peri", "2*pi*r"},
      {"circ_area", "pi*r^2"},
      {"esfe_area", "4*pi*r^2"},
      {"esfe_volum", "(4/3)*pi*r^3"},
      {"multi1", "x1000000000"},
      {"multi2", "x1000000"},
      {"multi3", "x1000"},
      {"multi4", "x0.001"},
      {"multi5", "x0.000001"},
      {"Multi6", "1000000000000"},
      {"Multi7", "100"},
      {"Multi8", "10"},
      {"Multi9", "0.1"},
      {"multi10", "0.000000001"},
      {"hexi", "Hexadecimal"},
      {"Bin", "Binario"},
      {"octal", "Octal"},
      {"gms", "Grados sexagesimales"},
      {"expresion", "Formula/expresion"},
      {"expoxy", "x^y"},
      {"opesen", "sin"},
      {"opecos", "cos"},
      {"opetan", "tan"},
      {"arcosen", "arcsin"},
      {"arcocoseno", "arccos"},
      {"arcotan", "arctan"},
      {"AnguloDeg", "->Deg"},
      {"AnguloRad", "->Rad"},
      {"AnguloGra", "->Gra"},
      {"M", "minutos"},
      {"S", "segundos"},
  };
  return hints;
}

// Maps each one-operand key to the name that keyHint looks up. A value outside the listed cases
// falls through to the empty name.
const char* standardKeyName(StandardKey key) {
  switch (key) {
    case StandardKey::cuadrado: return "cuadrado";
    case StandardKey::cubo: return "cubo";
    case StandardKey::OPERAIZ: return "OPERAIZ";
    case StandardKey::operciento: return "operciento";
    case StandardKey::opeinverso: return "opeinverso";
    case StandardKey::masmenos: return "masmenos";
    case StandardKey::redondeo0: return "redondeo0";
  }
  return "";
}

// The name of a row of the memory list: "M2" for row 0.
std::string rowName(int row) { return "M" + std::to_string(row + 2); }

}  // namespace

// ---------------------------------------------------------------- texts

void Calculator::setKeyHint(const std::string& name, std::string text) { hints_[name] = std::move(text); }

// Looks in three places in order: a hint set with setKeyHint, then the built-in defaults, then the
// name itself. An unknown key therefore shows its own name, for example "foo" gives "foo".
std::string Calculator::keyHint(const std::string& name) const {
  if (const auto found = hints_.find(name); found != hints_.end()) return found->second;
  if (const auto found = defaultHints().find(name); found != defaultHints().end()) return found->second;
  return name;
}

void Calculator::setLabelvalor(std::string text) { labelvalor_ = std::move(text); }

void Calculator::setInforTexts(std::string sqrtNegative, std::string divisionByZero) {
  inforSqrt_ = std::move(sqrtNegative);
  inforDivision_ = std::move(divisionByZero);
}

// ---------------------------------------------------------------- shared steps

void Calculator::takeBackLine() {
  // Puts back the line that a constant's caption covered, then forgets it so a second call does
  // nothing.
  if (!coveredLine_) return;
  state_.Labelinf = std::move(*coveredLine_);
  coveredLine_.reset();
}

void Calculator::startLineIfDone() {
  takeBackLine();
  // After = or Cancel the old expression line is finished, so a new value starts an empty line.
  // After an operator the line is kept so the value can be appended to it.
  if (entry_.ultimaoperacion == LastKey::Equals || entry_.ultimaoperacion == LastKey::Cancel) setLabelinf({});
}

void Calculator::refreshSides(const std::string& text) {
  // While the euro entry is active the side displays are left alone. An unreadable text also
  // leaves them unchanged.
  if (entry_.entradalocal) return;  // the side displays follow the euro display
  const std::optional<double> value = displayValue(text);
  if (!value) return;
  const base::SideDisplays side = base::sideDisplays(*value, notation_);
  state_.cienti = side.cienti;
  state_.hexa = side.hexa;
  state_.otronum = side.otronum;
}

bool Calculator::recall(const std::string& text) {
  const std::string value = trimmed(text);
  // Rejects empty, non-numeric or unreadable text before touching any state, so a failed recall
  // leaves the display as it was and returns false.
  if (value.empty() || !esnumero(value) || !displayValue(value)) return false;
  entry_.operandopuesto = false;
  startLineIfDone();
  activeDisplay() = value;
  refreshSides(value);
  entry_.numeronuevo = true;  // a recalled value is whole: the next digit starts anew
  entry_.haycoma = false;
  ajustafuente();
  return true;
}

// The colour follows the sign. In this path hexa and otronum are not recomputed from the value;
// both are set to "0".
void Calculator::showExtended(long double value) {
  state_.pantaeColour = state_.pantapColour = value >= 0 ? DisplayColour::Black : DisplayColour::Red;
  activeDisplay() = base::plainFormExtended(value, notation_);
  if (!entry_.entradalocal) {
    state_.hexa = "0";
    state_.otronum = "0";
    state_.Memo1.push_back("Extended value - valor muy grande");
  }
}

void Calculator::showResult(long double value) {
  // Only finite values up to 1e301 in magnitude go through the normal double path. For example
  // 5e300 is shown normally, while 2e301, an infinity or an extended-only value use the extended
  // form.
  if (std::isfinite(value) && std::fabs(value) <= kMaskLimit) {
    muestraenpantalla(static_cast<double>(value));
  } else {
    showExtended(value);
  }
}

std::optional<double> Calculator::entravalor(const std::string& heading, const std::string& prompt, double proposal,
                                             base::ValueFormat format) {
  base::ValueQuestion question;
  question.heading = heading;
  question.prompt = prompt;
  question.format = format;
  // An integer question proposes the rounded value, for example 2.5 becomes "3" (llround rounds
  // halves away from zero). Other formats use the run's notation.
  question.proposal = format == base::ValueFormat::Integer ? std::to_string(std::llround(proposal))
                                                           : base::plainForm(proposal, notation_);
  const std::optional<std::string> answer = services_.askValue(question);
  // A cancelled question gives nullopt, and so does an answer that displayValue cannot read.
  // Callers treat both as "no operand".
  if (!answer) return std::nullopt;
  return displayValue(trimmed(*answer));
}

// The caption of `Labelvalor` as a prompt's start: "Valor" (a trailing
// colon of the caption is dropped, the prompt adds its own).
static std::string promptStart(std::string caption) {
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
  // Trailing colons and spaces are stripped, so "Valor: " becomes "Valor".
  return caption;
}

// With the caption "Valor:" the prompt reads "Valor x:".
std::string Calculator::operandPrompt() const { return promptStart(labelvalor_) + " x:"; }

// ---------------------------------------------------------------- one-operand keys

void Calculator::BotonesEstandar(StandardKey key) {
  // The hint serves both as the question heading and as the history line's prefix.
  const std::string hint = keyHint(standardKeyName(key));
  const std::string& shown = activeDisplay();
  // An empty display counts as 0. Text that cannot be read stops the key with a beep and changes
  // nothing.
  const std::optional<double> read = shown.empty() ? std::optional<double>(0.0) : displayValue(shown);
  if (!read) {
    services_.beep();
    return;
  }
  double x = *read;

  // Right after an operator the display's value is on the line already:
  // the key asks for its own operand.
  if (entry_.numeronuevo && entry_.ultimaoperacion != LastKey::Equals) {
    const std::optional<double> entered =
        entravalor(hint, operandPrompt(), x, base::ValueFormat::Float);
    if (!entered) return;
    x = *entered;
    entry_.operandopuesto = false;
    takeBackLine();
    // After Cancel the restored line is stale and is cleared.
    if (entry_.ultimaoperacion == LastKey::Cancel) setLabelinf({});
  }

  // r starts at 0, so a negative square root or the inverse of 0 shows 0 after the notice.
  long double r = 0;
  try {
    switch (key) {
      // A MathFault raised by the checked products is caught below and turned into the infinity
      // marker.
      case StandardKey::cuadrado: r = base::checkedMul(x, x); break;
      case StandardKey::cubo: r = base::checkedMul(base::checkedMul(x, x), x); break;
      case StandardKey::OPERAIZ:
        if (x >= 0) {
          r = std::sqrt(static_cast<long double>(x));
        } else {
          services_.notice(inforSqrt_);
        }
        break;
      case StandardKey::operciento:
        // A percentage after + or - is taken of the previous operand. For example 200 + 10 % gives
        // 200 × 10 / 100 = 20. In other cases 10 % is 0.1.
        if (entry_.ultimaoperacion == LastKey::Operator && (entry_.operador == '+' || entry_.operador == '-')) {
          r = static_cast<long double>(entry_.operandoprevio) * x / 100;
        } else {
          r = static_cast<long double>(x) / 100;
        }
        break;
      case StandardKey::opeinverso:
        if (x == 0) {
          services_.notice(inforDivision_);
          break;
        }
        r = 1.0L / x;
        // Outside calculator mode a small reciprocal would round to nothing
        // under few decimals: large values switch to calculator mode, middling
        // ones get one more decimal. "Complet." (index 0) shows them already.
        if (!state_.calculatorMode() && state_.decimales >= 1 && state_.decimales < 4) {
          if (x > 999) {
            pasaacalculadora();
          } else if (x > 200) {
            setDecimales(state_.decimales + 1, state_.redondeorequerido);
            // The status line names the new decimals item, using the raised index into
            // decimalesItems.
            state_.Estado = state_.groupDecimalesCaption + " incr. :" + decimalesItems()[state_.decimales];
          }
        }
        break;
      case StandardKey::masmenos: r = -static_cast<long double>(x); break;
      case StandardKey::redondeo0: r = std::nearbyint(x); break;  // the default rounding: halves to even
    }
  } catch (const base::MathFault&) {
    // Infinity marks a failed computation. It is tested right after the history line is written.
    r = std::numeric_limits<long double>::infinity();
  }

  // The history records the key and its operand, not the result.
  state_.Memo1.push_back(hint + " " + base::plainForm(x, notation_));
  if (std::isinf(r)) {
    // Beyond the extended range too: the key gives no result.
    showResult(0);
  } else {
    showResult(r);
  }
  ajustafuente();
  entry_.numeronuevo = true;
  entry_.haycoma = false;
  changed();
}

// ---------------------------------------------------------------- memories

void Calculator::Copiar1Click() {
  // The display text is copied as shown, in the run's notation, to both the memory and the
  // clipboard.
  state_.Memoria = activeDisplay();
  services_.setClipboardText(state_.Memoria);
  state_.Memo1.push_back(keyHint("M1"));
  changed();
}

void Calculator::Pegar1Click() {
  // Memoria takes the clipboard text even when recall rejects it. In that case the display stays
  // unchanged but the history still logs the key.
  state_.Memoria = services_.clipboardText();
  entry_.operandopuesto = false;
  recall(state_.Memoria);
  state_.Memo1.push_back(keyHint("Mr1"));
  changed();
}

void Calculator::setMemoria(std::string text) {
  state_.Memoria = std::move(text);
  changed();
}

void Calculator::VLESelectCell(int row) {
  // Rows outside 0 to kMemoryRows - 1 are ignored, which keeps filamemoria a valid index for
  // m2Click.
  if (row < 0 || row >= kMemoryRows) return;
  state_.filamemoria = row;
  changed();
}

void Calculator::setMemoryRow(int row, std::string text) {
  if (row < 0 || row >= kMemoryRows) return;
  state_.VLE[static_cast<std::size_t>(row)] = std::move(text);
  changed();
}

void Calculator::m2Click(MemoryKey key) {
  // Indexes with filamemoria without checking it. That relies on VLESelectCell being the only
  // setter shown here, and it enforces the range.
  std::string& cell = state_.VLE[static_cast<std::size_t>(state_.filamemoria)];
  const char* name = "m2";
  switch (key) {
    case MemoryKey::m2: cell = activeDisplay(); break;
    case MemoryKey::mr2:
      name = "mr2";
      entry_.operandopuesto = false;
      // A cell that is not a readable number beeps and leaves the display unchanged.
      if (!recall(cell)) services_.beep();
      break;
    case MemoryKey::mc2:
      name = "mc2";
      cell = "0";
      break;
  }
  // The history logs the row's name and the cell's content after the key. For example, storing 5
  // in row 0 logs "Guarda en la memoria M2 5".
  state_.Memo1.push_back(keyHint(name) + " " + rowName(state_.filamemoria) + " " + cell);
  changed();
}

const std::vector<std::string>& Calculator::guardamem() {
  // Slot 0 receives Memoria and slot k + 1 receives VLE[k]. A text that is not a readable number
  // keeps the slot's previous saved value.
  const auto save = [this](std::size_t k, const std::string& text) {
    if (const std::optional<double> value = displayValue(trimmed(text)); value && esnumero(trimmed(text))) {
      // Values are saved in expression notation so a saved list reads back the same whatever the
      // run's notation.
      savedMemories_[k] = base::expressionForm(*value);
    }
  };
  save(0, state_.Memoria);
  for (std::size_t k = 0; k < state_.VLE.size(); ++k) save(k + 1, state_.VLE[k]);
  services_.notice(keyHint("guardamem") + ": Ok");
  return savedMemories_;
}

void Calculator::loadSavedMemories(const std::vector<std::string>& saved) {
  for (std::size_t k = 0; k < savedMemories_.size(); ++k) {
    // Entries missing from the list load as "0". Entries beyond savedMemories_.size() are ignored.
    const std::string text = k < saved.size() ? trimmed(saved[k]) : std::string("0");
    // Saved in expression notation; older files wrote the notation of
    // their run, which is read as a second chance.
    std::optional<double> value = base::readPlain(text, base::Notation::american());
    // A comma forces the run's notation to be tried. For example, "1,5" fails or misreads as
    // American, so it is reread as a display value. An entry that neither reading accepts becomes
    // "0".
    if (!value || text.find(',') != std::string::npos) value = displayValue(text);
    savedMemories_[k] = value ? base::expressionForm(*value) : "0";
  }
  const auto shown = [this](std::size_t k) {
    // Every slot is now in expression notation or "0", so reading it back as American always
    // succeeds. The value is then shown in the run's notation.
    return base::plainForm(*base::readPlain(savedMemories_[k], base::Notation::american()), notation_);
  };
  state_.Memoria = shown(0);
  for (std::size_t k = 0; k < state_.VLE.size(); ++k) state_.VLE[k] = shown(k + 1);
  changed();
}

void Calculator::abremem() {
  // The copy is needed because loadSavedMemories overwrites savedMemories_ while it reads the list
  // it was given.
  const std::vector<std::string> saved = savedMemories_;
  loadSavedMemories(saved);
  services_.notice(keyHint("abremem") + " : OK");
}

// ---------------------------------------------------------------- Ans and history

void Calculator::AnsClick() {
  entry_.operandopuesto = false;
  startLineIfDone();
  // ans_ goes through the normal display path. numeronuevo makes the next digit replace it rather
  // than extend it.
  muestraenpantalla(ans_);
  entry_.numeronuevo = true;
  entry_.haycoma = false;
  state_.Memo1.push_back("Ans");
  ajustafuente();
  changed();
}

void Calculator::BorrarlistaClick() {
  state_.Memo1.clear();
  // The covered copy is dropped too, so a later takeBackLine cannot bring back a line that was
  // cleared.
  coveredLine_.reset();
  state_.Labelinf.clear();
  changed();
}

void Calculator::prepareTransfer() {
  entry_.operandopuesto = false;
  // numeronuevo is cleared here, unlike in recall. The transfers below set it again only where
  // they complete a value.
  entry_.numeronuevo = false;
  takeBackLine();
  if (entry_.ultimaoperacion == LastKey::Equals || entry_.ultimaoperacion == LastKey::Cancel) setLabelinf({});
}

void Calculator::Botonpasa4Click(const std::string& line) {
  // A history line is a result in the run's notation or an expression line;
  // results go onto the line in expression notation.
  const std::string text = trimmed(line);
  std::string operand = text;
  // A readable result is rewritten in expression notation. Anything else is appended exactly as
  // written, as part of an expression.
  if (const std::optional<double> value = displayValue(text)) operand = base::expressionForm(*value);

  // Snapshot of everything the transfer touches. Any exception below restores all three and asks
  // for a value instead.
  const CalculatorState keptState = state_;
  const EntryState keptEntry = entry_;
  const std::optional<std::string> keptCover = coveredLine_;
  try {
    // An empty line is routed through the same restore path as a parse failure.
    if (text.empty()) throw std::invalid_argument("empty line");
    prepareTransfer();
    setLabelinf(state_.Labelinf + operand);
    // Brackets still open are closed for the evaluation only.
    const std::string closing(static_cast<std::size_t>(std::max(entry_.parentesisabiertos, 0)), ')');
    expr::TParser parser;
    parser.setExpression(state_.Labelinf + closing);
    const double value = base::toDouble(parser.Value());
    const std::string plain = base::plainForm(value, notation_);
    // A value whose plain form the display cannot read back counts as a failure and rolls back the
    // transfer.
    if (!displayValue(plain)) throw std::invalid_argument("not shown");
    activeDisplay() = plain;
  } catch (const std::exception&) {
    state_ = keptState;
    entry_ = keptEntry;
    coveredLine_ = keptCover;
    pidevalor();
    return;
  }
  // The line now ends in an operand, so the next key should be an operator.
  entry_.operandopuesto = true;
  entry_.ultimaoperacion = LastKey::Operand;
  entry_.numeronuevo = true;
  entry_.haycoma = false;
  ajustafuente();
  changed();
}

std::string Calculator::Botonpasa3Click() {
  prepareTransfer();
  changed();
  // Returns the display text as shown, without reformatting.
  return activeDisplay();
}

std::string Calculator::botonpasa2Click() {
  prepareTransfer();
  const std::optional<double> value = displayValue(activeDisplay());
  changed();
  // Reformats the display in the run's notation. An unreadable display returns the form of 0.
  return base::plainForm(value.value_or(0), notation_);
}

void Calculator::botonpasaClick(const std::string& result, const std::string& convResultsHint) {
  prepareTransfer();
  const std::string text = trimmed(result);
  // An empty result changes nothing beyond the prepareTransfer step. A non-numeric one only shows
  // a notice naming the results button.
  if (!text.empty()) {
    if (esnumero(text) && displayValue(text)) {
      activeDisplay() = text;
      refreshSides(text);
      ajustafuente();
    } else {
      services_.notice("Click " + convResultsHint);
    }
  }
  changed();
}

// ---------------------------------------------------------------- factorials and constants

void Calculator::factorialClick(CombinatoricsKey key) {
  // Reads Pantae before switching modes. An unreadable display counts as 0, which the range check
  // below rejects.
  const double x = displayValue(state_.Pantae).value_or(0);
  if (!state_.calculatorMode()) pasaacalculadora();
  const double n = std::nearbyint(x);
  // A fractional value is rounded and the user is told. For example 4.6 is used as 5.
  if (n != x) {
    services_.notice(keyHint("redondeo0") + ". " + promptStart(labelvalor_) + " " + base::plainForm(n, notation_));
  }
  // Written negated so that a NaN also fails the range check.
  if (!(n >= 1 && n <= kMaxFactorial)) {
    services_.notice("Debe ser valor entero entre 1 y 1753");
    changed();
    return;
  }
  const int whole = static_cast<int>(n);

  long double r = 1;
  if (key == CombinatoricsKey::factorial) {
    // 5 gives 5 × 4 × 3 × 2 = 120. The value 1 skips the loop and stays 1.
    for (int k = whole; k > 1; --k) r *= k;
  } else {
    const bool variation = key == CombinatoricsKey::variacion;
    const std::string name = variation ? "variacion" : "Combinacion";
    const std::string heading =
        keyHint(name) + (variation ? " V" : " C") + std::to_string(whole) + (variation ? "  m" : " m");
    base::ValueQuestion question{heading, promptStart(labelvalor_) + " m:", "0", base::ValueFormat::Integer};
    const std::optional<std::string> answer = services_.askValue(question);
    if (!answer) {
      changed();
      return;
    }
    // A text that is not a whole number counts as 0.
    const std::optional<double> entered = displayValue(trimmed(*answer));
    // A fractional or unreadable m becomes 0. That gives V(n, 0) = C(n, 0) = 1.
    const double m = entered && std::nearbyint(*entered) == *entered ? *entered : 0;
    if (m > n) {
      services_.notice("n debe ser un valor inferior al valor en display m");
      changed();
      return;
    }
    if (m < 0) {
      services_.notice("m debe ser un valor entero entre 0 y n");
      changed();
      return;
    }
    const int count = static_cast<int>(m);
    if (variation) {
      // V(5, 2) = 5 × 4 = 20.
      for (int k = 0; k < count; ++k) r *= whole - k;
    } else {
      // C(n, m) built as a running product of exact quotients: each step
      // C(n - m + k, k) is a whole number, so nothing overflows before the
      // result does.
      const int shorter = std::min(count, whole - count);
      // Example C(5, 2): shorter is 2. At k = 1, r = 1 × 4 / 1 = 4. At k = 2, r = 4 × 5 / 2 = 10.
      // Using min(m, n - m) keeps the loop short, and C(n, n) gives 1 with no steps.
      for (int k = 1; k <= shorter; ++k) r = r * (whole - shorter + k) / k;
      // Removes any rounding residue left by the long double divisions.
      r = std::nearbyint(r);
    }
  }

  showResult(r);
  entry_.numeronuevo = true;
  ajustafuente();
  entry_.haycoma = false;
  changed();
}

void Calculator::insertacte(const std::string& valor, const std::string& rep) {
  // The constants file writes its values with "," as decimal separator.
  std::string text = trimmed(valor);
  // Under a dot-decimal notation "3,14159" becomes "3.14159".
  for (char& c : text) {
    if (c == ',') c = notation_.decimal;
  }
  if (!displayValue(text)) {
    // An unreadable constant asks for a value and leaves the display alone.
    pidevalor();
    return;
  }
  entry_.operandopuesto = false;
  if (!state_.calculatorMode()) pasaacalculadora();
  startLineIfDone();
  // The constant goes to Pantae directly, because the switch above has already made it the active
  // calculator display.
  state_.Pantae = text;
  refreshSides(text);
  // The caption covers the line until the next key takes it back.
  coveredLine_ = state_.Labelinf;
  setLabelinf("Cte. " + rep);
  state_.Memo1.push_back("Cte. " + rep);
  entry_.numeronuevo = true;
  entry_.haycoma = false;
  ajustafuente();
  changed();
}

}  // namespace numira::calc
