#include "stats/onevar.h"
