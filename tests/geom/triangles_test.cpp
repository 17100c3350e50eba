// The triangles model of geometria.
#include <gtest/gtest.h>
