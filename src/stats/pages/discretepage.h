#pragma once

#include "modframe/pagefactory.h"

namespace numira::stats {

// Adds the builders of the page `TabSheet1` and of its result pages.
void addDiscretePages(modframe::PageFactory& pages);

}  // namespace numira::stats
