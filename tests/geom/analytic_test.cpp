// The analytic model of geometria.
#include <gtest/gtest.h>
