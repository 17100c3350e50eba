// The trigonometric keys and the angle modes of the scientific page
// (trigonoClick, gradossexClick, modegClick).

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "base/checked.h"
#include "base/faults.h"
#include "base/numberform.h"
#include "base/textcut.h"
#include "calculator.h"

namespace numira::calc {

namespace {

// π as a double: every angle is converted with this value.
constexpr double kPi = 3.141592653589793;

constexpr const char* kTooLarge = "Valor muy grande";
constexpr const char* kOutsideOne = "El valor debe estar entre -1 y +1, listo";
constexpr const char* kNoTangent = "Tangente no definida";
constexpr const char* kNotComputed = "No se calcula";

// A tangent this large only comes from an argument within the rounding of
// π itself of an odd multiple of π/2: no defined value is left to show.
constexpr double kTangentLimit = 1e15;

// Arguments of sinh and cosh from this magnitude on overflow a double.
constexpr double kHyperbolicLimit = 710;

const char* trigKeyName(TrigKey key) {
  switch (key) {
    case TrigKey::opesen: return "opesen";
    case TrigKey::opecos: return "opecos";
    case TrigKey::opetan: return "opetan";
    case TrigKey::arcosen: return "arcosen";
    case TrigKey::arcocoseno: return "arcocoseno";
    case TrigKey::arcotan: return "arcotan";
    case TrigKey::AnguloDeg: return "AnguloDeg";
    case TrigKey::AnguloRad: return "AnguloRad";
    case TrigKey::AnguloGra: return "AnguloGra";
  }
  return "";
}

// The radio button of each mode: its name and caption.
struct ModeButton {
  const char* name;
  const char* caption;
};

ModeButton modeButton(AngleMode mode) {
  switch (mode) {
    case AngleMode::Deg: return {"gradossex", "Deg"};
    case AngleMode::Rad: return {"Radianes", "Rad"};
    case AngleMode::Grad: return {"Gradoscen", "Grad"};
  }
  return {"gradossex", "Deg"};
}

AngleMode nextMode(AngleMode mode) {
  switch (mode) {
    case AngleMode::Deg: return AngleMode::Rad;
    case AngleMode::Rad: return AngleMode::Grad;
    case AngleMode::Grad: return AngleMode::Deg;
  }
  return AngleMode::Deg;
}

// Half a turn in each unit; a conversion is x × half turn of the target ÷
// half turn of the source (multiplication first).
double halfTurn(AngleMode mode) {
  switch (mode) {
    case AngleMode::Deg: return 180;
    case AngleMode::Rad: return kPi;
    case AngleMode::Grad: return 200;
  }
  return 180;
}

// Rounds to 14 decimals, halves to even, in floating point. From 2^digits on
// the scaled value has no fraction left, so the value already carries no
// digit at the 14th decimal that rounding could change.
long double round14(long double r) {
  constexpr long double kScale = 1e14L;
  const long double scaled = r * kScale;
  const long double exact = std::ldexp(1.0L, std::numeric_limits<long double>::digits);
  if (!(std::fabs(scaled) < exact)) return r;
  return std::nearbyint(scaled) / kScale;
}

// The double argument of a circular function: x in the angle mode, in
// radians. A degree or grad value too large for the product overflows.
double toRadians(double x, AngleMode mode) {
  if (mode == AngleMode::Rad) return x;
  const double argument = x * kPi / halfTurn(mode);
  if (!std::isfinite(argument)) base::raise(base::Fault::Overflow);
  return argument;
}

double fromRadians(double radians, AngleMode mode) {
  return mode == AngleMode::Rad ? radians : radians * halfTurn(mode) / kPi;
}

// Where the tangent has no value. Degrees and grads typed as an odd multiple
// of a right angle are caught exactly (fmod is exact); a radian value can
// only come near one, where the computed tangent exceeds kTangentLimit.
bool tangentUndefined(double x, AngleMode mode, double tangent) {
  if (mode != AngleMode::Rad) {
    const double right = halfTurn(mode) / 2;
    if (std::fmod(std::fabs(x), 2 * right) == right) return true;
  }
  return std::fabs(tangent) > kTangentLimit;
}

// What a key makes of its operand x: the result, or a notice (the key then
// shows x), and for the conversion keys the mode checked afterwards.
struct Outcome {
  Outcome() = default;
  Outcome(long double v, const char* why = nullptr) : value(v), notice(why) {}
  long double value = 0;
  const char* notice = nullptr;
  std::optional<AngleMode> checks;
};

Outcome circular(TrigKey key, double x, AngleMode mode) {
  switch (key) {
    case TrigKey::opesen: return {std::sin(toRadians(x, mode))};
    case TrigKey::opecos: return {std::cos(toRadians(x, mode))};
    case TrigKey::opetan: {
      const double tangent = std::tan(toRadians(x, mode));
      if (tangentUndefined(x, mode, tangent)) return {x, kNoTangent};
      return {tangent};
    }
    case TrigKey::arcosen:
    case TrigKey::arcocoseno:
      if (!(x >= -1 && x <= 1)) return {x, kOutsideOne};
      return {fromRadians(key == TrigKey::arcosen ? std::asin(x) : std::acos(x), mode)};
    case TrigKey::arcotan: return {fromRadians(std::atan(x), mode)};
    default: return {x};
  }
}

// Hyperbolic functions in extended precision (sinh of 1E-10 keeps its
// digits); the angle mode plays no part.
Outcome hyperbolic(TrigKey key, double x) {
  const long double v = x;
  switch (key) {
    case TrigKey::opesen:
    case TrigKey::opecos:
      if (!(std::fabs(x) < kHyperbolicLimit)) return {v, kTooLarge};
      return {key == TrigKey::opesen ? std::sinh(v) : std::cosh(v)};
    case TrigKey::opetan: return {std::tanh(v)};
    case TrigKey::arcosen: return {std::asinh(v)};
    case TrigKey::arcocoseno:
      if (!(x >= 1)) return {v, kOutsideOne};
      return {std::acosh(v)};
    case TrigKey::arcotan:
      if (!(x > -1 && x < 1)) return {v, kOutsideOne};
      return {std::atanh(v)};
    default: return {v};
  }
}

std::optional<AngleMode> conversionTarget(TrigKey key) {
  switch (key) {
    case TrigKey::AnguloDeg: return AngleMode::Deg;
    case TrigKey::AnguloRad: return AngleMode::Rad;
    case TrigKey::AnguloGra: return AngleMode::Grad;
    default: return std::nullopt;
  }
}

// The result of a key, rounded to 14 decimals; a converted angle is not
// rounded, an angle already in the key's unit is. Raises MathFault for a
// computation that overflows or has no value.
Outcome compute(TrigKey key, double x, AngleMode mode, bool hyperbolicMode) {
  if (const std::optional<AngleMode> target = conversionTarget(key)) {
    Outcome converted{round14(x)};
    if (*target != mode) {
      // In extended precision: an angle near the double limit still
      // converts, and a result beyond it goes to the extended form.
      converted.value = base::checkedDiv(base::checkedMul(x, halfTurn(*target)), halfTurn(mode));
    }
    converted.checks = target;
    return converted;
  }
  Outcome outcome = hyperbolicMode ? hyperbolic(key, x) : circular(key, x, mode);
  outcome.value = round14(base::checkResult(outcome.value));
  return outcome;
}

}  // namespace

// ---------------------------------------------------------------- keys

void Calculator::trigonoClick(TrigKey key) {
  const std::string hint = keyHint(trigKeyName(key));
  // The operand is read before the switch to calculator mode.
  const std::optional<double> read = state_.Pantae.empty() ? std::optional<double>(0.0) : displayValue(state_.Pantae);
  if (!read) {
    services_.beep();
    return;
  }
  double x = *read;
  if (!state_.calculatorMode()) pasaacalculadora();

  // Right after an operator the display's value is on the line already:
  // the key asks for its own operand. The expression line stays as it is.
  if (entry_.numeronuevo && entry_.ultimaoperacion != LastKey::Equals) {
    const std::optional<double> entered = entravalor(hint, operandPrompt(), x, base::ValueFormat::Float);
    if (!entered) {
      changed();
      return;
    }
    x = *entered;
    entry_.operandopuesto = false;
    takeBackLine();
  }
  state_.Pantap = "0";

  Outcome outcome;
  try {
    outcome = compute(key, x, state_.angleMode, state_.hiperbolica);
  } catch (const base::MathFault&) {
    services_.message(kNotComputed);
    changed();
    return;
  }
  // A key that cannot compute tells why and shows its operand.
  if (outcome.notice) services_.notice(outcome.notice);
  if (outcome.checks && *outcome.checks != state_.angleMode) checkAngleMode(*outcome.checks);

  state_.Memo1.push_back(hint + " " + base::plainForm(x, notation_));
  showResult(outcome.value);
  entry_.numeronuevo = true;
  if (base::characterCount(state_.Pantae) >= 15) setFont(DisplayFont::Small);
  entry_.haycoma = false;
  changed();
}

// ---------------------------------------------------------------- angle modes

std::string Calculator::givenHint(const std::string& name) const {
  const auto found = hints_.find(name);
  return found == hints_.end() ? std::string() : found->second;
}

void Calculator::checkAngleMode(AngleMode mode) {
  const ModeButton button = modeButton(mode);
  state_.angleMode = mode;
  state_.modeg = button.caption;
  state_.modegHint = givenHint(button.name);  // the form gives the buttons no hint
  if (state_.hiperbolica) setHyperbolic(false);
}

void Calculator::setHyperbolic(bool checked) {
  state_.hiperbolica = checked;
  if (checked) {
    state_.modeg = "Hyp";
    state_.modegHint = "Hyperbolic";
    state_.sinCaption = "Sinh";
    state_.cosCaption = "Cosh";
    state_.tanCaption = "Tanh";
  } else {
    // The label takes the checked button's caption as its hint too.
    state_.modeg = modeButton(state_.angleMode).caption;
    state_.modegHint = state_.modeg;
    state_.sinCaption = "Sin";
    state_.cosCaption = "Cos";
    state_.tanCaption = "Tan";
  }
}

void Calculator::gradossexClick(AngleMode mode) {
  if (!state_.calculatorMode()) pasaacalculadora();
  checkAngleMode(mode);
  changed();
}

void Calculator::hiperbolicaClick(bool checked) {
  if (!state_.calculatorMode()) pasaacalculadora();
  setHyperbolic(checked);
  changed();
}

void Calculator::modegClick() { gradossexClick(nextMode(state_.angleMode)); }

}  // namespace numira::calc
