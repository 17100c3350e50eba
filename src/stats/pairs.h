#pragma once

#include "stats/statscontext.h"

namespace numira::table {
class Table;
}

namespace numira::stats {

// The table of pairs `Table4`: X and Y in entry order and the calculated
// columns, which read `context` (it must outlive the table).
void definePairsTable(table::Table& table, const PairsContext& context);

}  // namespace numira::stats
