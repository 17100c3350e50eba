#include "poly/polynomial.h"
