#include "poly/complexnumbers.h"
