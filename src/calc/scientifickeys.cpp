// The keys of the scientific page: logarithms, powers, roots, rounding,
// circle and sphere, unit multipliers, bases, sexagesimal degrees and
// typed formulas (cientifica).

#include "calculator.h"

namespace numira::calc {

void Calculator::cientifica(ScientificKey key) { (void)key; }

}  // namespace numira::calc
