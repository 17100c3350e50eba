#include "geom/analytic.h"

namespace numira::geom {

}  // namespace numira::geom
