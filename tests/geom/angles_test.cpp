// The angles model of geometria.
#include <gtest/gtest.h>
