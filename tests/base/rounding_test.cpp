/*
 * Checks the rounding helpers: roundHalfEven and roundHalfAway round to whole numbers,
 * roundToDecimals to a clamped number of decimals, and roundToSignificant to a number of
 * significant digits. Every expected value is compared as an exact double, and inputs are traced
 * at 17 digits; NaN and infinities are expected to come back unchanged.
 */
#include "base/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace numira::base {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Seventeen significant digits tell any two doubles apart, so the trace shows the exact input of a
// failing row.
std::string trace(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

TEST(Rounding, ToIntegers) {
  struct Case {
    double x;
    double even;
    double away;
  };
  const double big = 4503599627370497.0;  // 2^52 + 1: odd, no fraction bits left
  // One table serves both helpers: halves go to the even neighbour or away from zero (2.5 gives 2
  // and 3), other fractions go to the nearest integer in both, and -0.5 under half-even gives -0.
  const Case cases[] = {
      {0, 0, 0},
      {2.5, 2, 3},
      {3.5, 4, 4},
      {-2.5, -2, -3},
      {-3.5, -4, -4},
      {0.5, 0, 1},
      {-0.5, -0.0, -1},
      {1.5, 2, 2},
      {2.4, 2, 2},
      {2.6, 3, 3},
      {-2.6, -3, -3},
      {0.49999999999999994, 0, 0},
      {4503599627370495.5, 4503599627370496.0, 4503599627370496.0},
      {big, big, big},
      {1e300, 1e300, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(trace(c.x));
    EXPECT_EQ(roundHalfEven(c.x), c.even);
    EXPECT_EQ(roundHalfAway(c.x), c.away);
  }
  EXPECT_TRUE(std::isnan(roundHalfEven(kNaN)));
  EXPECT_TRUE(std::isnan(roundHalfAway(kNaN)));
  EXPECT_EQ(roundHalfEven(-kInf), -kInf);
  EXPECT_EQ(roundHalfAway(kInf), kInf);
}

TEST(Rounding, ToDecimals) {
  struct Case {
    double x;
    int decimals;
    double expected;
  };
  // 2.675 and 1.005 lie just below the half in binary yet are expected to round up, so the
  // rounding is judged on decimal digits, not on the exact binary value.
  const Case cases[] = {
      {2.675, 2, 2.68},
      {0.125, 2, 0.13},
      {-0.125, 2, -0.13},
      {1.005, 2, 1.01},
      {1234.5678, 0, 1235},
      {1234.5678, 1, 1234.6},
      {1234.5678, 3, 1234.568},
      {-1234.5, 0, -1235},
      {999.995, 2, 1000},
      {0.1 + 0.2, 2, 0.3},
      {0.0005, 3, 0.001},
      {0.0004, 3, 0},
      {2.5, -3, 3},    // decimals below 0 count as 0
      {1.0 / 3, 5, 0.33333},
      // The result never has more than the 15 digits it was judged on...
      {1.0 / 3, 18, 0.333333333333333},
      {1.0 / 3, 40, 0.333333333333333},  // above 18 counts as 18
      {0.1 + 0.2, 17, 0.3},
      {1000000000000000.5, 0, 1e15},  // the half lies beyond the 15th digit
      // ...except integers, which come back as they are.
      {9007199254740992.0, 0, 9007199254740992.0},
      {123456789012345678.0, 0, 123456789012345678.0},
      {-123456789012345678.0, 5, -123456789012345678.0},
      {1e300, 2, 1e300},
      {0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(trace(c.x) + " to " + std::to_string(c.decimals));
    EXPECT_EQ(roundToDecimals(c.x, c.decimals), c.expected);
  }
  EXPECT_TRUE(std::isnan(roundToDecimals(kNaN, 2)));
  EXPECT_EQ(roundToDecimals(kInf, 2), kInf);
  EXPECT_EQ(roundToDecimals(-kInf, 0), -kInf);
}

TEST(Rounding, ToSignificantDigits) {
  struct Case {
    double x;
    int digits;
    double expected;
  };
  // Digits count from the first nonzero digit: 0.06237 to two digits gives 0.062, 1234567 to two
  // gives 1200000, and 0.99995 to two carries up to 1.
  const Case cases[] = {
      {0.06237, 2, 0.062},  {-0.06237, 2, -0.062}, {21, 3, 21},      {29.7, 3, 29.7},
      {118.9, 3, 119},      {0.99995, 2, 1},        {0.125, 2, 0.13},  {1234567, 2, 1200000},
      {0, 2, 0},
      {2.5, 0, 3},  // fewer than one digit counts as one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(roundToSignificant(c.x, c.digits), c.expected);
  }
}

}  // namespace
}  // namespace numira::base
