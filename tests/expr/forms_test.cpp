// The compiler's form tests against a literal transcription of the rules.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "expr/errors.h"
#include "expr/parser.h"
#include "reference_forms.h"

using numira::expr::Function;
using numira::expr::OpKind;
using numira::expr::Operation;
using numira::expr::TParser;

namespace {

// Gives each function the upper-case name the tree text uses; any other value prints as ?.
const char* functionName(Function f) {
  switch (f) {
    case Function::Tan: return "TAN";
    case Function::Sin: return "SIN";
    case Function::Cos: return "COS";
    case Function::Sinh: return "SINH";
    case Function::Cosh: return "COSH";
    case Function::Arctan: return "ARCTAN";
    case Function::Exp: return "EXP";
    case Function::Ln: return "LN";
    case Function::Sqrt: return "SQRT";
    case Function::Abs: return "ABS";
    case Function::Heav: return "HEAV";
    case Function::Sign: return "SIGN";
    case Function::Zero: return "ZERO";
    case Function::Ph: return "PH";
    case Function::Rnd: return "RND";
    case Function::Max: return "MAX";
    case Function::Min: return "MIN";
    default: return "?";
  }
}

// Rebuilds the tree from the operation list by following result cells.
class TreeWriter {
public:
  // Indexes every operation by the cell it writes. If two operations write one cell, the later one
  // in program order is the one followed.
  explicit TreeWriter(TParser& parser) : parser_(parser) {
    for (const Operation& op : parser.program().ops) producer_[op.result] = &op;
  }

  // Writes the subtree that produced the cell in prefix form. A cell written by no operation is a
  // leaf; otherwise the operation's number comes first and its operands follow, recursively.
  std::string write(const double* cell) const {
    const auto it = producer_.find(cell);
    if (it == producer_.end()) return leaf(cell);
    const Operation& op = *it->second;
    const int kind = static_cast<int>(op.kind);
    switch (op.kind) {
      case OpKind::Negate: return "(2 " + write(op.a) + ")";
      // Square, Cube and Fourth print in the shape IntPower uses, with a # exponent like a
      // constant leaf's.
      case OpKind::Square: return "(10 " + write(op.a) + " #2)";
      case OpKind::Cube: return "(10 " + write(op.a) + " #3)";
      case OpKind::Fourth: return "(10 " + write(op.a) + " #4)";
      case OpKind::IntPower: return "(10 " + write(op.a) + " " + write(op.b) + ")";
      case OpKind::Function1: return std::string("(14 ") + functionName(op.function) + " " + write(op.a) + ")";
      case OpKind::Function2:
        return std::string("(15 ") + functionName(op.function) + " " + write(op.a) + " " + write(op.b) + ")";
      // Every other kind prints its enum value followed by both operands.
      default: return "(" + std::to_string(kind) + " " + write(op.a) + " " + write(op.b) + ")";
    }
  }

private:
  // Matches the cell's address against the parser's variable fields; any other cell counts as a
  // constant and prints as # plus its value.
  std::string leaf(const double* cell) const {
    const std::pair<const double*, const char*> variables[] = {
        {&parser_.A, "A"}, {&parser_.B, "B"}, {&parser_.C, "C"}, {&parser_.D, "D"},
        {&parser_.E, "E"}, {&parser_.X, "X"}, {&parser_.Y, "Y"}, {&parser_.T, "T"}};
    for (const auto& [address, name] : variables) {
      if (address == cell) return name;
    }
    return "#" + reference::formatValue(*cell);
  }

  TParser& parser_;
  // Keys and values point into the parser's program, so the writer is used only right after
  // compiling, while the parser lives.
  std::map<const double*, const Operation*> producer_;
};

// Compiles the text in a fresh parser and returns its tree text, or ! when setExpression throws a
// parse error.
std::string compiled(const std::string& text) {
  TParser parser;
  try {
    parser.setExpression(text);
  } catch (const numira::expr::EMathParserError&) {
    return "!";
  }
  return TreeWriter(parser).write(parser.program().result);
}

}  // namespace

TEST(CompilerForms, TreesMatchTheLiteralRulesOnHandPickedTexts) {
  const char* const texts[] = {
      "2+3*4", "(2+3)*4", "-8-3", "-X-1", "--5", "2^3^2", "-2^2", "2^-1", "2^-X", "2*-3", "2*-X", "2+-(3)",
      "2*3MOD2", "7MOD4*2", "-7MOD3", "8DIV4/2", "MAX(2,3)", "sin(pi/2)", "E+5*2", "E+E", "1E+5+2", "1--2",
      "1-+2", "X*-Y/-2", "1MOD+2", "D-1", "XMODD", "2MODIV3", "(1)+(2)", ")1+2(", "MAX(1,MIN(2,3))",
      "-(1+2)*3", "-SIN(X)^2", "1E-5-2E+3", "A+B-C*D/E^X", "sqrt(--1)", "1*2+3*4-5/6", ".+.", "-.E5",
      "E5-E", "((X))^((2))", "2^(2)", "max((1),(2))", "1-2-3+4-5", "X/Y/T*A*B", "-X*2", "1-X*-Y",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Each text must give exactly the reference's string, so rejected texts must match its output
    // as well.
    EXPECT_EQ(compiled(text), reference::compile(text));
  }
}

TEST(CompilerForms, TreesMatchTheLiteralRulesOnRandomTexts) {
  // Short texts over an alphabet rich in signs, exponents, words and
  // brackets, where the pruning of split candidates could go wrong.
  const std::string pieces[] = {"1", "2", ".", "E", "+", "-", "*", "/", "^", "(", ")", ",", "X", "D",
                                "DIV", "MOD", "PI", "MAX(", "SIN(", "E+", "E-", "-(", "2E-1", "+1"};
  // A fixed seed makes the 6000 texts the same on every run, so a failure can be replayed.
  std::mt19937 random(20261212);
  for (int round = 0; round < 6000; ++round) {
    std::string text;
    // random() % 7 gives 0 to 6, so each text joins one to seven pieces.
    const int count = 1 + static_cast<int>(random() % 7);
    for (int k = 0; k < count; ++k) text += pieces[random() % std::size(pieces)];
    SCOPED_TRACE(text);
    // ASSERT stops at the first mismatch, leaving one traced text to inspect.
    ASSERT_EQ(compiled(text), reference::compile(text));
  }
}
