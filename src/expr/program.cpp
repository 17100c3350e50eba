/*
 * Executes a compiled list. Each operation reads its argument cells, computes in long double and
 * stores its result, rounded to double, in its own cell, where later operations read it. The
 * helpers above run raise base faults for division by zero, overflow and invalid operands, and a
 * run stops at the first fault.
 */
#include "program.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/checked.h"
#include "base/faults.h"
#include "base/random.h"

namespace numira::expr {

using base::Fault;
using base::raise;

namespace {

constexpr long double kTwo63 = 9223372036854775808.0L;

// Repeated squaring; a negative exponent divides 1 by the result.
long double intPower(long double a, std::int64_t n) {
  if (n == 0) return 1;
  // Example: a = 2, n = 5 (binary 101) gives r = 2, then 32 once x has grown to 4 and 16; n = -5
  // returns 1/32.
  std::uint64_t e = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
  long double r = 1, x = a;
  while (e > 0) {
    if (e & 1) r *= x;
    e >>= 1;
    // The last squaring is skipped: its value would never be used and could overflow.
    if (e > 0) x *= x;
  }
  if (n > 0) return r;
  if (a == 0) raise(Fault::DivisionByZero);
  // A positive power that underflowed to 0 stands for a reciprocal that overflows.
  if (r == 0) raise(Fault::Overflow);
  return 1 / r;
}

long double realPower(long double a, long double b) {
  // Whole exponents within the 32-bit range take the exact loop, so (-2)^3 gives -8. Other
  // exponents go through exp and log, which need a positive base.
  if (b == std::trunc(b) && std::fabs(b) <= 2147483647.0L) {
    return intPower(a, static_cast<std::int64_t>(b));
  }
  if (a == 0) {
    // 0 to a negative power is a division by zero, integral exponent or not.
    if (b < 0) raise(Fault::DivisionByZero);
    return 0;
  }
  if (a < 0) raise(Fault::InvalidOperation);
  return base::checkResult(std::exp(b * std::log(a)));
}

long double integerDivision(long double a, long double b, bool quotient) {
  // Both operands are truncated to integers first, and C++ division truncates toward zero: -7 div
  // 2 gives -3 and -7 mod 2 gives -1.
  const std::int64_t x = base::truncToInt64(a);
  const std::int64_t y = base::truncToInt64(b);
  if (y == 0) raise(Fault::DivisionByZero);
  // The minimum of int64 divided by -1 is one past the maximum.
  if (y == -1 && x == std::numeric_limits<std::int64_t>::min()) raise(Fault::Overflow);
  return static_cast<long double>(quotient ? x / y : x % y);
}

long double function1(Function f, long double x) {
  switch (f) {
    case Function::Sin: return std::fabs(x) >= kTwo63 ? 0 : std::sin(x);
    case Function::Cos: return std::fabs(x) >= kTwo63 ? 0 : std::cos(x);
    case Function::Tan: return base::checkResult(std::tan(x));
    case Function::Arctan: return std::atan(x);
    // The library's extended functions rather than differences of
    // exponentials, which lose every digit of SINH near 0.
    case Function::Sinh: return base::checkResult(std::sinh(x));
    case Function::Cosh: return base::checkResult(std::cosh(x));
    case Function::Exp: return base::checkResult(std::exp(x));
    case Function::Ln:
      if (x == 0) raise(Fault::DivisionByZero);
      if (x < 0) raise(Fault::InvalidOperation);
      return std::log(x);
    case Function::Sqrt:
      if (x < 0) raise(Fault::InvalidOperation);
      return std::sqrt(x);
    case Function::Abs: return std::fabs(x);
    // Heav counts 0 as non-negative (1); Zero gives 0 only for 0.
    case Function::Heav: return x >= 0 ? 1 : 0;
    case Function::Sign: return x < 0 ? -1 : (x > 0 ? 1 : 0);
    case Function::Zero: return x == 0 ? 0 : 1;
    case Function::Ph: {
      // Rounded in floating point, halves to even (the default rounding
      // mode): a q beyond 2^63 is whole already and gives 0, where an
      // integer conversion would fault.
      const long double q = base::toDouble(x / 0.6366197723675814);
      return (q - std::nearbyint(q)) * 6.283185307179586;
    }
    case Function::Rnd:
      // The argument is truncated first: Rnd(5.9) is 5 times a draw.
      return static_cast<long double>(base::truncToInt64(x)) * base::randomDraw();
    default: break;
  }
  // Max and Min are two-argument functions and reach here too, as do None and any other value.
  raise(Fault::InvalidOperation);
}

}  // namespace

long double run(const Program& program) {
  if (program.result == nullptr) return 0;
  for (const Operation& op : program.ops) {
    const long double a = *op.a;
    // One-argument kinds have no b cell; their b is 0 and unused.
    const long double b = op.b ? static_cast<long double>(*op.b) : 0.0L;
    long double r = 0;
    switch (op.kind) {
      case OpKind::Negate: r = -a; break;
      case OpKind::Add: r = a + b; break;
      case OpKind::Subtract: r = a - b; break;
      case OpKind::Multiply: r = a * b; break;
      case OpKind::Divide: r = base::checkedDiv(a, b); break;
      case OpKind::Div: r = integerDivision(a, b, true); break;
      case OpKind::Mod: r = integerDivision(a, b, false); break;
      case OpKind::IntPower: r = intPower(a, static_cast<std::int64_t>(b)); break;
      case OpKind::RealPower: r = realPower(a, b); break;
      case OpKind::Square: r = a * a; break;
      case OpKind::Cube: r = a * (a * a); break;
      case OpKind::Fourth: r = (a * a) * (a * a); break;
      case OpKind::Function1: r = function1(op.function, a); break;
      case OpKind::Function2:
        // On a tie Max returns a; Min returns a only when it is strictly smaller, otherwise b.
        if (op.function == Function::Max) r = a >= b ? a : b;
        else r = a < b ? a : b;
        break;
      case OpKind::Variable:
      case OpKind::Literal: r = a; break;
    }
    *op.result = base::toDouble(r);
  }
  // The result cell holds the last value rounded to double, so long double precision ends at each
  // cell.
  return *program.result;
}

}  // namespace numira::expr
