#pragma once

#include <string>
#include <vector>

#include "poly/solvers.h"

// Fractions, divisibility and decimals of polinomio, without widgets. Each
// function is one handler of the pages "Fracciones" and "Decimales" together
// with the handlers its writes set off in the window (a new result fills the
// division fields, a new pair of numbers is factorised), so the page and
// numira-cli show the same outputs in the same order.
namespace numira::poly {

// One output: a text, a number written into a numeric field, the rows of a
// list or two-column table (one cell per column), an information box, or the
// failure that stops the handler ("No Aplicable").
struct FracWrite {
  enum class Kind { Text, Number, Rows, Message, Failure };
  std::string control;  // the control's objectName; empty for boxes and failures
  Kind kind = Kind::Text;
  std::string text;
  double number = 0;
  std::vector<std::vector<std::string>> rows;
};
using FracWrites = std::vector<FracWrite>;

// The largest magnitude factorised: every whole number up to it is exact in
// the fields.
inline constexpr double kFactorLimit = 9007199254740992.0;  // 2^53

// The operation radio buttons RadioButton1 … RadioButton4.
enum class FracOp { Multiply, Divide, Add, Subtract };

// The first prime factorisation of n (the table rows: number still to be
// divided, its smallest prime factor); empty below 2. Returns false when
// |n| is beyond kFactorLimit.
bool factorise(double n, std::vector<long long>& factors);
// The prime test of the primes table: 1 is not prime.
bool isPrime(long long n);

// Fraccion1: the operation on nume1/Deno1 and Nume2/Deno2. previousNume3 is
// the result's numerator already shown (it stays when a denominator is 0).
FracWrites fractionOperation(const SolverContext& context, FracOp op, double nume1, double deno1, double nume2,
                             double deno2, double previousNume3);
// Nume5Change: the whole-number division of Nume5 by Deno5.
FracWrites wholeDivision(const SolverContext& context, double nume5, double deno5);
// descomponer1Click for both numbers, then CalcularmcmClick.
FracWrites divisors(const SolverContext& context, double comun1, double comun2);

// What a "Simplificar" button simplifies.
enum class Simplified { Result, Exact, Pure, Mixed };
// SIMPLIClick on the fraction num/den of the given button's fields.
FracWrites simplify(const SolverContext& context, Simplified which, double num, double den);

// primosClick and multi2Click.
FracWrites primesTable(const SolverContext& context);
FracWrites multiples(const SolverContext& context, const std::string& typed, double value);

// numedecChange for each group: the fields' texts as typed (with the
// notation's decimal separator) and, for numedec, its value.
FracWrites splitExact(const SolverContext& context, const std::string& typed, double value);
FracWrites splitPure(const SolverContext& context, const std::string& whole, const std::string& period);
FracWrites splitMixed(const SolverContext& context, const std::string& whole, const std::string& decimals,
                      const std::string& period);

// AfraccionClick for each group: the split, then the generating fraction.
FracWrites exactToFraction(const SolverContext& context, const std::string& typed, double value);
FracWrites pureToFraction(const SolverContext& context, const std::string& whole, const std::string& period);
FracWrites mixedToFraction(const SolverContext& context, const std::string& whole, const std::string& decimals,
                           const std::string& period);

// AdecimalClick: numedec := Resul5 / Resul6, then its split.
FracWrites toDecimal(const SolverContext& context, double resul5, double resul6);

}  // namespace numira::poly
