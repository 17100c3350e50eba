#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "program.h"

namespace numira::expr {

// A name bound to the storage of a variable.
struct VariableBinding {
  std::string name;  // upper case
  double* cell;
};

// Compiles an expression text into a Program.
//
// The language is defined by operand forms rather than a grammar: the text is
// split at operator characters, operators are tried in a fixed order, and a
// split is accepted only when both sides pass the tests allowed for that
// operator (docs/expression-language.md). Tried literally, those tests are
// exponential in the length of a chain, so every form test on a sub-text is
// remembered for the duration of one compile; each (sub-text, form) pair is
// then decided once.
class Compiler {
public:
  explicit Compiler(const std::vector<VariableBinding>& variables);

  // Compiles a non-empty text into `out` (cleared first). Throws one of the
  // EMathParserError classes, or base::MathFault(Overflow) for a literal
  // beyond the double range. On failure `out` is left empty.
  void compile(std::string_view text, bool pascalNumberFormat, Program& out);

private:
  enum Form : std::uint8_t {
    fVar, fNum, fBracket, fNeg, fPlus, fMinus, fTimes, fDiv, fMod, fSlash, fPow, fCall1, fCall2,
    kFormCount
  };
  enum Side : std::uint8_t {
    sLeftPlus, sRightPlus, sLeftMinus, sRightMinus, sLeftTimes, sRightTimes,
    sLeftDivide, sRightDivide, sPowerPart, sOperand, sNegationRest, kSideCount
  };
  struct Range {
    int begin = 0;
    int end = 0;
  };
  struct Result {
    bool ok = false;
    int a = 0;  // split position, or begin of the resulting range
    int b = 0;  // end of the resulting range
  };
  struct Node {
    OpKind kind;
    Function function = Function::None;
    Range left, right;
    double literal = 0;
    int variable = 0;  // index in the variable table
  };
  struct PendingOp {
    OpKind kind;
    Function function;
    int a = 0, b = 0;  // cell references: >= 0 a cell, < 0 a variable (-1 - index)
    int result = 0;
  };

  void prepare(std::string_view text);
  Result test(Form form, int i, int j);
  Result compute(Form form, int i, int j);
  bool side(Side side, int i, int j, Range& out);
  Result operatorForm(Form form, int i, int j);
  Result call1(int i, int j);
  Result call2(int i, int j);
  bool isVariable(int i, int j, int* index = nullptr) const;
  int singleLetter_[26];  // variable index of a one-letter name, or -1
  bool multiLetterNames_ = false;
  bool isNumber(int i, int j) const;
  double literalValue(int i, int j) const;
  Function functionName(int i, int j, bool twoArguments) const;
  Node classify(Range r);
  [[noreturn]] void syntaxError(Range r) const;
  void walk(Range r, int level, int index, int side);
  void storeArgument(int level, int index, int side, int cell);

  const std::vector<VariableBinding>& variables_;
  bool pascal_ = true;
  std::string s_;
  int n_ = 0;
  std::vector<int> depth_;      // depth_[k]: '(' minus ')' in s_[0, k)
  std::vector<int> nextParen_;  // first '(' at or after k
  std::vector<int> matching_;   // the ')' matching the '(' at k, or -1
  // Position tables, rebuilt for each text. Kinds 0-7 are the operators
  // (+, -, *, DIV, MOD, /, ^ and the comma), kinds 8-13 the markers: characters
  // that no operand of certain forms can hold at its own depth (prepare()).
  // next_[kind][p]: first position q >= p of that kind with depth_[q] ==
  // depth_[p] (n_ + 1 when none); markerPrev_[m][p]: last such q < p (-1).
  static constexpr int kKinds = 14;
  std::vector<std::uint16_t> kindsAt_;
  std::vector<int> next_;
  std::vector<int> markerPrev_;
  std::vector<int> latest_;
  int nextOf(int kind, int p) const { return next_[static_cast<std::size_t>(kind) * (n_ + 1) + p]; }
  int firstMarker(unsigned markers, int from, int to) const;
  int lastMarker(unsigned markers, int from, int to) const;
  bool plausible(int i, int j) const;
  int recursion_ = 0;

  struct Entry {
    std::uint64_t key;
    std::uint32_t stamp;
    Result result;
  };
  std::vector<Entry> memo_;
  std::uint32_t stamp_ = 0;
  std::size_t memoUsed_ = 0;
  Result* memoFind(std::uint64_t key);
  void memoStore(std::uint64_t key, Result r);

  // Tree walk state.
  std::vector<std::vector<PendingOp>> levels_;
  std::vector<double> cells_;
  int rootCell_ = 0;
};

}  // namespace numira::expr
