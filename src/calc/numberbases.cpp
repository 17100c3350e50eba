#include "numberbases.h"

#include <cmath>
#include <cstdint>

#include "base/codepage.h"
#include "base/numread.h"
#include "base/roman.h"
#include "base/rounding.h"

namespace numira::calc {

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// 2^64 and 2^53 as doubles: the first whole double beyond 64 bits, and the
// first from which every whole double is even.
constexpr double kTwoTo64 = 18446744073709551616.0;
constexpr double kTwoTo53 = 9007199254740992.0;

std::string utf8(char32_t code) {
  std::string text;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  return text;
}

// The character of code n in the single-byte set the page shows.
std::string asciiText(double whole) {
  if (whole < 0 || whole >= 256) return "-";
  return utf8(base::windows1252CodePoint(static_cast<unsigned char>(whole)));
}

using u64 = std::uint64_t;
// GCC and Clang offer 128-bit products on 64-bit targets.
__extension__ typedef unsigned __int128 u128;

u64 mulMod(u64 a, u64 b, u64 m) { return static_cast<u64>(static_cast<u128>(a) * b % m); }

u64 powMod(u64 base, u64 exponent, u64 m) {
  u64 result = 1;
  base %= m;
  while (exponent > 0) {
    if (exponent & 1) result = mulMod(result, base, m);
    base = mulMod(base, base, m);
    exponent >>= 1;
  }
  return result;
}

bool trialDivision(u64 n) {
  if (n < 2) return false;
  if (n < 4) return true;
  if (n % 2 == 0 || n % 3 == 0) return false;
  for (u64 d = 5; d * d <= n; d += 6) {
    if (n % d == 0 || n % (d + 2) == 0) return false;
  }
  return true;
}

// Miller–Rabin with the first twelve primes as witnesses: no composite
// below 3.3·10^24 passes them all, so the answer is exact for 64 bits.
bool millerRabin(u64 n) {
  static constexpr u64 kWitnesses[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  for (const u64 p : kWitnesses) {
    if (n % p == 0) return n == p;
  }
  u64 d = n - 1;
  int twos = 0;
  while (d % 2 == 0) {
    d /= 2;
    ++twos;
  }
  for (const u64 a : kWitnesses) {
    u64 x = powMod(a, d, n);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int r = 1; r < twos && composite; ++r) {
      x = mulMod(x, x, n);
      if (x == n - 1) composite = false;
    }
    if (composite) return false;
  }
  return true;
}

}  // namespace

double wholeValueOf(std::string_view text, base::Notation notation) {
  const auto value = base::readDisplay(text, notation);
  if (!value) return 0;
  // + 0.0 turns a rounded -0.4 (-0) into 0.
  return base::roundHalfEven(*value) + 0.0;
}

std::string radixText(double whole, int base) {
  if (base < 2 || base > 36 || !std::isfinite(whole)) return "-";
  const double magnitude = std::fabs(whole);
  if (magnitude >= kTwoTo64) return "-";
  // The digits come from the integer, never from floating-point division.
  u64 n = static_cast<u64>(magnitude);
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[n % static_cast<u64>(base)]);
    n /= static_cast<u64>(base);
  } while (n > 0);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return whole < 0 ? "-" + digits : digits;
}

bool isPrime(double whole) {
  if (!std::isfinite(whole) || whole < 2 || whole != std::floor(whole)) return false;
  if (whole >= kTwoTo53) return false;  // even, as every double from 2^53 on
  const u64 n = static_cast<u64>(whole);
  return n < (u64{1} << 32) ? trialDivision(n) : millerRabin(n);
}

NumberBases numberBasesOf(double whole) {
  NumberBases out;
  out.Editascii = asciiText(whole);
  out.Edithex = radixText(whole, 16);
  out.Editoctal = radixText(whole, 8);
  out.Editbin = radixText(whole, 2);
  // romanNumeral takes 1 … 9999 only; anything else is empty.
  out.Editromano = whole >= 1 && whole <= 9999 ? base::romanNumeral(static_cast<long long>(whole)) : std::string();
  out.numprimo = isPrime(whole) ? "SI" : "NO";
  return out;
}

NumberBases numberBases(std::string_view text, base::Notation notation) {
  return numberBasesOf(wholeValueOf(text, notation));
}

}  // namespace numira::calc
