#pragma once

// A direct transcription of the evaluator's operand forms, on texts rather
// than positions, with no memo and no pruning. Exponential, so only for short
// texts: the compiler's fast form tests are checked against it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace reference {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline bool isVariable(const std::string& t) {
  return t.size() == 1 && std::string("ABCDEXYT").find(t[0]) != std::string::npos;
}

inline bool isNumber(const std::string& t) {
  if (t.empty()) return false;
  if (t == "PI" || t == "-PI") return true;
  std::size_t k = 0;
  if (t[0] == '+' || t[0] == '-') {
    if (t.size() == 1) return false;
    k = 1;
  }
  bool dot = false;
  while (k < t.size() && (isDigit(t[k]) || (t[k] == '.' && !dot))) {
    if (t[k] == '.') dot = true;
    ++k;
  }
  if (k == t.size()) return true;
  if (t[k] != 'E') return false;
  ++k;
  if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
  if (k == t.size()) return false;
  while (k < t.size() && isDigit(t[k])) ++k;
  return k == t.size();
}

inline bool balanced(const std::string& t) {
  int open = 0, close = 0;
  for (char c : t) {
    open += c == '(';
    close += c == ')';
  }
  return open == close;
}

inline bool isFunction1(const std::string& n) {
  for (const char* f : {"TAN", "SIN", "COS", "SINH", "COSH", "ARCTAN", "EXP", "LN", "SQRT", "ABS", "HEAV", "SIGN",
                        "ZERO", "PH", "RND"}) {
    if (n == f) return true;
  }
  return false;
}
inline bool isFunction2(const std::string& n) { return n == "MAX" || n == "MIN"; }

enum Form { Var, Num, Bracket, Neg, Plus, Minus, Times, DivW, ModW, Slash, Pow, Call1, Call2 };

bool form(Form f, const std::string& t, std::string& out);

// A test over a list of forms; `out` is the operand text after a bracket
// form replaced it by its inner text.
inline bool anyOf(const std::vector<Form>& forms, const std::string& t, std::string& out) {
  for (Form f : forms) {
    std::string inner;
    if (form(f, t, inner)) {
      out = f == Bracket ? inner : t;
      return true;
    }
  }
  return false;
}

inline const std::vector<Form>& operandForms() {
  static const std::vector<Form> f = {Num, Var, Neg, Plus, Minus, Times, DivW, ModW, Slash, Pow, Call2, Call1, Bracket};
  return f;
}

inline void sides(Form op, std::vector<Form>& left, std::vector<Form>& right) {
  const std::vector<Form> atom = {Var, Num, Bracket};
  auto with = [&](std::vector<Form> extra) {
    std::vector<Form> all = atom;
    all.insert(all.end(), extra.begin(), extra.end());
    all.push_back(Call1);
    all.push_back(Call2);
    return all;
  };
  switch (op) {
    case Plus:
      left = with({Neg, Minus, Times, DivW, ModW, Slash, Pow});
      right = with({Plus, Minus, Times, DivW, ModW, Slash, Pow});
      break;
    case Minus:
      left = with({Neg, Minus, Times, DivW, ModW, Slash, Pow});
      right = with({Times, DivW, ModW, Slash, Pow});
      break;
    case Times:
      left = with({Neg, DivW, ModW, Slash, Pow});
      right = with({Times, DivW, ModW, Slash, Pow});
      break;
    case DivW:
    case ModW:
    case Slash:
      left = with({Neg, DivW, ModW, Slash, Pow});
      right = with({Pow});
      break;
    default:
      left = with({});
      right = with({});
      break;
  }
}

inline std::string opText(Form f) {
  switch (f) {
    case Plus: return "+";
    case Minus: return "-";
    case Times: return "*";
    case DivW: return "DIV";
    case ModW: return "MOD";
    case Slash: return "/";
    default: return "^";
  }
}

// Splits at the operator; `left`/`right` receive the accepted parts.
inline bool split(Form op, const std::string& t, std::string& left, std::string& right) {
  const std::string o = opText(op);
  std::vector<Form> ls, rs;
  sides(op, ls, rs);
  for (std::size_t k = t.find(o); k != std::string::npos; k = t.find(o, k + 1)) {
    if (k == 0) continue;
    if (k + o.size() >= t.size()) return false;
    const std::string l = t.substr(0, k), r = t.substr(k + o.size());
    if (!balanced(l) || !balanced(r)) continue;
    if (anyOf(ls, l, left) && anyOf(rs, r, right)) return true;
  }
  return false;
}

inline bool call2Split(const std::string& t, std::string& a, std::string& b) {
  if (t.empty() || t.back() != ')') return false;
  const std::size_t p = t.find('(');
  if (p == std::string::npos || p == 0 || !isFunction2(t.substr(0, p))) return false;
  const std::string inner = t.substr(p + 1, t.size() - p - 2);
  for (std::size_t c = inner.find(','); c != std::string::npos; c = inner.find(',', c + 1)) {
    if (c == 0) continue;
    if (c + 1 >= inner.size()) return false;
    if (anyOf(operandForms(), inner.substr(0, c), a) && anyOf(operandForms(), inner.substr(c + 1), b)) return true;
  }
  return false;
}

inline bool form(Form f, const std::string& t, std::string& out) {
  if (t.empty()) return false;
  std::string a, b;
  switch (f) {
    case Var: return isVariable(t);
    case Num: return isNumber(t);
    case Bracket:
      return t.size() >= 2 && t.front() == '(' && t.back() == ')' &&
             anyOf(operandForms(), t.substr(1, t.size() - 2), out);
    case Neg:
      return t[0] == '-' && anyOf({Bracket, Var, Pow, Call1, Call2}, t.substr(1), out);
    case Call1: {
      const std::size_t p = t.find('(');
      if (p == std::string::npos || p == 0 || !isFunction1(t.substr(0, p))) return false;
      return form(Bracket, t.substr(p), out);
    }
    case Call2: return call2Split(t, a, b);
    default: return split(f, t, a, b);
  }
}

inline std::string formatValue(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v == 0 ? 0.0 : v);
  return buffer;
}

inline std::string literal(const std::string& t) {
  if (t == "PI") return formatValue(3.141592653589793);
  if (t == "-PI") return formatValue(-3.141592653589793);
  const std::string mantissa = t.substr(0, t.find('E'));
  if (mantissa.find_first_of("0123456789") == std::string::npos) return formatValue(0);
  return formatValue(std::strtod(t.c_str(), nullptr));
}

// The tree the classification builds, written as a prefix text: numbers as
// they read, kinds as numbers.
inline std::string tree(const std::string& t) {
  std::string child, a, b;
  if (isVariable(t)) return t;
  if (isNumber(t)) return "#" + literal(t);
  if (form(Neg, t, child)) return "(2 " + tree(child) + ")";
  const std::pair<Form, int> binary[] = {{Plus, 3}, {Minus, 4}, {Times, 5}, {DivW, 8}, {ModW, 7}, {Slash, 6}, {Pow, 10}};
  for (const auto& [f, kind] : binary) {
    if (split(f, t, a, b)) return "(" + std::to_string(kind) + " " + tree(a) + " " + tree(b) + ")";
  }
  if (form(Call1, t, child)) return "(14 " + t.substr(0, t.find('(')) + " " + tree(child) + ")";
  if (call2Split(t, a, b)) return "(15 " + t.substr(0, t.find('(')) + " " + tree(a) + " " + tree(b) + ")";
  return "!";
}

// The tree of a whole expression text, or "!" when it does not compile.
inline std::string compile(std::string t) {
  for (char& c : t) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const auto first = t.find_first_not_of(' ');
  if (first == std::string::npos) return "!";
  t = t.substr(first, t.find_last_not_of(' ') - first + 1);
  if (t.find(' ') != std::string::npos || !balanced(t)) return "!";
  std::string inner;
  while (form(Bracket, t, inner)) t = inner;
  const std::string result = tree(t);
  return result.find('!') != std::string::npos ? "!" : result;
}

}  // namespace reference
