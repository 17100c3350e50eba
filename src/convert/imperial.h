#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/notation.h"

// The converters of the page "C. Ang." without widgets: lengths between
// metric and imperial units, weights between kilograms, ounces, arrobas and
// pounds, temperatures between Celsius and Fahrenheit. Each group carries
// its own factors; none comes from the unit registry.
namespace numira::convert {

// The sixteen value fields, in the order the command line lists them.
enum class ImperialField {
  centi, pulga, kilom, milla, metro, pie, nudo, yarda, Jpie, Jpulga,
  kilo, onza, arroba, libra,
  cels, farh
};
inline constexpr int kImperialFieldCount = 16;

// The conversion buttons: nine of length, four of weight, two of temperature.
enum class ImperialButton {
  bcenti, bpulga, bkilom, bmilla, bmetro, bpie, bnudo, byarda, Bpyp,
  bkilo, blibra, barroba, bonza,
  celsb, farhb
};

// A field's or button's name as the page names the control.
const std::string& imperialFieldName(ImperialField field);
const std::string& imperialButtonName(ImperialButton button);
// By name, without regard to case ("jpie", "BPYP").
std::optional<ImperialField> imperialFieldNamed(const std::string& name);
std::optional<ImperialButton> imperialButtonNamed(const std::string& name);

class ImperialConverter {
public:
  // The items of the decimals box and their masks, by position.
  static const std::vector<std::string>& decimalsItems();
  static const std::vector<std::string>& decimalsMasks();
  // The international pound in kilograms.
  static constexpr double kPound = 0.45359237;

  // Every field "0", the decimals box on "4".
  explicit ImperialConverter(base::Notation notation);

  const std::string& text(ImperialField field) const { return fields_[static_cast<std::size_t>(field)]; }
  void setText(ImperialField field, const std::string& text) { fields_[static_cast<std::size_t>(field)] = text; }

  // The decimals box: an item selects its position; any other typed text
  // selects none and leaves the mask empty (values in the plain form).
  const std::string& decimals() const { return decimals_; }
  void setDecimals(const std::string& text) { decimals_ = text; }
  int decimalsPosition() const;
  std::string mask() const;

  // A button press. Returns the notice shown ("Especifique un valor
  // numérico") when a field cannot be read or a value cannot be converted;
  // the fields written before that keep their new texts.
  std::optional<std::string> press(ImperialButton button);

private:
  std::optional<std::string> convertLength(ImperialButton button);
  std::optional<std::string> convertWeight(ImperialButton button);
  std::optional<std::string> convertTemperature(ImperialButton button);
  std::optional<double> read(ImperialField field) const;
  void write(ImperialField field, double value);

  base::Notation notation_;
  std::array<std::string, kImperialFieldCount> fields_;
  std::string decimals_ = "4";
};

}  // namespace numira::convert
