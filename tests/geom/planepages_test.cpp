// Pages of geometria in the window.
#include "geom/geomwindow.h"
