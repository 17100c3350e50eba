// The length, weight and temperature converters of the imperial page
// without a window.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/notation.h"
#include "convert/imperial.h"

namespace numira::convert {
namespace {

using F = ImperialField;
using B = ImperialButton;

// Calls that don't pass a notation use this one, which writes a comma between thousands and a dot
// before decimals, as in "185,318.4".
const base::Notation kAmerican = base::Notation::american();
// press() returns this text when a field it must read cannot be parsed, and std::nullopt when it
// succeeds. The tests compare the optional by value.
const std::optional<std::string> kNotice = std::string("Especifique un valor numérico");

// One press scenario. The typed pairs are written before the button is pressed. After the press,
// only the fields listed in expected are compared, so any other field may hold anything. decimals
// defaults to "4", which matches the converter's starting value.
struct Case {
  std::string name;
  std::vector<std::pair<F, std::string>> typed;
  B button;
  std::vector<std::pair<F, std::string>> expected;
  std::string decimals = "4";
};

// Builds a fresh converter for each case so no text carries over between cases. Decimals are set
// first, then the typed fields, then the button is pressed once. The press must return no notice
// before the expected texts are compared.
void check(const Case& c, base::Notation notation = kAmerican) {
  SCOPED_TRACE(c.name);
  ImperialConverter converter(notation);
  converter.setDecimals(c.decimals);
  for (const auto& [field, text] : c.typed) converter.setText(field, text);
  EXPECT_EQ(converter.press(c.button), std::nullopt);
  for (const auto& [field, text] : c.expected) {
    // Names the field in the failure message, since one case checks up to ten fields.
    EXPECT_EQ(converter.text(field), text) << imperialFieldName(field);
  }
}

// The expected texts pin the output digit for digit, rounding included. For example, 1 inch gives
// 2.54 cm and 0.0254 m, and 1/12 ft = 0.08333 shows as "0.0833". The Jpie/Jpulga pair holds whole
// feet and the remaining inches, so 100 cm gives 3 ft and "3.37" in. For 5 ft 6 in the expected
// pair reads 5 and 5.999, not 5 and 6.
TEST(ImperialLength, EveryButtonFillsEveryLengthField) {
  const Case cases[] = {
      {"1 inch", {{F::pulga, "1"}}, B::bpulga,
       {{F::centi, "2.54"}, {F::pulga, "1"}, {F::kilom, "0"}, {F::milla, "0"}, {F::metro, "0.0254"},
        {F::pie, "0.0833"}, {F::nudo, "0"}, {F::yarda, "0.0278"}, {F::Jpie, "0"}, {F::Jpulga, "1"}}},
      {"100 cm", {{F::centi, "100"}}, B::bcenti,
       {{F::centi, "100"}, {F::pulga, "39.3701"}, {F::kilom, "0.001"}, {F::milla, "0.0006"}, {F::metro, "1"},
        {F::pie, "3.2808"}, {F::nudo, "0.0005"}, {F::yarda, "1.0936"}, {F::Jpie, "3"}, {F::Jpulga, "3.37"}}},
      {"5 feet 6 inches", {{F::Jpie, "5"}, {F::Jpulga, "6"}}, B::Bpyp,
       {{F::centi, "167.64"}, {F::pulga, "66"}, {F::kilom, "0.0017"}, {F::milla, "0.0011"}, {F::metro, "1.6764"},
        {F::pie, "5.4999"}, {F::nudo, "0.0009"}, {F::yarda, "1.8333"}, {F::Jpie, "5"}, {F::Jpulga, "5.999"}}},
      // 185318.4 cm one way, 0.00054 per metre the other.
      {"1 nautical mile", {{F::nudo, "1"}}, B::bnudo, {{F::centi, "185,318.4"}, {F::nudo, "1.0007"}}},
      {"1 km", {{F::kilom, "1"}}, B::bkilom,
       {{F::centi, "100,000"}, {F::milla, "0.6214"}, {F::metro, "1,000"}, {F::pie, "3,280.8"}, {F::nudo, "0.54"},
        {F::yarda, "1,093.61"}, {F::Jpie, "3,280"}, {F::Jpulga, "9.6"}}},
      {"-1.5 feet", {{F::pie, "-1.5"}}, B::bpie,
       {{F::centi, "-45.72"}, {F::metro, "-0.4572"}, {F::pie, "-1.5"}, {F::Jpie, "-1"}, {F::Jpulga, "-6"}}},
      {"2 m", {{F::metro, "2"}}, B::bmetro, {{F::centi, "200"}, {F::pulga, "78.7402"}, {F::yarda, "2.1872"}}},
      {"1 mile", {{F::milla, "1"}}, B::bmilla,
       {{F::centi, "160,934.4"}, {F::kilom, "1.6093"}, {F::milla, "1"}, {F::metro, "1,609.344"}, {F::pie, "5,279.9358"},
        {F::Jpie, "5,279"}, {F::Jpulga, "11.23"}}},
      {"3 yards", {{F::yarda, "3"}}, B::byarda, {{F::centi, "274.32"}, {F::metro, "2.7432"}, {F::yarda, "3"}}},
      // Every result passes through four decimals, whatever the box says.
      {"1 cm with 8 decimals", {{F::centi, "1"}}, B::bcenti, {{F::pulga, "0.3937"}}, "8"},
      {"1 cm with no decimals", {{F::centi, "1"}}, B::bcenti, {{F::pulga, "0"}, {F::metro, "0"}}, "0"},
      // A typed text that is no item leaves the mask empty: the plain form.
      {"1 km, typed decimals", {{F::kilom, "1"}}, B::bkilom, {{F::centi, "100000"}, {F::Jpie, "3280"}}, "3"},
  };
  // Every case runs through check() with the American notation.
  for (const Case& c : cases) check(c);
}

// After the km press the fields hold grouped text such as "3,280.8". Pressing bpie must parse that
// text back rather than reject the comma: 3280.8 × 0.3048 = 999.98784, shown as "999.9878".
// Pressing the pair button then reads "3,280" back and keeps it.
TEST(ImperialLength, GroupedFieldsAreReadBack) {
  ImperialConverter converter(kAmerican);
  converter.setText(F::kilom, "1");
  converter.press(B::bkilom);
  ASSERT_EQ(converter.text(F::Jpie), "3,280");
  ASSERT_EQ(converter.text(F::pie), "3,280.8");
  // The page wrote the grouped texts itself; the next presses read them.
  EXPECT_EQ(converter.press(B::bpie), std::nullopt);
  EXPECT_EQ(converter.text(F::metro), "999.9878");
  EXPECT_EQ(converter.press(B::Bpyp), std::nullopt);
  EXPECT_EQ(converter.text(F::Jpie), "3,280");
}

TEST(ImperialLength, EuropeanNotation) {
  check({"1 km", {{F::kilom, "1,5"}}, B::bkilom,
         {{F::centi, "150.000"}, {F::pie, "4.921,2"}, {F::Jpie, "4.921"}, {F::Jpulga, "2,4"}, {F::milla, "0,9321"}}},
        base::Notation::european());
  ImperialConverter converter(base::Notation::european());
  converter.setText(F::pie, "3.280,8");
  EXPECT_EQ(converter.press(B::bpie), std::nullopt);
  EXPECT_EQ(converter.text(F::metro), "999,9878");
}

// Each case leaves one field unreadable: empty, text, two dots, or 1e300. The pair fields are read
// even when another button is pressed. After the notice, metro still reads "0", so nothing was
// written.
TEST(ImperialLength, UnreadableFieldsGiveTheNotice) {
  struct NoticeCase {
    std::string name;
    F field;
    std::string text;
    B button;
  };
  const NoticeCase cases[] = {
      {"empty inches of the pair, another button", F::Jpulga, "", B::bcenti},
      {"text in the feet of the pair", F::Jpie, "x", B::bmetro},
      {"the pressed field", F::yarda, "1..2", B::byarda},
      {"beyond the fixed range", F::milla, "1e300", B::bmilla},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ImperialConverter converter(kAmerican);
    converter.setText(c.field, c.text);
    EXPECT_EQ(converter.press(c.button), kNotice);
    EXPECT_EQ(converter.text(F::metro), "0");
  }
  // A field that is not the pressed one's is not read.
  ImperialConverter converter(kAmerican);
  converter.setText(F::pie, "x");
  converter.setText(F::metro, "1");
  EXPECT_EQ(converter.press(B::bmetro), std::nullopt);
  EXPECT_EQ(converter.text(F::pie), "3.2808");
}

// Unlike the length fields, the weight results honour the decimals box. With "8", 1 lb gives
// 0.45359237 kg, the full international pound. With "4", 2 arrobas give 25.4006 kg, and 16 oz give
// exactly 1 lb. The "grouped" case reads "2,204.6226" lb back as 1,000 kg.
TEST(ImperialWeight, TheInternationalPoundBothWays) {
  const Case cases[] = {
      {"1 kg", {{F::kilo, "1"}}, B::bkilo,
       {{F::kilo, "1"}, {F::onza, "35.2734"}, {F::arroba, "0.0787"}, {F::libra, "2.2046"}}},
      {"1 lb", {{F::libra, "1"}}, B::blibra,
       {{F::kilo, "0.4536"}, {F::onza, "15.9997"}, {F::arroba, "0.0357"}, {F::libra, "1"}}},
      {"1 lb, 8 decimals", {{F::libra, "1"}}, B::blibra, {{F::kilo, "0.45359237"}}, "8"},
      {"1 kg, 8 decimals", {{F::kilo, "1"}}, B::bkilo, {{F::onza, "35.27336861"}, {F::libra, "2.20462262"}}, "8"},
      {"2 arrobas", {{F::arroba, "2"}}, B::barroba, {{F::kilo, "25.4006"}, {F::arroba, "2"}, {F::libra, "55.9987"}}},
      {"16 ounces", {{F::onza, "16"}}, B::bonza, {{F::kilo, "0.4536"}, {F::onza, "16"}, {F::libra, "1"}}},
      {"grouped", {{F::libra, "2,204.6226"}}, B::blibra, {{F::kilo, "1,000"}}},
  };
  for (const Case& c : cases) check(c);

  ImperialConverter converter(kAmerican);
  converter.setText(F::kilo, "1");
  // The kilogram button does not read the ounce field, so this "x" causes no notice.
  converter.setText(F::onza, "x");  // not read by the kilogram button
  EXPECT_EQ(converter.press(B::bkilo), std::nullopt);
  // An empty arroba field read by its own button gives the notice. kilo keeps its earlier "1",
  // because a failed press writes nothing.
  converter.setText(F::arroba, "");
  EXPECT_EQ(converter.press(B::barroba), kNotice);
  EXPECT_EQ(converter.text(F::kilo), "1");
}

// The conversions are 100 °C to 212 °F, and (98.6 − 32) × 5/9 = 37. Results keep thousands
// grouping, as in "1,832". An empty Celsius field leaves Fahrenheit at its typed 5 with no notice.
// An empty Fahrenheit field gives 0 °C. A word such as "hot" gives the notice and leaves
// Fahrenheit at "0".
TEST(ImperialTemperature, BothWaysAndTheEmptyField) {
  const Case cases[] = {
      {"100 C", {{F::cels, "100"}}, B::celsb, {{F::farh, "212"}, {F::cels, "100"}}},
      {"-40 F", {{F::farh, "-40"}}, B::farhb, {{F::cels, "-40"}}},
      {"98.6 F", {{F::farh, "98.6"}}, B::farhb, {{F::cels, "37"}}},
      {"1000 C", {{F::cels, "1000"}}, B::celsb, {{F::farh, "1,832"}}},
      {"empty C", {{F::cels, ""}, {F::farh, "5"}}, B::celsb, {{F::farh, "5"}}},
      {"empty F", {{F::farh, ""}}, B::farhb, {{F::cels, "0"}}},
  };
  for (const Case& c : cases) check(c);
  ImperialConverter converter(kAmerican);
  converter.setText(F::cels, "hot");
  EXPECT_EQ(converter.press(B::celsb), kNotice);
  EXPECT_EQ(converter.text(F::farh), "0");
}

TEST(ImperialConverter, StartsAtZeroWithFourDecimals) {
  ImperialConverter converter(kAmerican);
  // The loop casts each index from 0 to kImperialFieldCount − 1 to a field, so it relies on the
  // fields being numbered contiguously from 0.
  for (int i = 0; i < kImperialFieldCount; ++i) EXPECT_EQ(converter.text(static_cast<F>(i)), "0");
  EXPECT_EQ(converter.decimals(), "4");
  // The four # after the point match the four starting decimals.
  EXPECT_EQ(converter.mask(), "#,##0.####");
  // A decimals text that names no item gives position −1 and an empty mask, which is the plain,
  // ungrouped form.
  converter.setDecimals("x");
  EXPECT_EQ(converter.decimalsPosition(), -1);
  EXPECT_EQ(converter.mask(), "");
  // Name lookups ignore case ("bpyp" finds Bpyp, "JPULGA" finds Jpulga). An unknown name gives
  // std::nullopt instead of a default.
  EXPECT_EQ(imperialButtonNamed("bpyp"), B::Bpyp);
  EXPECT_EQ(imperialFieldNamed("JPULGA"), F::Jpulga);
  EXPECT_EQ(imperialButtonNamed("bfoo"), std::nullopt);
}

}  // namespace
}  // namespace numira::convert
