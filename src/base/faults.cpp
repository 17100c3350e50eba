#include "faults.h"

namespace numira::base {

std::string_view faultName(Fault fault) noexcept {
  switch (fault) {
    case Fault::DivisionByZero: return "division by zero";
    case Fault::InvalidOperation: return "invalid operation";
    case Fault::Overflow: return "overflow";
  }
  return "invalid operation";
}

const char* MathFault::what() const noexcept { return faultName(fault_).data(); }

void raise(Fault fault) { throw MathFault(fault); }

}  // namespace numira::base
