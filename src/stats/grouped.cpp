#include "stats/grouped.h"

#include "table/table.h"

namespace numira::stats {

void defineGroupedTable(table::Table& t, const FreqContext& context) {
  (void)context;
  for (const char* name : {"Li", "Ls", "FREC_ABSOL", "FREC_RELAT", "FREC_ACUM", "DESVIACION", "D", "Qi"}) {
    table::FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = table::FieldType::Float;
    t.addField(f);
  }
  t.addIndex({QStringLiteral("Li"), QStringLiteral("Li"), false});
}

}  // namespace numira::stats
