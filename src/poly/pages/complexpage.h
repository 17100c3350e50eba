#pragma once

#include "modframe/pagefactory.h"

namespace numira::poly {

// Adds the builders of its pages to polinomio's factory.
void addComplexPage(modframe::PageFactory& pages);

}  // namespace numira::poly
