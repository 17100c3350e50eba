// The universal converter without a window, over a small registry of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/notation.h"
#include "convert/universal.h"

namespace numira::convert {
namespace {

const base::Notation kEuropean = base::Notation::european();

// Five families registered out of tab order; their tab positions are those
// of the real registry's first five (Area, Distance, Mass, Presion,
// Temperature), plus "Time" without units.
struct Fixture {
  Registry registry;
  Fixture() {
    const FamilyId temperature = registry.RegisterFamily("Temperature");
    registry.RegisterUnit(temperature, "Celsius", [](long double c) { return c; }, [](long double c) { return c; });
    registry.RegisterUnit(
        temperature, "Kelvin", [](long double k) { return k - 273.15L; }, [](long double c) { return c + 273.15L; });
    registry.RegisterUnit(
        temperature, "Fahrenheit", [](long double f) { return (f - 32) * 5 / 9; },
        [](long double c) { return c * 9 / 5 + 32; });
    registry.RegisterUnit(
        temperature, "Rankine", [](long double r) { return r * 5 / 9 - 273.15L; },
        [](long double c) { return (c + 273.15L) * 9 / 5; });
    registry.RegisterUnit(
        temperature, "Reaumur", [](long double r) { return r * 5 / 4; }, [](long double c) { return c * 4 / 5; });

    const FamilyId pressure = registry.RegisterFamily("Presion");
    registry.RegisterUnit(pressure, "Pascales/Pa", 1);
    registry.RegisterUnit(
        pressure, "Sin escala", [](long double v) { return v; },
        [](long double) -> long double { throw ConversionError("no scale"); });
    registry.RegisterUnit(pressure, "Atmósferas/atm", 101325);

    const FamilyId mass = registry.RegisterFamily("Mass");
    registry.RegisterUnit(mass, "Nanogramos/ng/Nanograms", 1e-12);
    registry.RegisterUnit(mass, "kilogramos", 1);
    registry.RegisterUnit(mass, "Libras/lb/Pounds", 0.45359237);
    registry.RegisterUnit(mass, "onzas", 0.028349523125);
    registry.RegisterUnit(mass, "Óbolos", 0.00072);
    registry.RegisterUnit(mass, "Arrobas", 11.502);

    registry.RegisterFamily("Time");

    const FamilyId area = registry.RegisterFamily("Area");
    registry.RegisterUnit(area, "Milímetros cuad./mm²/Square millimeters", 1e-6);
    registry.RegisterUnit(area, "Metros cuadrados/m²/Square meters", 1);

    const FamilyId distance = registry.RegisterFamily("Distance");
    registry.RegisterUnit(distance, "Exametros/Em/Exameters", 1e18);
    registry.RegisterUnit(distance, "Metros/m/Meters", 1);
    registry.RegisterUnit(distance, "Angstroms", 1e-10);
    registry.RegisterUnit(distance, "Milimicras/nm/Millimicrons (nanometros)", 1e-9);
  }
};

constexpr int kArea = 0, kDistance = 1, kMass = 2, kPresion = 3, kTemperature = 4, kTime = 5;

// The line a result must read: the number as formatResult gives it, a space,
// the unit's description.
std::string line(double value, const std::string& description, const std::string& item = "E") {
  return formatResult(value, item, kEuropean) + " " + description;
}

class UniversalConverterTest : public ::testing::Test {
protected:
  Fixture fixture;
  UniversalConverter converter{fixture.registry, kEuropean};
};

TEST_F(UniversalConverterTest, StartsOnTheFirstTabWithItsFirstUnitAndValueOne) {
  const std::vector<std::string> captions = {"Área", "Longitud", "Peso", "Presión", "Temperat.", "Tiempo"};
  ASSERT_EQ(converter.familyCount(), 6);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(converter.familyCaption(k), captions[k]) << k;
  EXPECT_EQ(converter.currentFamily(), kArea);
  EXPECT_EQ(converter.unitLines(),
            (std::vector<std::string>{"Milímetros cuad./mm²/Square millimeters", "Metros cuadrados/m²/Square meters"}));
  EXPECT_EQ(converter.selectedUnit(), 0);
  EXPECT_EQ(converter.value(), "1");
  EXPECT_EQ(converter.format(), "E");
  EXPECT_EQ(converter.results(),
            (std::vector<std::string>{line(1, "Milímetros cuad./mm²/Square millimeters"),
                                      line(1e-6, "Metros cuadrados/m²/Square meters")}));
  EXPECT_EQ(converter.selectedResult(), 0);
  EXPECT_EQ(converter.panelResult(), formatResult(1, "E", kEuropean) + " ");
  EXPECT_EQ(converter.labelUnis(), "Valor  Área:");
  EXPECT_EQ(converter.status(), "Área: Área");
}

// One line per unit in the list's order; the source's own line shows the
// value read with the run's decimal separator, unreadable text as 0.
TEST_F(UniversalConverterTest, ConvertsTheValueIntoEveryUnitOfTheFamily) {
  struct Case {
    int family;
    int source;
    const char* value;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {kTemperature, 0, "100", {100, 373.15, 212, 671.67, 80}},
      {kTemperature, 1, "0", {-273.15, 0, -459.67, 0, -218.52}},
      {kDistance, 2, "1", {1e-28, 1e-10, 1, 0.1}},
      {kDistance, 1, "2,5", {2.5e-18, 2.5, 2.5e10, 2.5e9}},
      {kDistance, 1, "2.5", {0, 0, 0, 0}},
      {kDistance, 1, "abc", {0, 0, 0, 0}},
      {kDistance, 1, "", {0, 0, 0, 0}},
      {kDistance, 1, "-4", {-4e-18, -4, -4e10, -4e9}},
      {kDistance, 2, "1E300", {1e272, 1e290, 1e300, 1e299}},
      {kDistance, 1, "1E309", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " in family " + std::to_string(c.family));
    converter.selectFamily(c.family);
    converter.setValue(c.value);
    converter.selectUnit(c.source);
    const std::vector<std::string> units = converter.unitLines();
    ASSERT_EQ(units.size(), c.expected.size());
    std::vector<std::string> expected;
    for (std::size_t k = 0; k < units.size(); ++k) expected.push_back(line(c.expected[k], units[k]));
    EXPECT_EQ(converter.results(), expected);
    EXPECT_EQ(converter.selectedResult(), c.source);
    EXPECT_EQ(converter.panelResult(), formatResult(c.expected[c.source], "E", kEuropean) + " ");
  }
}

// A failure keeps the lines made and adds "No se puede convertir"; a family
// without units has no source. Clicking the message takes its first word.
TEST_F(UniversalConverterTest, FailuresEndTheListWithAMessage) {
  struct Case {
    const char* what;
    int family;
    int source;
    const char* value;
    std::vector<std::string> expected;
    int selected;
  };
  const Case cases[] = {
      {"overflow after two lines", kDistance, 1, "1E300",
       {line(1e282, "Exametros/Em/Exameters"), line(1e300, "Metros/m/Meters"), "No se puede convertir"}, 1},
      {"a rule that cannot convert", kPresion, 0, "5", {line(5, "Pascales/Pa"), "No se puede convertir"}, 0},
      {"no units", kTime, -1, "5", {"No se encuentra magnitud"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    converter.selectFamily(c.family);
    converter.setValue(c.value);
    converter.selectUnit(c.source);
    EXPECT_EQ(converter.selectedUnit(), c.source);
    EXPECT_EQ(converter.results(), c.expected);
    EXPECT_EQ(converter.selectedResult(), c.selected);
    converter.selectResult(static_cast<int>(c.expected.size()) - 1);
    EXPECT_EQ(converter.panelResult(), "No ");
  }
}

// The result click copies the number and the space after it; a line without
// a space and a click outside the list leave the box as it is.
TEST(UniversalConverterResultClick, CopiesUpToTheFirstSpace) {
  Registry registry;
  const FamilyId family = registry.RegisterFamily("Area");
  registry.RegisterUnit(family, "Uno", 1);
  registry.RegisterUnit(family, "Dos/2 m²", 2);
  registry.RegisterUnit(family, "", 4);
  UniversalConverter converter(registry, kEuropean);
  converter.setValue("8");
  // The description's own spaces are not copied.
  converter.selectResult(1);
  EXPECT_EQ(converter.panelResult(), formatResult(4, "E", kEuropean) + " ");
  converter.selectResult(2);
  EXPECT_EQ(converter.panelResult(), formatResult(2, "E", kEuropean) + " ");
  converter.selectResult(7);
  EXPECT_EQ(converter.selectedResult(), -1);
  EXPECT_EQ(converter.panelResult(), formatResult(2, "E", kEuropean) + " ");
}

// The format item chooses how every number is written; an item not in the
// list changes nothing.
TEST_F(UniversalConverterTest, FormatItemsRewriteEveryLine) {
  converter.selectFamily(kDistance);
  converter.setValue("1234,5");
  converter.selectUnit(1);
  for (const std::string& item : UniversalConverter::formatItems()) {
    SCOPED_TRACE(item);
    converter.setFormat(item);
    EXPECT_EQ(converter.format(), item);
    EXPECT_EQ(converter.results()[1], line(1234.5, "Metros/m/Meters", item));
    EXPECT_EQ(converter.results()[3], line(1234.5e9, "Milimicras/nm/Millimicrons (nanometros)", item));
  }
  converter.setFormat("5");
  EXPECT_EQ(converter.format(), "E");
  EXPECT_EQ(UniversalConverter::formatItems(), (std::vector<std::string>{"0", "1", "2", "3", "4", "6", "8", "E"}));
}

// Sorted, the list follows the folded alphabet and its first unit becomes
// the source; released, the registration order and its first unit return.
TEST_F(UniversalConverterTest, SortedListMakesItsFirstUnitTheSource) {
  converter.selectFamily(kMass);
  converter.setValue("2");
  converter.setSorted(true);
  const std::vector<std::string> sorted = {"Arrobas", "kilogramos", "Libras/lb/Pounds", "Nanogramos/ng/Nanograms",
                                           "Óbolos", "onzas"};
  EXPECT_EQ(converter.unitLines(), sorted);
  EXPECT_EQ(converter.selectedUnit(), 0);
  EXPECT_EQ(converter.results()[0], line(2, "Arrobas"));
  EXPECT_EQ(converter.results()[1], line(23.004, "kilogramos"));
  // Another family is sorted too while the toggle is down.
  converter.selectFamily(kTemperature);
  EXPECT_EQ(converter.unitLines(),
            (std::vector<std::string>{"Celsius", "Fahrenheit", "Kelvin", "Rankine", "Reaumur"}));
  converter.selectFamily(kMass);
  converter.setSorted(false);
  EXPECT_EQ(converter.unitLines()[0], "Nanogramos/ng/Nanograms");
  EXPECT_EQ(converter.results()[0], line(2, "Nanogramos/ng/Nanograms"));
  EXPECT_EQ(converter.results()[1], line(2e-12, "kilogramos"));
}

TEST(UnitOrder, FoldsCaseAndAccents) {
  struct Case {
    const char* a;
    const char* b;
    bool less;
  };
  // A byte that starts no UTF-8 sequence reads as its Latin-1 letter ("Ã").
  const Case cases[] = {
      {"arrobas", "Libras", true},     {"Libras", "arrobas", false}, {"Óbolos", "onzas", true},
      {"Área", "Arrobas", true},       {"Arrobas", "Área", false},   {"Area", "Área", true},
      {"Área", "Area", false},         {"año", "anz", true},         {"Pies", "Piés cuadrados", true},
      {"Metros", "Metros", false},     {"", "a", true},              {"Zeta", "\xC3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " < " + c.b);
    EXPECT_EQ(unitOrderLess(c.a, c.b), c.less);
  }
}

// New language texts show on the tabs at once, in the heading and the
// status line at the next family change; a position without a caption shows
// the registered name.
TEST_F(UniversalConverterTest, LanguageTextsByPosition) {
  UniversalConverter::Texts texts;
  texts.captions = {"Area", "Length", "", "Pressure"};
  texts.descriptions = {"Surface", "Distance between two points"};
  texts.valor = "Value";
  converter.setTexts(texts);
  EXPECT_EQ(converter.familyCaption(kArea), "Area");
  EXPECT_EQ(converter.familyCaption(kMass), "Mass");
  EXPECT_EQ(converter.familyCaption(kTemperature), "Temperature");
  EXPECT_EQ(converter.labelUnis(), "Valor  Área:");
  EXPECT_EQ(converter.status(), "Área: Área");
  converter.selectFamily(kDistance);
  EXPECT_EQ(converter.labelUnis(), "Value  Length:");
  EXPECT_EQ(converter.status(), "Length: Distance between two points");
  converter.selectFamily(kPresion);
  EXPECT_EQ(converter.status(), "Pressure: ");
  EXPECT_EQ(UniversalConverter::captionKeys().size(), 15u);
  EXPECT_EQ(UniversalConverter::descriptionKeys()[7], "Euro1");
  EXPECT_EQ(UniversalConverter::descriptionKeys()[12], "Energía-Trab1");
  EXPECT_EQ(UniversalConverter::defaultTexts().captions[6], "Volúmen");
}

// The arrows start from the value read as a whole number and stay within
// ±32000.
TEST_F(UniversalConverterTest, ArrowsStepTheValueByOne) {
  struct Case {
    const char* value;
    int direction;
    const char* expected;
  };
  const Case cases[] = {
      {"1", +1, "2"},           {"1", -1, "0"},           {"abc", -1, "-1"},       {"", +1, "1"},
      {"2,6", +1, "4"},         {"32000", +1, "32000"},   {"-32000", -1, "-32000"}, {"1E9", -1, "31999"},
  };
  converter.selectFamily(kDistance);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + (c.direction > 0 ? " up" : " down"));
    converter.setValue(c.value);
    converter.stepValue(c.direction);
    EXPECT_EQ(converter.value(), c.expected);
    EXPECT_EQ(converter.results()[1], line(std::stod(c.expected) * 1e18, "Metros/m/Meters"));
  }
}

// A registry without families: no tabs, no units, the message line.
TEST(UniversalConverterEmpty, ShowsNoUnit) {
  const Registry registry;
  UniversalConverter converter(registry, kEuropean);
  EXPECT_EQ(converter.familyCount(), 0);
  EXPECT_EQ(converter.currentFamily(), -1);
  converter.selectFamily(0);
  converter.setSorted(true);
  converter.setValue("3");
  EXPECT_EQ(converter.results(), (std::vector<std::string>{"No se encuentra magnitud"}));
  EXPECT_EQ(converter.selectedResult(), -1);
}

}  // namespace
}  // namespace numira::convert
