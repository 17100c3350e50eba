// The figures model of geometria.
#include <gtest/gtest.h>
