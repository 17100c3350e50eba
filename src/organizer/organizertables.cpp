/*
 * Builds the organizer's data module. The constructor names the eight tables, and define() gives
 * each its file in the base folder, fields, indexes, start index, filter and callbacks, all before
 * any table is opened. The calculated-field and after-insert callbacks capture this, so they read
 * the module's own hooks such as activeAddressPage. tables() fixes the order in which lookup,
 * write-back and close visit the tables, and the destructor closes them all, which writes back
 * pending changes.
 */
#include "organizertables.h"

#include <QDir>

namespace numira::organizer {

using table::CalcRecord;
using table::FieldDef;
using table::FieldType;
using table::Table;
using table::TableIndex;

namespace {

FieldDef text(const QString& name, int size, const QString& label = {}) {
  FieldDef f;
  f.name = name;
  f.type = FieldType::Text;
  f.size = size;
  f.label = label;
  return f;
}

// Makes a field of any type with no width set, used for dates and numbers; format is its display
// format.
FieldDef typed(const QString& name, FieldType type, const QString& label = {}, const QString& format = {}) {
  FieldDef f;
  f.name = name;
  f.type = type;
  f.label = label;
  f.displayFormat = format;
  return f;
}

// Makes a float field marked as calculated, filled by the table's calc callback, with its count of
// significant digits.
FieldDef calculated(const QString& name, const QString& label, const QString& format, int digits) {
  FieldDef f = typed(name, FieldType::Float, label, format);
  f.calculated = true;
  f.significantDigits = digits;
  return f;
}

}  // namespace

DataModule1::DataModule1(const QString& baseFolder)
    : Direccio(QStringLiteral("Direccio")),
      Tareas(QStringLiteral("Tareas")),
      Notas(QStringLiteral("Notas")),
      caja(QStringLiteral("caja")),
      cambios(QStringLiteral("cambios")),
      Tablectes(QStringLiteral("Tablectes")),
      papel(QStringLiteral("papel")),
      TableTallas(QStringLiteral("TableTallas")),
      baseFolder_(baseFolder) {
  // The definitions are set in the constructor so that every table is fully described before its
  // first open().
  define();
}

DataModule1::~DataModule1() { closeAll(); }

void DataModule1::define() {
  const QDir dir(baseFolder_);

  Direccio.setFileName(dir.filePath(QStringLiteral("DIRECCIO.xml")));
  // Each address field gets an index named after itself, and NOMBRE is the index in use at the
  // start.
  for (const FieldDef& f : {text(QStringLiteral("NOMBRE"), 40), text(QStringLiteral("TELEFONO"), 20),
                            text(QStringLiteral("MOVIL"), 20), text(QStringLiteral("FAX"), 20, QStringLiteral("Fax/Otros")),
                            text(QStringLiteral("E_MAIL"), 40), text(QStringLiteral("WEB"), 40),
                            text(QStringLiteral("DIRECCION"), 80), text(QStringLiteral("MESSENGER"), 40),
                            text(QStringLiteral("TIPO"), 20), typed(QStringLiteral("MODO"), FieldType::Integer)}) {
    Direccio.addField(f);
    Direccio.addIndex({f.name, f.name, false});
  }
  Direccio.setIndexName(QStringLiteral("NOMBRE"));
  // The after-insert hook stamps each new address with the number of the active page.
  Direccio.setAfterInsert([this](Table& t) { DireccioAfterInsert(t); });

  Tareas.setFileName(dir.filePath(QStringLiteral("TAREAS.xml")));
  Tareas.addField(typed(QStringLiteral("FECHA"), FieldType::Date));
  Tareas.addField(text(QStringLiteral("HORARIO"), 20));
  Tareas.addField(text(QStringLiteral("FRANJA"), 2));
  Tareas.addField(text(QStringLiteral("HECHO"), 2));
  Tareas.addField(text(QStringLiteral("TAREA"), 70));
  Tareas.addIndex({QStringLiteral("FECHA"), QStringLiteral("FECHA"), true});
  // The four other task fields each get an index named after the field.
  for (const char* name : {"HORARIO", "FRANJA", "HECHO", "TAREA"}) {
    Tareas.addIndex({QLatin1String(name), QLatin1String(name), false});
  }
  Tareas.setIndexName(QStringLiteral("FECHA"));
  Tareas.setFilter(QStringLiteral("Hecho='No'"));  // switched on by the task view

  Notas.setFileName(dir.filePath(QStringLiteral("NOTAS.XML")));
  Notas.addField(text(QStringLiteral("TITULO"), 50));
  Notas.addField(text(QStringLiteral("TEXTO"), 254));
  // The index names are lower case, unlike the field names they cover.
  Notas.addIndex({QStringLiteral("titulo"), QStringLiteral("TITULO"), false});
  Notas.addIndex({QStringLiteral("texto"), QStringLiteral("TEXTO"), false});
  Notas.setIndexName(QStringLiteral("titulo"));

  // The cash book keeps file order.
  caja.setFileName(dir.filePath(QStringLiteral("caja.xml")));
  caja.addField(text(QStringLiteral("CODIGO"), 15));
  caja.addField(text(QStringLiteral("CONCEPTO"), 50));
  caja.addField(typed(QStringLiteral("CANTIDAD"), FieldType::Float, {}, QStringLiteral("#,##0.#;-#,##0.#")));
  caja.addField(typed(QStringLiteral("PRECIO"), FieldType::Float, {}, QStringLiteral("###,###.##;-###,###.##")));
  // IMPORTE has zero significant digits and is filled by cajaCalcFields, which setCalcFields hooks
  // up below.
  caja.addField(calculated(QStringLiteral("IMPORTE"), {}, QStringLiteral("###,###.##;-###,###.##"), 0));
  caja.setCalcFields([this](CalcRecord& r) { cajaCalcFields(r); });

  cambios.setFileName(dir.filePath(QStringLiteral("Cambios.xml")));
  cambios.addField(text(QStringLiteral("DESCRIPCIO"), 25));
  cambios.addField(text(QStringLiteral("SIMBOLO1"), 3));
  cambios.addField(typed(QStringLiteral("VALOR"), FieldType::Float));
  cambios.addField(text(QStringLiteral("SIMBOLO2"), 3));
  cambios.addField(text(QStringLiteral("TIPO"), 8));
  // This DESCRIPCIO index is the one ExchangeRows selects before searching.
  cambios.addIndex({QStringLiteral("DESCRIPCIO"), QStringLiteral("DESCRIPCIO"), false});
  cambios.addIndex({QStringLiteral("tipo"), QStringLiteral("TIPO"), false});
  cambios.setIndexName(QStringLiteral("DESCRIPCIO"));

  Tablectes.setFileName(dir.filePath(QStringLiteral("Constante.xml")));
  Tablectes.addField(text(QStringLiteral("IDENTIFICA"), 50, QStringLiteral("Identificador")));
  Tablectes.addField(text(QStringLiteral("REP"), 50, QStringLiteral("Repres.")));
  Tablectes.addField(text(QStringLiteral("VALOR"), 50, QStringLiteral("Valor")));
  Tablectes.addField(text(QStringLiteral("UNIDADES"), 50, QStringLiteral("Unidades")));
  Tablectes.addField(text(QStringLiteral("NOMBRE_INT"), 50, QStringLiteral("Nombre internac.")));
  Tablectes.addIndex({QStringLiteral("identifica"), QStringLiteral("IDENTIFICA"), false});
  Tablectes.setIndexName(QStringLiteral("identifica"));

  // Paper sizes keep file order.
  papel.setFileName(dir.filePath(QStringLiteral("Papel.xml")));
  papel.addField(text(QStringLiteral("NORMA"), 8, QStringLiteral("Norma")));
  papel.addField(text(QStringLiteral("MEDIDA"), 5, QStringLiteral("Medida")));
  papel.addField(typed(QStringLiteral("MILIM1"), FieldType::SmallInt, QStringLiteral("Milímetros")));
  papel.addField(typed(QStringLiteral("MILIM2"), FieldType::SmallInt, QStringLiteral("Milímetros")));
  papel.addField(typed(QStringLiteral("PULGA1"), FieldType::Float, QStringLiteral("Pulgadas")));
  papel.addField(typed(QStringLiteral("PULGA2"), FieldType::Float, QStringLiteral("Pulgadas")));
  // The three calculated fields are filled by papelCalcFields from the millimetre fields.
  papel.addField(calculated(QStringLiteral("anchocm"), QStringLiteral("Ancho en cm"), {}, 3));
  papel.addField(calculated(QStringLiteral("altocm"), QStringLiteral("Alto en cm"), {}, 3));
  papel.addField(calculated(QStringLiteral("superficie"), {}, {}, 2));
  papel.setCalcFields([this](CalcRecord& r) { papelCalcFields(r); });

  // The sizes file supplies every field; the filter is on from the start.
  TableTallas.setFileName(dir.filePath(QStringLiteral("tallas.xml")));
  // The filter text is set before it is switched on.
  TableTallas.setFilter(QStringLiteral("SEXO='HOMBRE'"));
  TableTallas.setFiltered(true);
}

std::vector<Table*> DataModule1::tables() {
  // This order is the order of lookup, write-back and closing.
  return {&Direccio, &Tareas, &Notas, &caja, &cambios, &Tablectes, &papel, &TableTallas};
}

Table* DataModule1::table(const QString& name) {
  for (Table* t : tables()) {
    // The first table whose name matches without regard to case wins, and the result is null when
    // none does.
    if (t->name().compare(name, Qt::CaseInsensitive) == 0) return t;
  }
  return nullptr;
}

bool DataModule1::writeBackAll(QStringList* errors) {
  bool ok = true;
  for (Table* t : tables()) {
    QString why;
    // A failure does not stop the loop: every table is still tried and every message collected.
    if (!t->writeBack(&why)) {
      ok = false;
      // Unlike closeAll, this does not pass write-back failures to onWriteFailed.
      if (errors) errors->append(t->name() + QStringLiteral(": ") + why);
    }
  }
  return ok;
}

bool DataModule1::closeAll(QStringList* errors) {
  bool ok = true;
  for (Table* t : tables()) {
    QString why;
    if (!t->close(&why)) {
      ok = false;
      if (errors) errors->append(t->name() + QStringLiteral(": ") + why);
      // Each failed close reaches both the list and the callback. The destructor calls closeAll
      // without a list, so the callback is then the only report.
      if (onWriteFailed) onWriteFailed(t->name(), why);
    }
  }
  return ok;
}

// Sizes in cm from the millimetres, and the area in square metres.
void DataModule1::papelCalcFields(CalcRecord& record) {
  if (!record.isNull(QStringLiteral("MILIM1"))) {
    // MILIM1 210 and MILIM2 297 give 21 and 29.7 cm.
    record.setValue(QStringLiteral("anchocm"), record.number(QStringLiteral("MILIM1")) / 10);
  }
  if (!record.isNull(QStringLiteral("MILIM2"))) {
    record.setValue(QStringLiteral("altocm"), record.number(QStringLiteral("MILIM2")) / 10);
  }
  // The area needs both cm values: 21 × 29.7 = 623.7 cm², divided by 10000 gives 0.06237 m².
  if (!record.isNull(QStringLiteral("anchocm")) && !record.isNull(QStringLiteral("altocm"))) {
    record.setValue(QStringLiteral("superficie"),
                    record.number(QStringLiteral("altocm")) * record.number(QStringLiteral("anchocm")) / 10000);
  }
}

// The amount of a line: positive prices are income, negative ones expense.
void DataModule1::cajaCalcFields(CalcRecord& record) {
  // A line missing its price or quantity gets no amount. PRECIO -2.5 and CANTIDAD 4 give IMPORTE
  // -10, an expense.
  if (record.isNull(QStringLiteral("PRECIO")) || record.isNull(QStringLiteral("CANTIDAD"))) return;
  record.setValue(QStringLiteral("IMPORTE"),
                  record.number(QStringLiteral("PRECIO")) * record.number(QStringLiteral("CANTIDAD")));
}

// A new address belongs to the page on which it was created.
void DataModule1::DireccioAfterInsert(Table& table) {
  // When no hook is set, new addresses go to page 0.
  table.setValue(QStringLiteral("MODO"), activeAddressPage ? activeAddressPage() : 0);
}

}  // namespace numira::organizer
