/*
 * Converts 1 to 9999 into Roman numerals by greedy subtraction over a fixed value table.
 */
#include "roman.h"

#include <array>
#include <utility>

namespace numira::base {

// Values outside 1..9999 give an empty string, which no numeral equals.
std::string romanNumeral(long long n) {
  // Bounded first, so a huge input never builds a huge text.
  if (n < 1 || n > 9999) return {};
  // Subtractive pairs sit between their neighbours from largest down, so the greedy loop writes CM
  // rather than DCCCC.
  static constexpr std::array<std::pair<int, const char*>, 13> kTable{{{1000, "M"},
                                                                        {900, "CM"},
                                                                        {500, "D"},
                                                                        {400, "CD"},
                                                                        {100, "C"},
                                                                        {90, "XC"},
                                                                        {50, "L"},
                                                                        {40, "XL"},
                                                                        {10, "X"},
                                                                        {9, "IX"},
                                                                        {5, "V"},
                                                                        {4, "IV"},
                                                                        {1, "I"}}};
  std::string text;
  for (const auto& [value, letters] : kTable) {
    // Example: 1994 takes M, leaving 994, then CM, XC and IV, giving MCMXCIV; 9999 repeats M nine
    // times before CMXCIX.
    while (n >= value) {
      text += letters;
      n -= value;
    }
  }
  return text;
}

}  // namespace numira::base
