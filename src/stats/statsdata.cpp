/*
 * Builds the four statistics tables. Each gets its fields, a file in one folder and a connection
 * from its posted signal to the writer. The tables are opened from their files or created empty,
 * and a table is written as soon as a change is posted to it. A Hold counter defers these writes:
 * while any hold lives, a posted table is only marked pending, and the end of the last hold writes
 * each marked table and tells onPosted. The DataTable values index the name, file, table and
 * pending arrays.
 */
#include "stats/statsdata.h"

#include "stats/discrete.h"
#include "stats/grouped.h"
#include "stats/pairs.h"

#include <QDir>
#include <QFileInfo>

namespace numira::stats {

namespace {

// List, Discrete, Grouped and Pairs map to 0 to 3. Every per-table array here must keep that
// order; for example, List takes "Table2" and "frecuen0.xml".
int indexOf(DataTable which) { return static_cast<int>(which); }

// A Float field, with an optional label, display format and calculated flag.
table::FieldDef number(const QString& name, const QString& label = {}, const QString& format = {},
                       bool calculated = false) {
  table::FieldDef f;
  f.name = name;
  f.type = table::FieldType::Float;
  f.label = label;
  f.displayFormat = format;
  f.calculated = calculated;
  return f;
}

// The type is left at FieldDef's default; only the name, size and label are set.
table::FieldDef text(const QString& name, int size, const QString& label = {}) {
  table::FieldDef f;
  f.name = name;
  f.size = size;
  f.label = label;
  return f;
}

}  // namespace

QString tableName(DataTable which) {
  static const char* const names[] = {"Table2", "Table1", "Table3", "Table4"};
  return QString::fromLatin1(names[indexOf(which)]);
}

QString tableFile(DataTable which) {
  static const char* const files[] = {"frecuen0.xml", "frecuencias.xml", "frecuen2.xml", "frecuen3.xml"};
  return QString::fromLatin1(files[indexOf(which)]);
}

void defineListTable(table::Table& t) {
  t.addField(text(QStringLiteral("Nombre"), 25));
  t.addField(number(QStringLiteral("Valor")));
  t.addField(number(QStringLiteral("Porciento"), QStringLiteral("%"), QStringLiteral("0.## %")));
  t.addField(number(QStringLiteral("Desviacion")));
  t.addField(number(QStringLiteral("Porcientoacum"), QStringLiteral("Porciento acum."), QStringLiteral("0.## %")));
  t.addField(number(QStringLiteral("Decil"), {}, QStringLiteral("#,##0.##"), true));
  t.addField(number(QStringLiteral("Cuartil"), {}, QStringLiteral("#,##0.##"), true));
  t.addIndex({QStringLiteral("Valor"), QStringLiteral("Valor"), false});
  // Decil and Cuartil are calculated fields, so they are filled by this function and never written
  // to the file.
  t.setCalcFields([](table::CalcRecord& r) {
    // An empty share leaves both columns empty instead of reading as 0. A share of 50 gives a
    // decile of 5 and a quartile of 2.
    if (r.isNull(QStringLiteral("Porciento"))) {
      r.setValue(QStringLiteral("Decil"), QVariant());
      r.setValue(QStringLiteral("Cuartil"), QVariant());
      return;
    }
    const double share = r.number(QStringLiteral("Porciento"));
    r.setValue(QStringLiteral("Decil"), share / 10);
    r.setValue(QStringLiteral("Cuartil"), share / 25);
  });
}

StatsData::StatsData(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {
  // The trailing slash lets path() join folder and file, as in "data" + "frecuen0.xml" giving
  // "data/frecuen0.xml". An empty folder leaves bare file names.
  if (!folder_.isEmpty() && !folder_.endsWith(u'/')) folder_ += u'/';
  for (DataTable which : kDataTables) {
    auto t = std::make_unique<table::Table>(tableName(which));
    switch (which) {
      case DataTable::List: defineListTable(*t); break;
      case DataTable::Discrete: defineDiscreteTable(*t, discrete_); break;
      case DataTable::Grouped: defineGroupedTable(*t, grouped_); break;
      case DataTable::Pairs: definePairsTable(*t, pairs_); break;
    }
    t->setFileName(path(which));
    // Capturing `which` lets one member function serve all four tables' posted signals.
    connect(t.get(), &table::Table::posted, this, [this, which] { posted(which); });
    tables_[indexOf(which)] = std::move(t);
  }
}

StatsData::~StatsData() = default;

QString StatsData::path(DataTable which) const { return folder_ + tableFile(which); }

table::Table& StatsData::table(DataTable which) { return *tables_[indexOf(which)]; }

bool StatsData::isOpen(DataTable which) const { return tables_[indexOf(which)]->isOpen(); }

QStringList StatsData::open() {
  QStringList failures;
  for (DataTable which : kDataTables) {
    table::Table& t = table(which);
    if (t.isOpen()) continue;
    QString error;
    // An existing file is read, and a missing one gives an empty table whose file appears at the
    // first write. A file that fails to open leaves the table closed and adds one message, and the
    // other tables still open.
    const bool opened = QFileInfo::exists(path(which)) ? t.open(&error) : t.createEmpty(&error);
    if (!opened) {
      failures << QStringLiteral("Error de apertura del archivo %1").arg(path(which));
      continue;
    }
    // The list and the frequency tables keep their rows in the order of
    // their index (by value, by lower limit); the pairs keep entry order.
    if (!t.indexes().empty()) t.setIndexName(t.indexes().front().name);
  }
  return failures;
}

void StatsData::posted(DataTable which) {
  // While any Hold lives, the post is only noted. The Hold's end writes the table and calls
  // onPosted.
  if (holds_ > 0) {
    pending_[indexOf(which)] = true;
    return;
  }
  write(which);
  if (onPosted) onPosted(which);
}

void StatsData::write(DataTable which) {
  // The pending mark is cleared before writing, so a failed write is not retried by a Hold; the
  // table's changed flag stays set instead.
  pending_[indexOf(which)] = false;
  table::Table& t = table(which);
  // Closed or unchanged tables are skipped. Kept posts, removals and column writes are what set
  // the changed flag.
  if (!t.isOpen() || !t.isChanged()) return;
  QString error;
  // An installed copy keeps the files in a folder made at the first write.
  QDir().mkpath(folder_);
  // save clears the changed flag only on success. After a failure the rows stay in memory and the
  // next posted change or writeBackAll tries again.
  if (!t.save(&error) && onSaveFailed)
    onSaveFailed(QStringLiteral("Error de escritura del archivo %1: %2").arg(path(which), error));
}

QStringList StatsData::writeBackAll() {
  QStringList failures;
  for (DataTable which : kDataTables) {
    table::Table& t = table(which);
    QString error;
    // writeBack posts a pending edit and saves only a changed table. A closed table counts as
    // success.
    if (t.isOpen() && !t.writeBack(&error))
      failures << QStringLiteral("Error de escritura del archivo %1: %2").arg(path(which), error);
  }
  return failures;
}

// Holds nest: each one only raises the counter.
StatsData::Hold::Hold(StatsData& data) : data_(data) { ++data_.holds_; }

StatsData::Hold::~Hold() {
  // Only the outermost hold's end writes. It writes in kDataTables order and notifies onPosted
  // once per pending table.
  if (--data_.holds_ > 0) return;
  for (DataTable which : kDataTables) {
    if (!data_.pending_[indexOf(which)]) continue;
    data_.write(which);
    if (data_.onPosted) data_.onPosted(which);
  }
}

}  // namespace numira::stats
