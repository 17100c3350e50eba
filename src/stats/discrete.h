#pragma once

#include "stats/statscontext.h"

namespace numira::table {
class Table;
}

namespace numira::stats {

// The discrete frequency table `Table1`: its stored and calculated fields,
// ordered by value; the calculated columns read `context`, which must
// outlive the table.
void defineDiscreteTable(table::Table& table, const FreqContext& context);

}  // namespace numira::stats
