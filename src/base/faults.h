#pragma once

#include <exception>
#include <string_view>

namespace numira::base {

// The three arithmetic faults of the system. C++ arithmetic gives inf or NaN
// silently; the checked helpers turn those outcomes into one of these.
// Underflow and loss of precision are never faults.
enum class Fault { DivisionByZero, InvalidOperation, Overflow };

class MathFault : public std::exception {
public:
  explicit MathFault(Fault fault) : fault_(fault) {}
  Fault fault() const noexcept { return fault_; }
  const char* what() const noexcept override;

private:
  Fault fault_;
};

// "division by zero", "invalid operation", "overflow".
std::string_view faultName(Fault fault) noexcept;

[[noreturn]] void raise(Fault fault);

}  // namespace numira::base
