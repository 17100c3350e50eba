#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compiler.h"
#include "errors.h"
#include "program.h"

namespace numira::expr {

// The expression evaluator. Writing Expression compiles the text once into a
// list of operations; reading Value runs that list. Compile errors go to
// OnParserError when it is set (and are then discarded), otherwise they are
// thrown to the writer. Arithmetic faults of Value are thrown as
// base::MathFault to the reader.
class TParser {
public:
  using ErrorHandler = std::function<void(TParser& sender, const std::exception& error)>;

  TParser();
  TParser(const TParser&) = delete;
  TParser& operator=(const TParser&) = delete;

  const std::string& Expression() const { return expression_; }
  // Releases the current list, stores the text unchanged and, unless it is
  // empty, compiles it. After a failed compile the list is empty.
  void setExpression(std::string text);

  // 0 when nothing is compiled; otherwise the result of running the list.
  long double Value();

  // True: literals use "." whatever the locale (the only setting the
  // programs use); false: the C library's current locale.
  bool PascalNumberformat = true;
  ErrorHandler OnParserError;

  // The eight predefined variables, all 0 until written.
  double A = 0, B = 0, C = 0, D = 0, E = 0, X = 0, Y = 0, T = 0;

  // The compiled list, for inspection.
  const Program& program() const { return program_; }

private:
  std::string expression_;
  std::vector<VariableBinding> variables_;
  Program program_;
  std::unique_ptr<Compiler> compiler_;
};

}  // namespace numira::expr
