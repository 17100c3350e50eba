#pragma once

#include "modframe/pagefactory.h"

namespace numira::stats {

// Adds the builders of the page `TabSheet3` and of its result pages.
void addGroupedPages(modframe::PageFactory& pages);

}  // namespace numira::stats
