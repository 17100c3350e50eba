#include "geom/angles.h"

namespace numira::geom {

}  // namespace numira::geom
