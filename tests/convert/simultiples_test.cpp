// The SI multiples rows without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/notation.h"
#include "convert/simultiples.h"

namespace numira::convert {
namespace {

const base::Notation kAmerican = base::Notation::american();
const base::Notation kEuropean = base::Notation::european();

TEST(SiRows, EachRowConvertsOneValueIntoEveryUnit) {
  struct Case {
    SiRowKind kind;
    int position;  // -1: the row's default
    std::string value;
    std::vector<std::string> results;
    int selected;
  };
  const Case cases[] = {
      // One kilometre: the metre line written with the mask; the closed list
      // shows the metre line.
      {SiRowKind::Longitud, 3, "1",
       {"1E-6 Gm", "0.001 Mm", "0.1 Mam", "1 Km", "10 Hm", "100 Dam", "1,000 m", "10,000 dm", "100,000 cm",
        "1,000,000 mm", "1,000,000,000 µm", "1,000,000,000,000 nm", "10,000,000,000,000 Å"},
       6},
      {SiRowKind::Superficie, 1, "1",
       {"0.01 Km²", "1 hect, hm²", "100 a, Dm²", "10,000 m²", "1,000,000 dm²", "100,000,000 cm²",
        "10,000,000,000 mm²"},
       3},
      {SiRowKind::Volumen, 4, "1500",
       {"1.5E-9 Km³", "1.5E-6 Hm³", "0.0015 Dm³", "1.5 m³", "1,500 dm³", "1,500,000 cm³", "1,500,000,000 mm³"},
       3},
      // The mass row starts on the gram but shows the kilogram line.
      {SiRowKind::Peso, -1, "2500",
       {"0.0025 tm", "0.025 qm", "0.25 Mg", "2.5 kg", "25 hg", "250 dag", "2,500 g", "25,000 dg", "250,000 cg",
        "2,500,000 mg", "2,500,000,000 µg"},
       3},
      {SiRowKind::Capacidad, -1, "0.25",
       {"0.00025 Kl", "0.0025 hl", "0.025 Dl", "0.25 l", "2.5 dl", "25 cl", "250 ml", "250,000 µl"},
       3},
      // Mega and giga bytes are 1024² and 1000·1024² bytes; the closed list
      // shows the chosen unit's line.
      {SiRowKind::Bytes, 2, "1", {"1,048,576 B", "1,024 Kb-Kib", "1 Mb-Mib", "0.001 Gb-Gib", "1E-6 Tb-Tib"}, 2},
      {SiRowKind::Bytes, -1, "2048", {"2,048 B", "2 Kb-Kib", "0.001953125 Mb-Mib", "1.953125E-6 Gb-Gib",
                                      "1.953125E-9 Tb-Tib"}, 0},
      // Below 1000 the plain form, negative values included.
      {SiRowKind::Longitud, 6, "-2000", {"-2E-6 Gm", "-0.002 Mm", "-0.2 Mam", "-2 Km", "-20 Hm", "-200 Dam",
                                         "-2000 m", "-20000 dm", "-200000 cm", "-2000000 mm", "-2000000000 µm",
                                         "-2000000000000 nm", "-20000000000000 Å"}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(siRowData(c.kind).label + " " + c.value);
    SiRow row(c.kind, kAmerican);
    if (c.position >= 0) row.selectPosition(c.position);
    EXPECT_EQ(row.setValue(c.value), std::nullopt);
    EXPECT_EQ(row.position(), c.position >= 0 ? c.position : siRowData(c.kind).defaultPosition);
    EXPECT_EQ(row.results(), c.results);
    EXPECT_EQ(row.selectedResult(), c.selected);
  }
}

TEST(SiRows, ListsStayOnOnePositionAndTheDefaultsAreTheRowsOwn) {
  const int defaults[] = {6, 3, 3, 6, 3, 0};
  for (std::size_t i = 0; i < siRowKinds().size(); ++i) {
    const SiRowData& data = siRowData(siRowKinds()[i]);
    SCOPED_TRACE(data.label);
    EXPECT_EQ(data.defaultPosition, defaults[i]);
    EXPECT_EQ(data.names.size(), data.symbols.size());
    EXPECT_EQ(data.names.size(), data.multipliers.size());
  }
  // The byte row's multipliers are fixed texts; the others follow the notation.
  EXPECT_EQ(SiRow(SiRowKind::Bytes, kEuropean).multiplierTexts(),
            (std::vector<std::string>{"1", "1024", "1048576", "1048576000", "1048576000000"}));
  const std::vector<std::string> capacity = {"1000", "100", "10", "1", "0,1", "0,01", "0,001", "1E-6"};
  EXPECT_EQ(SiRow(SiRowKind::Capacidad, kEuropean).multiplierTexts(), capacity);

  SiRow row(SiRowKind::Peso, kAmerican);
  row.setValue("3");
  row.selectPosition(99);  // out of range: ignored
  EXPECT_EQ(row.position(), 6);
  row.selectPosition(3);
  EXPECT_EQ(row.results()[6], "3,000 g");
}

TEST(SiRows, EmptyAndUnreadableValues) {
  SiRow row(SiRowKind::Longitud, kAmerican);
  row.setValue("1");
  const std::vector<std::string> before = row.results();
  // An empty value leaves the results as they were.
  EXPECT_EQ(row.setValue(""), std::nullopt);
  EXPECT_EQ(row.results(), before);
  // An unreadable value, or one whose amount leaves the double range, gives
  // the notice and clears the results.
  for (const std::string text : {"abc", "1,2,", "1e308"}) {
    SCOPED_TRACE(text);
    row.setValue("1");
    row.selectPosition(0);  // gigametres: 1e308 of them overflow
    EXPECT_EQ(row.setValue(text), std::optional<std::string>("Especifique un valor numérico"));
    EXPECT_TRUE(row.results().empty());
    EXPECT_EQ(row.selectedResult(), -1);
  }
}

TEST(SiRows, EuropeanNotationAndTheCalculatorsMask) {
  SiRow row(SiRowKind::Peso, kEuropean, "#,##0.00");
  row.setValue("1,5");
  EXPECT_EQ(row.results()[3], "0,0015 kg");
  EXPECT_EQ(row.results()[10], "1.500.000,00 µg");
  // A grouped value reads as the display writes it.
  row.setValue("1.234,5");
  EXPECT_EQ(row.resultNumbers()[6], "1.234,50");
}

TEST(SiRows, LanguageNamesReplaceTheBuiltInOnesOfRowsOneToFive) {
  SiRow length(SiRowKind::Longitud, kAmerican);
  std::vector<std::string> names(13, "x");
  EXPECT_TRUE(length.setNames(names));
  EXPECT_EQ(length.names(), names);
  EXPECT_FALSE(length.setNames({"too", "short"}));
  EXPECT_EQ(length.names(), names);
  SiRow bytes(SiRowKind::Bytes, kAmerican);
  EXPECT_FALSE(bytes.setNames(std::vector<std::string>(5, "x")));
  EXPECT_EQ(bytes.names()[0], "Byte ");
}

TEST(SiRows, RowsByNumberOrWord) {
  EXPECT_EQ(siRowNamed("1"), SiRowKind::Longitud);
  EXPECT_EQ(siRowNamed("PESO"), SiRowKind::Peso);
  EXPECT_EQ(siRowNamed("6"), SiRowKind::Bytes);
  EXPECT_EQ(siRowNamed("bytes"), SiRowKind::Bytes);
  EXPECT_EQ(siRowNamed("7"), std::nullopt);
  EXPECT_EQ(siRowNamed("area"), std::nullopt);
}

}  // namespace
}  // namespace numira::convert
