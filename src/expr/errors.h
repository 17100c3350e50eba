#pragma once

#include <stdexcept>
#include <string>

// Compile errors of the expression evaluator. Their messages are shown to
// users and written by numira-cli exactly as they stand.
namespace numira::expr {

class EMathParserError : public std::runtime_error {
public:
  explicit EMathParserError(const std::string& message) : std::runtime_error(message) {}
};

#define NUMIRA_PARSER_ERROR(Name)                                              \
  class Name : public EMathParserError {                                       \
  public:                                                                      \
    explicit Name(const std::string& message) : EMathParserError(message) {}   \
  };

NUMIRA_PARSER_ERROR(ESyntaxError)
NUMIRA_PARSER_ERROR(EExpressionHasBlanks)
NUMIRA_PARSER_ERROR(EExpressionTooComplex)
NUMIRA_PARSER_ERROR(ETooManyNestings)
NUMIRA_PARSER_ERROR(EMissMatchingBracket)
NUMIRA_PARSER_ERROR(EParserInternalError)

#undef NUMIRA_PARSER_ERROR

}  // namespace numira::expr
