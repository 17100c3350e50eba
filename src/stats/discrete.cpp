#include "stats/discrete.h"

#include "table/table.h"

namespace numira::stats {

void defineDiscreteTable(table::Table& t, const FreqContext& context) {
  (void)context;
  for (const char* name : {"Valor", "Frec_Absol", "Frec_Relat", "Frec_Acum", "Desviacion", "z", "Qi"}) {
    table::FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = table::FieldType::Float;
    t.addField(f);
  }
  t.addIndex({QStringLiteral("Valor"), QStringLiteral("Valor"), false});
}

}  // namespace numira::stats
