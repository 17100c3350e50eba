#include "poly/fractions.h"
