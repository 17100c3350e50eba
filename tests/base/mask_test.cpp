#include "base/mask.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <limits>
#include <string>

namespace numira::base {
namespace {

constexpr Notation kEu = Notation::european();
constexpr Notation kUs = Notation::american();

struct Case {
  double x;
  const char* mask;
  const char* expected;
};

std::string trace(const Case& c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", c.x);
  return std::string(buf) + " with \"" + c.mask + "\"";
}

void check(const Case* begin, const Case* end, Notation notation) {
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(trace(*c));
    EXPECT_EQ(formatMask(c->x, c->mask, notation), c->expected);
  }
}

TEST(Mask, DigitsGroupingAndDecimals) {
  const Case cases[] = {
      {1234.5, "#,##0.##", "1.234,5"},
      {1234.567, "#,##0.##", "1.234,57"},
      {5, "#,##0.##", "5"},
      {5, "#,##0.00", "5,00"},
      {0, "#,##0.00", "0,00"},
      {0, "#,##0.##", "0"},
      {0.4, "#,##0", "0"},
      {0.5, "#,##0", "1"},
      {0.5, "#.##", ",5"},  // no "0" forces an integer digit
      {0, "#.##", ""},
      {5, "00", "05"},
      {123, "00", "123"},
      {5, "0#", "05"},  // every placeholder from the first "0" on counts
      {5, "#0.0#0", "5,000"},  // decimals kept up to the last "0"
      {5.01, "0.0#", "5,01"},
      {5.1, "0.0##", "5,1"},
      {9999999999, "#,##0", "9.999.999.999"},
      {999999, "#,##0", "999.999"},
      {1234567, "0,000", "1.234.567"},
      {1234567, "0000", "1234567"},
      {1234567, "0000,", "1.234.567"},  // a "," anywhere in the integer part
      {1234.5, "0.0,0", "1234,50"},     // a "," among the decimals is ignored
      {1234.5, "0", "1235"},
      {0.5, ".00", ",50"},
      {12.5, ".00", "12,50"},
      {1.5, "0.0.0", "1,50."},  // only the first "." is the decimal point
      {123456789012345678.0, "#,##0", "123.456.789.012.346.000"},
      {999999999999999.9, "#,##0", "1.000.000.000.000.000"},
  };
  check(std::begin(cases), std::end(cases), kEu);
}

TEST(Mask, RoundsHalfAwayOnTheDecimalForm) {
  const Case cases[] = {
      {2.675, "#,##0.##", "2,68"},
      {0.125, "#,##0.##", "0,13"},
      {1.005, "0.00", "1,01"},
      {999.995, "#,##0.##", "1.000"},
      {0.0005, "0.000", "0,001"},
      {0.00049, "0.000", "0,000"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {1.0 / 3, "0.00000000000000000000", "0,33333333333333300000"},
  };
  check(std::begin(cases), std::end(cases), kEu);
}

TEST(Mask, NegativeValuesAndSections) {
  const Case cases[] = {
      {-0.125, "#,##0.##", "-0,13"},
      {-1234.5, "#,##0.00", "-1.234,50"},
      // A negative value that rounds to zero keeps its sign; negative zero has none.
      {-0.001, "#,##0.##", "-0"},
      {-0.004, "0.00", "-0,00"},
      {-0.4, "#,##0", "-0"},
      {-0.0, "#,##0.00", "0,00"},
      {-3.5, "0.00;(0.00)", "(3,50)"},
      {3.5, "0.00;(0.00)", "3,50"},
      {0, "0.00;(0.00)", "0,00"},
      {-3.5, "0.00;", "-3,50"},           // empty negative section: the positive one
      {-3.5, "0.00;\"minus \"0", "minus 4"},
      {-3.5, "\"a;b\"0.0", "-a;b3,5"},   // a quoted ";" does not separate
      {-3.5, "\"+\"0.0;\"-\"0.0", "-3,5"},
      {3.5, ";(0.00)", "3,5"},  // empty positive section: plain form
  };
  check(std::begin(cases), std::end(cases), kEu);
}

TEST(Mask, LiteralText) {
  const Case cases[] = {
      {3, "\"€ \"#,##0.00", "€ 3,00"},
      {3, "#,##0.00\" kg\"", "3,00 kg"},
      {-3, "\"€ \"#,##0.00", "-€ 3,00"},
      {3, "\"[\"0\"]\"", "[3]"},
      {1234, "$#,##0 USD", "$1.234 USD"},  // unquoted characters are literal too
      {3, "0\"x\"0\"y\"", "03xy"},          // literals between placeholders go after the number
      {3, "0\" open", "3 open"},           // unterminated quote runs to the end
      {3, "\"only\"", "only3"},
  };
  check(std::begin(cases), std::end(cases), kEu);
}

TEST(Mask, PlainFormFallback) {
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {1.0 / 3, "", "0,333333333333333"},
      {1e18, "#,##0", "1E18"},
      {-1e18, "#,##0", "-1E18"},
      {999999999999999999.0, "#,##0", "1E18"},  // the same double as 1e18
      {999999999999999872.0, "#,##0", "1.000.000.000.000.000.000"},  // largest double below
      {999999999999990016.0, "#,##0", "999.999.999.999.990.000"},
      {std::numeric_limits<double>::quiet_NaN(), "#,##0", "NAN"},
      {inf, "0.00", "INF"},
      {-inf, "0.00", "-INF"},
  };
  check(std::begin(cases), std::end(cases), kEu);
}

TEST(Mask, AmericanNotation) {
  const Case cases[] = {
      {1234.567, "#,##0.##", "1,234.57"},
      {1234567.5, "#,##0.00", "1,234,567.50"},
      {-3.5, "0.00;(0.00)", "(3.50)"},
      {1.0 / 3, "", "0.333333333333333"},
  };
  check(std::begin(cases), std::end(cases), kUs);
}

}  // namespace
}  // namespace numira::base
