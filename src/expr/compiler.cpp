#include "compiler.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "base/faults.h"
#include "errors.h"

namespace numira::expr {

namespace {

constexpr int kMaxLevel = 20;
constexpr int kMaxSlots = 50;
// Bound on nested form tests, so that a pathological text (thousands of
// brackets or operators) is refused instead of exhausting the stack. Any text
// that deep holds far more operations than the level and slot limits allow.
constexpr int kMaxRecursion = 2400;
constexpr std::size_t kMaxLength = 4096;

// Operator kinds of the position tables.
enum OpIndex { kPlus, kMinus, kTimes, kDivWord, kModWord, kSlash, kCaret, kComma, kOpCount };


constexpr double kPi = 3.141592653589793;

// Marker kinds. A sign is "binary" when what precedes it shows that it cannot
// be the sign of a literal, of an exponent or of a negation: those follow an
// operator, a bracket, a comma or the start of a text, or an exponent "E"
// that a digit follows.
enum Marker { kBinaryPlus, kBinaryMinus, kStar, kDivide, kCaretMark, kCommaMark, kMarkerCount };
constexpr unsigned bit(Marker m) { return 1u << m; }
constexpr int markerKind(Marker m) { return static_cast<int>(kOpCount) + static_cast<int>(m); }

// Which markers an operand of each side may not hold at its own depth: a
// form that allows no "+" anywhere in its closure cannot contain a binary
// "+" outside brackets, and so on. Commas belong only inside calls.
constexpr unsigned kForbidden[] = {
    /* left of + */ bit(kBinaryPlus) | bit(kCommaMark),
    /* right of + */ bit(kCommaMark),
    /* left of - */ bit(kBinaryPlus) | bit(kCommaMark),
    /* right of - */ bit(kBinaryPlus) | bit(kBinaryMinus) | bit(kCommaMark),
    /* left of * */ bit(kBinaryPlus) | bit(kBinaryMinus) | bit(kStar) | bit(kCommaMark),
    /* right of * */ bit(kBinaryPlus) | bit(kBinaryMinus) | bit(kCommaMark),
    /* left of DIV MOD / */ bit(kBinaryPlus) | bit(kBinaryMinus) | bit(kStar) | bit(kCommaMark),
    /* right of DIV MOD / */ bit(kBinaryPlus) | bit(kBinaryMinus) | bit(kStar) | bit(kDivide) | bit(kCommaMark),
    /* either side of ^ */
    bit(kBinaryPlus) | bit(kBinaryMinus) | bit(kStar) | bit(kDivide) | bit(kCaretMark) | bit(kCommaMark),
    /* operand */ bit(kCommaMark),
    /* after a negation sign */ bit(kBinaryPlus) | bit(kBinaryMinus) | bit(kStar) | bit(kDivide) | bit(kCommaMark),
};

// The operator each two-operand form splits at (other forms: unused).
constexpr OpIndex kOpOfForm[] = {kPlus, kPlus, kPlus, kPlus, kPlus, kMinus, kTimes,
                                 kDivWord, kModWord, kSlash, kCaret, kPlus, kPlus};

const char* const kSyntaxMessage = "Error parsing expression:";

struct FunctionName {
  const char* name;
  Function function;
};
constexpr FunctionName kFunctions1[] = {
    {"TAN", Function::Tan},       {"SIN", Function::Sin},   {"COS", Function::Cos},
    {"SINH", Function::Sinh},     {"COSH", Function::Cosh}, {"ARCTAN", Function::Arctan},
    {"EXP", Function::Exp},       {"LN", Function::Ln},     {"SQRT", Function::Sqrt},
    {"ABS", Function::Abs},       {"HEAV", Function::Heav}, {"SIGN", Function::Sign},
    {"ZERO", Function::Zero},     {"PH", Function::Ph},     {"RND", Function::Rnd},
};
constexpr FunctionName kFunctions2[] = {{"MAX", Function::Max}, {"MIN", Function::Min}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

locale_t cLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

}  // namespace

Compiler::Compiler(const std::vector<VariableBinding>& variables) : variables_(variables) {
  std::fill(std::begin(singleLetter_), std::end(singleLetter_), -1);
  for (std::size_t v = 0; v < variables_.size(); ++v) {
    const std::string& name = variables_[v].name;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
      if (singleLetter_[name[0] - 'A'] < 0) singleLetter_[name[0] - 'A'] = static_cast<int>(v);
    } else {
      multiLetterNames_ = true;
    }
  }
}

// ---------------------------------------------------------------- preparation

void Compiler::prepare(std::string_view text) {
  s_.assign(text);
  for (char& c : s_) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const auto first = s_.find_first_not_of(' ');
  if (first == std::string::npos) {
    s_.clear();
  } else {
    s_.erase(s_.find_last_not_of(' ') + 1);
    s_.erase(0, first);
  }
  if (s_.find(' ') != std::string::npos) throw EExpressionHasBlanks("Expression has blanks");
  if (std::count(s_.begin(), s_.end(), '(') != std::count(s_.begin(), s_.end(), ')')) {
    throw EMissMatchingBracket("Missing brackets in expression");
  }

  // Texts beyond this length are refused as too complex: the calculator's
  // line holds 47 characters, and the bound keeps every compile short.
  if (s_.size() > kMaxLength) throw EExpressionTooComplex("Expression is too complex");

  n_ = static_cast<int>(s_.size());
  depth_.assign(n_ + 1, 0);
  for (int k = 0; k < n_; ++k) {
    depth_[k + 1] = depth_[k] + (s_[k] == '(') - (s_[k] == ')');
  }
  // The closing bracket that matches each opening one (-1 when none). A
  // bracket form, or a call, needs its first "(" to match its last ")": an
  // accepted operand is always properly nested.
  matching_.assign(n_ + 1, -1);
  {
    std::vector<int> open;
    for (int k = 0; k < n_; ++k) {
      if (s_[k] == '(') {
        open.push_back(k);
      } else if (s_[k] == ')' && !open.empty()) {
        matching_[open.back()] = k;
        open.pop_back();
      }
    }
  }
  nextParen_.assign(n_ + 1, n_);
  for (int k = n_ - 1; k >= 0; --k) nextParen_[k] = s_[k] == '(' ? k : nextParen_[k + 1];

  // Kinds of each position: operators, then markers. A sign is binary when
  // what precedes it shows that it cannot be the sign of a literal, of an
  // exponent or of a negation: those follow an operator, a bracket, a comma or
  // the start of a text, or an exponent "E" that a digit follows.
  kindsAt_.assign(n_ + 1, 0);
  auto endsWord = [&](int k, const char* word) { return k >= 3 && s_.compare(k - 3, 3, word) == 0; };
  auto mark = [&](int k, int kind) { kindsAt_[k] |= static_cast<std::uint16_t>(1u << kind); };
  for (int k = 0; k < n_; ++k) {
    const char c = s_[k];
    switch (c) {
      case '*': mark(k, kTimes); mark(k, markerKind(kStar)); break;
      case '/': mark(k, kSlash); mark(k, markerKind(kDivide)); break;
      case '^': mark(k, kCaret); mark(k, markerKind(kCaretMark)); break;
      case ',': mark(k, kComma); mark(k, markerKind(kCommaMark)); break;
      case 'D':
        if (s_.compare(k, 3, "DIV") == 0) { mark(k, kDivWord); mark(k, markerKind(kDivide)); }
        break;
      case 'M':
        if (s_.compare(k, 3, "MOD") == 0) { mark(k, kModWord); mark(k, markerKind(kDivide)); }
        break;
      case '+':
      case '-': {
        mark(k, c == '+' ? kPlus : kMinus);
        if (k == 0) break;
        const char prev = s_[k - 1];
        bool binary;
        if (isDigit(prev) || prev == '.' || prev == ')') binary = true;
        else if (prev == 'E') binary = !(k + 1 < n_ && isDigit(s_[k + 1]));
        else if (prev == 'V') binary = !endsWord(k, "DIV");
        else if (prev == 'D') binary = !endsWord(k, "MOD");
        else binary = prev >= 'A' && prev <= 'Z';
        if (binary) mark(k, markerKind(c == '+' ? kBinaryPlus : kBinaryMinus));
        break;
      }
      default: break;
    }
  }

  int minDepth = 0, maxDepth = 0;
  for (int k = 0; k <= n_; ++k) {
    minDepth = std::min(minDepth, depth_[k]);
    maxDepth = std::max(maxDepth, depth_[k]);
  }
  const std::size_t depths = static_cast<std::size_t>(maxDepth - minDepth + 1);
  const std::size_t stride = static_cast<std::size_t>(n_ + 1);
  next_.resize(kKinds * stride);
  markerPrev_.resize(kMarkerCount * stride);
  latest_.assign(kKinds * depths, n_ + 1);
  for (int k = n_; k >= 0; --k) {
    const std::size_t d = static_cast<std::size_t>(depth_[k] - minDepth);
    const unsigned kinds = kindsAt_[k];
    for (int kind = 0; kind < kKinds; ++kind) {
      int& latest = latest_[static_cast<std::size_t>(kind) * depths + d];
      if (kinds & (1u << kind)) latest = k;
      next_[static_cast<std::size_t>(kind) * stride + k] = latest;
    }
  }
  latest_.assign(kMarkerCount * depths, -1);
  for (int k = 0; k <= n_; ++k) {
    const std::size_t d = static_cast<std::size_t>(depth_[k] - minDepth);
    const unsigned kinds = kindsAt_[k] >> kOpCount;
    for (int m = 0; m < kMarkerCount; ++m) {
      int& latest = latest_[static_cast<std::size_t>(m) * depths + d];
      markerPrev_[static_cast<std::size_t>(m) * stride + k] = latest;
      if (kinds & (1u << m)) latest = k;
    }
  }

  // A new stamp invalidates every remembered result without clearing the table.
  if (++stamp_ == 0) {
    for (Entry& e : memo_) e.stamp = 0;
    stamp_ = 1;
  }
  memoUsed_ = 0;
  if (memo_.empty()) memo_.resize(256);
  recursion_ = 0;
}

// First marker of the given kinds in [from, to) at depth_[from]; `to` when none.
int Compiler::firstMarker(unsigned markers, int from, int to) const {
  int first = to;
  for (unsigned rest = markers; rest != 0; rest &= rest - 1) {
    const int m = __builtin_ctz(rest);
    first = std::min(first, nextOf(static_cast<int>(kOpCount) + m, from));
  }
  return first;
}

// Last marker of the given kinds in [from, to) at depth_[to]; from - 1 when none.
int Compiler::lastMarker(unsigned markers, int from, int to) const {
  int last = from - 1;
  const std::size_t stride = static_cast<std::size_t>(n_ + 1);
  for (unsigned rest = markers; rest != 0; rest &= rest - 1) {
    const int m = __builtin_ctz(rest);
    last = std::max(last, markerPrev_[static_cast<std::size_t>(m) * stride + to]);
  }
  return last;
}

// Cheap necessary conditions of every operand form: balanced brackets, a
// first character that can open an operand and a last one that can close it.
bool Compiler::plausible(int i, int j) const {
  if (depth_[i] != depth_[j]) return false;
  const char first = s_[i];
  if (first == '*' || first == '/' || first == '^' || first == ')' || first == ',') return false;
  const char last = s_[j - 1];
  if (isDigit(last) || last == '.' || last == ')' || last == 'I') return true;
  if (last < 'A' || last > 'Z') return false;
  for (const VariableBinding& v : variables_) {
    if (!v.name.empty() && v.name.back() == last) return true;
  }
  return false;
}

// ---------------------------------------------------------------- memo

Compiler::Result* Compiler::memoFind(std::uint64_t key) {
  const std::size_t mask = memo_.size() - 1;
  for (std::size_t h = (key * 0x9E3779B97F4A7C15ull) >> 20 & mask;; h = (h + 1) & mask) {
    Entry& e = memo_[h];
    if (e.stamp != stamp_) return nullptr;
    if (e.key == key) return &e.result;
  }
}

void Compiler::memoStore(std::uint64_t key, Result r) {
  if ((memoUsed_ + 1) * 2 > memo_.size()) {
    std::vector<Entry> old;
    old.swap(memo_);
    memo_.assign(old.size() * 2, Entry{0, 0, {}});
    memoUsed_ = 0;
    for (const Entry& e : old) {
      if (e.stamp == stamp_) memoStore(e.key, e.result);
    }
  }
  const std::size_t mask = memo_.size() - 1;
  for (std::size_t h = (key * 0x9E3779B97F4A7C15ull) >> 20 & mask;; h = (h + 1) & mask) {
    Entry& e = memo_[h];
    if (e.stamp != stamp_) {
      e = Entry{key, stamp_, r};
      ++memoUsed_;
      return;
    }
    if (e.key == key) {
      e.result = r;
      return;
    }
  }
}

// ---------------------------------------------------------------- leaf forms

bool Compiler::isVariable(int i, int j, int* index) const {
  if (j - i == 1) {
    const char c = s_[i];
    const int v = c >= 'A' && c <= 'Z' ? singleLetter_[c - 'A'] : -1;
    if (v >= 0 && index) *index = v;
    return v >= 0;
  }
  if (!multiLetterNames_) return false;
  const std::string_view text(s_.data() + i, static_cast<std::size_t>(j - i));
  for (std::size_t v = 0; v < variables_.size(); ++v) {
    if (variables_[v].name == text) {
      if (index) *index = static_cast<int>(v);
      return true;
    }
  }
  return false;
}

// "PI", "-PI", or [sign] digits with at most one "." [E [sign] digits]. The
// mantissa may be empty (reads as 0) but the text may not end after the sign.
bool Compiler::isNumber(int i, int j) const {
  if (i >= j) return false;
  const std::string_view text(s_.data() + i, static_cast<std::size_t>(j - i));
  if (text == "PI" || text == "-PI") return true;
  int k = i;
  if (s_[k] == '+' || s_[k] == '-') {
    ++k;
    if (k == j) return false;
  }
  bool dot = false;
  while (k < j && (isDigit(s_[k]) || (s_[k] == '.' && !dot))) {
    dot = dot || s_[k] == '.';
    ++k;
  }
  if (k == j) return true;
  if (s_[k] != 'E') return false;
  ++k;
  if (k < j && (s_[k] == '+' || s_[k] == '-')) ++k;
  if (k == j) return false;
  while (k < j && isDigit(s_[k])) ++k;
  return k == j;
}

double Compiler::literalValue(int i, int j) const {
  const std::string text = s_.substr(i, j - i);
  if (text == "PI") return kPi;
  if (text == "-PI") return -kPi;
  const auto mantissaEnd = text.find('E');
  const std::string mantissa = text.substr(0, mantissaEnd);
  const bool negative = !mantissa.empty() && mantissa[0] == '-';
  if (mantissa.find_first_of("0123456789") == std::string::npos) return negative ? -0.0 : 0.0;

  char* end = nullptr;
  errno = 0;
  double value = 0;
  if (pascal_) {
    value = strtod_l(text.c_str(), &end, cLocale());
  } else {
    value = std::strtod(text.c_str(), &end);
  }
  if (end != text.c_str() + text.size()) {
    throw ESyntaxError(std::string(kSyntaxMessage) + "\r" + text);
  }
  if (std::isinf(value)) base::raise(base::Fault::Overflow);
  return value;
}

Function Compiler::functionName(int i, int j, bool twoArguments) const {
  const std::string_view name(s_.data() + i, static_cast<std::size_t>(j - i));
  if (twoArguments) {
    for (const auto& f : kFunctions2) {
      if (name == f.name) return f.function;
    }
  } else {
    for (const auto& f : kFunctions1) {
      if (name == f.name) return f.function;
    }
  }
  return Function::None;
}

// ---------------------------------------------------------------- form tests

Compiler::Result Compiler::test(Form form, int i, int j) {
  if (i >= j) return {};
  switch (form) {
    case fVar: return {isVariable(i, j), i, j};
    case fNum: return {isNumber(i, j), i, j};
    case fBracket:
      if (j - i < 2 || s_[i] != '(' || matching_[i] != j - 1) return {};
      break;
    case fNeg:
      if (j - i < 2 || s_[i] != '-') return {};
      break;
    case fCall1:
    case fCall2:
      if (s_[i] < 'A' || s_[i] > 'Z' || nextParen_[i] >= j || matching_[nextParen_[i]] != j - 1) return {};
      break;
    default: {
      if (depth_[i] != depth_[j]) return {};
      // Most operator forms fail for want of any occurrence that could split.
      const OpIndex op = kOpOfForm[form];
      const int len = (op == kDivWord || op == kModWord) ? 3 : 1;
      int k = nextOf(op, i);
      if (k == i) k = nextOf(op, i + 1);
      if (k + len >= j) return {};
      break;
    }
  }

  const std::uint64_t key = (std::uint64_t(i) << 36) | (std::uint64_t(j) << 8) | form;
  if (const Result* known = memoFind(key)) return *known;
  if (++recursion_ > kMaxRecursion) throw EExpressionTooComplex("Expression is too complex");
  const Result r = compute(form, i, j);
  --recursion_;
  memoStore(key, r);
  return r;
}

Compiler::Result Compiler::compute(Form form, int i, int j) {
  Range range;
  switch (form) {
    case fBracket:
      if (side(sOperand, i + 1, j - 1, range)) return {true, range.begin, range.end};
      return {};
    case fNeg:
      if (side(sNegationRest, i + 1, j, range)) return {true, range.begin, range.end};
      return {};
    case fCall1: return call1(i, j);
    case fCall2: return call2(i, j);
    default: return operatorForm(form, i, j);
  }
}

// The forms each side of an operator may take, in the order they are tried.
// "Atom" is variable, number, bracket; "calls" one- then two-argument call.
bool Compiler::side(Side which, int i, int j, Range& out) {
  static constexpr Form kEnd = kFormCount;
  static constexpr Form kSides[kSideCount][14] = {
      /* left of + */ {fVar, fNum, fBracket, fNeg, fMinus, fTimes, fDiv, fMod, fSlash, fPow, fCall1, fCall2, kEnd},
      /* right of + */ {fVar, fNum, fBracket, fPlus, fMinus, fTimes, fDiv, fMod, fSlash, fPow, fCall1, fCall2, kEnd},
      /* left of - */ {fVar, fNum, fBracket, fNeg, fMinus, fTimes, fDiv, fMod, fSlash, fPow, fCall1, fCall2, kEnd},
      /* right of - */ {fVar, fNum, fBracket, fTimes, fDiv, fMod, fSlash, fPow, fCall1, fCall2, kEnd},
      /* left of * */ {fVar, fNum, fBracket, fNeg, fDiv, fMod, fSlash, fPow, fCall1, fCall2, kEnd},
      /* right of * */ {fVar, fNum, fBracket, fTimes, fDiv, fMod, fSlash, fPow, fCall1, fCall2, kEnd},
      /* left of DIV MOD / */ {fVar, fNum, fBracket, fNeg, fDiv, fMod, fSlash, fPow, fCall1, fCall2, kEnd},
      /* right of DIV MOD / */ {fVar, fNum, fBracket, fPow, fCall1, fCall2, kEnd},
      /* either side of ^ */ {fVar, fNum, fBracket, fCall1, fCall2, kEnd},
      /* operand */ {fNum, fVar, fNeg, fPlus, fMinus, fTimes, fDiv, fMod, fSlash, fPow, fCall2, fCall1, fBracket, kEnd},
      /* after a negation sign */ {fBracket, fVar, fPow, fCall1, fCall2, kEnd},
  };
  if (i >= j || !plausible(i, j)) return false;
  if (firstMarker(kForbidden[which], i, j) < j) return false;
  for (const Form* f = kSides[which]; *f != kEnd; ++f) {
    const Result r = test(*f, i, j);
    if (!r.ok) continue;
    // Only the bracket form replaces the operand by its inner text.
    out = *f == fBracket ? Range{r.a, r.b} : Range{i, j};
    return true;
  }
  return false;
}

Compiler::Result Compiler::operatorForm(Form form, int i, int j) {
  static constexpr Side kLeft[kFormCount] = {
      sOperand, sOperand, sOperand, sOperand, sLeftPlus, sLeftMinus, sLeftTimes,
      sLeftDivide, sLeftDivide, sLeftDivide, sPowerPart, sOperand, sOperand};
  static constexpr Side kRight[kFormCount] = {
      sOperand, sOperand, sOperand, sOperand, sRightPlus, sRightMinus, sRightTimes,
      sRightDivide, sRightDivide, sRightDivide, sPowerPart, sOperand, sOperand};

  const OpIndex op = kOpOfForm[form];
  const int len = (op == kDivWord || op == kModWord) ? 3 : 1;
  // Only occurrences whose left part holds no marker forbidden on the left,
  // and whose right part holds none forbidden on the right, can be accepted;
  // the others would fail their side tests, so they are not visited. Nor are
  // occurrences at another depth, whose parts have unbalanced brackets.
  const int last = firstMarker(kForbidden[kLeft[form]], i, j);
  const int lo = lastMarker(kForbidden[kRight[form]], i, j);
  for (int k = nextOf(op, lo >= i ? lo : i); k < j; k = nextOf(op, k + 1)) {
    if (k == i) continue;     // the first position is never a split point
    if (k + len >= j) break;  // an occurrence in the last position ends the search
    if (k > last) break;
    Range l, r;
    if (side(kLeft[form], i, k, l) && side(kRight[form], k + len, j, r)) return {true, k, 0};
  }
  return {};
}

Compiler::Result Compiler::call1(int i, int j) {
  const int p = nextParen_[i];
  if (p <= i || p >= j || functionName(i, p, false) == Function::None) return {};
  const Result r = test(fBracket, p, j);
  if (!r.ok) return {};
  return {true, r.a, r.b};
}

Compiler::Result Compiler::call2(int i, int j) {
  const int p = nextParen_[i];
  if (s_[j - 1] != ')' || p <= i || p >= j - 1 || functionName(i, p, true) == Function::None) {
    return {};
  }
  const int begin = p + 1, end = j - 1;
  if (begin >= end || depth_[begin] != depth_[end]) return {};
  for (int c = nextOf(kComma, begin); c < end; c = nextOf(kComma, c + 1)) {
    if (c == begin) continue;
    if (c + 1 >= end) break;
    Range l, r;
    if (side(sOperand, begin, c, l) && side(sOperand, c + 1, end, r)) return {true, c, 0};
  }
  return {};
}

// ---------------------------------------------------------------- classification

Compiler::Node Compiler::classify(Range r) {
  const int i = r.begin, j = r.end;
  Node node{};
  int variable = 0;
  if (isVariable(i, j, &variable)) {
    node.kind = OpKind::Variable;
    node.variable = variable;
    return node;
  }
  if (isNumber(i, j)) {
    node.kind = OpKind::Literal;
    node.literal = literalValue(i, j);
    return node;
  }
  if (const Result neg = test(fNeg, i, j); neg.ok) {
    node.kind = OpKind::Negate;
    node.left = {neg.a, neg.b};
    return node;
  }

  struct Binary {
    Form form;
    Side left, right;
    OpKind kind;
    int len;
  };
  static constexpr Binary kBinary[] = {
      {fPlus, sLeftPlus, sRightPlus, OpKind::Add, 1},
      {fMinus, sLeftMinus, sRightMinus, OpKind::Subtract, 1},
      {fTimes, sLeftTimes, sRightTimes, OpKind::Multiply, 1},
      {fDiv, sLeftDivide, sRightDivide, OpKind::Div, 3},
      {fMod, sLeftDivide, sRightDivide, OpKind::Mod, 3},
      {fSlash, sLeftDivide, sRightDivide, OpKind::Divide, 1},
      {fPow, sPowerPart, sPowerPart, OpKind::RealPower, 1},
  };
  for (const Binary& b : kBinary) {
    const Result res = test(b.form, i, j);
    if (!res.ok) continue;
    const int k = res.a;
    if (!side(b.left, i, k, node.left) || !side(b.right, k + b.len, j, node.right)) {
      throw EParserInternalError("TParser internal error");
    }
    node.kind = b.kind;
    if (b.form == fPow && isNumber(node.right.begin, node.right.end)) {
      // An exponent literal that is a 32-bit integer selects a cheaper operation.
      const double e = literalValue(node.right.begin, node.right.end);
      if (e >= -2147483648.0 && e <= 2147483647.0 && e == std::trunc(e)) {
        node.kind = e == 2 ? OpKind::Square
                  : e == 3 ? OpKind::Cube
                  : e == 4 ? OpKind::Fourth
                           : OpKind::IntPower;
      }
    }
    return node;
  }

  if (const Result c = test(fCall1, i, j); c.ok) {
    node.kind = OpKind::Function1;
    node.function = functionName(i, nextParen_[i], false);
    node.left = {c.a, c.b};
    return node;
  }
  if (const Result c = test(fCall2, i, j); c.ok) {
    const int p = nextParen_[i];
    node.kind = OpKind::Function2;
    node.function = functionName(i, p, true);
    if (!side(sOperand, p + 1, c.a, node.left) || !side(sOperand, c.a + 1, j - 1, node.right)) {
      throw EParserInternalError("TParser internal error");
    }
    return node;
  }
  syntaxError(r);
}

// The message names the node's text, or the two parts of the last split that
// was tried on it (operators in classification order, then the commas of a
// two-argument call).
void Compiler::syntaxError(Range r) const {
  const int i = r.begin, j = r.end;
  int lastSplit = -1, lastLen = 0;
  static constexpr OpIndex kOrder[] = {kPlus, kMinus, kTimes, kDivWord, kModWord, kSlash, kCaret};
  for (OpIndex op : kOrder) {
    const int len = (op == kDivWord || op == kModWord) ? 3 : 1;
    for (int k = i + 1; k < j; ++k) {
      if (!(kindsAt_[k] & (1u << op))) continue;
      if (k + len >= j) break;
      lastSplit = k;
      lastLen = len;
    }
  }
  int partsBegin = i, partsEnd = j;
  const int p = i < j ? nextParen_[i] : j;
  if (i < j && s_[j - 1] == ')' && p > i && p < j - 1 && functionName(i, p, true) != Function::None) {
    for (int c = p + 2; c < j - 2; ++c) {
      if (s_[c] == ',') {
        lastSplit = c;
        lastLen = 1;
        partsBegin = p + 1;
        partsEnd = j - 1;
      }
    }
  }
  std::string message = std::string(kSyntaxMessage) + "\r";
  if (lastSplit < 0) {
    message += s_.substr(i, j - i);
  } else {
    message += s_.substr(partsBegin, lastSplit - partsBegin) + "\r" +
               s_.substr(lastSplit + lastLen, partsEnd - lastSplit - lastLen);
  }
  throw ESyntaxError(message);
}

// ---------------------------------------------------------------- building

void Compiler::storeArgument(int level, int index, int side, int cell) {
  if (level == 0) {
    rootCell_ = cell;
  } else {
    PendingOp& op = levels_[level][index - 1];
    (side == 1 ? op.a : op.b) = cell;
  }
}

// Depth first, a node before its left subtree and the left before the right.
// An operator node at level L owns the operation in a slot of level L + 1;
// its children write their cells into that operation.
void Compiler::walk(Range r, int level, int index, int side) {
  const Node node = classify(r);
  if (node.kind == OpKind::Variable) {
    storeArgument(level, index, side, -1 - node.variable);
    return;
  }
  if (node.kind == OpKind::Literal) {
    cells_.push_back(node.literal);
    storeArgument(level, index, side, static_cast<int>(cells_.size()) - 1);
    return;
  }

  const int childLevel = level + 1;
  if (childLevel > kMaxLevel) throw ETooManyNestings("Expression contains too many nestings");
  auto& slots = levels_[childLevel];
  const int childIndex = static_cast<int>(slots.size()) + 1;
  if (childIndex > kMaxSlots) throw EExpressionTooComplex("Expression is too complex");
  cells_.push_back(0);
  const int resultCell = static_cast<int>(cells_.size()) - 1;
  slots.push_back(PendingOp{node.kind, node.function, 0, 0, resultCell});
  storeArgument(level, index, side, resultCell);

  walk(node.left, childLevel, childIndex, 1);
  switch (node.kind) {
    case OpKind::Negate:
    case OpKind::Square:
    case OpKind::Cube:
    case OpKind::Fourth:
    case OpKind::Function1:
      break;
    default:
      walk(node.right, childLevel, childIndex, 2);
      break;
  }
}

void Compiler::compile(std::string_view text, bool pascalNumberFormat, Program& out) {
  out.clear();
  pascal_ = pascalNumberFormat;
  prepare(text);

  Range root{0, n_};
  for (Result r = test(fBracket, root.begin, root.end); r.ok; r = test(fBracket, root.begin, root.end)) {
    root = {r.a, r.b};
  }

  levels_.assign(kMaxLevel + 2, {});
  cells_.clear();
  rootCell_ = 0;
  walk(root, 0, 1, 1);

  // Deepest level first, each in index order, up to level 1.
  out.cells = std::move(cells_);
  cells_ = {};
  auto resolve = [&](int ref) -> double* {
    return ref >= 0 ? &out.cells[static_cast<std::size_t>(ref)] : variables_[static_cast<std::size_t>(-1 - ref)].cell;
  };
  for (int level = kMaxLevel + 1; level >= 1; --level) {
    for (const PendingOp& p : levels_[level]) {
      Operation op;
      op.kind = p.kind;
      op.function = p.function;
      op.a = resolve(p.a);
      const bool binary = p.kind != OpKind::Negate && p.kind != OpKind::Square && p.kind != OpKind::Cube &&
                          p.kind != OpKind::Fourth && p.kind != OpKind::Function1;
      op.b = binary ? resolve(p.b) : nullptr;
      op.result = resolve(p.result);
      out.ops.push_back(op);
    }
  }
  out.result = resolve(rootCell_);
}

}  // namespace numira::expr
