#pragma once

#include "geom/writes.h"

// right and general triangles.
namespace numira::geom {

}  // namespace numira::geom
