// The space model of geometria.
#include <gtest/gtest.h>
