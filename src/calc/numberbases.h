#pragma once

#include <string>
#include <string_view>

#include "base/notation.h"

namespace numira::calc {

// The six results of the number-base panel for one value of `valor6`.
struct NumberBases {
  std::string Editascii;   // the character of the code, UTF-8; "-" outside 0 … 255
  std::string Edithex;     // base 16
  std::string Editoctal;   // base 8
  std::string Editbin;     // base 2
  std::string Editromano;  // Roman numerals; empty outside 1 … 9999
  std::string numprimo;    // "SI" or "NO"

  friend bool operator==(const NumberBases&, const NumberBases&) = default;
};

// The text of `valor6` as the whole number the panel converts: read in the
// notation (grouping accepted), halves to the even integer; an empty or
// unreadable text is 0.
double wholeValueOf(std::string_view text, base::Notation notation);

// The results for a text of `valor6` (valor6Change), and for a whole number.
NumberBases numberBases(std::string_view text, base::Notation notation);
NumberBases numberBasesOf(double whole);

// A whole number in base 2 … 36 with the digits "0…9A…Z", most significant
// first, at least two digits ("05"); a negative number is "-" and the digits
// of its magnitude. Numbers beyond 64 bits, and bases outside 2 … 36, give "-".
std::string radixText(double whole, int base);

// Whether a whole number is prime. Every whole double from 2^53 on is even,
// so only smaller ones are tested: trial division up to the square root
// below 2^32, a deterministic Miller–Rabin test above (exact for 64 bits).
bool isPrime(double whole);

}  // namespace numira::calc
