#include "stats/pages/chartpanel.h"
