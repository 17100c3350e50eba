// numira-cli geom.
#include <gtest/gtest.h>

#include "support/runcli.h"
