#include "geom/space.h"

namespace numira::geom {

}  // namespace numira::geom
