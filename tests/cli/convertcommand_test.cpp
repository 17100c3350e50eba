/*
 * Runs the convert subcommand through runCli and checks the output, which has one key<TAB>value
 * line per unit of a family. `lines` splits that output so that counts and single lines can be
 * checked. The listing test first reads the families with --list, then the units of each family,
 * and feeds every unit key back into a conversion. The remaining tests cover overflow part way
 * through the output, and unknown names versus usage errors, which exit with status 1 and 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/runcli.h"

namespace {

using numira::testing::CliRun;
using numira::testing::runCli;

// getline splits on '\n' and drops the final newline without adding an empty element, so "a\nb\n"
// gives two lines and an empty text gives none.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

// Expected output for 100 °C. It is shared by two cases because 212 °F names the same temperature.
// The lines follow the family's own order: kelvin comes before fahrenheit here, and the --sorted
// case below puts them the other way round.
const std::string kTemperatures =
    "celsius_c_grados_centigrados_degree_celsius\t100\n"
    "kelvin_k\t373.15\n"
    "fahrenheit_f\t212\n"
    "rankine_r\t671.67\n"
    "reaumur_r\t80\n";

// Each case compares the whole stdout byte for byte and requires an empty stderr. A stray warning
// or a reordered line therefore fails the case even when every value is right.
TEST(CliConvert, ConvertsIntoEveryUnitOfTheFamily) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // The second case spells the family in capitals and still matches, so family names are looked up
  // without regard to case.
  const Case cases[] = {
      {{"convert", "temperature", "100", "celsius_c_grados_centigrados_degree_celsius"}, kTemperatures},
      {{"convert", "TEMPERATURE", "212", "fahrenheit_f"}, kTemperatures},
      // European notation reads and writes ",".
      {{"convert", "--notation", "E", "temperature", "373,15", "kelvin_k"},
       "celsius_c_grados_centigrados_degree_celsius\t100\nkelvin_k\t373,15\nfahrenheit_f\t212\n"
       "rankine_r\t671,67\nreaumur_r\t80\n"},
      // Alphabetical by key.
      {{"convert", "--sorted", "temperature", "100", "celsius_c_grados_centigrados_degree_celsius"},
       "celsius_c_grados_centigrados_degree_celsius\t100\nfahrenheit_f\t212\nkelvin_k\t373.15\n"
       "rankine_r\t671.67\nreaumur_r\t80\n"},
      // A negative value is an operand, not an option.
      {{"convert", "temperature", "-40", "fahrenheit_f"},
       "celsius_c_grados_centigrados_degree_celsius\t-40\nkelvin_k\t233.15\nfahrenheit_f\t-40\n"
       "rankine_r\t419.67\nreaumur_r\t-32\n"},
      // An unreadable or empty value, or one with grouping, counts as 0.
      {{"convert", "zfuerza", "x", "newtons_n"},
       "milinewtons_mn\t0\nnewtons_n\t0\nkilonewtons_kn\t0\nkilogramo_fuerza_kilogram_force_kgf\t0\n"
       "kilopondios_kiloponds_kp\t0\npondios_ponds_p\t0\nlibra_fuerza_pound_force_lbf\t0\n"},
      {{"convert", "zfuerza", "", "newtons_n"},
       "milinewtons_mn\t0\nnewtons_n\t0\nkilonewtons_kn\t0\nkilogramo_fuerza_kilogram_force_kgf\t0\n"
       "kilopondios_kiloponds_kp\t0\npondios_ponds_p\t0\nlibra_fuerza_pound_force_lbf\t0\n"},
      {{"convert", "zfuerza", "1,000", "newtons_n"},
       "milinewtons_mn\t0\nnewtons_n\t0\nkilonewtons_kn\t0\nkilogramo_fuerza_kilogram_force_kgf\t0\n"
       "kilopondios_kiloponds_kp\t0\npondios_ponds_p\t0\nlibra_fuerza_pound_force_lbf\t0\n"},
      // The result lines of the converter's list.
      {{"convert", "--format", "2", "--notation", "E", "zfuerza", "1000", "newtons_n"},
       "milinewtons_mn\t1.000.000,00 Milinewtons (mN)\nnewtons_n\t1.000,00 Newtons (N)\n"
       "kilonewtons_kn\t1,00 Kilonewtons (kN)\nkilogramo_fuerza_kilogram_force_kgf\t101,97 "
       "Kilogramo-fuerza/Kilogram-force (kgf)\nkilopondios_kiloponds_kp\t101,97 Kilopondios/Kiloponds (kp)\n"
       "pondios_ponds_p\t101.971,62 Pondios/ponds (p)\nlibra_fuerza_pound_force_lbf\t224,81 "
       "Libra-fuerza/Pound-force (lbf)\n"},
  };
  for (const Case& c : cases) {
    // args[1] and args[2] are the family or the first option, which is enough to tell the cases
    // apart in a failure message.
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    const CliRun run = runCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.out);
  }
}

// "--format=E" is the joined spelling of an option. Out of the 16 sorted currency lines, only four
// fixed indexes are checked, so the test depends on how many currencies there are and on their
// order.
TEST(CliConvert, CurrenciesInTheGeneralForm) {
  const CliRun run = runCli({"convert", "--format=E", "--sorted", "yeuro", "1", "euro_eu"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto out = lines(run.out);
  ASSERT_EQ(out.size(), 16u);
  EXPECT_EQ(out[0], "alemania_marcos_german_dem\t1.95583 Alemania - Marcos / German (DEM)");
  EXPECT_EQ(out[5], "espana_pesetas_spanish_pts\t166.386 España - Pesetas / Spanish (PTS)");
  EXPECT_EQ(out[6], "euro_eu\t1 Euro - (EU)");
  EXPECT_EQ(out[12], "italia_liras_italian_itl\t1936.27 Italia - Liras / Italian (ITL)");
}

// Walks all 15 families and every unit in each of them. The final total of 296 catches a unit that
// is added or dropped anywhere.
TEST(CliConvert, EveryFamilyAndUnitByItsKey) {
  const CliRun families = runCli({"convert", "--list"});
  ASSERT_EQ(families.status, 0);
  const auto familyLines = lines(families.out);
  ASSERT_EQ(familyLines.size(), 15u);
  EXPECT_EQ(familyLines.front(), "area\tArea");
  EXPECT_EQ(familyLines[3], "presion\tPresion");
  EXPECT_EQ(familyLines.back(), "zzzdensidad\tZZZDensidad");
  std::size_t total = 0;
  for (const std::string& line : familyLines) {
    // The family key is the text before the tab, for example "area" out of "area\tArea".
    const std::string family = line.substr(0, line.find('\t'));
    SCOPED_TRACE(family);
    const CliRun list = runCli({"convert", "--list", family});
    ASSERT_EQ(list.status, 0);
    const auto unitLines = lines(list.out);
    total += unitLines.size();
    // Each key converts: one of that unit gives one line per unit, itself
    // as 1 (within rounding: Rankine passes through a double Fahrenheit value).
    for (const std::string& unitLine : unitLines) {
      const std::string key = unitLine.substr(0, unitLine.find('\t'));
      // Converting 1 of a unit prints every unit of its family. The count check ties the
      // conversion output to the unit list.
      const CliRun run = runCli({"convert", family, "1", key});
      ASSERT_EQ(run.status, 0) << key << run.out;
      EXPECT_EQ(lines(run.out).size(), unitLines.size());
      const auto converted = lines(run.out);
      // rfind(key + "\t", 0) == 0 is a prefix test. The tab keeps a key from matching a longer key
      // that starts with the same text.
      const auto own = std::find_if(converted.begin(), converted.end(),
                                    [&key](const std::string& l) { return l.rfind(key + "\t", 0) == 0; });
      ASSERT_NE(own, converted.end()) << key;
      // stod reads the value after the tab. That works because the default notation writes '.' as
      // the decimal separator.
      EXPECT_NEAR(std::stod(own->substr(key.size() + 1)), 1, 1e-13) << key;
    }
  }
  EXPECT_EQ(total, 296u);
}

// is_sorted compares whole lines by bytes. The key comes first on each line, so this checks key
// order. The family name "Distance" is capitalised and is still accepted.
TEST(CliConvert, ListsUnitsSortedByFoldedKey) {
  const CliRun run = runCli({"convert", "--sorted", "--list", "Distance"});
  ASSERT_EQ(run.status, 0);
  const auto out = lines(run.out);
  ASSERT_EQ(out.size(), 45u);
  EXPECT_EQ(out[0], "angstroms\tAngstroms");
  EXPECT_TRUE(std::is_sorted(out.begin(), out.end()));
  const CliRun inOrder = runCli({"convert", "--list", "distance"});
  // Without --sorted the list keeps the family's own order, so index 16 is a fixed position in
  // that order.
  EXPECT_EQ(lines(inOrder.out)[16], "pulgadas_in_inches\tPulgadas/in/Inches/ \"");
}

TEST(CliConvert, OverflowStopsAfterTheLinesMadeSoFar) {
  const CliRun run = runCli({"convert", "distance", "1e308", "exametros_em_exameters"});
  EXPECT_EQ(run.status, 1);
  // Angstroms come first: nothing was made before the overflow.
  EXPECT_EQ(run.out, "error: No se puede convertir\n");
  // --sorted fails the same way, and it prints no lines before the error either.
  const CliRun sorted = runCli({"convert", "--sorted", "distance", "1e308", "exametros_em_exameters"});
  EXPECT_EQ(sorted.status, 1);
  EXPECT_EQ(sorted.out, "error: No se puede convertir\n");
  // 1E298 metres: 1E308 angstroms still fit, micromicrons no longer.
  const CliRun later = runCli({"convert", "distance", "1e280", "exametros_em_exameters"});
  EXPECT_EQ(later.status, 1);
  // The one line that fits is written as "1E308", with a capital E, before the error line.
  EXPECT_EQ(later.out, "angstroms\t1E308\nerror: No se puede convertir\n");
}

// Status 1 means a name was not found: stdout starts with "error: ". Status 2 means bad usage: the
// usage text goes to stderr and stdout stays empty.
TEST(CliConvert, UnknownNamesAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"convert", "longitud", "1", "metros_m_meters"}, 1},
      {{"convert", "distance", "1", "metros"}, 1},
      {{"convert", "area", "1", "metros_m_meters"}, 1},
      {{"convert", "--list", "nada"}, 1},
      {{"convert"}, 2},
      {{"convert", "distance", "1"}, 2},
      {{"convert", "distance", "1", "metros_m_meters", "extra"}, 2},
      {{"convert", "--format", "5", "distance", "1", "metros_m_meters"}, 2},
      {{"convert", "--notation", "X", "distance", "1", "metros_m_meters"}, 2},
      {{"convert", "--sorted=yes", "distance", "1", "metros_m_meters"}, 2},
      {{"convert", "--precision", "2", "distance", "1", "metros_m_meters"}, 2},
      {{"convert", "--list", "distance", "area"}, 2},
      {{"convert", "--list", "--format", "2"}, 2},
  };
  for (const Case& c : cases) {
    // Guards the lone {"convert"} case, which has no args[1].
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "convert");
    const CliRun run = runCli(c.args);
    EXPECT_EQ(run.status, c.status);
    if (c.status == 1) {
      EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << run.out;
    } else {
      EXPECT_NE(run.err.find("usage:"), std::string::npos);
      EXPECT_EQ(run.out, "");
    }
  }
}

}  // namespace
