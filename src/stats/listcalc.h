#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "stats/onevar.h"

namespace numira::table {
class Table;
}

namespace numira::stats {

// The values of the list table in its order (by value), an empty value
// read as 0.
std::vector<double> listValues(table::Table& table);

// What the list's calculation left: the results, or the message when there
// was nothing to calculate.
struct ListCalculation {
  std::optional<OneVarResult> result;
  QString message;
};

// The calculation of the list table (`calcula2Click` without its window):
// finishes the row being edited; refuses with kNoValues when the table has
// fewer than two rows and the current row's value is 0; otherwise computes
// the results and writes each row's share, running share and deviation
// (rounded to `decimals`) back into the table, column by column, and
// returns to the row that was current.
ListCalculation calculateList(table::Table& table, int decimals);

}  // namespace numira::stats
