#include "base/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "base/faults.h"

namespace numira::base {
namespace {

// The fault an operation raises, or nothing when it completes.
std::optional<Fault> faultOf(const std::function<void()>& operation) {
  // Only MathFault is caught; any other exception escapes and fails the test instead of counting
  // as a fault.
  try {
    operation();
  } catch (const MathFault& fault) {
    return fault.fault();
  }
  return std::nullopt;
}

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kMax = std::numeric_limits<long double>::max();
// This is 2^63, one past the int64 maximum.
constexpr long double kTwo63 = 9223372036854775808.0L;

TEST(Checked, ArithmeticFaults) {
  struct Case {
    const char* name;
    std::function<void()> operation;
    std::optional<Fault> expected;
  };
  // A negative-zero divisor still counts as division by zero, while 0/0 and NaN/0 are invalid
  // operations. max+1 completes because adding 1 rounds back to the maximum, so no overflow is
  // raised.
  const Case cases[] = {
      {"1/0", [] { checkedDiv(1, 0); }, Fault::DivisionByZero},
      {"-1/0", [] { checkedDiv(-1, 0); }, Fault::DivisionByZero},
      {"1/-0", [] { checkedDiv(1, -0.0L); }, Fault::DivisionByZero},
      {"0/0", [] { checkedDiv(0, 0); }, Fault::InvalidOperation},
      {"NaN/0", [] { checkedDiv(kNaN, 0); }, Fault::InvalidOperation},
      {"NaN+1", [] { checkedAdd(kNaN, 1); }, Fault::InvalidOperation},
      {"inf-inf", [] { checkedSub(kInf, kInf); }, Fault::InvalidOperation},
      {"0*inf", [] { checkedMul(0, kInf); }, Fault::InvalidOperation},
      {"max+max", [] { checkedAdd(kMax, kMax); }, Fault::Overflow},
      {"-max-max", [] { checkedSub(-kMax, kMax); }, Fault::Overflow},
      {"max*2", [] { checkedMul(kMax, 2); }, Fault::Overflow},
      {"max/0.5", [] { checkedDiv(kMax, 0.5L); }, Fault::Overflow},
      {"checkResult inf", [] { checkResult(-kInf); }, Fault::Overflow},
      {"1/3", [] { checkedDiv(1, 3); }, std::nullopt},
      {"0/5", [] { checkedDiv(0, 5); }, std::nullopt},
      {"max+1", [] { checkedAdd(kMax, 1); }, std::nullopt},
  };
  for (const Case& c : cases) {
    // The loop runs one assertion for each row, so the name tells which row failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(faultOf(c.operation), c.expected);
  }
}

TEST(Checked, ResultsPassThrough) {
  // Every operand and result is exact in binary, so exact equality is a fair check.
  EXPECT_EQ(checkedAdd(1.5L, 2.25L), 3.75L);
  EXPECT_EQ(checkedSub(1, 3), -2.0L);
  EXPECT_EQ(checkedMul(-4, 2.5L), -10.0L);
  EXPECT_EQ(checkedDiv(1, 4), 0.25L);
}

TEST(Checked, FaultNames) {
  EXPECT_EQ(faultName(Fault::DivisionByZero), "division by zero");
  EXPECT_EQ(faultName(Fault::InvalidOperation), "invalid operation");
  EXPECT_EQ(faultName(Fault::Overflow), "overflow");
  // what() gives the same text as faultName for that fault.
  EXPECT_STREQ(MathFault(Fault::Overflow).what(), "overflow");
}

TEST(Checked, ToDouble) {
  // Magnitudes past double's range raise Overflow whatever their sign, while NaN below raises
  // InvalidOperation.
  EXPECT_EQ(faultOf([] { toDouble(1e309L); }), Fault::Overflow);
  EXPECT_EQ(faultOf([] { toDouble(-1e309L); }), Fault::Overflow);
  EXPECT_EQ(faultOf([] { toDouble(kInf); }), Fault::Overflow);
  EXPECT_EQ(faultOf([] { toDouble(kNaN); }), Fault::InvalidOperation);

  // Underflow is quiet.
  EXPECT_EQ(toDouble(1e-400L), 0.0);
  EXPECT_EQ(toDouble(-1e-400L), 0.0);
  EXPECT_GT(toDouble(1e-310L), 0.0);  // subnormal kept

  // 0.1L must narrow to the same double as the literal 0.1.
  EXPECT_EQ(toDouble(0.1L), 0.1);
  const double max = std::numeric_limits<double>::max();
  EXPECT_EQ(toDouble(static_cast<long double>(max)), max);
  // Just above DBL_MAX but still rounding down to it.
  const long double nudged = static_cast<long double>(max) * (1 + 1e-18L);
  ASSERT_GT(nudged, static_cast<long double>(max));
  EXPECT_EQ(toDouble(nudged), max);
}

TEST(Checked, Int64Conversions) {
  struct Case {
    long double x;
    std::optional<std::int64_t> trunc;  // nothing: InvalidOperation
    std::optional<std::int64_t> round;
  };
  const std::int64_t min = std::numeric_limits<std::int64_t>::min();
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  // Truncation goes toward zero (-0.7 gives 0), and rounding goes half to even (2.5 gives 2, 3.5
  // gives 4, -0.7 gives -1).
  const Case cases[] = {
      {0, 0, 0},
      {2.5L, 2, 2},
      {3.5L, 3, 4},
      {-2.5L, -2, -2},
      {-3.5L, -3, -4},
      {2.4999L, 2, 2},
      {-0.7L, 0, -1},
      {kTwo63, std::nullopt, std::nullopt},
      {-kTwo63, min, min},
      {kTwo63 - 1, max, max},
      {kTwo63 - 0.5L, max, std::nullopt},  // rounds half-even up to 2^63
      {-kTwo63 + 0.5L, min + 1, min},  // rounds half-even down to -2^63
      {-kTwo63 - 1, std::nullopt, std::nullopt},
      {1e30L, std::nullopt, std::nullopt},
      {kNaN, std::nullopt, std::nullopt},
      {kInf, std::nullopt, std::nullopt},
      {-kInf, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // The label is cast to double, so rows near 2^63 can print the same value.
    SCOPED_TRACE(std::to_string(static_cast<double>(c.x)));
    // fitsInt64 follows the truncation column only, so kTwo63 - 0.5 fits even though rounding it
    // fails.
    EXPECT_EQ(fitsInt64(c.x), c.trunc.has_value());
    if (c.trunc) {
      EXPECT_EQ(truncToInt64(c.x), *c.trunc);
    } else {
      // Out-of-range and non-finite inputs must raise InvalidOperation, not Overflow.
      EXPECT_EQ(faultOf([&] { truncToInt64(c.x); }), Fault::InvalidOperation);
    }
    if (c.round) {
      EXPECT_EQ(roundToInt64(c.x), *c.round);
    } else {
      EXPECT_EQ(faultOf([&] { roundToInt64(c.x); }), Fault::InvalidOperation);
    }
  }
}

}  // namespace
}  // namespace numira::base
