#pragma once

#include <string>
#include <string_view>

#include "notation.h"

namespace numira::base {

// Formats x with a number-format mask: "0" a digit always shown, "#" a digit
// shown only when significant, "." the decimal point (written as the
// notation's separator), "," grouping of the integer digits in threes,
// literal text in double quotes, and an optional negative section after ";"
// (used without an automatic "-"). Without that section every negative value
// gets a leading "-", one that rounds to zero too (-0,00). Rounds half away
// from zero on the value's 15-significant-digit decimal form, so 2.675 with
// "#,##0.##" gives 2,68.
// The empty mask and magnitudes from 10^18 give the plain form.
std::string formatMask(double x, std::string_view mask, Notation notation);

// The calculator's display mask in calculator mode, which numira starts in:
// up to twelve decimals with grouping. The pages and commands that show a
// number as the calculator would take it from here.
inline constexpr const char* kCalculatorStartMask = "#,##0.############";

}  // namespace numira::base
