/*
 * Tests Table, the in-memory record set, and TableModel, the grid's view of it. The table tests
 * cover index order under a locale's collation, filter texts, nearest-key search and key ranges,
 * cursor walking, editing with post and cancel, and calculated fields. The file tests cover the
 * XML file the table loads from and saves to. Helpers build a people table (definePeople, fill) or
 * a cash book (defineCash), and names() reads back the row order. Each test makes its table with
 * createEmpty or open before adding records. Tests that depend on the default locale or the run's
 * notation set them and restore them at the end.
 */
#include "table/table.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "table/tablefile.h"
#include "table/tablemodel.h"
#include "base/notation.h"

namespace numira::table {
namespace {

// Size stays 0 unless given; the tests give a length only to text fields.
FieldDef field(const char* name, FieldType type, int size = 0) {
  FieldDef f;
  f.name = QString::fromUtf8(name);
  f.type = type;
  f.size = size;
  return f;
}

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool writeAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small people table: a name, a count, an amount and a state text.
struct Person {
  // The name is UTF-8 text; count, amount and state are QVariants, so writing {} leaves that field
  // empty.
  const char* name;
  QVariant count;
  QVariant amount;
  QVariant state;
};

// Appends and posts one record per person, ignoring the returned bools, so a refused value shows
// up only in the later checks; the field names must match definePeople.
void fill(Table& table, std::initializer_list<Person> people) {
  for (const Person& p : people) {
    table.append();
    table.setValue(QStringLiteral("NOMBRE"), QString::fromUtf8(p.name));
    table.setValue(QStringLiteral("N"), p.count);
    table.setValue(QStringLiteral("P"), p.amount);
    table.setValue(QStringLiteral("HECHO"), p.state);
    table.post();
  }
}

// Two indexes over NOMBRE, one ascending and one descending, and one over N; under the Spanish
// collation Á sorts beside A and ñ sorts after n, as the expected orders below show.
void definePeople(Table& table) {
  table.addField(field("NOMBRE", FieldType::Text, 40));
  table.addField(field("N", FieldType::Integer));
  table.addField(field("P", FieldType::Float));
  table.addField(field("HECHO", FieldType::Text, 2));
  table.addIndex({QStringLiteral("nombre"), QStringLiteral("NOMBRE"), false});
  table.addIndex({QStringLiteral("nombre_desc"), QStringLiteral("NOMBRE"), true});
  table.addIndex({QStringLiteral("n"), QStringLiteral("N"), false});
  table.setCollationLocale(QLocale(QLocale::Spanish, QLocale::Spain));
}

// Reads column 0, NOMBRE for the people table, of every row the table currently counts, so the
// index, filter and range in force all shape the list.
QStringList names(Table& table) {
  QStringList out;
  for (int row = 0; row < table.recordCount(); ++row) out << table.valueAt(row, 0).toString();
  return out;
}

// Converts UTF-8 literals so accented names compare equal to the table's QStrings.
QStringList list(std::initializer_list<const char*> items) {
  QStringList out;
  for (const char* s : items) out << QString::fromUtf8(s);
  return out;
}

TEST(Table, OrdersByIndexWithTheLocaleCollation) {
  Table table;
  definePeople(table);
  ASSERT_TRUE(table.createEmpty());
  fill(table, {{"Zapata", 2, {}, {}}, {"Ábalos", QVariant(), {}, {}}, {"Abad", 7, {}, {}},
               {"ñu", -1, {}, {}}, {"nube", 3, {}, {}}});
  struct Case {
    const char* index;
    QStringList expected;
  };
  // An empty name returns to file order, and the uppercase "NOMBRE" is accepted though the index
  // is declared "nombre". On "n", Ábalos has no count and comes before ñu's −1, then 2, 3 and 7.
  const Case cases[] = {
      {"", list({"Zapata", "Ábalos", "Abad", "ñu", "nube"})},  // file order
      {"NOMBRE", list({"Abad", "Ábalos", "nube", "ñu", "Zapata"})},
      {"nombre_desc", list({"Zapata", "ñu", "nube", "Ábalos", "Abad"})},
      {"n", list({"Ábalos", "ñu", "Zapata", "nube", "Abad"})},  // the empty count first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ASSERT_TRUE(table.setIndexName(QString::fromUtf8(c.index)));
    EXPECT_EQ(names(table), c.expected);
  }
  QString error;
  // An unknown index fails with a message and leaves the index already in force, here "n".
  EXPECT_FALSE(table.setIndexName(QStringLiteral("nothing"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(table.indexName(), QStringLiteral("n"));
}

TEST(Table, FiltersByTextAndNumbers) {
  Table table;
  definePeople(table);
  ASSERT_TRUE(table.createEmpty());
  fill(table, {{"Ana", 3, 2.5, QStringLiteral("No")}, {"Bea", 5, -1.0, QString::fromUtf8("Sí")},
               {"Carlos", 1, {}, {}}, {"Dora", 3, 0.0, QStringLiteral("No")}});
  // Filtering is switched on first, and each setFilter then changes the visible rows at once, as
  // recordCount shows.
  ASSERT_TRUE(table.setFiltered(true));
  struct Case {
    const char* filter;
    QStringList expected;
  };
  // Field names and AND are read case-insensitively ("hecho", "nombre", "and"), and spaces around
  // operators are optional. A doubled quote stands for one quote inside a text. Text comparisons
  // such as >= 'C' follow the text order, giving Carlos and Dora.
  const Case cases[] = {
      {"", list({"Ana", "Bea", "Carlos", "Dora"})},
      {"Hecho='No'", list({"Ana", "Dora"})},  // an empty HECHO is not "No"
      {"HECHO = 'No' AND N = 3", list({"Ana", "Dora"})},
      {"hecho='No' and nombre='Dora'", list({"Dora"})},
      {"HECHO='Sí'", list({"Bea"})},
      {"HECHO='no'", list({})},  // texts compare exactly
      {"HECHO=''", list({"Carlos"})},
      {"N > 3", list({"Bea"})},
      {"N>=3", list({"Ana", "Bea", "Dora"})},
      {"P <= 2.5", list({"Ana", "Bea", "Dora"})},  // an empty amount matches nothing
      {"P<0", list({"Bea"})},
      {"P <> 0", list({"Ana", "Bea"})},
      {"NOMBRE >= 'C'", list({"Carlos", "Dora"})},
      {"NOMBRE = 'O''Brien'", list({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    QString error;
    ASSERT_TRUE(table.setFilter(QString::fromUtf8(c.filter), &error)) << error.toStdString();
    EXPECT_EQ(names(table), c.expected);
    EXPECT_EQ(table.recordCount(), c.expected.size());
  }
  // Turning filtering off brings back all four rows.
  ASSERT_TRUE(table.setFiltered(false));
  EXPECT_EQ(table.recordCount(), 4);
}

TEST(Table, RefusesFiltersItCannotRead) {
  Table table;
  definePeople(table);
  ASSERT_TRUE(table.createEmpty());
  fill(table, {{"Ana", 3, 2.5, QStringLiteral("No")}, {"Bea", 5, -1.0, QStringLiteral("Si")}});
  // A working filter is set first, so every refused filter below can be checked against it.
  ASSERT_TRUE(table.setFilter(QStringLiteral("N=3")));
  ASSERT_TRUE(table.setFiltered(true));
  const char* const bad[] = {
      "NOMBRE = 'Ana",        // quote not closed
      "NOMBRE ~ 'Ana'",       // no such comparison
      "= 'Ana'",              // no field
      "NOMBRE = Ana",         // value neither quoted nor a number
      "N = 3 OR N = 5",       // only AND joins conditions
      "N = 3 AND",            // nothing after AND
      "FOO = 1",              // unknown field
      "N = 'tres'",           // not a number for a number field
      "N = 1.2.3",
      "[NOMBRE = 'Ana'",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    QString error;
    EXPECT_FALSE(table.setFilter(QString::fromUtf8(text), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(table.filter(), QStringLiteral("N=3"));  // the previous filter stays
    EXPECT_EQ(names(table), list({"Ana"}));
  }
}

TEST(Table, FindsTheNearestKeyAndKeepsKeyRanges) {
  Table table;
  definePeople(table);
  ASSERT_TRUE(table.createEmpty());
  fill(table, {{"Lucía", 1, {}, {}}, {"Marta", 2, {}, {}}, {"Álvaro", 3, {}, {}}, {"Mateo", 4, {}, {}},
               {"Zoe", 5, {}, {}}});
  struct Case {
    const char* index;
    const char* key;
    bool found;
    const char* current;
  };
  // Search ignores case ("mate" finds Mateo), and "A" lands on Álvaro, the first name in collation
  // order. On nombre_desc the order is Zoe, Mateo, Marta, Lucía, Álvaro, and the first at or below
  // "Ma" is Lucía. On "n" the key is given as text and matched against the integer field.
  const Case cases[] = {
      {"nombre", "Ma", true, "Marta"},
      {"nombre", "mate", true, "Mateo"},
      {"nombre", "A", true, "Álvaro"},
      {"nombre", "Zz", false, "Zoe"},  // nothing after: the last record
      {"nombre_desc", "Ma", true, "Lucía"},  // descending: the first at or after in that order
      {"n", "3", true, "Álvaro"},
      {"n", "2", true, "Marta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.index) + " " + c.key);
    ASSERT_TRUE(table.setIndexName(QString::fromUtf8(c.index)));
    EXPECT_EQ(table.findNearest(QString::fromUtf8(c.key)), c.found);
    EXPECT_EQ(table.value(QStringLiteral("NOMBRE")).toString(), QString::fromUtf8(c.current));
  }

  struct Range {
    const char* index;
    QVariant start;
    QVariant end;
    QStringList expected;
  };
  // A start with no end runs to the last record, and an empty start with no end gives all records.
  // The end is inclusive: B to Marta keeps Marta. On "n", 2..4 keeps counts 2, 3 and 4 in index
  // order. On nombre_desc the start is the higher key, so the range runs from Mz down to B.
  const Range ranges[] = {
      {"nombre", QStringLiteral("Ma"), {}, list({"Marta", "Mateo", "Zoe"})},
      {"nombre", QString(), {}, list({"Álvaro", "Lucía", "Marta", "Mateo", "Zoe"})},  // empty: all
      {"nombre", QStringLiteral("B"), QStringLiteral("Marta"), list({"Lucía", "Marta"})},
      {"n", 2, 4, list({"Marta", "Álvaro", "Mateo"})},
      {"nombre_desc", QStringLiteral("Mz"), QStringLiteral("B"), list({"Mateo", "Marta", "Lucía"})},
  };
  for (const Range& r : ranges) {
    SCOPED_TRACE(r.index);
    ASSERT_TRUE(table.setIndexName(QString::fromUtf8(r.index)));
    ASSERT_TRUE(table.setRange(r.start, r.end));
    EXPECT_EQ(names(table), r.expected);
  }
  // Cancelling the range brings back all five records.
  table.cancelRange();
  EXPECT_EQ(table.recordCount(), 5);

  // With no index there is no key, so both key operations fail.
  ASSERT_TRUE(table.setIndexName(QString()));
  EXPECT_FALSE(table.findNearest(QStringLiteral("Ma")));  // no order, no key
  EXPECT_FALSE(table.setRange(QStringLiteral("A"), {}));
}

TEST(Table, WalksWithTheCursor) {
  Table table;
  definePeople(table);
  ASSERT_TRUE(table.createEmpty());
  // On an empty table bof and eof both hold and recNo is 0; once there are rows, recNo counts from
  // 1.
  EXPECT_TRUE(table.bof());
  EXPECT_TRUE(table.eof());
  EXPECT_EQ(table.recNo(), 0);
  fill(table, {{"Ana", 1, {}, {}}, {"Bea", 2, {}, {}}});

  int sum = 0;
  // Sums 1 + 2 = 3; the next() after the last row sets eof but leaves the cursor on row 2.
  for (table.first(); !table.eof(); table.next()) sum += table.value(QStringLiteral("N")).toInt();
  EXPECT_EQ(sum, 3);
  EXPECT_EQ(table.recNo(), 2);  // ends on the last row with eof set
  table.prior();
  EXPECT_EQ(table.recNo(), 1);
  EXPECT_FALSE(table.bof());
  // A prior() on row 1 sets bof without moving.
  table.prior();
  EXPECT_TRUE(table.bof());
  EXPECT_EQ(table.recNo(), 1);
  // last() sets eof as well, on Bea.
  table.last();
  EXPECT_TRUE(table.eof());
  EXPECT_EQ(table.value(QStringLiteral("NOMBRE")).toString(), QStringLiteral("Bea"));
}

TEST(Table, EditsPostAndCancel) {
  Table table;
  definePeople(table);
  int afterInsert = 0;
  // Runs once for each new record (two appends give afterInsert 2), and its N of 9 is already on
  // the row before the caller sets any value.
  table.setAfterInsert([&](Table& t) {
    ++afterInsert;
    t.setValue(QStringLiteral("N"), 9);
  });
  // The index set before createEmpty is in force afterwards: posted rows sort by NOMBRE.
  ASSERT_TRUE(table.setIndexName(QStringLiteral("nombre")));
  ASSERT_TRUE(table.createEmpty());
  fill(table, {{"Bea", 1, {}, {}}, {"Dora", 2, {}, {}}});
  EXPECT_EQ(afterInsert, 2);
  // Appended records mark the table changed.
  EXPECT_TRUE(table.isChanged());

  // An insert posted sorts into place; the after-insert value stays.
  table.first();
  ASSERT_TRUE(table.insert());
  EXPECT_EQ(table.state(), Table::State::Insert);
  EXPECT_EQ(table.value(QStringLiteral("N")).toInt(), 9);
  table.setValue(QStringLiteral("NOMBRE"), QStringLiteral("Carla"));
  ASSERT_TRUE(table.post());
  EXPECT_EQ(names(table), list({"Bea", "Carla", "Dora"}));
  EXPECT_EQ(table.value(QStringLiteral("NOMBRE")).toString(), QStringLiteral("Carla"));

  // A new row left untouched disappears when the cursor moves.
  ASSERT_TRUE(table.append());
  EXPECT_EQ(table.recordCount(), 4);
  table.first();
  EXPECT_EQ(table.recordCount(), 3);

  // Cancel restores the values; moving posts a changed row.
  table.first();
  table.setValue(QStringLiteral("NOMBRE"), QStringLiteral("Eva"));
  EXPECT_EQ(table.state(), Table::State::Edit);
  table.cancel();
  EXPECT_EQ(table.value(QStringLiteral("NOMBRE")).toString(), QStringLiteral("Bea"));
  // setValue alone puts the row in Edit, and moving with next() posts it, so Eva sorts to the end.
  table.setValue(QStringLiteral("NOMBRE"), QStringLiteral("Eva"));
  table.next();
  EXPECT_EQ(names(table), list({"Carla", "Dora", "Eva"}));

  // Values that do not fit the field are refused.
  struct Bad {
    const char* field;
    QVariant value;
  };
  // Refused: a word for an integer, a fraction for an integer, 3e10 (beyond the 32-bit range whose
  // minimum the file test stores), a number with two commas, and infinity.
  const Bad bad[] = {{"N", QStringLiteral("tres")},
                     {"N", 2.5},
                     {"N", 3e10},
                     {"P", QStringLiteral("1,2,3")},
                     {"P", std::numeric_limits<double>::infinity()}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.field);
    QString error;
    EXPECT_FALSE(table.setValue(QString::fromUtf8(b.field), b.value, &error));
    EXPECT_FALSE(error.isEmpty());
  }

  table.first();
  // first() is on Carla now, so removing it leaves Dora and Eva.
  ASSERT_TRUE(table.remove());
  EXPECT_EQ(names(table), list({"Dora", "Eva"}));
}

TEST(Table, RecomputesCalculatedFields) {
  Table table;
  table.addField(field("CANTIDAD", FieldType::Float));
  table.addField(field("PRECIO", FieldType::Float));
  FieldDef importe = field("IMPORTE", FieldType::Float);
  importe.calculated = true;
  table.addField(importe);
  // Runs on every change, while editing too; IMPORTE stays null unless both inputs have values.
  table.setCalcFields([](CalcRecord& r) {
    if (!r.isNull(QStringLiteral("CANTIDAD")) && !r.isNull(QStringLiteral("PRECIO"))) {
      r.setValue(QStringLiteral("IMPORTE"), r.number(QStringLiteral("CANTIDAD")) * r.number(QStringLiteral("PRECIO")));
    }
  });
  ASSERT_TRUE(table.createEmpty());
  struct Case {
    QVariant cantidad;
    QVariant precio;
    QVariant importe;
  };
  // Texts are read as numbers: "2" × "1.25" = 2.5, and 3 × −2.5 = −7.5. A missing price leaves
  // IMPORTE null.
  const Case cases[] = {
      {3.0, -2.5, -7.5},
      {QStringLiteral("2"), QStringLiteral("1.25"), 2.5},
      {4.0, QVariant(), QVariant()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cantidad.toString().toStdString());
    table.append();
    table.setValue(QStringLiteral("CANTIDAD"), c.cantidad);
    table.setValue(QStringLiteral("PRECIO"), c.precio);
    EXPECT_EQ(table.value(QStringLiteral("IMPORTE")), c.importe);  // while editing
    table.post();
    EXPECT_EQ(table.value(QStringLiteral("IMPORTE")), c.importe);
  }
  table.first();
  // On the first record 3 × 10 = 30 while editing; cancel restores PRECIO, so IMPORTE returns to
  // −7.5.
  table.setValue(QStringLiteral("PRECIO"), 10.0);
  EXPECT_EQ(table.value(QStringLiteral("IMPORTE")).toDouble(), 30.0);
  table.cancel();
  EXPECT_EQ(table.value(QStringLiteral("IMPORTE")).toDouble(), -7.5);
  // A calculated field takes no value set directly.
  EXPECT_FALSE(table.setValue(QStringLiteral("IMPORTE"), 1.0));
}

// ---------------------------------------------------------------- files

class TableFileTest : public ::testing::Test {
protected:
  // Stops the test when the temporary folder could not be made.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  QTemporaryDir dir_;
};

TEST_F(TableFileTest, KeepsEveryFieldTypeThroughTheFile) {
  const QLocale saved;
  // German default locale, so a written decimal point cannot come from the locale.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // a decimal comma must not leak into the file

  // CRLF and LF line ends plus more than 600 characters, well past the 254 declared for text
  // fields.
  const QString longNote = QStringLiteral("Línea uno\r\nLínea dos\n") + QString(600, u'x') + QStringLiteral(" fin");
  struct Case {
    const char* name;
    FieldType type;
    QVariant value;
  };
  // Covered: a leading space, XML special characters, control characters, non-ASCII text, the
  // lowest 32-bit and 16-bit integers, a very small float, a leap day, and an empty integer.
  const Case cases[] = {
      {"T", FieldType::Text, QStringLiteral(" Escoja valor")},
      {"MARKUP", FieldType::Text, QStringLiteral("<a & b> \"c\" 'd' €")},
      {"NOTE", FieldType::Text, longNote},
      {"CONTROL", FieldType::Text, QStringLiteral("bell\a and form\f feed")},
      {"EMOJI", FieldType::Text, QString::fromUtf8("\xF0\x9F\x98\x80 ħ")},
      {"I", FieldType::Integer, -2147483647 - 1},
      {"S", FieldType::SmallInt, -32768},
      {"F", FieldType::Float, 166.386},
      {"TINY", FieldType::Float, 6.62607015e-34},
      {"D", FieldType::Date, QDate(2024, 2, 29)},
      {"EMPTY", FieldType::Integer, QVariant()},
  };
  {
    Table table;
    table.setFileName(path(QStringLiteral("ALL.XML")));
    for (const Case& c : cases) table.addField(field(c.name, c.type, c.type == FieldType::Text ? 254 : 0));
    ASSERT_TRUE(table.createEmpty());
    table.append();
    for (const Case& c : cases) ASSERT_TRUE(table.setValue(QString::fromUtf8(c.name), c.value)) << c.name;
    table.post();
    QString error;
    // Closing writes the changed table to ALL.XML; any failure text comes back in error.
    ASSERT_TRUE(table.close(&error)) << error.toStdString();
  }
  const QByteArray bytes = readAll(path(QStringLiteral("ALL.XML")));
  // The float is written with a point and the date in ISO form.
  EXPECT_TRUE(bytes.contains("<col name=\"F\">166.386</col>"));
  EXPECT_TRUE(bytes.contains("<col name=\"D\">2024-02-29</col>"));
  EXPECT_TRUE(bytes.contains("<field name=\"NOTE\" type=\"text\" size=\"254\"/>"));

  Table table;  // no declared fields: the file supplies them
  table.setFileName(path(QStringLiteral("ALL.XML")));
  QString error;
  ASSERT_TRUE(table.open(&error)) << error.toStdString();
  ASSERT_EQ(table.recordCount(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int k = table.fieldIndex(QString::fromUtf8(c.name));
    ASSERT_GE(k, 0);
    EXPECT_EQ(table.fields()[static_cast<std::size_t>(k)].type, c.type);
    // Each value reads back equal, and each field with its declared type.
    EXPECT_EQ(table.value(k), c.value);
  }
  EXPECT_EQ(table.value(QStringLiteral("NOTE")).toString().size(), longNote.size());  // not cut at 254
  QLocale::setDefault(saved);
}

TEST_F(TableFileTest, FailedWritesLeaveTheOldFileAndAreReported) {
  // The old file: one row.
  const QString good = path(QStringLiteral("good.xml"));
  {
    Table table;
    table.setFileName(good);
    table.addField(field("A", FieldType::Text, 10));
    ASSERT_TRUE(table.createEmpty());
    table.append();
    table.setValue(QStringLiteral("A"), QStringLiteral("old"));
    ASSERT_TRUE(table.close());
  }
  const QByteArray old = readAll(good);

  // A name so long that no temporary file fits beside it.
  const QString longName = path(QString(251, u'n') + QStringLiteral(".xml"));
  ASSERT_TRUE(QFile::copy(good, longName));
  // A folder with an .xml name, so writing the table there as a file fails.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("adir.xml")));

  struct Case {
    const char* what;
    QString target;
  };
  const Case cases[] = {
      {"the target is a folder", path(QStringLiteral("adir.xml"))},
      {"the folder is missing", path(QStringLiteral("missing/t.xml"))},
      {"no temporary file beside the old one", longName},
  };
  // Each case opens good.xml, changes its row, then points the table at the failing target, so
  // save and close must write there and fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table table;
    table.setFileName(good);
    ASSERT_TRUE(table.open());
    table.setValue(QStringLiteral("A"), QStringLiteral("new"));
    table.post();
    table.setFileName(c.target);
    QString error;
    EXPECT_FALSE(table.save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(table.close(&error));  // still changed, so close writes and fails too
    EXPECT_TRUE(table.isOpen());        // the records are not thrown away
    EXPECT_TRUE(table.isChanged());
  }
  // The long-named copy still holds the old bytes, so the failed save did not replace it.
  EXPECT_EQ(readAll(longName), old);
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("adir.xml"))).isDir());
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
  // Only good.xml and the long-named copy are files in the folder.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);  // no temporary file left behind
}

TEST_F(TableFileTest, NeverWritesOverAFileThatFailedToLoad) {
  // In order: not XML, cut off inside a row, an unknown version, a wrong root element, an unknown
  // field type, a non-number in an integer column, a date not in ISO form, a column for an
  // undeclared field, and a file type for A that disagrees with the table's declaration.
  const char* const corrupt[] = {
      "this is not XML",
      "<?xml version=\"1.0\"?><table version=\"1\"><fields><field name=\"A\" type=\"text\" size=\"5\"/></fields><rows><row>"
      "<col name=\"A\">cut here",
      "<table version=\"9\"><fields/></table>",
      "<other/>",
      "<table version=\"1\"><fields><field name=\"A\" type=\"money\"/></fields></table>",
      "<table version=\"1\"><fields><field name=\"A\" type=\"integer\"/></fields><rows><row><col name=\"A\">x</col></row>"
      "</rows></table>",
      "<table version=\"1\"><fields><field name=\"A\" type=\"date\"/></fields><rows><row><col name=\"A\">31/12/2020</col>"
      "</row></rows></table>",
      "<table version=\"1\"><fields><field name=\"A\" type=\"text\"/></fields><rows><row><col name=\"B\">x</col></row>"
      "</rows></table>",
      "<table version=\"1\"><fields><field name=\"A\" type=\"float\"/></fields></table>",  // A is text below
  };
  for (const char* text : corrupt) {
    SCOPED_TRACE(text);
    const QString file = path(QStringLiteral("bad.xml"));
    ASSERT_TRUE(writeAll(file, text));
    Table table;
    table.setFileName(file);
    // The table declares A as text, so the last file's float declaration conflicts with it.
    table.addField(field("A", FieldType::Text, 5));
    QString error;
    EXPECT_FALSE(table.open(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(table.loadFailed());
    // After a failed load the table can still be made empty and edited, but saving and closing
    // both refuse to write.
    ASSERT_TRUE(table.createEmpty());
    table.append();
    table.setValue(QStringLiteral("A"), QStringLiteral("new"));
    table.post();
    EXPECT_FALSE(table.save(&error));
    EXPECT_FALSE(table.close(&error));
    // The bad file keeps its exact bytes.
    EXPECT_EQ(readAll(file), QByteArray(text));
  }
}

TEST_F(TableFileTest, OpensOnceAndWritesOnlyWhatChanged) {
  Table table;
  table.setFileName(path(QStringLiteral("t.xml")));
  table.addField(field("A", FieldType::Text, 10));
  QString error;
  // With no file yet, open fails with this message but does not count as a failed load, unlike a
  // corrupt file.
  EXPECT_FALSE(table.open(&error));
  EXPECT_EQ(error, QStringLiteral("Missing data provider or data packet"));
  EXPECT_FALSE(table.loadFailed());

  table.setFileName(path(QStringLiteral("t.txt")));
  EXPECT_FALSE(table.open(&error));  // only the XML form is read

  ASSERT_TRUE(writeAll(path(QStringLiteral("t.xml")),
                       "<table version=\"1\"><fields><field name=\"A\" type=\"text\" size=\"10\"/></fields>"
                       "<rows><row><col name=\"A\">x</col></row></rows></table>"));
  table.setFileName(path(QStringLiteral("t.xml")));
  ASSERT_TRUE(table.open(&error)) << error.toStdString();
  EXPECT_TRUE(table.open());  // opening an open table does nothing
  // Kept to prove below that closing left the file alone.
  const QByteArray before = readAll(path(QStringLiteral("t.xml")));
  table.first();
  table.edit();
  table.post();  // posted without a change
  EXPECT_FALSE(table.isChanged());
  ASSERT_TRUE(table.close());
  EXPECT_EQ(readAll(path(QStringLiteral("t.xml"))), before);  // untouched: nothing changed
}

// ---------------------------------------------------------------- model

TEST(TableModel, PostsEditsTheWayGridsDo) {
  Table table;
  definePeople(table);
  ASSERT_TRUE(table.setIndexName(QStringLiteral("nombre")));
  ASSERT_TRUE(table.createEmpty());
  fill(table, {{"Ana", 1, {}, {}}, {"Bea", 2, {}, {}}});
  TableModel model(table);
  // The model shows only these fields, in this order, so column 1 is N.
  model.setColumns({QStringLiteral("NOMBRE"), QStringLiteral("N")});
  ASSERT_EQ(model.rowCount(), 2);
  ASSERT_EQ(model.columnCount(), 2);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("N"));

  // How each edit is finished: by moving to the other row, by submit (Enter) or by revert
  // (cancel).
  enum class Then { MoveRow, Submit, Revert };
  struct Case {
    const char* what;
    int row;
    const char* typed;
    Then then;
    QStringList expected;
  };
  // Ana becomes Zoe and sorts after Bea, so row 0 is Bea; Bea becomes Abel by submit; row 1's Zoe
  // typed as Carla is reverted.
  const Case cases[] = {
      {"leaving the row posts", 0, "Zoe", Then::MoveRow, list({"Bea", "Zoe"})},
      {"Enter posts", 0, "Abel", Then::Submit, list({"Abel", "Zoe"})},
      {"cancel reverts", 1, "Carla", Then::Revert, list({"Abel", "Zoe"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(model.setData(model.index(c.row, 0), QString::fromUtf8(c.typed)));
    EXPECT_EQ(model.data(model.index(c.row, 0)).toString(), QString::fromUtf8(c.typed));  // shown before posting
    EXPECT_NE(table.state(), Table::State::Browse);
    switch (c.then) {
      // With two rows, 1 − row is always the other row.
      case Then::MoveRow: model.setCurrentRow(1 - c.row); break;
      case Then::Submit: model.submit(); break;
      case Then::Revert: model.revert(); break;
    }
    EXPECT_EQ(table.state(), Table::State::Browse);
    EXPECT_EQ(names(table), c.expected);
  }

}

// The notation in force for one test, restored after it.
struct UseNotation {
  explicit UseNotation(base::Notation n) { base::Notation::setCurrent(n); }
  ~UseNotation() { base::Notation::setCurrent(saved); }
  // Member initializers run before the constructor body, so this holds the notation from before
  // setCurrent.
  base::Notation saved = base::Notation::current();
};

// A small cash book: a quantity with its display format, a price, the amount
// through the price's format, and an area shown with two significant digits.
void defineCash(Table& table) {
  FieldDef cantidad = field("CANTIDAD", FieldType::Float);
  // Grouped, with at most one decimal: 1234.56 shows as 1.234,6 or 1,234.6.
  cantidad.displayFormat = QStringLiteral("#,##0.#;-#,##0.#");
  FieldDef importe = field("IMPORTE", FieldType::Float);
  importe.calculated = true;
  // −2.5 × 1234.56 = −3086.4, shown with grouping as −3.086,4 or −3,086.4.
  importe.displayFormat = QStringLiteral("###,###.##;-###,###.##");
  FieldDef area = field("AREA", FieldType::Float);
  area.calculated = true;
  // −2.5 / 40.0884 ≈ −0.0624, which two significant digits show as −0.062.
  area.significantDigits = 2;
  table.addField(field("CONCEPTO", FieldType::Text, 50));
  table.addField(cantidad);
  table.addField(field("PRECIO", FieldType::Float));
  table.addField(field("N", FieldType::Integer));
  table.addField(importe);
  table.addField(area);
  table.setCalcFields([](CalcRecord& r) {
    r.setValue(QStringLiteral("IMPORTE"), r.number(QStringLiteral("PRECIO")) * r.number(QStringLiteral("CANTIDAD")));
    r.setValue(QStringLiteral("AREA"), r.number(QStringLiteral("PRECIO")) / 40.0884);
  });
}

// Grids show numbers through their field's format or significant digits, in
// the run's notation whatever the system's locale; the editor gets the plain
// number in that notation.
TEST(TableModel, ShowsNumbersInTheirFieldsFormat) {
  const QLocale saved;
  // A US default locale, so the European separators expected below can only come from the
  // notation.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Table table;
  defineCash(table);
  ASSERT_TRUE(table.createEmpty());
  ASSERT_TRUE(table.append());
  table.setValue(QStringLiteral("CONCEPTO"), QStringLiteral("Papel"));
  table.setValue(QStringLiteral("CANTIDAD"), 1234.56);
  table.setValue(QStringLiteral("PRECIO"), -2.5);
  table.setValue(QStringLiteral("N"), 12345);
  ASSERT_TRUE(table.post());
  TableModel model(table);

  struct Case {
    const char* field;
    const char* european;
    const char* american;
  };
  const Case cases[] = {
      {"CONCEPTO", "Papel", "Papel"},
      {"CANTIDAD", "1.234,6", "1,234.6"},
      {"PRECIO", "-2,5", "-2.5"},
      {"N", "12345", "12345"},
      {"IMPORTE", "-3.086,4", "-3,086.4"},
      {"AREA", "-0,062", "-0.062"},  // -0.06235...
  };
  for (const base::Notation notation : {base::Notation::european(), base::Notation::american()}) {
    UseNotation use(notation);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.field);
      const QModelIndex cell = model.index(0, table.fieldIndex(QString::fromUtf8(c.field)));
      EXPECT_EQ(model.data(cell).toString(),
                QString::fromUtf8(notation == base::Notation::european() ? c.european : c.american));
    }
    const QModelIndex cantidad = model.index(0, table.fieldIndex(QStringLiteral("CANTIDAD")));
    // The edit role gives the full value without grouping, 1234,56, not the display's rounded
    // 1.234,6.
    EXPECT_EQ(model.data(cantidad, Qt::EditRole).toString(),
              notation == base::Notation::european() ? QStringLiteral("1234,56") : QStringLiteral("1234.56"));
  }
  QLocale::setDefault(saved);
}

// Numbers typed into a grid are read in the run's notation, grouping
// allowed; the system's locale plays no part.
TEST(TableModel, ReadsTypedNumbersInTheRunsNotation) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  struct Case {
    base::Notation notation;
    const char* field;
    const char* typed;
    QVariant stored;  // invalid: refused
  };
  // In European notation the point groups digits, so "12.345" gives 12345 for N, while "2,5" is
  // not a whole number for N. An empty text is accepted and empties the field.
  const Case cases[] = {
      {base::Notation::european(), "PRECIO", "2,5", 2.5},
      {base::Notation::european(), "PRECIO", "1.234,5", 1234.5},
      {base::Notation::european(), "N", "12.345", 12345},
      {base::Notation::european(), "N", "2,5", {}},  // not a whole number
      {base::Notation::american(), "PRECIO", "2.5", 2.5},
      {base::Notation::american(), "PRECIO", "1,234.5", 1234.5},
      {base::Notation::american(), "PRECIO", "2,5a", {}},
      {base::Notation::european(), "PRECIO", "", {}},  // empties the field
  };
  Table table;
  defineCash(table);
  ASSERT_TRUE(table.createEmpty());
  ASSERT_TRUE(table.append());
  ASSERT_TRUE(table.post());
  TableModel model(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    UseNotation use(c.notation);
    const int field = table.fieldIndex(QString::fromUtf8(c.field));
    const bool accepted = model.setData(model.index(0, field), QString::fromUtf8(c.typed));
    // True for the empty literal only.
    const bool empty = *c.typed == 0;
    // Accepted exactly when a stored value is expected or the text is empty.
    EXPECT_EQ(accepted, c.stored.isValid() || empty);
    // lastError is set exactly when setData refuses.
    EXPECT_EQ(model.lastError().isEmpty(), accepted);
    if (accepted) {
      EXPECT_EQ(table.value(field), c.stored);
    }
    // Reverting cancels each edit, so every case starts from the same posted record.
    model.revert();
  }
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace numira::table
