#include "poly/matrices.h"
