#pragma once

#include <string>

namespace numira::base {

// A whole number in Roman numerals: 1 to 3999 in the standard form, 4000 to
// 9999 with the thousands written as repeated M (4000 is MMMM); anything
// else gives the empty text. Serves the year facts and the number-base page.
std::string romanNumeral(long long n);

}  // namespace numira::base
