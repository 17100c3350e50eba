// The trigonometric keys and the angle modes of the scientific page
// (trigonoClick, gradossexClick, modegClick).

#include "calculator.h"

namespace numira::calc {

void Calculator::trigonoClick(TrigKey key) { (void)key; }
void Calculator::gradossexClick(AngleMode mode) { (void)mode; }
void Calculator::hiperbolicaClick(bool checked) { (void)checked; }
void Calculator::modegClick() {}

}  // namespace numira::calc
