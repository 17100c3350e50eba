#pragma once

#include "stats/statscontext.h"

namespace numira::table {
class Table;
}

namespace numira::stats {

// The grouped frequency table `Table3`: its stored and calculated fields,
// ordered by lower limit; the calculated columns read `context`, which must
// outlive the table.
void defineGroupedTable(table::Table& table, const FreqContext& context);

}  // namespace numira::stats
