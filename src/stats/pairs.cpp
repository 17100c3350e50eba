#include "stats/pairs.h"

#include "table/table.h"

namespace numira::stats {

void definePairsTable(table::Table& t, const PairsContext& context) {
  (void)context;
  for (const char* name : {"X", "Y"}) {
    table::FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = table::FieldType::Float;
    t.addField(f);
  }
}

}  // namespace numira::stats
