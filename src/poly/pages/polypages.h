#pragma once

#include "modframe/pagefactory.h"

namespace numira::poly {

// The pages of `polinomio` whose contents belong to the module.
modframe::PageFactory pageFactory();

}  // namespace numira::poly
