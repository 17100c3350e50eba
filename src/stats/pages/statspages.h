#pragma once

#include "modframe/pagefactory.h"

namespace numira::stats {

// The pages of `estadistica` whose contents belong to the module.
modframe::PageFactory pageFactory();

}  // namespace numira::stats
