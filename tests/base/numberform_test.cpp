/*
 * Tests the program's number forms: plainForm's display of at most 15 significant digits with its
 * switch to E notation, exponentForm with a set count of significant digits, the three side
 * displays, and hexForm. Most cases use the European notation, whose only effect checked is the
 * decimal comma, while expressionForm always writes a point. The last test moves the C numeric
 * locale to one with a decimal comma and checks that the forms and readPlain still follow the
 * Notation passed in.
 */
#include "base/numberform.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "base/mask.h"
#include "base/numread.h"

namespace numira::base {
namespace {

constexpr Notation kEu = Notation::european();
constexpr Notation kUs = Notation::american();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Seventeen significant digits tell apart any two different doubles, so failure traces name the
// exact input.
std::string trace(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

TEST(NumberForm, PlainForm) {
  struct Case {
    double x;
    const char* european;
  };
  // Integers up to 15 digits show in full, and 16 digits switch to E with the mantissa rounded to
  // 15 digits. Small values stay positional down to 0.0001, 1E-5 already uses E, and negative zero
  // shows as 0.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-42, "-42"},
      {1.0 / 3, "0,333333333333333"},
      {-2.0 / 3, "-0,666666666666667"},
      {0.1 + 0.2, "0,3"},
      {2.5, "2,5"},
      {123456789012345, "123456789012345"},
      {1234567890123456, "1,23456789012346E15"},
      {999999999999999, "999999999999999"},
      {999999999999999.9, "1E15"},  // rounds to 15 digits first
      {1e15, "1E15"},
      {-1e15, "-1E15"},
      {1.23456789012346e20, "1,23456789012346E20"},
      {1e100, "1E100"},
      {0.0001, "0,0001"},
      {0.000099999999999999999, "0,0001"},
      {0.00012345, "0,00012345"},
      {0.00001, "1E-5"},
      {2.5e-5, "2,5E-5"},
      {-3e-7, "-3E-7"},
      {1e-10, "1E-10"},
      {5e-324, "4,94065645841247E-324"},
      {std::numeric_limits<double>::max(), "1,79769313486232E308"},
      {kNaN, "NAN"},
      {kInf, "INF"},
      {-kInf, "-INF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(trace(c.x));
    EXPECT_EQ(plainForm(c.x, kEu), c.european);
  }
}

TEST(NumberForm, NotationOnlyChangesTheSeparator) {
  EXPECT_EQ(plainForm(1234.5, kUs), "1234.5");
  EXPECT_EQ(plainForm(2.5e-5, kUs), "2.5E-5");
  EXPECT_EQ(expressionForm(2.5e-5), "2.5E-5");
  EXPECT_EQ(expressionForm(1e15), "1E15");
  EXPECT_EQ(expressionForm(-0.5), "-0.5");
  EXPECT_EQ(expressionForm(1.0 / 3), "0.333333333333333");
  Notation::setCurrent(kEu);
  EXPECT_EQ(expressionForm(1234.5), "1234.5");  // whatever the notation in force
}

TEST(NumberForm, ExponentForm) {
  struct Case {
    double x;
    int significant;
    const char* european;
  };
  // The significant count includes the leading digit, and the exponent always carries a sign and
  // three digits: 1234.5 with 6 gives 1,23450E+003.
  const Case cases[] = {
      {12345678901, 8, "1,2345679E+010"},
      {1234.5, 6, "1,23450E+003"},
      {1234.5, 1, "1E+003"},
      {0.0005, 2, "5,0E-004"},
      {0.0005, 1, "5E-004"},
      {1e-10, 8, "1,0000000E-010"},
      {0, 6, "0,00000E+000"},
      {-0.0, 6, "0,00000E+000"},
      {-1234.5, 6, "-1,23450E+003"},
      {9.99996, 5, "1,0000E+001"},  // rounding carries into the exponent
      // Halves go away from zero on the 15-digit decimal form, as in the masks.
      {12345678500, 8, "1,2345679E+010"},
      {-12345678500, 8, "-1,2345679E+010"},
      {123456.5, 6, "1,23457E+005"},
      {1.234565, 6, "1,23457E+000"},  // the double lies just below the half
      {12500000000, 2, "1,3E+010"},
      {99999995, 7, "1,000000E+008"},
      {1e100, 3, "1,00E+100"},
      {1e-300, 3, "1,00E-300"},
      {kNaN, 6, "NAN"},
      {-kInf, 6, "-INF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(trace(c.x) + " / " + std::to_string(c.significant));
    EXPECT_EQ(exponentForm(c.x, c.significant, kEu), c.european);
  }
  EXPECT_EQ(exponentForm(1234.5, 6, kUs), "1.23450E+003");
}

TEST(NumberForm, SideDisplays) {
  struct Case {
    double x;
    const char* cienti;
    const char* hexa;
    const char* otronum;
  };
  const double two63 = 9223372036854775808.0;
  // hexa is the value rounded half to even and shown as 32-bit two's complement: 254.5 gives FE,
  // 255.5 gives 100, -1 gives FFFFFFFF, and 4294967296 gives 0 because only the low 32 bits
  // remain. otronum has two decimals, but uses two significant digits in E form below 0.001 in
  // magnitude (when not zero) or from 1e10 up. 2^63, 1e300, NaN and infinity give 0 in both.
  const Case cases[] = {
      {254.5, "2,54500E+002", "FE", "254,50"},
      {255.5, "2,55500E+002", "100", "255,50"},
      {1234.567, "1,23457E+003", "4D3", "1.234,57"},
      {-1234.5, "-1,23450E+003", "FFFFFB2E", "-1.234,50"},
      {0, "0,00000E+000", "0", "0,00"},
      {-1, "-1,00000E+000", "FFFFFFFF", "-1,00"},
      {-0.001, "-1,00000E-003", "0", "-0,00"},  // rounds to zero, keeps its sign
      {0.0005, "5,00000E-004", "0", "5,0E-004"},
      {-0.0005, "-5,00000E-004", "0", "-5,0E-004"},
      {0.001, "1,00000E-003", "0", "0,00"},
      {0.005, "5,00000E-003", "0", "0,01"},
      {9999999999, "1,00000E+010", "540BE3FF", "9.999.999.999,00"},
      {10000000000, "1,00000E+010", "540BE400", "1,0E+010"},
      {4294967295, "4,29497E+009", "FFFFFFFF", "4.294.967.295,00"},
      {4294967296, "4,29497E+009", "0", "4.294.967.296,00"},
      {-two63, "-9,22337E+018", "0", "-9,2E+018"},
      {two63, "9,22337E+018", "0", "0"},
      {1e300, "1,00000E+300", "0", "0"},
      {kNaN, "NAN", "0", "0"},
      {kInf, "INF", "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(trace(c.x));
    const SideDisplays d = sideDisplays(c.x, kEu);
    EXPECT_EQ(d.cienti, c.cienti);
    EXPECT_EQ(d.hexa, c.hexa);
    EXPECT_EQ(d.otronum, c.otronum);
  }
  EXPECT_EQ(sideDisplays(1234.567, kUs).otronum, "1,234.57");
}

TEST(NumberForm, HexForm) {
  EXPECT_EQ(hexForm(254.5), "FE");
  EXPECT_EQ(hexForm(-2.5), "FFFFFFFE");  // -2, halves to even
  EXPECT_EQ(hexForm(9223372036854774784.0), "FFFFFC00");  // largest double below 2^63
  // 2^63 is past the int64 range, so there is no hex form, whereas the side display shows 0 for
  // it.
  EXPECT_EQ(hexForm(9223372036854775808.0), std::nullopt);
  EXPECT_EQ(hexForm(kNaN), std::nullopt);
  EXPECT_EQ(hexForm(-kInf), std::nullopt);
}

// The window programs set the process locale from the environment at start-up;
// no form may pick up its decimal point.
TEST(NumberForm, IgnoresTheProcessLocale) {
  // The result is copied because the string setlocale returns may be overwritten by the next call.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
#ifdef NUMIRA_TEST_LOCALES
  setenv("LOCPATH", NUMIRA_TEST_LOCALES, 1);  // the build tree's own de_DE
#endif
  bool commaLocale = false;
  // The first name setlocale accepts is kept; all of these locales use a decimal comma.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE", "fr_FR"}) {
    if (std::setlocale(LC_NUMERIC, name)) {
      commaLocale = true;
      break;
    }
  }
  // Without such a locale the test reports as skipped rather than passing unchecked.
  if (!commaLocale) GTEST_SKIP() << "no locale with a decimal comma installed";

  // Results are computed while the comma locale is active, and the locale is restored before any
  // check, so later tests see the original locale whatever the outcome.
  const std::string plain = plainForm(2.5e-5, kUs);
  const std::string exponent = exponentForm(1234.5, 6, kUs);
  const std::string masked = formatMask(1234.567, "#,##0.##", kUs);
  const std::optional<double> read = readPlain("1.5", kUs);
  std::setlocale(LC_NUMERIC, previous.c_str());

  EXPECT_EQ(plain, "2.5E-5");
  EXPECT_EQ(exponent, "1.23450E+003");
  EXPECT_EQ(masked, "1,234.57");
  // Reading "1.5" under kUs must give 1.5 even though the C locale expected a comma at the time it
  // was read.
  EXPECT_EQ(read, 1.5);
}

}  // namespace
}  // namespace numira::base
