#pragma once

#include "modframe/pagefactory.h"

namespace numira::stats {

// Adds the builders of the page `bidimensional` and of its result pages.
void addPairsPages(modframe::PageFactory& pages);

}  // namespace numira::stats
