// The keys of the scientific page: logarithms, powers, roots, rounding,
// circle and sphere, unit multipliers, bases, sexagesimal degrees and
// typed formulas (cientifica).

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/checked.h"
#include "base/faults.h"
#include "base/numberform.h"
#include "base/rounding.h"
#include "calculator.h"

namespace numira::calc {

namespace {

// 2π, π, 4π and 4π/3 to the extended precision the keys compute in.
constexpr long double kTwoPi = 6.283185307179586476925286766559006L;
constexpr long double kPi = 3.141592653589793238462643383279503L;
constexpr long double kFourPi = 12.56637061435917295385057353311801L;
constexpr long double kFourThirdsPi = 4.188790204786390984616857844372671L;

const char* keyName(ScientificKey key) {
  switch (key) {
    case ScientificKey::Logar: return "Logar";
    case ScientificKey::expoe: return "expoe";
    case ScientificKey::x2: return "x2";
    case ScientificKey::expo10: return "expo10";
    case ScientificKey::cuarta: return "cuarta";
    case ScientificKey::quinta: return "quinta";
    case ScientificKey::loga10: return "loga10";
    case ScientificKey::loga2: return "loga2";
    case ScientificKey::logax: return "logax";
    case ScientificKey::modulo: return "modulo";
    case ScientificKey::redonmenos: return "redonmenos";
    case ScientificKey::redonmas: return "redonmas";
    case ScientificKey::truncar: return "truncar";
    case ScientificKey::frac2: return "frac2";
    case ScientificKey::raiz3: return "raiz3";
    case ScientificKey::raizy: return "raizy";
    case ScientificKey::Exponente: return "Exponente";
    case ScientificKey::hipo: return "hipo";
    case ScientificKey::cir_peri: return "cir_peri";
    case ScientificKey::circ_area: return "circ_area";
    case ScientificKey::esfe_area: return "esfe_area";
    case ScientificKey::esfe_volum: return "esfe_volum";
    case ScientificKey::multi1: return "multi1";
    case ScientificKey::multi2: return "multi2";
    case ScientificKey::multi3: return "multi3";
    case ScientificKey::multi4: return "multi4";
    case ScientificKey::multi5: return "multi5";
    case ScientificKey::Multi6: return "Multi6";
    case ScientificKey::Multi7: return "Multi7";
    case ScientificKey::Multi8: return "Multi8";
    case ScientificKey::Multi9: return "Multi9";
    case ScientificKey::multi10: return "multi10";
    case ScientificKey::hexi: return "hexi";
    case ScientificKey::Bin: return "Bin";
    case ScientificKey::octal: return "octal";
    case ScientificKey::gms: return "gms";
    case ScientificKey::expresion: return "expresion";
    case ScientificKey::expoxy: return "expoxy";
  }
  return "";
}

// A dialog of the key was cancelled: the key ends with nothing logged or shown.
struct Cancelled {};

// The general power in extended precision; a result beyond the extended
// range, or a negative base with a non-integral exponent, faults.
long double power(long double base, long double exponent) {
  return base::checkResult(std::pow(base, exponent));
}

// The logarithm keys refuse what has no real logarithm with a notice.
constexpr const char* kNotPositive = "No es posible valor nulo o negativo";

// The caption of `Labelvalor` as prompts start it ("Valor"): the operand
// prompt without its " x:".
std::string valueCaption(std::string prompt) {
  constexpr std::string_view tail = " x:";
  if (prompt.size() >= tail.size() && prompt.compare(prompt.size() - tail.size(), tail.size(), tail) == 0) {
    prompt.resize(prompt.size() - tail.size());
  }
  return prompt;
}

// The whole number a base key's field starts from: the low 32 bits of the
// value rounded to a whole number, as a two's-complement word.
std::uint32_t low32(double x) {
  constexpr double kWord = 4294967296.0;
  double bits = std::fmod(base::roundHalfEven(x), kWord);  // exact for every double
  if (bits < 0) bits += kWord;
  return static_cast<std::uint32_t>(bits);
}

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string inBase(std::uint32_t value, unsigned radix) {
  if (value == 0) return "0";
  std::string text;
  for (; value > 0; value /= radix) text.insert(text.begin(), kDigits[value % radix]);
  return text;
}

// A text read digit by digit in `radix` (letters in either case; an empty
// text is 0), or nothing when a character is not a digit of the base. The
// value is built in extended precision, exact up to 2^64; longer texts round
// like any long number and the extended range is the only bound.
std::optional<long double> readInBase(const std::string& text, unsigned radix) {
  long double value = 0;
  for (char c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::size_t digit = kDigits.find(c);
    if (digit == std::string_view::npos || digit >= radix) return std::nullopt;
    value = base::checkedAdd(base::checkedMul(value, radix), static_cast<long double>(digit));
  }
  return value;
}

}  // namespace

void Calculator::cientifica(ScientificKey key) {
  // x^y is an operator of the chain: the power of the value shown and the
  // next one, "2 x^y 10 =" giving 1024, as the expression line writes it.
  if (key == ScientificKey::expoxy) {
    if (!state_.calculatorMode()) pasaacalculadora();
    operarClick('^');
    return;
  }
  const std::string hint = keyHint(keyName(key));

  // The operand is the euro/calculator display, read before the switch to
  // calculator mode. A text that is no number (an extended value shown by
  // the fallback) gives the key nothing to work on.
  std::optional<double> read = displayValue(state_.Pantae);
  if (!state_.Pantae.empty() && !read) {
    services_.beep();
    return;
  }
  if (!state_.calculatorMode()) pasaacalculadora();
  // The euro display is empty while a local amount is being typed; the
  // switch has just brought that amount over, and it is the operand.
  if (!read) read = state_.Pantae.empty() ? 0.0 : displayValue(state_.Pantae).value_or(0.0);
  double x = *read;
  takeBackLine();
  if (entry_.ultimaoperacion == LastKey::Cancel) setLabelinf({});

  // The value dialog: the text left in its field, Cancelled when cancelled.
  const auto ask = [this](const std::string& heading, const std::string& prompt, std::string proposal,
                          base::ValueFormat format) {
    const std::optional<std::string> answer = services_.askValue({heading, prompt, std::move(proposal), format});
    if (!answer) throw Cancelled{};
    return *answer;
  };
  // A number typed into a float or integer field; an empty field is 0.
  const auto number = [this](const std::string& text) -> std::optional<double> {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0.0;
    return displayValue(text.substr(first, text.find_last_not_of(' ') - first + 1));
  };
  const auto plain = [this](double v) { return base::plainForm(v, notation_); };

  // Right after an operator the display's value is on the line already:
  // the key asks for its own operand. The formula key brings its own value.
  if (entry_.numeronuevo && entry_.ultimaoperacion != LastKey::Equals && key != ScientificKey::expresion) {
    std::optional<double> entered;
    try {
      entered = number(ask(hint, operandPrompt(), plain(x), base::ValueFormat::Float));
    } catch (const Cancelled&) {
      changed();
      return;
    }
    if (!entered) {
      services_.message("No se calcula");
      changed();
      return;
    }
    x = *entered;
    entry_.operandopuesto = false;
  }

  state_.Pantap = "0";

  long double r = x;
  try {
    if (displayValue(state_.Pantae)) muestraenpantalla(state_.Pantae);
    const long double lx = x;
    switch (key) {
      case ScientificKey::Logar:
      case ScientificKey::loga10:
      case ScientificKey::loga2:
        if (x <= 0) {
          services_.notice(kNotPositive);
        } else {
          r = key == ScientificKey::Logar    ? std::log(lx)
              : key == ScientificKey::loga10 ? std::log10(lx)
                                             : std::log2(lx);
        }
        break;
      case ScientificKey::expoe: r = base::checkResult(std::exp(lx)); break;
      case ScientificKey::x2: r = power(2, lx); break;
      case ScientificKey::expo10: r = power(10, lx); break;
      case ScientificKey::cuarta: r = power(lx, 4); break;
      case ScientificKey::quinta: r = power(lx, 5); break;
      case ScientificKey::logax: {
        const std::optional<double> radix =
            number(ask(hint, "Base del logaritmo:", plain(10), base::ValueFormat::Float));
        if (!radix) throw std::invalid_argument("base");
        if (x <= 0) {
          services_.notice(kNotPositive);
        } else if (*radix == 1 || *radix == 0) {
          services_.notice("Valor de base no se calcula");
        } else {
          if (*radix < 0) base::raise(base::Fault::InvalidOperation);
          r = std::log(lx) / std::log(static_cast<long double>(*radix));
        }
        break;
      }
      case ScientificKey::modulo:
        if (x > 0) {
          state_.Estado = valueCaption(operandPrompt()) + " ya es positivo [+] ";
        } else if (x < 0) {
          r = -lx;
        } else {
          r = 0;
        }
        break;
      // Floor, ceiling and truncation of the double itself: no integer
      // conversion, so values beyond any integer type keep their size.
      case ScientificKey::redonmenos: r = std::floor(x); break;
      case ScientificKey::redonmas: r = std::ceil(x); break;
      case ScientificKey::truncar: r = std::trunc(x); break;
      case ScientificKey::frac2: r = lx - std::trunc(lx); break;
      case ScientificKey::raiz3: r = std::cbrt(lx); break;
      case ScientificKey::raizy: {
        const std::optional<double> degree =
            number(ask(hint, "Grado de la raíz:", plain(1), base::ValueFormat::Float));
        if (!degree) throw std::invalid_argument("degree");
        const long double n = *degree;
        if (n == 0) break;
        if (x >= 0) {
          r = power(lx, 1 / n);
        } else if (std::trunc(n) != n) {
          base::raise(base::Fault::InvalidOperation);
        } else if (std::fmod(std::fabs(n), 2) == 1) {
          r = -power(-lx, 1 / n);
        } else {
          services_.notice("No posible num. negativo en raíz par");
        }
        break;
      }
      case ScientificKey::Exponente: {
        const std::optional<double> n =
            number(ask(hint + " (" + state_.Pantae + "E000)", valueCaption(operandPrompt()) + " exponente base 10:",
                       plain(10), base::ValueFormat::Float));
        if (!n) throw std::invalid_argument("exponent");
        if (*n > 300) {
          services_.notice("Exponente muy grande, no se calcula");
        } else {
          r = base::checkedMul(lx, power(10, *n));
        }
        break;
      }
      case ScientificKey::hipo: {
        // An entry that does not read as a number counts as 0.
        const double a =
            number(ask("Cateto 1 (1er lado corto del triángulo rectángulo)", " cateto 1:", plain(1),
                       base::ValueFormat::Float))
                .value_or(0);
        const double b =
            number(ask("Cateto 2 (2º lado corto del triángulo rectángulo)", " cateto 2:", plain(1),
                       base::ValueFormat::Float))
                .value_or(0);
        r = std::hypot(static_cast<long double>(a), static_cast<long double>(b));
        break;
      }
      case ScientificKey::cir_peri: r = base::checkedMul(kTwoPi, lx); break;
      case ScientificKey::circ_area: r = base::checkedMul(base::checkedMul(kPi, lx), lx); break;
      case ScientificKey::esfe_area: r = base::checkedMul(base::checkedMul(kFourPi, lx), lx); break;
      case ScientificKey::esfe_volum:
        r = base::checkedMul(base::checkedMul(base::checkedMul(kFourThirdsPi, lx), lx), lx);
        break;
      // The multipliers are fixed: a hint is a translatable text, never a factor.
      case ScientificKey::multi1: r = base::checkedMul(lx, 1e9L); break;
      case ScientificKey::multi2: r = base::checkedMul(lx, 1e6L); break;
      case ScientificKey::multi3: r = base::checkedMul(lx, 1e3L); break;
      case ScientificKey::multi4: r = lx / 1e3L; break;
      case ScientificKey::multi5: r = lx / 1e6L; break;
      case ScientificKey::Multi6: r = base::checkedMul(lx, 1e12L); break;
      case ScientificKey::Multi7: r = base::checkedMul(lx, 100); break;
      case ScientificKey::Multi8: r = base::checkedMul(lx, 10); break;
      case ScientificKey::Multi9: r = lx / 10; break;
      case ScientificKey::multi10: r = lx / 1e9L; break;
      case ScientificKey::hexi:
      case ScientificKey::Bin:
      case ScientificKey::octal: {
        const unsigned radix = key == ScientificKey::hexi ? 16 : key == ScientificKey::Bin ? 2 : 8;
        const base::ValueFormat format = key == ScientificKey::hexi ? base::ValueFormat::Hexadecimal
                                         : key == ScientificKey::Bin ? base::ValueFormat::Binary
                                                                     : base::ValueFormat::Octal;
        const std::string caption = valueCaption(operandPrompt());
        const std::string prompt = key == ScientificKey::hexi ? caption + " sistema " + hint + " (0-F): "
                                   : key == ScientificKey::Bin ? caption + " sistema " + hint + " (0-1):"
                                                               : caption + " en sistema octal (0-7):";
        const std::string text = ask(hint, prompt, inBase(low32(x), radix), format);
        if (const std::optional<long double> value = readInBase(text, radix)) {
          r = *value;
        } else {
          services_.message("Error en el formato");
        }
        break;
      }
      case ScientificKey::gms: {
        // + 0.0 writes a negative zero as 0.
        const double d = std::trunc(x) + 0.0;
        const double m = (x - d) * 60 + 0.0;
        const double s = std::trunc((m - std::trunc(m)) * 60 * 10) / 10;
        const auto heading = [&](double degrees, double minutes) {
          return hint + ": " + plain(degrees) + "º " + plain(minutes) + " ' " +
                 plain(base::roundHalfEven(s * 100) / 100) + " '' ";
        };
        const std::optional<double> D =
            number(ask(heading(d, std::trunc(m) + 0.0), "º grados (g):", plain(d), base::ValueFormat::Integer));
        if (!D) throw std::invalid_argument("degrees");
        const std::optional<double> M = number(ask(heading(*D, std::trunc(m) + 0.0), " ' " + keyHint("M") + " (m):",
                                                   plain(std::trunc(m) + 0.0), base::ValueFormat::Integer));
        if (!M) throw std::invalid_argument("minutes");
        const std::optional<double> S =
            number(ask(heading(*D, *M), " '' " + keyHint("S") + " (s):", plain(s), base::ValueFormat::Float));
        if (!S) throw std::invalid_argument("seconds");
        x = *D;
        r = static_cast<long double>(*D) + static_cast<long double>(*M) / 60 + static_cast<long double>(*S) / 3600;
        break;
      }
      case ScientificKey::expresion: {
        const std::string text =
            ask("Formula/expresion:", "Ex: sqr(2) + sqrt(2^3+9)", state_.Labelinf, base::ValueFormat::FreeText);
        setLabelinf(text);
        // A text that does not compile is reported by Parser1ParserError
        // and reads 0.
        Parser1.setExpression(state_.Labelinf);
        r = Parser1.Value();
        x = base::toDouble(r);
        state_.Memo1.push_back(state_.Labelinf);
        break;
      }
      case ScientificKey::expoxy: break;  // no computation of its own
    }
  } catch (const Cancelled&) {
    changed();
    return;
  } catch (const std::exception&) {
    services_.message("No se calcula");
  }

  state_.Memo1.push_back(hint + " " + plain(x));
  showResult(r);
  if (key == ScientificKey::expresion) {
    // The formula stands on the line as after "=": the next "=" evaluates
    // it again and the next operator starts a new chain with its value.
    entry_.ultimaoperacion = LastKey::Equals;
    entry_.operandopuesto = true;
    entry_.parentesisabiertos = 0;
  }
  entry_.numeronuevo = true;
  ajustafuente();
  entry_.haycoma = false;
  changed();
}

}  // namespace numira::calc
