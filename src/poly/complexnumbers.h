#pragma once

#include <string>

#include "poly/solvers.h"

// The complex numbers of polinomio, without widgets: two numbers kept in
// binomial (a + bi) and polar (modulus, angle in degrees) form, and one
// operation between them. Each handler of the page "Nº Complejos" answers
// with the writes it makes, by control name, so the page and numira-cli
// show the same values.
namespace numira::poly {

// One number in both forms.
struct ComplexForms {
  double real = 0;
  double imag = 0;
  double modulus = 0;
  double angle = 0;  // degrees
};

// The argument of real + imag·i in degrees, in (−180, 180]: atan2 places
// the number in its quadrant (−15 + 8i is 151.93°, −1 is 180°, 0 − 4i is
// −90°); a zero imaginary part of either sign reads as +0, and 0 is 0°.
double argumentDegrees(double real, double imag);

// The other form of a number. Angles that are whole multiples of 90° give
// exact sines and cosines, so 2 at 90° is 0 + 2i and not 1.2e-16 + 2i.
ComplexForms fromBinomial(double real, double imag);
ComplexForms fromPolar(double modulus, double angleDegrees);

// The items of the radio group `Operaciones`, in order.
enum class ComplexOperation { Sumar, Restar, Multiplicar, Dividir, Conjugado, Opuesto };
inline constexpr int kComplexOperationCount = 6;

// The controls of each number: binomial pair, then polar pair.
struct ComplexFields {
  const char* real;
  const char* imag;
  const char* modulus;
  const char* angle;
};
// Number 1 (`real1` …) and number 2 (`Real2` …).
const ComplexFields& complexFields(int number);

// real1Change / Real2Change: the derived pair of number 1 or 2. In binomial
// mode `x`, `y` are a and b and the writes are the modulus and the angle; in
// polar mode they are the modulus and the angle and the writes are a and b.
Writes convertNumber(int number, bool polarMode, double x, double y);

// What OperacionesClick and reaChange write: the caption of `operacion`,
// then `rea`, `imag`, `modulo` and `angulo`. A quotient by 0 + 0i (or a
// result beyond the number range) leaves the four result fields blank (text
// writes) and names the notice to show.
struct ComplexOutcome {
  Writes writes;
  std::string notice;  // empty when the result is shown
};
ComplexOutcome operate(ComplexOperation op, double a, double b, double c, double d, const TextLookup& texts = {});

// The result of an operation on a + bi and c + di; nothing to show (a
// MathFault) for a quotient by zero or a result out of range.
ComplexForms operation(ComplexOperation op, double a, double b, double c, double d);

// The caption of `operacion` for an operation ("Numero 1 + Numero 2").
std::string operationCaption(ComplexOperation op, const TextLookup& texts = {});

}  // namespace numira::poly
