// The complex numbers model: both forms of a number, the argument in its
// quadrant, the six operations, and a quotient by 0 + 0i.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/faults.h"
#include "poly/complexnumbers.h"

namespace {

using numira::poly::ComplexForms;
using numira::poly::ComplexOperation;
using numira::poly::Write;
using numira::poly::Writes;

// argumentDegrees keeps the angle in (-180, 180]: -1 + -0i gives 180 where atan2 alone would give
// -180, and a zero number with either sign gives 0.
TEST(ComplexNumbers, TheArgumentLiesInItsQuadrant) {
  struct Case {
    double real, imag, degrees;
  };
  const Case cases[] = {
      {1, 4, 75.96375653207352},     {-15, 8, 151.92751306414704}, {0, -4, -90},   {0, 4, 90},
      {-1, 0, 180},                  {-1, -0.0, 180},              {0, 0, 0},       {-0.0, -0.0, 0},
      {3, -0.0, 0},                  {-1, -1, -135},               {2, -2, -45},    {-2, 2, 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.real) + " + " + std::to_string(c.imag) + "i");
    const double got = numira::poly::argumentDegrees(c.real, c.imag);
    EXPECT_NEAR(got, c.degrees, 1e-12);
    // (3, -0) comes out of atan2 as -0; the result must be a plain 0.
    EXPECT_FALSE(std::signbit(got) && got == 0) << "-0 must read as 0";
  }
}

TEST(ComplexNumbers, EachFormGivesTheOther) {
  // 1 + 4i has modulus √17 ≈ 4.123 and argument atan(4) ≈ 75.964°.
  const ComplexForms start = numira::poly::fromBinomial(1, 4);
  EXPECT_DOUBLE_EQ(start.modulus, std::sqrt(17.0));
  EXPECT_NEAR(start.angle, 75.964, 5e-4);

  struct Case {
    double modulus, angle, real, imag;
  };
  // Whole quarter turns are exact: no 1.2e-16 for cos 90°.
  const Case cases[] = {
      {2, 90, 0, 2}, {2, 180, -2, 0}, {3, 270, 0, -3}, {3, -90, 0, -3}, {5, 360, 5, 0}, {4, 450, 0, 4}, {0, 4, 0, 0},
  };
  // 450° wraps to 90°, -90° equals 270°, and a modulus of 0 gives 0 + 0i at any angle; each part
  // is compared exactly and may not be a negative zero.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.modulus) + " at " + std::to_string(c.angle));
    const ComplexForms z = numira::poly::fromPolar(c.modulus, c.angle);
    EXPECT_EQ(z.real, c.real);
    EXPECT_EQ(z.imag, c.imag);
    EXPECT_FALSE((z.real == 0 && std::signbit(z.real)) || (z.imag == 0 && std::signbit(z.imag))) << "no -0";
  }
  // 60° is no quarter turn, so 2 at 60° gives 1 + √3 i only to within 1e-12.
  const ComplexForms sixty = numira::poly::fromPolar(2, 60);
  EXPECT_NEAR(sixty.real, 1, 1e-12);
  EXPECT_NEAR(sixty.imag, std::sqrt(3.0), 1e-12);
  // Polar and back keeps the number.
  const ComplexForms back = numira::poly::fromBinomial(sixty.real, sixty.imag);
  EXPECT_NEAR(back.modulus, 2, 1e-12);
  EXPECT_NEAR(back.angle, 60, 1e-12);
}

TEST(ComplexNumbers, ConvertingWritesTheDerivedPairOfTheNumber) {
  // Number 2 in binomial mode, 0 - 4i: the polar pair is written, modulus 4 at -90°, to the
  // controls suffixed with the number.
  const Writes binomial = numira::poly::convertNumber(2, false, 0, -4);
  ASSERT_EQ(binomial.size(), 2u);
  EXPECT_EQ(binomial[0].control, "modulo2");
  EXPECT_EQ(binomial[0].number, 4);
  EXPECT_EQ(binomial[1].control, "angulo2");
  EXPECT_EQ(binomial[1].number, -90);
  // With true the pair is read as polar, so number 1 at modulus 2 and 90° writes its real and
  // imaginary parts, 0 and 2.
  const Writes polar = numira::poly::convertNumber(1, true, 2, 90);
  ASSERT_EQ(polar.size(), 2u);
  EXPECT_EQ(polar[0].control, "real1");
  EXPECT_EQ(polar[0].number, 0);
  EXPECT_EQ(polar[1].control, "imag1");
  EXPECT_EQ(polar[1].number, 2);
}

// Worked cases: (1 + 4i)² = 1 - 16 + 8i = -15 + 8i with modulus 17, and (3 + 4i)/(1 + 2i) = (3 +
// 4i)(1 - 2i)/5 = 2.2 - 0.4i. Conjugate and opposite read only the first number, so the 9s given
// as c and d do not show in their results.
TEST(ComplexNumbers, TheSixOperations) {
  struct Case {
    ComplexOperation op;
    double a, b, c, d;
    const char* caption;
    double real, imag, modulus, angle;
  };
  const Case cases[] = {
      {ComplexOperation::Sumar, 1, 4, 1, 4, "Numero 1 + Numero 2", 2, 8, std::sqrt(68.0), 75.96375653207352},
      {ComplexOperation::Restar, 1, 4, 3, -2, "Numero 1 - Numero 2", -2, 6, std::sqrt(40.0), 108.43494882292201},
      {ComplexOperation::Multiplicar, 1, 4, 1, 4, "Numero 1 * Numero 2", -15, 8, 17, 151.92751306414704},
      {ComplexOperation::Dividir, 3, 4, 1, 2, "Numero 1 / Numero 2", 2.2, -0.4, std::sqrt(5.0), -10.304846468766044},
      {ComplexOperation::Dividir, 0, 0, 1, 2, "Numero 1 / Numero 2", 0, 0, 0, 0},
      {ComplexOperation::Conjugado, 1, 4, 9, 9, "Conjugado del numero 1", 1, -4, std::sqrt(17.0), -75.96375653207352},
      {ComplexOperation::Opuesto, 1, 4, 9, 9, "Opuesto del numero 1", -1, -4, std::sqrt(17.0), -104.03624346792648},
      // The opposite of a real number: -1 + 0i at 180°, never -0 or -180.
      {ComplexOperation::Opuesto, 1, 0, 0, 0, "Opuesto del numero 1", -1, 0, 1, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const numira::poly::ComplexOutcome out = numira::poly::operate(c.op, c.a, c.b, c.c, c.d);
    EXPECT_TRUE(out.notice.empty());
    // operate fills five writes in a fixed order: the caption, then the result's real part,
    // imaginary part, modulus and angle.
    ASSERT_EQ(out.writes.size(), 5u);
    const char* const controls[] = {"operacion", "rea", "imag", "modulo", "angulo"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(out.writes[i].control, controls[i]);
    EXPECT_EQ(out.writes[0].text, c.caption);
    EXPECT_NEAR(out.writes[1].number, c.real, 1e-12);
    EXPECT_NEAR(out.writes[2].number, c.imag, 1e-12);
    // The imaginary part is never a negative zero, not even for the opposite of 1 + 0i.
    EXPECT_FALSE(std::signbit(out.writes[2].number) && out.writes[2].number == 0);
    EXPECT_NEAR(out.writes[3].number, c.modulus, 1e-12);
    EXPECT_NEAR(out.writes[4].number, c.angle, 1e-9);
  }
}

TEST(ComplexNumbers, AQuotientByZeroBlanksTheResultAndNamesTheNotice) {
  // Both +0 and -0 in each part count as a zero divisor.
  for (const double zero : {0.0, -0.0}) {
    const numira::poly::ComplexOutcome out = numira::poly::operate(ComplexOperation::Dividir, 3, 4, zero, zero);
    EXPECT_EQ(out.notice, "División por cero");
    ASSERT_EQ(out.writes.size(), 5u);
    // Only the caption keeps its text; the four result fields become empty text writes, so they
    // show blank.
    for (int i = 1; i < 5; ++i) {
      EXPECT_EQ(out.writes[i].kind, Write::Kind::Text) << out.writes[i].control;
      EXPECT_EQ(out.writes[i].text, "") << out.writes[i].control;
    }
  }
  // operation, unlike operate, reports the zero divisor by throwing MathFault.
  EXPECT_THROW(numira::poly::operation(ComplexOperation::Dividir, 1, 1, 0, 0), numira::base::MathFault);
  // A zero divisor given only in polar form is zero too.
  const ComplexForms polarZero = numira::poly::fromPolar(0, 37);
  // fromPolar(0, 37) gives 0 + 0i, so a divisor given as modulus 0 is caught too.
  EXPECT_EQ(numira::poly::operate(ComplexOperation::Dividir, 1, 1, polarZero.real, polarZero.imag).notice,
            "División por cero");
}

TEST(ComplexNumbers, AResultBeyondTheNumberRangeIsNotShown) {
  // Half the largest double squared overflows, so the product's real part is written as text, not
  // as a number.
  const double big = std::numeric_limits<double>::max() / 2;
  const numira::poly::ComplexOutcome out = numira::poly::operate(ComplexOperation::Multiplicar, big, 0, big, 0);
  EXPECT_EQ(out.notice, "Resultado fuera de rango");
  EXPECT_EQ(out.writes[1].kind, Write::Kind::Text);
}

TEST(ComplexNumbers, CaptionsComeFromTheLanguageTexts) {
  // The lookup gets a text key and the built-in caption; this one translates only cpx_dividir, so
  // Sumar falls back to its built-in Spanish caption.
  const auto english = [](const std::string& key, const std::string& builtIn) {
    return key == "cpx_dividir" ? std::string("Number 1 / Number 2") : builtIn;
  };
  EXPECT_EQ(numira::poly::operationCaption(ComplexOperation::Dividir, english), "Number 1 / Number 2");
  EXPECT_EQ(numira::poly::operationCaption(ComplexOperation::Sumar, english), "Numero 1 + Numero 2");
}

}  // namespace
