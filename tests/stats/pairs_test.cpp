// The pairs model (filled by its own work).
#include <gtest/gtest.h>
