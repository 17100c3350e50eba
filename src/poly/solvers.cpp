#include "poly/solvers.h"
