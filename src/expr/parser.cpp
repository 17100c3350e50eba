/*
 * Holds the expression text and its compiled list: setExpression replaces the list, leaving it
 * empty for empty text or a failed compile, and Value runs whatever list is current.
 */
#include "parser.h"

#include "base/faults.h"

namespace numira::expr {

// variables_ is declared before compiler_, so the bindings, which hold the addresses of the eight
// members, exist when the compiler is built from them.
TParser::TParser()
    : variables_{{"A", &A}, {"B", &B}, {"C", &C}, {"D", &D}, {"E", &E}, {"T", &T}, {"X", &X}, {"Y", &Y}},
      compiler_(std::make_unique<Compiler>(variables_)) {}

void TParser::setExpression(std::string text) {
  program_.clear();
  expression_ = std::move(text);
  if (expression_.empty()) return;
  try {
    compiler_->compile(expression_, PascalNumberformat, program_);
  } catch (const EMathParserError& error) {
    program_.clear();
    if (!OnParserError) throw;
    OnParserError(*this, error);
  } catch (const base::MathFault& fault) {
    program_.clear();
    if (!OnParserError) throw;
    OnParserError(*this, fault);
  }
}

long double TParser::Value() { return run(program_); }

}  // namespace numira::expr
