#pragma once

#include "geom/writes.h"

// the figures of "Áreas" and "Volúmenes", the regular polygons.
namespace numira::geom {

}  // namespace numira::geom
