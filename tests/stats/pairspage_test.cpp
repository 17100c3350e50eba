// The pairs page in the window (filled by its own work).
#include <gtest/gtest.h>
