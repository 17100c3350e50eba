// The fractions and decimals model: the four operations and the division of
// the result, the factorisations behind the divisor and the multiple, the
// primes table, and decimals to fractions and back.
#include <gtest/gtest.h>

#include <string>

#include "base/numberform.h"
#include "poly/fractions.h"

namespace {

using namespace numira::poly;
using Kind = FracWrite::Kind;

// Linear search for the first write aimed at a control; null when the operation wrote nothing to
// it.
const FracWrite* find(const FracWrites& writes, const std::string& control) {
  for (const FracWrite& w : writes)
    if (w.control == control) return &w;
  return nullptr;
}
// A missing write records a failure and returns -999, so the value check that follows fails too.
double number(const FracWrites& writes, const std::string& control) {
  const FracWrite* w = find(writes, control);
  EXPECT_NE(w, nullptr) << control;
  return w ? w->number : -999;
}
std::string text(const FracWrites& writes, const std::string& control) {
  const FracWrite* w = find(writes, control);
  EXPECT_NE(w, nullptr) << control;
  return w ? w->text : "<none>";
}
// The texts of every write of one kind, in order, such as the messages or failures an operation
// raises.
std::vector<std::string> boxes(const FracWrites& writes, Kind kind) {
  std::vector<std::string> found;
  for (const FracWrite& w : writes)
    if (w.kind == kind) found.push_back(w.text);
  return found;
}
// The first cell of each row of a list.
std::vector<std::string> column(const FracWrites& writes, const std::string& control, std::size_t at = 0) {
  // row.at throws std::out_of_range if a row is shorter than the column asked for; an absent
  // control gives an empty vector.
  std::vector<std::string> cells;
  if (const FracWrite* w = find(writes, control))
    for (const auto& row : w->rows) cells.push_back(row.at(at));
  return cells;
}

// The default context writes numbers with a decimal point, as the division test's "american"
// context, built the same way, shows.
const SolverContext kContext{};
// The two captions Labeltipo takes, compared as whole texts.
const std::string kProper = "Fracción propia porque numerador < denominador";
const std::string kImproper = "Fracción impropia porque numerador >= denominador";

TEST(FractionModel, TheFourOperationsAndWhetherTheResultIsProper) {
  struct Case {
    FracOp op;
    double n1, d1, n2, d2;
    const char* sign;
    double nume3, deno3;
    bool proper;
  };
  // Results are not reduced: 2/4 × 2/1 is 4/4, and 3/4 : 1/2 is 3·2 over 4·1 = 6/4; 3/4 + 5/6 is
  // 9/12 + 10/12 = 19/12; 1/-2 + 1/3 over -6 is (3 - 2)/-6 = 1/-6; and |-7| ≥ 3 makes -7/3
  // improper.
  const Case cases[] = {
      {FracOp::Add, 1, 2, 1, 3, "+", 5, 6, true},
      {FracOp::Subtract, 1, 2, 1, 3, "-", 1, 6, true},
      {FracOp::Add, 3, 4, 5, 6, "+", 19, 12, false},  // over the multiple 12, not 24
      {FracOp::Multiply, 2, 4, 2, 1, "x", 4, 4, false},
      {FracOp::Divide, 3, 4, 1, 2, ":", 6, 4, false},
      // Proper or improper by the magnitudes.
      {FracOp::Multiply, -7, 1, 1, 3, "x", -7, 3, false},
      {FracOp::Multiply, -1, 1, 1, 3, "x", -1, 3, true},
      // A negative denominator has no factors: the multiple is the product.
      {FracOp::Add, 1, -2, 1, 3, "+", 1, -6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n1) + "/" + std::to_string(c.d1) + c.sign + std::to_string(c.n2) + "/" +
                 std::to_string(c.d2));
    // The result also feeds the division fields, and no valid case raises a message.
    const FracWrites w = fractionOperation(kContext, c.op, c.n1, c.d1, c.n2, c.d2, 1);
    EXPECT_EQ(text(w, "LabelOperador"), c.sign);
    EXPECT_EQ(number(w, "Nume3"), c.nume3);
    EXPECT_EQ(number(w, "Deno3"), c.deno3);
    EXPECT_EQ(text(w, "Labeltipo"), c.proper ? kProper : kImproper);
    // The result goes on into the division fields.
    EXPECT_EQ(number(w, "Nume5"), c.nume3);
    EXPECT_EQ(number(w, "Nume6"), c.nume3);
    EXPECT_EQ(number(w, "Deno6"), c.deno3);
    EXPECT_TRUE(boxes(w, Kind::Message).empty());
  }
}

TEST(FractionModel, AdditionOverAZeroDenominatorKeepsTheNumerator) {
  // Only the message, a zero denominator and "Infinito" are written; Nume3 gets no write at all,
  // so the window keeps whatever it showed.
  const FracWrites w = fractionOperation(kContext, FracOp::Add, 1, 0, 1, 3, 7);
  EXPECT_EQ(boxes(w, Kind::Message), std::vector<std::string>{"No es posible valor cero en el denominador"});
  EXPECT_EQ(find(w, "Nume3"), nullptr);
  EXPECT_EQ(number(w, "Deno3"), 0);
  EXPECT_EQ(text(w, "Editcociente"), "Infinito");
}

TEST(FractionModel, FactorisationsGiveTheDivisorAndTheMultiple) {
  // 12 = 2²·3 and 18 = 2·3²: lista1 pairs each step's number with the prime divided out, and
  // ListBox1 and ListBox2 hold the exponents of 2 and 3 in each number, so the divisor is 6 and
  // the multiple 36.
  const FracWrites w = divisors(kContext, 12, 18);
  EXPECT_EQ(text(w, "Labelcomun1"), "12=·2·2·3");
  EXPECT_EQ(text(w, "Labelcomun2"), "18=·2·3·3");
  EXPECT_EQ(column(w, "lista1"), (std::vector<std::string>{"12", "6", "3"}));
  EXPECT_EQ(column(w, "lista1", 1), (std::vector<std::string>{"2", "2", "3"}));
  EXPECT_EQ(column(w, "Lista12"), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(column(w, "lista11"), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(column(w, "ListBox1"), (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(column(w, "ListBox2"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(number(w, "editmcd"), 6);
  EXPECT_EQ(number(w, "editmcm"), 36);

  struct Case {
    double a, b, mcd, mcm;
  };
  // A zero factorises to nothing, which leaves the divisor at 1 and the multiple at 0; 360 =
  // 2³·3²·5 and 84 = 2²·3·7 give 2²·3 = 12 and 2³·3²·5·7 = 2520.
  const Case cases[] = {{7, 1, 1, 7}, {1, 1, 1, 1}, {0, 5, 1, 0}, {97, 97, 97, 97}, {360, 84, 12, 2520},
                        // 2^53 − 1 = 6361·69431·20394401: trial division stops at the root.
                        {9007199254740991.0, 6361, 6361, 9007199254740991.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    const FracWrites r = divisors(kContext, c.a, c.b);
    EXPECT_EQ(number(r, "editmcd"), c.mcd);
    EXPECT_EQ(number(r, "editmcm"), c.mcm);
  }
}

TEST(FractionModel, NumbersBeyondTheExactRangeAreRefused) {
  struct Case {
    double a, b;
  };
  const Case cases[] = {{9007199254740994.0, 3},   // beyond 2^53
                        {-1e300, 3},
                        {4503599627370496.0, 5559060566555523.0}};  // 2^52 and 3^33: the multiple overflows
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a));
    // Each refusal is a single Failure write, and editmcm is written empty so that a previous
    // multiple disappears.
    const FracWrites w = divisors(kContext, c.a, c.b);
    EXPECT_EQ(boxes(w, Kind::Failure), std::vector<std::string>{"No Aplicable"});
    EXPECT_EQ(text(w, "editmcm"), "");
  }
}

TEST(FractionModel, FactorsOfSmallNumbers) {
  // f is reused across the cases, so each factorise call must replace its contents; it returns
  // true for all of them.
  std::vector<long long> f;
  struct Case {
    double n;
    std::vector<long long> factors;
  };
  // Numbers below 2 give no factors, and 12.4 is factorised as 12.
  const Case cases[] = {{1, {}}, {0, {}}, {-12, {}}, {2, {2}}, {12.4, {2, 2, 3}}, {1000, {2, 2, 2, 5, 5, 5}},
                        {999983, {999983}},
                        // The largest prime below 2^53: found prime once d passes its root.
                        {9007199254740881.0, {9007199254740881LL}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    ASSERT_TRUE(factorise(c.n, f));
    EXPECT_EQ(f, c.factors);
  }
}

TEST(FractionModel, WholeDivisionOfTheResult) {
  struct Case {
    double n, d;
    const char* quotient;  // the number, or a text the field shows
    const char* remainder;
    const char* label;  // empty: not written
  };
  // The whole division uses the magnitudes, so -17/5 gives 3 remainder 2 while the label keeps the
  // sign; an empty label means Labelcociente is not written.
  const Case cases[] = {
      {17, 5, "3", "2", "(3.4)"},
      {15, 5, "3", "0", "División exacta (resto = 0)"},
      {-17, 5, "3", "2", "(-3.4)"},
      {5, 0, "Infinito", "No Aplic.", ""},
      // Past 16 bits in 64: 1 000 000 / 3.
      {1000000, 3, "333333", "1", "(333333.333333333)"},
      // Past the exact range: the real quotient and no stale remainder.
      {1e20, 3, "3.33333333333333E19", "", "(3.33333333333333E19)"},
      // A divisor that rounds to 0 cannot be divided by as a whole number.
      {1, 0.25, "4", "", "(4)"},
  };
  const SolverContext american{};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " / " + std::to_string(c.d));
    const FracWrites w = wholeDivision(american, c.n, c.d);
    for (const auto& [control, expected] : {std::pair{"Editcociente", c.quotient}, {"Editresto", c.remainder}}) {
      const FracWrite* field = find(w, control);
      ASSERT_NE(field, nullptr) << control;
      // Number writes are formatted as the field would show them, with plainForm in the American
      // notation; text writes such as "Infinito" are compared as they are.
      const std::string shown =
          field->kind == Kind::Number ? numira::base::plainForm(field->number, american.notation) : field->text;
      EXPECT_EQ(shown, expected) << control;
    }
    if (*c.label)
      EXPECT_EQ(text(w, "Labelcociente"), c.label);
    else
      EXPECT_EQ(find(w, "Labelcociente"), nullptr);
  }
}

TEST(FractionModel, SimplifyingTheResult) {
  // 4/4 reduces by its divisor 4 to 1/1, and the reduced values also reach the division fields and
  // the divisor field.
  FracWrites w = simplify(kContext, Simplified::Result, 4, 4);
  EXPECT_EQ(number(w, "Nume3"), 1);
  EXPECT_EQ(number(w, "Deno3"), 1);
  EXPECT_EQ(number(w, "Nume6"), 1);
  EXPECT_EQ(number(w, "editmcd"), 4);
  EXPECT_TRUE(boxes(w, Kind::Message).empty());

  // On 1/1 nothing is reduced: there is no write to Nume3, only the irreducible caption and
  // message.
  w = simplify(kContext, Simplified::Result, 1, 1);
  EXPECT_EQ(find(w, "Nume3"), nullptr);
  EXPECT_EQ(text(w, "Labeltipo"), "Frac. irreducible");
  EXPECT_EQ(boxes(w, Kind::Message), std::vector<std::string>{"Frac. irreducible"});

  // The magnitudes are factorised: a negative fraction simplifies too.
  w = simplify(kContext, Simplified::Exact, -25, 100);
  // The magnitude 25 goes to comun1, and the divisor 25 gives -1/4 in the decimal page's fields;
  // the result's division fields get no write.
  EXPECT_EQ(number(w, "comun1"), 25);
  EXPECT_EQ(number(w, "Resul5"), -1);
  EXPECT_EQ(number(w, "Resul6"), 4);
  EXPECT_EQ(find(w, "Nume5"), nullptr);

  // 7/9 has no common divisor, and the pure page raises its own message for it.
  w = simplify(kContext, Simplified::Pure, 7, 9);
  EXPECT_EQ(boxes(w, Kind::Message), std::vector<std::string>{"Frac. irreducible o NA"});
}

TEST(FractionModel, PrimesFrom2To1000AndMultiples) {
  // Row n - 2 belongs to n, with primes in the first cell and composites in the second, so 997 is
  // row 995 and 1000 is the last row.
  FracWrites w = primesTable(kContext);
  const auto& rows = find(w, "Listaprimos")->rows;
  ASSERT_EQ(rows.size(), 999u);  // 1 is neither prime nor composite
  EXPECT_EQ(rows.front(), (std::vector<std::string>{"2", ""}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"", "4"}));
  EXPECT_EQ(rows[995], (std::vector<std::string>{"997", ""}));
  EXPECT_EQ(rows.back(), (std::vector<std::string>{"", "1000"}));
  EXPECT_FALSE(isPrime(1));
  EXPECT_TRUE(isPrime(2));
  EXPECT_FALSE(isPrime(961));  // 31², found only when d reaches the root

  // multiples takes the typed text and its value; the table has 100 rows, from 7x1 = 7 to 7x100 =
  // 700.
  w = multiples(kContext, "7", 7);
  const auto& table = find(w, "Listaprimos")->rows;
  ASSERT_EQ(table.size(), 100u);
  EXPECT_EQ(table.front(), (std::vector<std::string>{"7x1", "7"}));
  EXPECT_EQ(table.back(), (std::vector<std::string>{"7x100", "700"}));
}

TEST(FractionModel, DecimalsToTheirGeneratingFractions) {
  struct Case {
    std::vector<std::string> typed;  // one text: exact; two: pure; three: mixed
    double nume, deno;
  };
  // A pure decimal is (integer and period digits - integer) over one 9 per period digit: 5,(5) is
  // (55 - 5)/9 = 50/9. A mixed one subtracts the integer and non-periodic digits and adds a 0 per
  // non-periodic digit: 1,25(36) is (12536 - 125)/9900 = 12411/9900. The sign is applied to the
  // magnitude, so -5,(5) gives -50/9.
  const Case cases[] = {
      {{"0.125"}, 125, 1000},  {{"0.29"}, 29, 100},  // 0.29·100 is 28.999… in binary
      {{"-0.25"}, -25, 100},   {{"3"}, 3, 1},        {{"5", "5"}, 50, 9},
      {{"5", "0"}, 45, 9},     {{"-5", "5"}, -50, 9}, {{"0", "142857"}, 142857, 999999},
      {{"5", "5", "5"}, 500, 90}, {{"0", "0", "3"}, 3, 90}, {{"1", "25", "36"}, 12411, 9900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.front() + (c.typed.size() > 1 ? " " + c.typed[1] : ""));
    FracWrites w;
    // Exact decimals write to the Resul fields; the pure and mixed forms each have their own pair.
    const char *num = "Resul5", *den = "Resul6";
    if (c.typed.size() == 1) {
      w = exactToFraction(kContext, c.typed[0], std::stod(c.typed[0]));
    } else if (c.typed.size() == 2) {
      w = pureToFraction(kContext, c.typed[0], c.typed[1]);
      num = "PuroNume", den = "PuroDeno";
    } else {
      w = mixedToFraction(kContext, c.typed[0], c.typed[1], c.typed[2]);
      num = "MixtoNume", den = "MixtoDeno";
    }
    EXPECT_EQ(number(w, num), c.nume);
    EXPECT_EQ(number(w, den), c.deno);
  }
}

TEST(FractionModel, SplittingTheDecimals) {
  // splitExact writes the integer part truncated toward zero, the decimal digits as unsigned text
  // and their count: -12.5 gives -12 and "5", and an empty text gives no digits and a count of 0.
  FracWrites w = splitExact(kContext, "0.125", 0.125);
  EXPECT_EQ(number(w, "resul1"), 0);
  EXPECT_EQ(text(w, "Resul2"), "125");
  EXPECT_EQ(number(w, "Resul3"), 3);
  w = splitExact(kContext, "-0.25", -0.25);
  EXPECT_EQ(text(w, "Resul2"), "25");
  w = splitExact(kContext, "-12.5", -12.5);
  EXPECT_EQ(number(w, "resul1"), -12);
  EXPECT_EQ(text(w, "Resul2"), "5");
  w = splitExact(kContext, "", 0);
  EXPECT_EQ(text(w, "Resul2"), "");
  EXPECT_EQ(number(w, "Resul3"), 0);

  // This context carries a number mask and the European notation, so "5,0" and "1,2536" are
  // written with a comma; one underscore marks each period digit.
  const SolverContext european{"#,##0.##", numira::base::Notation::european(), {}};
  w = splitPure(european, "5", "0");
  EXPECT_EQ(number(w, "Puro3"), 1);
  EXPECT_EQ(text(w, "Purodec"), "5,0");
  EXPECT_EQ(text(w, "Puroper"), "_");
  w = splitMixed(european, "1", "25", "36");
  // 1,25(36) has two non-periodic digits and two period digits.
  EXPECT_EQ(number(w, "Mixto4"), 2);
  EXPECT_EQ(number(w, "Mixto5"), 2);
  EXPECT_EQ(text(w, "Mixtodec"), "1,2536");
  EXPECT_EQ(text(w, "Mixtoper"), "__");
  // The marker stops at 66 underscores.
  EXPECT_EQ(text(splitPure(european, "0", std::string(80, '3')), "Puroper").size(), 66u);
}

TEST(FractionModel, FractionBackToADecimal) {
  // 1/4 gives 0.25 and its digits "25"; a zero denominator writes no decimal and raises the
  // message.
  FracWrites w = toDecimal(kContext, 1, 4);
  EXPECT_EQ(number(w, "numedec"), 0.25);
  EXPECT_EQ(text(w, "Resul2"), "25");
  w = toDecimal(kContext, 1, 0);
  EXPECT_EQ(find(w, "numedec"), nullptr);
  EXPECT_EQ(boxes(w, Kind::Message), std::vector<std::string>{"Denominador no válido"});
}

}  // namespace
