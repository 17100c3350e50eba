#pragma once

#include "modframe/pagefactory.h"

namespace numira::geom {

// The pages of `geometria` whose contents belong to the module.
modframe::PageFactory pageFactory();

}  // namespace numira::geom
