#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <optional>
#include <string>

#include "base/faults.h"
#include "base/random.h"
#include "expr/parser.h"

using numira::base::Fault;
using numira::base::MathFault;
using numira::expr::EMathParserError;
using numira::expr::OpKind;
using numira::expr::TParser;

namespace {

std::string repeatTerms(int terms, const std::string& term, const std::string& op) {
  std::string text = term;
  for (int k = 1; k < terms; ++k) text += op + term;
  return text;
}

std::string balancedTree(int depth) {
  if (depth == 0) return "1";
  const std::string half = balancedTree(depth - 1);
  return "(" + half + ")*(" + half + ")";
}

// A balanced tree of depth 6 whose 64 operands are `products` products
// "(1*1)", then ones: the products are the only operations of level 7.
std::string levelWith(int products) {
  int placed = 0;
  const std::function<std::string(int)> build = [&](int depth) -> std::string {
    if (depth == 0) return placed++ < products ? "(1*1)" : "1";
    const std::string left = build(depth - 1);
    return "(" + left + ")*(" + build(depth - 1) + ")";
  };
  return build(6);
}

// What writing a text and reading Value gives: a value, a compile error
// message, or an evaluation fault.
struct Outcome {
  std::optional<long double> value;
  std::string error;
  std::optional<Fault> fault;
};

Outcome evaluate(const std::string& text) {
  TParser parser;
  Outcome out;
  try {
    parser.setExpression(text);
  } catch (const EMathParserError& e) {
    out.error = e.what();
    return out;
  } catch (const MathFault& f) {
    out.fault = f.fault();
    out.error = "compile fault";
    return out;
  }
  try {
    out.value = parser.Value();
  } catch (const MathFault& f) {
    out.fault = f.fault();
  }
  return out;
}

const char* const kParse = "Error parsing expression:";

}  // namespace

TEST(TParser, ValuesOfTheLanguage) {
  struct Case {
    std::string text;
    long double expected;
  };
  const Case cases[] = {
      {"2+3*4", 14},
      {"(2+3)*4", 20},
      {"((7))", 7},
      {"-8-3", -11},
      {"-X-1", -1},
      {"(2^3)^2", 64},
      {"2^(3^2)", 512},
      {"-2^2", -4},
      {"2^-1", 0.5},
      {"2*-3", -6},
      {"2*3MOD2", 2},
      {"7MOD4*2", 6},
      {"-7MOD3", -1},
      {"7.9DIV2", 3},
      {"8DIV4/2", 1},
      {"10/4", 2.5},
      {"MAX(2,3)", 3},
      {"MIN(2,3)", 2},
      {"max(1,2)", 2},
      {"sin(pi/2)", 1},
      {"-PI/2", -1.5707963267948966},
      {"X", 0},
      {"1E3", 1000},
      {"2E+3", 2000},
      {".", 0},
      {"E5", 0},
      {" 12 ", 12},
      {repeatTerms(21, "1", "+"), 21},
      {levelWith(50), 1},  // a level holds 50 operations
      {"1-2-3", -4},
      {"1-2+3", 2},
      {"8/4/2", 1},
      {"2*3*4", 24},
      {"1E-5-2", -1.99999},
      {"2.5E-5*2", 5e-5},
      {"1E-400", 0},
      {"0^0", 1},
      {"2^0.5", std::sqrt(2.0L)},
      {"4^.5", 2},
      {"(-8)^3", -512},
      {"(-2)^4", 16},
      {"3^2", 9},
      {"2^10", 1024},
      {"2^-2", 0.25},
      {"sqrt(16)+abs(-3)", 7},
      {"ln(exp(1))", 1},
      {"heav(0)+heav(-1)", 1},
      {"sign(-5)", -1},
      {"zero(0)+zero(3)", 1},
      {"cosh(0)+sinh(0)", 1},
      {"arctan(1)*4", 3.141592653589793},
      {"ph(0)", 0},
      {"max(1+2,min(5,4))", 4},
      {"-(2+3)", -5},
      {"-sqrt(4)", -2},
      {"sin(-(pi))", 0},
      {"sin(1E20)", 0},
      {"10MOD-3", 1},
      {"-10MOD3", -1},
      {"-10DIV3", -3},
      {"1/3*3", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Outcome out = evaluate(c.text);
    ASSERT_TRUE(out.value.has_value()) << out.error;
    EXPECT_NEAR(static_cast<double>(*out.value), static_cast<double>(c.expected), 1e-15 * (1 + std::fabs(static_cast<double>(c.expected))));
  }
}

TEST(TParser, CompileErrors) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::string p = std::string(kParse) + "\r";
  const Case cases[] = {
      {"--5", p + "-\r5"},
      {"2^3^2", p + "2^3\r2"},
      {"2^-X", p + "2\r-X"},
      {"2*-X", p + "2\r-X"},
      {"2+-(3)", p + "2+\r(3)"},
      {"2X", p + "2X"},
      {"2(3)", p + "2(3)"},
      {"SQR(2)", p + "SQR(2)"},
      {"1E", p + "1E"},
      {"1 + 2", "Expression has blanks"},
      {"(1+2", "Missing brackets in expression"},
      {")1+2(", p + ")1\r2("},
      {repeatTerms(22, "1", "+"), "Expression contains too many nestings"},
      {"   ", p},
      {"()", p + "()"},
      {"MAX(1)", p + "MAX(1)"},
      {"MAX(1,2,3)", p + "1,2\r3"},
      {"SIN(1,2)", p + "SIN(1,2)"},
      {"2^2^", p + "2\r2^"},
      // A balanced tree of depth 7 puts 64 operations on one level; the 51st has no slot.
      {balancedTree(7), "Expression is too complex"},
      {levelWith(51), "Expression is too complex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Outcome out = evaluate(c.text);
    EXPECT_FALSE(out.value.has_value());
    EXPECT_EQ(out.error, c.message);
  }
}

// Near 0 a difference of exponentials keeps only a few digits of SINH;
// far out PH rounds in floating point, where a whole quotient gives 0.
TEST(TParser, FunctionsKeepTheirPrecisionAtTheEdges) {
  struct Case {
    std::string text;
    long double expected;
  };
  const Case cases[] = {
      {"sinh(1E-10)", 1e-10L},
      {"sinh(-1E-300)", -1e-300L},
      {"sinh(1E-5)", 1.0000000000166668e-5L},
      {"cosh(1E-10)", 1},
      {"sinh(1)", 1.1752011936438014L},
      {"cosh(-2)", 3.7621956910836314L},
      {"sinh(700)", 5.0711602736750225e303L},
      {"ph(1E300)", 0},
      {"ph(-1E300)", 0},
      {"ph(1E19)", 0},
      {"ph(1E308)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Outcome out = evaluate(c.text);
    ASSERT_TRUE(out.value.has_value()) << out.error;
    const double expected = static_cast<double>(c.expected);
    EXPECT_NEAR(static_cast<double>(*out.value), expected, 4e-16 * std::fabs(expected));
  }
}

TEST(TParser, EvaluationFaults) {
  struct Case {
    std::string text;
    Fault fault;
  };
  const Case cases[] = {
      {"1/0", Fault::DivisionByZero},
      {"0/0", Fault::InvalidOperation},
      {"5DIV0", Fault::DivisionByZero},
      {"5MOD0.5", Fault::DivisionByZero},
      {"ln(0)", Fault::DivisionByZero},
      {"0^-1", Fault::DivisionByZero},
      {"0^-0.5", Fault::DivisionByZero},
      {"sqrt(-1)", Fault::InvalidOperation},
      {"ln(-1)", Fault::InvalidOperation},
      {"(-8)^(1/3)", Fault::InvalidOperation},
      {"1E19DIV2", Fault::InvalidOperation},
      {"-9223372036854775808DIV-1", Fault::Overflow},
      {"-9223372036854775808MOD-1", Fault::Overflow},
      {"rnd(1E300)", Fault::InvalidOperation},
      {"ph(1.5E308)", Fault::Overflow},  // the quotient leaves the double range
      {"1E308*10", Fault::Overflow},
      {"exp(1000)", Fault::Overflow},
      {"10^400", Fault::Overflow},
      {"1E-300^-2", Fault::Overflow},
      {"2^1E10", Fault::Overflow},
      {"sinh(800)", Fault::Overflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Outcome out = evaluate(c.text);
    EXPECT_FALSE(out.value.has_value());
    ASSERT_TRUE(out.fault.has_value()) << out.error;
    EXPECT_EQ(*out.fault, c.fault);
  }
}

TEST(TParser, OverflowingLiteralFailsTheCompile) {
  TParser parser;
  try {
    parser.setExpression("1E400+1");
    FAIL() << "compiled";
  } catch (const MathFault& f) {
    EXPECT_EQ(f.fault(), Fault::Overflow);
  }
  EXPECT_EQ(parser.Value(), 0);
}

TEST(TParser, ErrorEventReceivesTheErrorAndTheWriteCompletes) {
  TParser parser;
  int calls = 0;
  std::string message;
  parser.OnParserError = [&](TParser& sender, const std::exception& e) {
    EXPECT_EQ(&sender, &parser);
    message = e.what();
    ++calls;
  };
  parser.setExpression("2+3");
  EXPECT_EQ(parser.Value(), 5);
  parser.setExpression("(1+2");  // the previous list is released even though this fails
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(message, "Missing brackets in expression");
  EXPECT_EQ(parser.Expression(), "(1+2");
  EXPECT_EQ(parser.Value(), 0);
  parser.setExpression("");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(parser.Value(), 0);
}

TEST(TParser, VariablesAreReadWhenTheListRuns) {
  TParser parser;
  parser.setExpression("x*2+a");
  EXPECT_EQ(parser.Value(), 0);
  parser.X = 4;
  parser.A = 1.5;
  EXPECT_EQ(parser.Value(), 9.5);
}

TEST(TParser, FaultLeavesTheListForTheNextRead) {
  TParser parser;
  parser.setExpression("1/x");
  EXPECT_THROW(parser.Value(), MathFault);
  parser.X = 4;
  EXPECT_EQ(parser.Value(), 0.25);
}

TEST(TParser, OperationListShape) {
  struct Case {
    std::string text;
    std::vector<OpKind> kinds;  // in list order
  };
  const Case cases[] = {
      {"7", {}},
      {"2*(3+4)", {OpKind::Add, OpKind::Multiply}},
      {"x^2", {OpKind::Square}},
      {"x^3", {OpKind::Cube}},
      {"x^4", {OpKind::Fourth}},
      {"x^5", {OpKind::IntPower}},
      {"x^-1", {OpKind::IntPower}},
      {"x^0.5", {OpKind::RealPower}},
      {"x^y", {OpKind::RealPower}},
      {"-x", {OpKind::Negate}},
      {"sin(x)+max(x,y)", {OpKind::Function1, OpKind::Function2, OpKind::Add}},
      {"1-2-3", {OpKind::Subtract, OpKind::Subtract}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TParser parser;
    parser.setExpression(c.text);
    std::vector<OpKind> kinds;
    for (const auto& op : parser.program().ops) kinds.push_back(op.kind);
    EXPECT_EQ(kinds, c.kinds);
  }
}

TEST(TParser, RandomSequenceRepeatsFromAFreshState) {
  numira::base::setRandomState(0);
  TParser parser;
  parser.setExpression("RND(10)");
  const long double first = parser.Value();
  const long double second = parser.Value();
  EXPECT_NEAR(static_cast<double>(first), 2.3283064365386963e-9, 1e-20);
  EXPECT_NEAR(static_cast<double>(second), 0.31379939522594213, 1e-15);
  numira::base::setRandomState(0);
  EXPECT_EQ(parser.Value(), first);
}

TEST(TParser, LongChainsCompile) {
  // Chains are where the literal form tests explode; each must still give
  // the left-to-right result.
  TParser parser;
  parser.setExpression(repeatTerms(20, "1", "-"));  // 39 characters
  EXPECT_EQ(parser.Value(), -18);
  parser.setExpression("1-2+3-4+5-6+7-8+9-1+2-3+4-5+6-7+8-9+1-2+3");
  EXPECT_EQ(parser.Value(), 2);
  parser.setExpression("2*3/4*5/6*7/8*9/2*3/4*5/6*7/8*9/2*3/4");
  EXPECT_NEAR(static_cast<double>(parser.Value()), 2*(3.0/4)*(5.0/6)*(7.0/8)*(9.0/2)*(3.0/4)*(5.0/6)*(7.0/8)*(9.0/2)*(3.0/4), 1e-12);
  // Deeply nested brackets are stripped and cost no level.
  parser.setExpression(std::string(600, '(') + "5" + std::string(600, ')'));
  EXPECT_EQ(parser.Value(), 5);
}

TEST(TParser, PathologicalTextsAreRefusedWithoutCrashing) {
  TParser parser;
  const std::string texts[] = {
      std::string(200000, '(') + "1" + std::string(200000, ')'),
      repeatTerms(50000, "1", "-"),
      repeatTerms(20000, "sin(", "") + "1" + std::string(20000, ')'),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.size());
    EXPECT_THROW(parser.setExpression(text), EMathParserError);
    EXPECT_EQ(parser.Value(), 0);
  }
}
