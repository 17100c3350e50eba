#pragma once

#include "geom/writes.h"

// angle units, the description of an angle, degrees-minutes-seconds operations.
namespace numira::geom {

}  // namespace numira::geom
