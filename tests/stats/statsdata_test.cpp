// The data tables of estadistica: their files, the saves after each change,
// the record keys, the list's calculation over its table and the grid export.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <deque>

#include "stats/gridexport.h"
#include "stats/listcalc.h"
#include "stats/recordkeys.h"
#include "stats/statsdata.h"
#include "support/fakeservices.h"
#include "table/table.h"

namespace {

using namespace numira::stats;
using numira::table::Table;

// Returns an empty array when the file cannot be opened, so a missing file fails later comparisons
// without an error of its own.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // A fatal failure here ends only this helper, and the calling test continues.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Appends and posts one row in the list's layout; the post is what triggers the write.
void addRow(Table& t, const QString& name, double value) {
  ASSERT_TRUE(t.append());
  t.setValue(QStringLiteral("Nombre"), name);
  t.setValue(QStringLiteral("Valor"), value);
  ASSERT_TRUE(t.post());
}

TEST(StatsData, MissingFilesAreEmptyTablesAndEachPostIsWrittenAtOnce) {
  QTemporaryDir dir;
  StatsData data(dir.path());
  // An empty list of failures means every table opened.
  EXPECT_TRUE(data.open().isEmpty());
  for (DataTable which : kDataTables) {
    EXPECT_TRUE(data.isOpen(which));
    EXPECT_FALSE(QFileInfo::exists(data.path(which)));  // nothing written before a change
  }
  Table& list = data.table(DataTable::List);
  addRow(list, "Ana", 7);
  // The post alone wrote the file, and afterwards the table reports no pending change.
  ASSERT_TRUE(QFileInfo::exists(dir.filePath("frecuen0.xml")));
  EXPECT_TRUE(readAll(dir.filePath("frecuen0.xml")).contains("Ana"));
  EXPECT_FALSE(list.isChanged());

  // A new reader sees the row, ordered by value.
  addRow(list, "Luis", 3);
  // A second StatsData on the same folder reads what the first one wrote.
  StatsData again(dir.path());
  EXPECT_TRUE(again.open().isEmpty());
  Table& read = again.table(DataTable::List);
  ASSERT_EQ(read.recordCount(), 2);
  // Luis (3) comes before Ana (7) although he was added later, because rows are read ordered by
  // Valor.
  EXPECT_EQ(read.valueAt(0, read.fieldIndex("Nombre")).toString(), "Luis");
}

TEST(StatsData, AnUnreadableFileIsReportedAndNeverWrittenOver) {
  QTemporaryDir dir;
  // A file cut off inside an element cannot be parsed.
  const QByteArray broken = "<table version=\"1\"><fields><field name=";
  writeFile(dir.filePath("frecuen2.xml"), broken);
  StatsData data(dir.path());
  const QStringList failures = data.open();
  ASSERT_EQ(failures.size(), 1);
  // The failure names the file that could not be read.
  EXPECT_EQ(failures[0], "Error de apertura del archivo " + dir.filePath("frecuen2.xml"));
  // Each table opens on its own: the ones after it are open.
  EXPECT_FALSE(data.isOpen(DataTable::Grouped));
  EXPECT_TRUE(data.isOpen(DataTable::Pairs));
  // writeBackAll reports no failure and leaves the broken file byte for byte; the table that
  // failed to open is not written.
  EXPECT_TRUE(data.writeBackAll().isEmpty());
  EXPECT_EQ(readAll(dir.filePath("frecuen2.xml")), broken);
}

TEST(StatsData, AFailedWriteIsReportedAndTheRowsStay) {
  QTemporaryDir dir;
  StatsData data(dir.path());
  data.open();
  QStringList reported;
  // Collects each reported save failure.
  data.onSaveFailed = [&](const QString& message) { reported << message; };
  // A folder in the file's place makes every write fail.
  ASSERT_TRUE(QDir(dir.path()).mkdir("frecuen0.xml"));
  addRow(data.table(DataTable::List), "Ana", 7);
  // One post gives one report, which starts with the write error text.
  ASSERT_EQ(reported.size(), 1);
  EXPECT_TRUE(reported[0].startsWith("Error de escritura del archivo"));
  EXPECT_EQ(data.table(DataTable::List).recordCount(), 1);
  // The row stays in memory and the change stays pending, so writeBackAll tries again and fails
  // once more.
  EXPECT_TRUE(data.table(DataTable::List).isChanged());
  EXPECT_EQ(data.writeBackAll().size(), 1);
}

TEST(StatsData, AHoldWritesOnceWhenItEnds) {
  QTemporaryDir dir;
  StatsData data(dir.path());
  data.open();
  int posts = 0;
  // Counts the post notifications that the data object sends.
  data.onPosted = [&](DataTable) { ++posts; };
  {
    // While the hold lives, posts are neither written nor announced.
    StatsData::Hold hold(data);
    for (int i = 0; i < 5; ++i) addRow(data.table(DataTable::List), QString("d%1").arg(i), i);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("frecuen0.xml")));
    EXPECT_EQ(posts, 0);
  }
  // Ending the hold writes once and announces once for all five rows.
  EXPECT_EQ(posts, 1);
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("frecuen0.xml")));
}

// -------------------------------------------------------------- the list

struct ListFixture : ::testing::Test {
  QTemporaryDir dir;
  // Members are initialised in declaration order: dir exists before data uses its path, and list
  // is taken from data after data is built.
  StatsData data{dir.path()};
  Table& list = data.table(DataTable::List);
  numira::testing::FakeServices services;
  // Opening happens in SetUp so that its result can be asserted.
  void SetUp() override { ASSERT_TRUE(data.open().isEmpty()); }
  double at(int row, const char* field) { return list.valueAt(row, list.fieldIndex(field)).toDouble(); }
  // An invalid QVariant is an empty field.
  bool isNull(int row, const char* field) { return !list.valueAt(row, list.fieldIndex(field)).isValid(); }
};

TEST_F(ListFixture, CalculationWritesSharesDeviationsAndKeepsTheCurrentRow) {
  // The sum is 20 and the mean 5; rows are kept ordered by value, so rows 0 to 3 hold 2, 4, 6 and
  // 8.
  for (double v : {8.0, 2.0, 6.0, 4.0}) addRow(list, "x", v);
  list.moveTo(2);  // the value 6
  const ListCalculation c = calculateList(list, 6);
  ASSERT_TRUE(c.result);
  EXPECT_DOUBLE_EQ(c.result->media, 5);
  EXPECT_DOUBLE_EQ(list.value("Valor").toDouble(), 6);
  // Porciento is value/sum·100, so 2/20 gives 10; Decil divides that share by 10 and Cuartil by
  // 25.
  const double shares[] = {10, 20, 30, 40};
  for (int row = 0; row < 4; ++row) {
    EXPECT_DOUBLE_EQ(at(row, "Porciento"), shares[row]);
    EXPECT_DOUBLE_EQ(at(row, "Decil"), shares[row] / 10);
    EXPECT_DOUBLE_EQ(at(row, "Cuartil"), shares[row] / 25);
  }
  EXPECT_DOUBLE_EQ(at(0, "Desviacion"), -3);
  // Row 0's deviation is 2 − 5; the cumulative share reaches 100 on the last row.
  EXPECT_DOUBLE_EQ(at(3, "Porcientoacum"), 100);
  // The columns reached the file.
  StatsData again(dir.path());
  again.open();
  Table& read = again.table(DataTable::List);
  EXPECT_DOUBLE_EQ(read.valueAt(3, read.fieldIndex("Porciento")).toDouble(), 40);
}

TEST_F(ListFixture, NothingToCalculate) {
  // An empty list and a list whose only value is 0 both get this message.
  EXPECT_EQ(calculateList(list, 6).message, QString::fromUtf8(kNoValues));
  addRow(list, "cero", 0);
  EXPECT_EQ(calculateList(list, 6).message, QString::fromUtf8(kNoValues));
  list.first();
  list.setValue("Valor", 5.0);  // typed, not yet posted: the calculation posts it
  // The calculation posts the unposted 5 and counts it.
  const ListCalculation c = calculateList(list, 6);
  ASSERT_TRUE(c.result);
  EXPECT_DOUBLE_EQ(c.result->suma, 5);
}

TEST_F(ListFixture, AShareNoLongerDefinedIsCleared) {
  // The values 1 and 3 have a sum of 4, so their shares are 25 and 75.
  for (double v : {1.0, 3.0}) addRow(list, "x", v);
  ASSERT_TRUE(calculateList(list, 6).result);
  EXPECT_DOUBLE_EQ(at(0, "Porciento"), 25);
  list.first();
  // Row 0 becomes −3, and with the other value 3 the sum is 0, so no share can be taken.
  list.setValue("Valor", -3.0);
  list.post();
  ASSERT_TRUE(calculateList(list, 6).result);  // sum 0
  // Shares that would divide by the zero sum are cleared, not left at their old values.
  EXPECT_TRUE(isNull(0, "Porciento"));
  EXPECT_TRUE(isNull(0, "Decil"));
  // The deviation stays defined: −3 minus the mean 0.
  EXPECT_DOUBLE_EQ(at(0, "Desviacion"), -3);
}

TEST_F(ListFixture, RecordKeysAskAndAct) {
  // Supplies the random values in order, one per call.
  std::deque<double> draws{0.04, 0.96, 0.5, 0.25, 0.75, 0.1, 0.65};
  const auto draw = [&] {
    const double d = draws.front();
    draws.pop_front();
    return d;
  };
  // New: asked; No leaves the table, Yes appends one row.
  services.answers = {false, true};
  // Answering no creates nothing.
  recordKey(list, DataTable::List, RecordKey::New, services, draw);
  EXPECT_EQ(list.recordCount(), 0);
  const RecordOutcome added = recordKey(list, DataTable::List, RecordKey::New, services, draw);
  EXPECT_EQ(list.recordCount(), 1);
  // showTotal tells the caller to show the record count.
  EXPECT_TRUE(added.showTotal);
  EXPECT_EQ(services.questions.back(), "¿Crear nuevo registro?");

  // Random fill: seven rows "Dato i" with whole values 0 to 10, then the calculation.
  services.answers = {true};
  // After a yes, the table holds seven new rows, one per draw, and calculate asks the caller to
  // run the calculation.
  const RecordOutcome filled = recordKey(list, DataTable::List, RecordKey::RandomFill, services, draw);
  EXPECT_TRUE(filled.calculate);
  ASSERT_EQ(list.recordCount(), 7);
  EXPECT_EQ(services.questions.back(), "¿Atención, Confirma que desea eliminar SOBREESCRIBIR los registros?");
  // The two extremes: 0.04 gives 0 and 0.96 gives 10.
  EXPECT_DOUBLE_EQ(at(0, "Valor"), 0);   // 0.04 → 0
  EXPECT_DOUBLE_EQ(at(6, "Valor"), 10);  // 0.96 → 10
  // Rows are ordered by value, so the row from the second draw, "Dato 2", ends up last.
  EXPECT_EQ(list.valueAt(6, list.fieldIndex("Nombre")).toString(), "Dato 2");

  // Moving.
  recordKey(list, DataTable::List, RecordKey::Last, services, draw);
  // recNo counts from 1.
  EXPECT_EQ(list.recNo(), 7);
  recordKey(list, DataTable::List, RecordKey::Prior, services, draw);
  EXPECT_EQ(list.recNo(), 6);
  recordKey(list, DataTable::List, RecordKey::First, services, draw);
  recordKey(list, DataTable::List, RecordKey::Next, services, draw);
  // First followed by Next lands on the second record.
  EXPECT_EQ(list.recNo(), 2);

  // Delete one, then all: one empty row stays, and the file holds it.
  services.answers = {true};
  // Answering yes deletes the current record.
  recordKey(list, DataTable::List, RecordKey::Delete, services, draw);
  EXPECT_EQ(list.recordCount(), 6);
  services.answers = {false};
  recordKey(list, DataTable::List, RecordKey::DeleteAll, services, draw);
  EXPECT_EQ(list.recordCount(), 6);
  services.answers = {true};
  recordKey(list, DataTable::List, RecordKey::DeleteAll, services, draw);
  // Deleting all keeps one empty row, and the file was written with it.
  EXPECT_EQ(list.recordCount(), 1);
  StatsData again(dir.path());
  again.open();
  EXPECT_EQ(again.table(DataTable::List).recordCount(), 1);
}

TEST_F(ListFixture, TheGroupedTableAppendsWithoutAskingAndTheOthersHaveNoRandomFill) {
  Table& grouped = data.table(DataTable::Grouped);
  // The grouped table appends at once, without a question.
  recordKey(grouped, DataTable::Grouped, RecordKey::New, services, [] { return 0.5; });
  EXPECT_TRUE(services.questions.empty());
  ASSERT_EQ(grouped.recordCount(), 1);
  // The new row's absolute frequency starts at 0.
  EXPECT_DOUBLE_EQ(grouped.value("FREC_ABSOL").toDouble(), 0);
  const RecordOutcome none = recordKey(grouped, DataTable::Grouped, RecordKey::RandomFill, services, [] { return 0.5; });
  // RandomFill does nothing for this table: no question and no calculation.
  EXPECT_FALSE(none.calculate);
  EXPECT_TRUE(services.questions.empty());
}

TEST_F(ListFixture, StatusTexts) {
  EXPECT_EQ(totalText(7), "Total registros: 7");
  EXPECT_EQ(recordText(2, 7), "Registro 2 de 7");
  // The lookup gets a key and the built-in text; returning the built-in text keeps the default,
  // and any other text replaces it, with %1 and %2 filled by the position and the total.
  const TextLookup english = [](const QString& key, const QString& builtIn) {
    return key == "registro" ? QStringLiteral("Record %1 of %2") : builtIn;
  };
  EXPECT_EQ(recordText(2, 7, english), "Record 2 of 7");
}

TEST_F(ListFixture, GridExportByTheChosenType) {
  // The name holds a semicolon, quotes and a tab, to test how each format handles them.
  for (double v : {2.0, 4.0}) addRow(list, "dato; \"uno\"\tdos", v);
  calculateList(list, 6);
  const QStringList fields{"Nombre", "Valor", "Porciento"};
  const QStringList titles{"Nombre", "Valor", "%"};
  struct Case {
    const char* file;
    const char* message;  // the message's start
    bool written;
  };
  // The format follows the file's extension; png and dat get refusal messages and write nothing,
  // and a path into a missing folder fails.
  const Case cases[] = {
      {"l.xlsx", "Exportado a archivo: ", true},
      {"l.rtf", "Exportado a archivo: ", true},
      {"l.txt", "Exportado a archivo: ", true},
      {"l.png", "Ha cancelado la exportación", false},
      {"l.dat", "Formato de exportación incompatible", false},
      {"missing/folder/l.xlsx", "Error de exportación", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = dir.filePath(c.file);
    const QString message = exportGrid(list, fields, titles, path);
    EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
    EXPECT_EQ(QFileInfo::exists(path), c.written);
  }
  // The text export: tab-separated headings and rows, a tab inside a cell a space.
  const QByteArray text = readAll(dir.filePath("l.txt"));
  const QList<QByteArray> lines = text.split('\n');
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], "Nombre\tValor\t%");
  EXPECT_EQ(lines[1].split('\t').size(), 3);
  // The tab inside the name became a space, so the row keeps three cells; the semicolon and the
  // quotes are kept.
  EXPECT_TRUE(lines[1].startsWith("dato; \"uno\" dos\t"));
  // An xlsx file is a zip archive, hence "PK", and an RTF file opens with "{\rtf1".
  EXPECT_TRUE(readAll(dir.filePath("l.xlsx")).startsWith("PK"));
  EXPECT_TRUE(readAll(dir.filePath("l.rtf")).startsWith("{\\rtf1"));
}

}  // namespace
