#include "geom/triangles.h"

namespace numira::geom {

}  // namespace numira::geom
