// libFuzzer target: any text written into the evaluator compiles or fails
// with one of its errors, and reading the value gives a number or a fault.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "base/faults.h"
#include "expr/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static numira::expr::TParser parser;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    parser.setExpression(text);
  } catch (const numira::expr::EMathParserError&) {
    return 0;
  } catch (const numira::base::MathFault&) {
    return 0;
  }
  try {
    const long double value = parser.Value();
    (void)value;
  } catch (const numira::base::MathFault&) {
  }
  return 0;
}
