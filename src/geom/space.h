#pragma once

#include "geom/writes.h"

// vectors in space, lines and planes through points.
namespace numira::geom {

}  // namespace numira::geom
