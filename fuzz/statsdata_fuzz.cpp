// libFuzzer target: any bytes as one of estadistica's data files. The table
// opens or is reported and left closed; an open table calculates (whatever
// its values: huge, negative, not numbers) and writes back.
#include <cstddef>
#include <cstdint>

#include <QFileInfo>

#include "fuzzfile.h"
#include "stats/discrete.h"
#include "stats/grouped.h"
#include "stats/listcalc.h"
#include "stats/pairs.h"
#include "stats/statsdata.h"

using namespace numira;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const stats::DataTable which = stats::kDataTables[data[0] % 4];
  {
    stats::StatsData probe(fuzz::runFolder());
    const QString name = QFileInfo(probe.path(which)).fileName();
    for (stats::DataTable t : stats::kDataTables) QFile::remove(probe.path(t));
    fuzz::putFile(name, data + 1, size - 1);
  }
  stats::StatsData module(fuzz::runFolder());
  const QStringList failures = module.open();
  if (module.isOpen(which)) {
    table::Table& table = module.table(which);
    switch (which) {
      case stats::DataTable::List:
        (void)stats::calculateList(table, 2);
        break;
      case stats::DataTable::Discrete:
        (void)stats::calculateDiscreteTable(table, module.discreteContext(), 2);
        break;
      case stats::DataTable::Grouped:
        (void)stats::calculateGroupedTable(table, module.groupedContext(), 2);
        break;
      case stats::DataTable::Pairs:
        (void)stats::calculatePairsTable(table, module.pairsContext(), 2);
        break;
    }
  } else {
    fuzz::check(!failures.isEmpty());
  }
  (void)module.writeBackAll();
  return 0;
}
