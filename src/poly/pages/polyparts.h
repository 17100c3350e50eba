#pragma once

#include "modframe/pageparts.h"

// The polynomial pages build from the frame's page parts.
namespace numira::poly::parts {

using modframe::parts::flowing;
using modframe::parts::group;
using modframe::parts::label;
using modframe::parts::pageLabel;
using modframe::parts::steppedInput;
using modframe::parts::typedValue;

}  // namespace numira::poly::parts
