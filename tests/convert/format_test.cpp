#include <gtest/gtest.h>

#include <string>

#include "convert/registry.h"

namespace {

using numira::base::Notation;
using numira::convert::formatResult;

TEST(ResultFormat, ByListItem) {
  struct Case {
    double value;
    const char* item;
    Notation notation;
    const char* expected;
  };
  const Notation eu = Notation::european();
  const Notation us = Notation::american();
  const Case cases[] = {
      // Fixed decimals with grouping; items "6" and "8" show 5 and 6 decimals.
      {1234567.891, "0", eu, "1.234.568"},
      {1234567.891, "1", eu, "1.234.567,9"},
      {1234567.891, "2", us, "1,234,567.89"},
      {1234567.891, "3", eu, "1.234.567,891"},
      {1234567.891, "4", us, "1,234,567.8910"},
      {0.5, "6", eu, "0,50000"},
      {0.5, "8", us, "0.500000"},
      {2.675, "2", us, "2.68"},
      {-1234.5, "2", eu, "-1.234,50"},
      {0, "0", eu, "0"},
      // General form: at most 8 significant digits, trailing zeros dropped.
      {0.621371192237334, "E", eu, "0,62137119"},
      {166.386, "E", eu, "166,386"},
      {-40, "E", us, "-40"},
      {0, "E", us, "0"},
      {12345678, "E", us, "12345678"},
      {12345678.9, "E", us, "12345679"},
      // Nine integer digits, or rounding up to them, turn to the exponent form.
      {123456789, "E", eu, "1,2345679E8"},
      {99999999.5, "E", us, "1E8"},
      {1e20, "E", us, "1E20"},
      // Fixed down to 0.00001, exponent form below it.
      {0.00001, "E", eu, "0,00001"},
      {0.000012345678912, "E", us, "0.000012345679"},
      {0.000001, "E", us, "1E-6"},
      {1e-10, "E", us, "1E-10"},
      {-2.5e-7, "E", eu, "-2,5E-7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.value));
    EXPECT_EQ(formatResult(c.value, c.item, c.notation), c.expected);
  }
}

}  // namespace
