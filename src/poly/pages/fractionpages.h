#pragma once

#include "modframe/pagefactory.h"

namespace numira::poly {

// Adds the builders of its pages to polinomio's factory.
void addFractionPages(modframe::PageFactory& pages);

}  // namespace numira::poly
