/*
 * Tests the number-base helpers in table form. numberBases reads a text in a given notation and
 * fills the character, hexadecimal, octal, binary, Roman and prime fields. wholeValueOf gives the
 * whole number the text rounds to. radixText writes a value in one base, and isPrime tests a
 * double. Each table runs all its cases under SCOPED_TRACE so that a failure names its input, and
 * no test shares state with another.
 */
#include "calc/numberbases.h"

#include <gtest/gtest.h>

#include <string>

using numira::base::Notation;
using numira::calc::isPrime;
using numira::calc::NumberBases;
using numira::calc::numberBases;
using numira::calc::radixText;
using numira::calc::wholeValueOf;

namespace {

// Builds a one-character string so that '\0' can be expected; a std::string made from a const
// char* would stop at the zero byte and come out empty.
std::string character(char c) { return std::string(1, c); }

// A 1 followed by these fifty-three zeros is the binary text of 2^53, the first case of the
// exactness boundary below.
const std::string kZeros53(53, '0');

TEST(NumberBases, EveryResultOfATypedValue) {
  struct Case {
    const char* text;
    Notation notation;
    NumberBases expected;
  };
  // The notation decides how the text is read: "2,5" is 2.5 under e, while "1.234,5" is unreadable
  // under a and gives the same row as 0.
  const Notation a = Notation::american();
  const Notation e = Notation::european();
  // Each expected row lists character, hexadecimal, octal, binary, Roman numeral and prime flag,
  // in the order the loop compares them; one-digit results are padded, as "05" for 5 shows.
  const Case cases[] = {
      {"65", a, {"A", "41", "101", "1000001", "LXV", "NO"}},
      {"5", a, {character('\x05'), "05", "05", "101", "V", "SI"}},
      {"300", a, {"-", "12C", "454", "100101100", "CCC", "NO"}},
      {"1", a, {character('\x01'), "01", "01", "01", "I", "NO"}},
      {"0", a, {character('\0'), "00", "00", "00", "", "NO"}},
      // Empty and unreadable texts count as 0.
      {"", a, {character('\0'), "00", "00", "00", "", "NO"}},
      {"12abc", a, {character('\0'), "00", "00", "00", "", "NO"}},
      // Fractions go to the even integer.
      {"2.5", a, {character('\x02'), "02", "02", "10", "II", "SI"}},
      {"3.5", a, {character('\x04'), "04", "04", "100", "IV", "NO"}},
      {"2,5", e, {character('\x02'), "02", "02", "10", "II", "SI"}},
      {"1.234,5", e, {"-", "4D2", "2322", "10011010010", "MCCXXXIV", "NO"}},
      {"1,234.5", a, {"-", "4D2", "2322", "10011010010", "MCCXXXIV", "NO"}},
      // Grouping belongs to the notation: European text read as American is unreadable.
      {"1.234,5", a, {character('\0'), "00", "00", "00", "", "NO"}},
      // Negatives: the digits of the magnitude after "-", no character, no numeral.
      {"-7", a, {"-", "-07", "-07", "-111", "", "NO"}},
      {"-300", a, {"-", "-12C", "-454", "-100101100", "", "NO"}},
      {"-0.4", a, {character('\0'), "00", "00", "00", "", "NO"}},
      // The single-byte set is the Windows Western code page.
      {"128", a, {"\xE2\x82\xAC", "80", "200", "10000000", "CXXVIII", "NO"}},
      {"129", a, {"\xC2\x81", "81", "201", "10000001", "CXXIX", "NO"}},
      {"233", a, {"\xC3\xA9", "E9", "351", "11101001", "CCXXXIII", "SI"}},
      {"255", a, {"\xC3\xBF", "FF", "377", "11111111", "CCLV", "NO"}},
      {"256", a, {"-", "100", "400", "100000000", "CCLVI", "NO"}},
      {"9999", a, {"-", "270F", "23417", "10011100001111", "MMMMMMMMMCMXCIX", "NO"}},
      {"10000", a, {"-", "2710", "23420", "10011100010000", "", "NO"}},
      // Exact at 2^53 and for whole doubles up to 64 bits; beyond, "-".
      {"9007199254740992", a, {"-", "20000000000000", "400000000000000000", "1" + kZeros53, "", "NO"}},
      {"9007199254740991", a, {"-", "1FFFFFFFFFFFFF", "377777777777777777", std::string(53, '1'), "", "NO"}},
      {"18446744073709549568", a,
       {"-", "FFFFFFFFFFFFF800", "1777777777777777774000", std::string(53, '1') + "00000000000", "", "NO"}},
      {"-18446744073709549568", a,
       {"-", "-FFFFFFFFFFFFF800", "-1777777777777777774000", "-" + std::string(53, '1') + "00000000000", "", "NO"}},
      {"18446744073709551615", a, {"-", "-", "-", "-", "", "NO"}},
      {"1E300", a, {"-", "-", "-", "-", "", "NO"}},
      {"-1E300", a, {"-", "-", "-", "-", "", "NO"}},
  };
  // Comparing field by field makes a mismatch name the field, where comparing whole structs would
  // not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const NumberBases got = numberBases(c.text, c.notation);
    EXPECT_EQ(got.Editascii, c.expected.Editascii);
    EXPECT_EQ(got.Edithex, c.expected.Edithex);
    EXPECT_EQ(got.Editoctal, c.expected.Editoctal);
    EXPECT_EQ(got.Editbin, c.expected.Editbin);
    EXPECT_EQ(got.Editromano, c.expected.Editromano);
    EXPECT_EQ(got.numprimo, c.expected.numprimo);
  }
}

// Halves round to the even neighbour, so 2.5 gives 2 and -3.5 gives -4; surrounding blanks are
// accepted, and "-" and the overflowing "1e999" give 0.
TEST(NumberBases, WholeValueRoundsHalvesToEven) {
  struct Case {
    const char* text;
    double whole;
  };
  const Case cases[] = {{"0.5", 0}, {"1.5", 2}, {"2.5", 2}, {"-2.5", -2}, {"-3.5", -4}, {"2.4999", 2},
                        {" 7 ", 7}, {"1e3", 1000}, {"-", 0}, {"1e999", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wholeValueOf(c.text, Notation::american()), c.whole);
  }
}

// A single-digit result is padded with a leading zero, as 35 in base 36 gives "0Z"; bases 1 and 37
// give "-".
TEST(NumberBases, RadixTextInEveryBase) {
  EXPECT_EQ(radixText(35, 36), "0Z");
  EXPECT_EQ(radixText(36, 36), "10");
  EXPECT_EQ(radixText(255, 3), "100110");
  EXPECT_EQ(radixText(10, 1), "-");
  EXPECT_EQ(radixText(10, 37), "-");
}

// The composites include squares of primes, the Carmichael number 561 and a strong pseudoprime,
// and the fraction 2.5 counts as not prime.
TEST(NumberBases, PrimeTest) {
  struct Case {
    double n;
    bool prime;
  };
  const Case cases[] = {
      {-7, false}, {0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {25, false}, {49, false},
      {97, true}, {561, false},  // a Carmichael number
      {7919, true}, {65521, true}, {4294967291.0, true},  // the largest prime below 2^32
      {4294967297.0, false},                               // 641 · 6700417
      {3215031751.0, false},                               // strong pseudoprime to 2, 3, 5, 7
      {999999999989.0, true}, {999999999999.0, false},
      {9007199254740881.0, true},   // the largest prime below 2^53
      {9007199254740991.0, false},  // 6361 · 69431 · 20394401
      {9007199254740992.0, false}, {18446744073709549568.0, false}, {1e300, false}, {2.5, false},
  };
  // SCOPED_TRACE prints the double itself, so a failing case shows the tested value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(isPrime(c.n), c.prime);
  }
}

}  // namespace
