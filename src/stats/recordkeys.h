#pragma once

#include <QString>

#include <functional>

#include "stats/statsdata.h"

namespace numira::base {
class Services;
}

namespace numira::stats {

// The record keys the four data tables share, one set per table.
enum class RecordKey { First, Prior, Next, Last, New, Delete, DeleteAll, RandomFill };

// A text of the module by key, with its built-in Spanish text: the page
// passes its language file's lookup; the default keeps the Spanish.
using TextLookup = std::function<QString(const QString& key, const QString& builtIn)>;
QString lookup(const TextLookup& texts, const QString& key, const QString& builtIn);

// What a key left for the page to do.
struct RecordOutcome {
  bool calculate = false;  // the random fill asks for the table's calculation
  bool showTotal = false;  // "Total registros: " + rows in the status line
};

// One key on one table (`primero2Click` and its siblings without their
// window): moves, or asks and then appends, deletes, empties or fills the
// table. The questions go through the services; `draw` gives numbers in
// [0, 1) for the random fill. The table's edit in progress is finished
// first; an empty table after "Borrar todo" gets one empty row.
RecordOutcome recordKey(table::Table& table, DataTable which, RecordKey key, base::Services& services,
                        const std::function<double()>& draw, const TextLookup& texts = {});

// The status line's texts: "Total registros: N" and "Registro i de N".
QString totalText(int rows, const TextLookup& texts = {});
QString recordText(int row, int rows, const TextLookup& texts = {});

}  // namespace numira::stats
