/*
 * Table-driven checks of the number readers readPlain and readDisplay under the european and
 * american notations. Each row pairs input text with the double it must yield, or nullopt when it
 * must be rejected, and check runs a whole table through one reader. readPlain accepts only the
 * decimal separator, while readDisplay also accepts grouping separators; the last tests pin down
 * signed zero, underflow, overflow and correct rounding of long input.
 */
#include "base/numread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace numira::base {
namespace {

// In the tables, european reads ',' as the decimal separator and '.' as the grouping separator,
// and american the reverse.
constexpr Notation kEu = Notation::european();
constexpr Notation kUs = Notation::american();

struct Case {
  const char* text;
  std::optional<double> expected;
};

// EXPECT_EQ on the optionals checks presence and, when both hold a value, exact double equality,
// so a row expecting rejection fails if any value comes back; the trace names the quoted text of
// the failing row.
void check(const Case* begin, const Case* end,
           std::optional<double> (*reader)(std::string_view, Notation), Notation notation) {
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(std::string("\"") + c->text + "\"");
    EXPECT_EQ(reader(c->text, notation), c->expected);
  }
}

TEST(NumRead, PlainEuropean) {
  // Out-of-range exponents split by direction: values too small for a subnormal read as 0, values
  // too large are rejected, and 0E999999 is still 0 because its significand is zero.
  const Case cases[] = {
      {"0", 0.0},
      {"42", 42.0},
      {"-42", -42.0},
      {"+42", 42.0},
      {"1,5", 1.5},
      {"-0,25", -0.25},
      {"5,", 5.0},
      {",5", 0.5},
      {"0,1", 0.1},
      {"0,333333333333333", 0.333333333333333},
      {"  12,5\t", 12.5},
      {"\t-3 ", -3.0},
      {"2,5E-5", 2.5e-5},
      {"2,5e-5", 2.5e-5},
      {"1E15", 1e15},
      {"1e+3", 1000.0},
      {",5E1", 5.0},
      {"1,79769313486231E308", 1.79769313486231e308},
      {"1E-400", 0.0},   // underflow is zero
      {"1E-310", 1e-310},  // subnormal kept
      {"0,000001E-318", 0.0},  // 1E-324, below the smallest subnormal
      {"0E999999", 0.0},
      // Rejected.
      {"", std::nullopt},
      {"   ", std::nullopt},
      {",", std::nullopt},
      {"-", std::nullopt},
      {"+,", std::nullopt},
      {"1.5", std::nullopt},     // the grouping separator is not accepted here
      {"1.234,5", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1E", std::nullopt},
      {"1E+", std::nullopt},
      {"E5", std::nullopt},
      {"1 5", std::nullopt},
      {"- 5", std::nullopt},
      {"--5", std::nullopt},
      {"5-", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1E400", std::nullopt},  // overflow
      {"-1E400", std::nullopt},
      {"0,001E312", std::nullopt},
      {"1,79769313486232E308", std::nullopt},  // just past the largest double
      {"1E99999999999999999999", std::nullopt},
      {"1\n", std::nullopt},
  };
  check(std::begin(cases), std::end(cases), readPlain, kEu);
}

TEST(NumRead, PlainAmerican) {
  const Case cases[] = {
      {"1.5", 1.5},
      {".5", 0.5},
      {"-2.5E-5", -2.5e-5},
      {"1,5", std::nullopt},
      {"1,234.5", std::nullopt},
  };
  check(std::begin(cases), std::end(cases), readPlain, kUs);
}

TEST(NumRead, DisplayAcceptsGrouping) {
  const Case european[] = {
      {"1.234,5", 1234.5},
      {"1.234.567", 1234567.0},
      {"-1.234,57", -1234.57},
      {" 9.999.999.999 ", 9999999999.0},
      {"1,5", 1.5},
      {"2,5E-5", 2.5e-5},
      {"1.2E3", 12000.0},  // grouping need not come in threes
      {"1..2", std::nullopt},
      {".5", std::nullopt},
      {"-.5", std::nullopt},
      {"1.", std::nullopt},
      {"1,2.3", std::nullopt},
      {"1.,5", std::nullopt},
      {"1,5E1.0", std::nullopt},
      {"", std::nullopt},
  };
  check(std::begin(european), std::end(european), readDisplay, kEu);

  const Case american[] = {
      {"1,234.5", 1234.5},
      {"1,5", 15.0},
      {".5", 0.5},
      {",5", std::nullopt},
      {"1.2,3", std::nullopt},
  };
  check(std::begin(american), std::end(american), readDisplay, kUs);
}

TEST(NumRead, NegativeZeroAndUnderflowKeepTheSign) {
  const std::optional<double> zero = readPlain("-0", kEu);
  ASSERT_TRUE(zero);
  EXPECT_TRUE(std::signbit(*zero));
  const std::optional<double> tiny = readPlain("-1E-400", kEu);
  ASSERT_TRUE(tiny);
  EXPECT_EQ(*tiny, 0.0);
  EXPECT_TRUE(std::signbit(*tiny));
}

// Read as an integer, 5000 nines exceed the double range, but after the decimal separator they are
// 1 − 10^−5000, which rounds to exactly 1.
TEST(NumRead, LongInputIsCorrectlyRounded) {
  // The exact binary value of 0.1, far more digits than a double holds.
  EXPECT_EQ(readPlain("0,1000000000000000055511151231257827021181583404541015625", kEu), 0.1);
  const std::string many(5000, '9');
  EXPECT_EQ(readPlain(many, kEu), std::nullopt);  // 10^5000 overflows
  EXPECT_EQ(readPlain("0," + many, kEu), 1.0);
}

}  // namespace
}  // namespace numira::base
