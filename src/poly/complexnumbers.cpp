/*
 * Implements the complex-number page: conversion between binomial and polar form, the six
 * arithmetic operations, and the lists of control writes that the page applies. Values pass
 * through clean and finite, so no result shows as -0, and an infinite or NaN value raises an
 * Overflow fault. operate catches the MathFault, blanks the result fields and picks a notice
 * instead.
 */
#include "poly/complexnumbers.h"

#include <cmath>
#include <numbers>

#include "base/faults.h"

namespace numira::poly {

namespace {

// -0 becomes +0: a result never shows as "-0,000".
double clean(double x) { return x == 0 ? 0.0 : x; }

double finite(double x) {
  if (!std::isfinite(x)) base::raise(base::Fault::Overflow);
  return clean(x);
}

// The angle reduced to [0, 360) when it is a whole multiple of 90°, else -1.
double quarterTurn(double degrees) {
  // fmod keeps the sign of its first argument, so -90 gives r = -90, which is moved to 270; 450
  // gives 90.
  if (!std::isfinite(degrees) || std::fmod(degrees, 90.0) != 0) return -1;
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360;
  return r;
}

double cosDegrees(double degrees) {
  // A non-quarter angle yields -1, which matches no case and falls to the library cosine; a
  // quarter turn returns an exact value instead of, for example, cos(π/2) ≈ 6.1e-17.
  switch (static_cast<int>(quarterTurn(degrees))) {
    case 0: return 1;
    case 90: return 0;
    case 180: return -1;
    case 270: return 0;
    default: return std::cos(degrees * std::numbers::pi / 180);
  }
}

double sinDegrees(double degrees) {
  switch (static_cast<int>(quarterTurn(degrees))) {
    case 0: return 0;
    case 90: return 1;
    case 180: return 0;
    case 270: return -1;
    default: return std::sin(degrees * std::numbers::pi / 180);
  }
}

std::string lookup(const TextLookup& texts, const char* key, const char* builtIn) {
  return texts ? texts(key, builtIn) : std::string(builtIn);
}

struct OperationText {
  const char* key;
  const char* builtIn;
};
const OperationText kCaptions[kComplexOperationCount] = {
    {"cpx_sumar", "Numero 1 + Numero 2"},    {"cpx_restar", "Numero 1 - Numero 2"},
    {"cpx_multiplicar", "Numero 1 * Numero 2"}, {"cpx_dividir", "Numero 1 / Numero 2"},
    {"cpx_conjugado", "Conjugado del numero 1"}, {"cpx_opuesto", "Opuesto del numero 1"},
};

const ComplexFields kFields[2] = {{"real1", "imag1", "modulo1", "angulo1"}, {"Real2", "Imag2", "modulo2", "angulo2"}};

Write number(const char* control, double value) { return {control, Write::Kind::Number, {}, value}; }

}  // namespace

double argumentDegrees(double real, double imag) {
  if (real == 0 && imag == 0) return 0;
  // +0 for a zero imaginary part, so a negative real number is at +180°.
  const double degrees = std::atan2(clean(imag), real) * 180 / std::numbers::pi;
  // Any result at or below -180 is reported as 180, which keeps the range half-open at -180.
  return degrees <= -180 ? 180 : clean(degrees);
}

ComplexForms fromBinomial(double real, double imag) {
  // hypot avoids overflow while squaring, but a modulus beyond the double range, such as for 1e308
  // + 1e308i, still raises Overflow through finite.
  return {clean(real), clean(imag), finite(std::hypot(real, imag)), argumentDegrees(real, imag)};
}

ComplexForms fromPolar(double modulus, double angleDegrees) {
  return {finite(modulus * cosDegrees(angleDegrees)), finite(modulus * sinDegrees(angleDegrees)), clean(modulus),
          clean(angleDegrees)};
}

// Any number other than 2 selects number 1's controls, so 0 or 3 read the first table entry rather
// than past the end of the table.
const ComplexFields& complexFields(int number) { return kFields[number == 2 ? 1 : 0]; }

Writes convertNumber(int which, bool polarMode, double x, double y) {
  const ComplexFields& f = complexFields(which);
  if (polarMode) {
    const ComplexForms z = fromPolar(x, y);
    // Polar input writes the binomial pair; for example, modulus 2 at 90° writes real 0 and imag
    // 2.
    return {number(f.real, z.real), number(f.imag, z.imag)};
  }
  const ComplexForms z = fromBinomial(x, y);
  // Binomial input writes the polar pair; for example, 3 + 4i writes modulus 5 and angle about
  // 53.13°.
  return {number(f.modulus, z.modulus), number(f.angle, z.angle)};
}

ComplexForms operation(ComplexOperation op, double a, double b, double c, double d) {
  double re = 0, im = 0;
  switch (op) {
    case ComplexOperation::Sumar: re = a + c; im = b + d; break;
    case ComplexOperation::Restar: re = a - c; im = b - d; break;
    case ComplexOperation::Multiplicar: re = a * c - b * d; im = a * d + b * c; break;
    case ComplexOperation::Dividir: {
      // q is |c + di|²; for example, (1 + 2i)/(3 + 4i) gives q = 25, re = (3 + 8)/25 = 0.44 and im
      // = (6 − 4)/25 = 0.08.
      const double q = c * c + d * d;
      // q is also 0 when c and d are so small that their squares underflow, and that case reads as
      // a division by zero too.
      if (q == 0) base::raise(base::Fault::DivisionByZero);
      re = (a * c + b * d) / q;
      im = (b * c - a * d) / q;
      break;
    }
    case ComplexOperation::Conjugado: re = a; im = -b; break;
    case ComplexOperation::Opuesto: re = -a; im = -b; break;
  }
  // finite on re and im catches products such as 1e200·1e200 before the conversion is made.
  return fromBinomial(finite(re), finite(im));
}

std::string operationCaption(ComplexOperation op, const TextLookup& texts) {
  // The enum order is the table order, so an operation's value indexes its caption directly.
  const OperationText& t = kCaptions[static_cast<int>(op)];
  return lookup(texts, t.key, t.builtIn);
}

ComplexOutcome operate(ComplexOperation op, double a, double b, double c, double d, const TextLookup& texts) {
  ComplexOutcome out;
  // The caption is written first, and it is written even when the operation fails.
  out.writes.push_back({"operacion", Write::Kind::Text, operationCaption(op, texts), 0});
  try {
    const ComplexForms z = operation(op, a, b, c, d);
    out.writes.push_back(number("rea", z.real));
    out.writes.push_back(number("imag", z.imag));
    out.writes.push_back(number("modulo", z.modulus));
    out.writes.push_back(number("angulo", z.angle));
  } catch (const base::MathFault& fault) {
    // Any MathFault other than DivisionByZero, including Overflow raised by finite, gives the
    // out-of-range notice.
    out.notice = fault.fault() == base::Fault::DivisionByZero
                     ? lookup(texts, "cpx_divcero", "División por cero")
                     : lookup(texts, "cpx_desborde", "Resultado fuera de rango");
    // Empty text writes blank the four result fields, so an older result does not stay on screen.
    for (const char* control : {"rea", "imag", "modulo", "angulo"})
      out.writes.push_back({control, Write::Kind::Text, {}, 0});
  }
  return out;
}

}  // namespace numira::poly
