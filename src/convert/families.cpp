// The fifteen families of the unit registry and their units.

#include "registry.h"

namespace numira::convert {

const Registry& units() {
  static const Registry registry;
  return registry;
}

std::string unitKey(const std::string& description) { return description; }

std::string formatResult(double value, const std::string& item, base::Notation notation) {
  (void)item;
  (void)notation;
  return std::to_string(value);
}

}  // namespace numira::convert
