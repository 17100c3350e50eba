#pragma once

#include "geom/writes.h"

// plane analytic geometry: points, lines, conics.
namespace numira::geom {

}  // namespace numira::geom
