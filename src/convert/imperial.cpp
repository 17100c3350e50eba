/*
 * Converts between metric and imperial units of length, weight and temperature held as text
 * fields, and maps field and button names to their enums without regard to case. A press
 * dispatches by button to one conversion. That conversion reads the pressed unit's field in the
 * current notation, converts it, and rewrites the related fields using the mask chosen by the
 * decimals setting. Length goes through centimetres held as an Amount, so imperial factors apply
 * in fixed point; weight goes through the kilo field's unit in long double. A conversion returns
 * nothing when done and the numeric-value notice when a needed field can't be read or a checked
 * step faults.
 */
#include "convert/imperial.h"

#include <cctype>
#include <cstdint>

#include "base/checked.h"
#include "base/faults.h"
#include "base/mask.h"
#include "base/numread.h"
#include "base/services.h"

namespace numira::convert {

namespace {

// Lowercases byte by byte; the cast to unsigned char keeps bytes above 127 from reaching
// std::tolower as negative values.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Position i holds the name of the ImperialField whose value is i, so this order has to follow the
// enum.
const std::vector<std::string>& fieldNames() {
  static const std::vector<std::string> names = {"centi", "pulga",  "kilom", "milla", "metro", "pie",
                                                 "nudo",  "yarda",  "Jpie",  "Jpulga", "kilo", "onza",
                                                 "arroba", "libra", "cels",  "farh"};
  return names;
}

// Position i holds the name of the ImperialButton whose value is i; the lookups below cast indexes
// straight to the enum.
const std::vector<std::string>& buttonNames() {
  static const std::vector<std::string> names = {"bcenti", "bpulga", "bkilom",  "bmilla", "bmetro",
                                                 "bpie",   "bnudo",  "byarda",  "Bpyp",   "bkilo",
                                                 "blibra", "barroba", "bonza",  "celsb",  "farhb"};
  return names;
}

// An amount of the length group: a plain floating-point number or a
// fixed-point one with exactly four decimals, held as ten-thousandths. A step
// in which a fixed amount takes part gives a fixed amount rounded to four
// decimals, halves to the even one; only a plain number divided by a fixed one
// stays plain. Fixed products and quotients of two fixed amounts are exact
// before that rounding, so a true half is judged as such.
class Amount {
public:
  static Amount plain(long double v) { return Amount(false, 0, v); }
  static Amount fixedTicks(std::int64_t ticks) { return Amount(true, ticks, 0); }
  // Halves to the even one, as every fixed result; beyond the fixed range
  // raises a fault.
  static Amount fixed(long double v) { return fixedTicks(base::roundToInt64(base::checkedMul(v, 10000))); }

  bool isFixed() const { return fixed_; }
  // A plain amount reports its value rounded to four decimals, so every result written through
  // ticks() shares that rounding.
  std::int64_t ticks() const { return fixed_ ? ticks_ : fixed(plain_).ticks_; }
  long double value() const { return fixed_ ? static_cast<long double>(ticks_) / 10000 : plain_; }

  friend Amount operator*(const Amount& a, const Amount& b) {
    // The exact product of ticks carries eight decimals in 128 bits, and dividing by 10000 returns
    // to four: 2.5 × 1.5 is 25000 × 15000 = 375000000, giving 37500, that is 3.75.
    if (a.fixed_ && b.fixed_) return fixedTicks(divideEven(static_cast<__int128>(a.ticks_) * b.ticks_, 10000));
    // Fixed 2.54 times plain 3 scales the ticks to 76200, that is 7.62.
    if (a.fixed_) return fixedTicks(base::roundToInt64(base::checkedMul(static_cast<long double>(a.ticks_), b.plain_)));
    if (b.fixed_) return b * a;
    return plain(base::checkedMul(a.plain_, b.plain_));
  }
  friend Amount operator/(const Amount& a, const Amount& b) {
    if (a.fixed_ && b.fixed_) {
      // 0/0 is reported as an invalid operation, any other value over zero as division by zero.
      if (b.ticks_ == 0) throw base::MathFault(a.ticks_ == 0 ? base::Fault::InvalidOperation : base::Fault::DivisionByZero);
      // Scaling the dividend by 10000 before the exact division keeps four decimals in the
      // quotient.
      return fixedTicks(divideEven(static_cast<__int128>(a.ticks_) * 10000, b.ticks_));
    }
    if (a.fixed_) return fixedTicks(base::roundToInt64(base::checkedDiv(static_cast<long double>(a.ticks_), b.plain_)));
    // Dividing a × 10000 by the ticks divides by the fixed value itself.
    if (b.fixed_) return plain(base::checkedDiv(base::checkedMul(a.plain_, 10000), static_cast<long double>(b.ticks_)));
    return plain(base::checkedDiv(a.plain_, b.plain_));
  }

private:
  Amount(bool fixed, std::int64_t ticks, long double plain) : fixed_(fixed), ticks_(ticks), plain_(plain) {}

  // n / d rounded to the nearest integer, halves to the even one.
  static std::int64_t divideEven(__int128 n, __int128 d) {
    // With the divisor made positive, the sign of n alone sets the rounding direction.
    if (d < 0) n = -n, d = -d;
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    // Steps away from zero when the remainder is over half, or exactly half with an odd quotient:
    // 7/2 gives 4, 5/2 stays 2, -7/2 gives -4.
    if (twice > d || (twice == d && q % 2 != 0)) q += n < 0 ? -1 : 1;
    // The quotient is checked before narrowing, since a product of two large tick counts can
    // exceed int64.
    if (q > INT64_MAX || q < INT64_MIN) throw base::MathFault(base::Fault::Overflow);
    return static_cast<std::int64_t>(q);
  }

  // Chooses whether ticks_ (ten-thousandths) or plain_ carries the value; the other is ignored.
  bool fixed_;
  std::int64_t ticks_;
  long double plain_;
};

}  // namespace

const std::string& imperialFieldName(ImperialField field) { return fieldNames()[static_cast<std::size_t>(field)]; }
const std::string& imperialButtonName(ImperialButton button) {
  return buttonNames()[static_cast<std::size_t>(button)];
}

std::optional<ImperialField> imperialFieldNamed(const std::string& name) {
  for (std::size_t i = 0; i < fieldNames().size(); ++i) {
    // Both sides are lowercased, and the first matching index wins.
    if (lower(fieldNames()[i]) == lower(name)) return static_cast<ImperialField>(i);
  }
  return std::nullopt;
}

std::optional<ImperialButton> imperialButtonNamed(const std::string& name) {
  for (std::size_t i = 0; i < buttonNames().size(); ++i) {
    if (lower(buttonNames()[i]) == lower(name)) return static_cast<ImperialButton>(i);
  }
  return std::nullopt;
}

const std::vector<std::string>& ImperialConverter::decimalsItems() {
  static const std::vector<std::string> items = {"0", "2", "4", "6", "8"};
  return items;
}

const std::vector<std::string>& ImperialConverter::decimalsMasks() {
  // Entry i pairs with decimalsItems()[i]: grouped thousands and up to that many decimals.
  static const std::vector<std::string> masks = {"#,##0", "#,##0.##", "#,##0.####", "#,##0.######",
                                                 "#,##0.########"};
  return masks;
}

ImperialConverter::ImperialConverter(base::Notation notation) : notation_(notation) { fields_.fill("0"); }

int ImperialConverter::decimalsPosition() const {
  for (std::size_t i = 0; i < decimalsItems().size(); ++i) {
    if (decimalsItems()[i] == decimals_) return static_cast<int>(i);
  }
  // A decimals_ value not in the list gives -1, which mask() turns into an empty mask.
  return -1;
}

std::string ImperialConverter::mask() const {
  const int position = decimalsPosition();
  return position < 0 ? std::string() : decimalsMasks()[static_cast<std::size_t>(position)];
}

// Fields are read as the page writes them: grouped thousands included.
std::optional<double> ImperialConverter::read(ImperialField field) const {
  return base::readDisplay(text(field), notation_);
}

void ImperialConverter::write(ImperialField field, double value) {
  setText(field, base::formatMask(value, mask(), notation_));
}

std::optional<std::string> ImperialConverter::press(ImperialButton button) {
  try {
    // Only weight and temperature buttons are listed; every other button, Bpyp included, is
    // handled as length.
    switch (button) {
      case ImperialButton::bkilo:
      case ImperialButton::blibra:
      case ImperialButton::barroba:
      case ImperialButton::bonza: return convertWeight(button);
      case ImperialButton::celsb:
      case ImperialButton::farhb: return convertTemperature(button);
      default: return convertLength(button);
    }
  } catch (const base::MathFault&) {
    return std::string(base::kNumericValueNotice);
  }
}

std::optional<std::string> ImperialConverter::convertLength(ImperialButton button) {
  using F = ImperialField;
  // The feet-and-inches pair is read for every length button, so an unreadable value there gives
  // the notice whichever unit was pressed.
  const std::optional<double> feet = read(F::Jpie);
  const std::optional<double> inches = read(F::Jpulga);
  if (!feet || !inches) return std::string(base::kNumericValueNotice);
  // 5 ft and 6 in give 5 + 6/12 = 5.5 feet.
  const Amount total = Amount::plain(base::checkedAdd(*feet, base::checkedDiv(*inches, 12)));

  // The pressed button's field and its length in centimetres.
  struct Source {
    ImperialButton button;
    ImperialField field;
    // Centimetres per unit; imperial factors are fixed, so their products are fixed too.
    Amount factor;
  };
  const Source sources[] = {
      {ImperialButton::bcenti, F::centi, Amount::plain(1)},
      {ImperialButton::bkilom, F::kilom, Amount::plain(100000)},
      {ImperialButton::bmetro, F::metro, Amount::plain(100)},
      {ImperialButton::bpulga, F::pulga, Amount::fixedTicks(25400)},        // 2.54
      {ImperialButton::bpie, F::pie, Amount::fixedTicks(304800)},           // 30.48
      {ImperialButton::bnudo, F::nudo, Amount::fixedTicks(1853184000)},     // 185318.4
      {ImperialButton::byarda, F::yarda, Amount::fixedTicks(914400)},       // 91.44
      {ImperialButton::bmilla, F::milla, Amount::fixedTicks(1609344000)},   // 160934.4
  };
  const Amount footInCm = Amount::fixedTicks(304800);
  std::optional<Amount> c;
  if (button == ImperialButton::Bpyp) {
    // 5.5 ft × 30.48 gives fixed 167.64 cm.
    c = total * footInCm;
  } else {
    for (const Source& s : sources) {
      if (s.button != button) continue;
      const std::optional<double> value = read(s.field);
      if (!value) return std::string(base::kNumericValueNotice);
      // The centimetres are the value itself, not a product with 1.
      c = button == ImperialButton::bcenti ? Amount::plain(*value) : Amount::plain(*value) * s.factor;
    }
  }

  // Each derived amount is fixed when c is fixed and plain otherwise.
  const Amount m = *c / Amount::plain(100);
  const Amount k = *c / Amount::plain(100000);
  const Amount inch = *c / Amount::fixedTicks(25400);
  const Amount miles = k * Amount::plain(0.6213712);
  // feetOut is fixed for every source, since any step with a fixed amount gives a fixed one.
  const Amount feetOut = m * Amount::fixedTicks(32808);  // 3.2808
  const Amount nautical = m * Amount::plain(0.00054);
  const Amount yards = m * Amount::plain(1.09361);

  // Whole feet toward zero, and the rest in inches to three decimals.
  const std::int64_t allFeet = feetOut.ticks();
  // Integer division truncates toward zero, so -5.5 ft gives -5 whole feet and -5000 ticks left,
  // keeping feet and inches the same sign.
  const std::int64_t wholeFeet = allFeet / 10000;
  // The fraction of a foot times 12 gives inches in ticks: 0.5 ft gives 60000, 6 inches.
  const std::int64_t restInches = (Amount::fixedTicks(allFeet - wholeFeet * 10000) * Amount::plain(12)).ticks();
  std::int64_t thousandths = restInches / 10;
  const std::int64_t left = restInches % 10;
  // Drops the fourth decimal with halves to even: 12345 becomes 1234 thousandths, 12355 becomes
  // 1236.
  if (left > 5 || left < -5 || ((left == 5 || left == -5) && thousandths % 2 != 0)) thousandths += left > 0 ? 1 : -1;

  const std::pair<ImperialField, Amount> results[] = {
      {F::centi, *c},     {F::pulga, inch},  {F::kilom, k},     {F::milla, miles},
      {F::metro, m},      {F::pie, feetOut}, {F::nudo, nautical}, {F::yarda, yards},
      {F::Jpie, Amount::fixedTicks(wholeFeet * 10000)},
      {F::Jpulga, Amount::fixedTicks(thousandths * 10)},
  };
  // Plain amounts are rounded to four decimals here before the mask formats them.
  for (const auto& [field, amount] : results) {
    write(field, static_cast<double>(amount.ticks()) / 10000);
  }
  return std::nullopt;
}

std::optional<std::string> ImperialConverter::convertWeight(ImperialButton button) {
  using F = ImperialField;
  constexpr long double ounce = 0.02835L;
  constexpr long double arroba = 12.700286L;
  // Only the four weight buttons reach here from press; anything but bkilo, blibra and bonza is
  // read from arroba.
  const F source = button == ImperialButton::bkilo    ? F::kilo
                   : button == ImperialButton::blibra ? F::libra
                   : button == ImperialButton::bonza  ? F::onza
                                                      : F::arroba;
  const std::optional<double> value = read(source);
  if (!value) return std::string(base::kNumericValueNotice);
  // The value is carried in the kilo field's unit; at most one factor below applies, and a kilo
  // value passes unchanged.
  long double g = *value;
  if (source == F::onza) g = base::checkedMul(g, ounce);
  if (source == F::arroba) g = base::checkedMul(g, arroba);
  if (source == F::libra) g = base::checkedMul(g, kPound);
  // Each output divides the kilo value by that unit's factor: 2 onza is 0.0567, giving 2 onza back
  // and 0.0567 / 12.700286 arroba; all four are computed before any write.
  const double results[] = {base::toDouble(g), base::toDouble(base::checkedDiv(g, ounce)),
                            base::toDouble(base::checkedDiv(g, arroba)), base::toDouble(base::checkedDiv(g, kPound))};
  write(F::kilo, results[0]);
  write(F::onza, results[1]);
  write(F::arroba, results[2]);
  write(F::libra, results[3]);
  return std::nullopt;
}

std::optional<std::string> ImperialConverter::convertTemperature(ImperialButton button) {
  const bool toFahrenheit = button == ImperialButton::celsb;
  const ImperialField source = toFahrenheit ? ImperialField::cels : ImperialField::farh;
  // An empty source field ends the press with no notice and no change to the other field.
  if (text(source).empty()) return std::nullopt;
  const std::optional<double> value = read(source);
  if (!value) return std::string(base::kNumericValueNotice);
  if (toFahrenheit) {
    // Only the opposite field is written: 100 °C gives 100 × 9 / 5 + 32 = 212.
    write(ImperialField::farh, base::toDouble(base::checkedAdd(base::checkedMul(*value, 9) / 5, 32)));
  } else {
    // 212 °F gives (212 − 32) × 5 / 9 = 100.
    write(ImperialField::cels, base::toDouble(base::checkedMul(base::checkedSub(*value, 32), 5) / 9));
  }
  return std::nullopt;
}

}  // namespace numira::convert
