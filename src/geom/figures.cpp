#include "geom/figures.h"

namespace numira::geom {

}  // namespace numira::geom
