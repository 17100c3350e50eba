/*
 * Tests DataModule1's tables over a scratch copy of the shipped table files. They check which
 * tables open and how many rows their starting filters show, and reference rows in the rate,
 * constant, size and paper tables. They also cover computed fields, values set on append, view
 * order and filters, what closeAll writes back, and how failures to open or write are reported.
 * The fixture copies the files again for each test, so one test's writes do not reach another or
 * the shipped folder.
 */
#include "organizer/organizertables.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace numira::organizer {
namespace {

using table::Table;

// Returns an empty array when the file cannot be opened, so two reads of a missing file compare
// equal.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A scratch folder holding a copy of the shipped table files.
class Organizer : public ::testing::Test {
protected:
  // Copies every regular file from the folder named by NUMIRA_DATA_DIR into the temporary folder.
  // A failed copy stops the test and names the file, since later checks would otherwise fail for
  // an unrelated reason.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const QDir data(QStringLiteral(NUMIRA_DATA_DIR));
    for (const QString& name : data.entryList(QDir::Files)) {
      ASSERT_TRUE(QFile::copy(data.filePath(name), path(name))) << name.toStdString();
    }
  }
  // Builds the full path of a file inside the scratch folder. The tests use it both to read files
  // back and to remove them.
  QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  // QTemporaryDir deletes the folder and everything in it when the fixture is destroyed.
  QTemporaryDir dir_;
};

// Each table is fetched by its name. It must exist, still be closed, and open without error. The
// expected count is the number of rows its starting filter lets through, not the number of rows in
// the file.
TEST_F(Organizer, EveryShippedFileOpens) {
  DataModule1 dm(dir_.path());
  struct Case {
    const char* table;
    int visible;  // rows shown with the table's starting filter
  };
  const Case cases[] = {
      {"Direccio", 0}, {"Tareas", 0},  {"Notas", 0},  {"caja", 0},
      {"cambios", 27}, {"Tablectes", 28}, {"papel", 44}, {"TableTallas", 17},  // men's sizes only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    Table* table = dm.table(QString::fromUtf8(c.table));
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->isOpen());  // opened at first use only
    QString error;
    ASSERT_TRUE(table->open(&error)) << error.toStdString();
    // recordCount counts the rows visible under the current filter.
    EXPECT_EQ(table->recordCount(), c.visible);
  }
}

TEST_F(Organizer, ShippedReferenceRows) {
  DataModule1 dm(dir_.path());
  ASSERT_TRUE(dm.cambios.open());
  // The first row is the placeholder, whose description starts with a space.
  dm.cambios.first();
  EXPECT_EQ(dm.cambios.value(QStringLiteral("DESCRIPCIO")).toString(), QStringLiteral(" Escoja valor"));  // first
  struct Rate {
    const char* description;
    double valor;
    const char* simbolo1;
    const char* tipo;
  };
  const Rate rates[] = {
      {"€ -> España - Pesetas", 166.386, "Pts", "Fijo"},
      {"€ -> Alemania - Marcos", 1.95583, "DM", "Fijo"},
      {"€ -> Italia - Liras", 1936.27, "Lit", "Fijo"},
      {"€ -> Irlanda - Libras", 0.787564, "IR£", "Fijo"},
      {"€ -> Croacia - Kunas", 7.5345, "kn", "Fijo"},
      {"€ -> EE.UU. - Dólares", 1.08, "$", "Variable"},
  };
  for (const Rate& r : rates) {
    SCOPED_TRACE(r.description);
    // findKey moves the cursor to the row whose description matches exactly, and the value() calls
    // below read that row. A miss stops this case, because the checks would otherwise read
    // whatever row was current.
    ASSERT_TRUE(dm.cambios.findKey(QString::fromUtf8(r.description)));
    EXPECT_DOUBLE_EQ(dm.cambios.value(QStringLiteral("VALOR")).toDouble(), r.valor);
    EXPECT_EQ(dm.cambios.value(QStringLiteral("SIMBOLO1")).toString(), QString::fromUtf8(r.simbolo1));
    // Every rate has the euro sign as its second symbol, matching the "€ ->" at the start of each
    // description.
    EXPECT_EQ(dm.cambios.value(QStringLiteral("SIMBOLO2")).toString(), QString::fromUtf8("€"));
    EXPECT_EQ(dm.cambios.value(QStringLiteral("TIPO")).toString(), QString::fromUtf8(r.tipo));
  }
  // The pick by description: the first at or after the stored setting.
  EXPECT_TRUE(dm.cambios.findNearest(QString::fromUtf8("€ -> España")));
  EXPECT_EQ(dm.cambios.value(QStringLiteral("SIMBOLO1")).toString(), QStringLiteral("Pts"));

  // VALOR in the constants table is text with a decimal comma and an E exponent, so it is compared
  // as a string and never converted to a number.
  ASSERT_TRUE(dm.Tablectes.open());
  struct Constant {
    const char* name;
    const char* rep;
    const char* valor;
  };
  const Constant constants[] = {
      {"Velocidad de la luz en el vacío", "c", "299792458"},
      {"Constante de Planck", "h", "6,62607015E-34"},
      {"Constante de Boltzmann", "k", "1,380649E-23"},
      {"Número de Avogadro", "Nₐ", "6,02214076E23"},
  };
  for (const Constant& c : constants) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(dm.Tablectes.findKey(QString::fromUtf8(c.name)));
    EXPECT_EQ(dm.Tablectes.value(QStringLiteral("REP")).toString(), QString::fromUtf8(c.rep));
    EXPECT_EQ(dm.Tablectes.value(QStringLiteral("VALOR")).toString(), QString::fromUtf8(c.valor));
  }

  // Each setFilter replaces the table's starting filter. The last case selects an empty SEXO,
  // which matches no row. The test then expects first() to leave EURO reading as an empty string.
  ASSERT_TRUE(dm.TableTallas.open());
  struct Sizes {
    const char* filter;
    int rows;
    const char* firstEuro;
  };
  const Sizes sizes[] = {
      {"SEXO='HOMBRE' AND TIPO='ZAPATOS'", 9, "39"},
      {"SEXO='MUJER' AND TIPO='TEXTIL'", 8, "34"},
      {"SEXO='NINO' AND TIPO='ZAPATOS'", 12, "24"},
      {"SEXO='BEBE' AND TIPO='TEXTIL'", 8, "50"},
      {"SEXO='' AND TIPO='ZAPATOS'", 0, ""},
  };
  for (const Sizes& s : sizes) {
    SCOPED_TRACE(s.filter);
    ASSERT_TRUE(dm.TableTallas.setFilter(QString::fromUtf8(s.filter)));
    EXPECT_EQ(dm.TableTallas.recordCount(), s.rows);
    dm.TableTallas.first();
    EXPECT_EQ(dm.TableTallas.value(QStringLiteral("EURO")).toString(), QString::fromUtf8(s.firstEuro));
  }
}

TEST_F(Organizer, PaperSizesComputeTheirCentimetresAndArea) {
  DataModule1 dm(dir_.path());
  ASSERT_TRUE(dm.papel.open());
  struct Case {
    const char* medida;
    double anchocm;
    double altocm;
    double superficie;
  };
  const Case cases[] = {
      {"A4", 21, 29.7, 0.06237},
      {"A0", 84.1, 118.9, 0.999949},
      {"B5", 17.6, 25, 0.044},
      {"Letter", 21.6, 27.9, 0.060264},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.medida);
    bool found = false;
    // Walks the visible rows until MEDIDA matches and leaves the cursor on that row for the checks
    // that follow.
    for (dm.papel.first(); !dm.papel.eof(); dm.papel.next()) {
      if (dm.papel.value(QStringLiteral("MEDIDA")).toString() == QString::fromUtf8(c.medida)) {
        found = true;
        break;
      }
    }
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(dm.papel.value(QStringLiteral("anchocm")).toDouble(), c.anchocm);
    EXPECT_DOUBLE_EQ(dm.papel.value(QStringLiteral("altocm")).toDouble(), c.altocm);
    // The area comes from a multiplication of doubles, so it is compared with a tolerance rather
    // than exactly.
    EXPECT_NEAR(dm.papel.value(QStringLiteral("superficie")).toDouble(), c.superficie, 1e-12);
  }
  dm.papel.first();
  EXPECT_EQ(dm.papel.value(QStringLiteral("MEDIDA")).toString(), QStringLiteral("A0"));  // file order
}

TEST_F(Organizer, EdgeCasesOfTheOrganizerTables) {
  DataModule1 dm(dir_.path());
  int page = 0;
  // The module calls activeAddressPage when an address is appended. The lambda captures page by
  // reference, so setting page before each append decides the row's MODO.
  dm.activeAddressPage = [&] { return page; };

  // Addresses: a new entry belongs to the page it was created on.
  ASSERT_TRUE(dm.Direccio.open());
  struct Address {
    const char* nombre;
    int page;
  };
  const Address addresses[] = {{"Web de mates", 1}, {"Ana", 0}, {"Álvaro", 0}};
  for (const Address& a : addresses) {
    SCOPED_TRACE(a.nombre);
    page = a.page;
    ASSERT_TRUE(dm.Direccio.append());
    // MODO is already set right after append, before any value is typed or the row is posted.
    EXPECT_EQ(dm.Direccio.value(QStringLiteral("MODO")).toInt(), a.page);
    dm.Direccio.setValue(QStringLiteral("NOMBRE"), QString::fromUtf8(a.nombre));
    ASSERT_TRUE(dm.Direccio.post());
  }
  // Once filtering is switched on, a later setFilter changes the view without another setFiltered
  // call.
  ASSERT_TRUE(dm.Direccio.setFilter(QStringLiteral("modo=0")));
  ASSERT_TRUE(dm.Direccio.setFiltered(true));
  EXPECT_EQ(dm.Direccio.recordCount(), 2);
  dm.Direccio.first();
  // Álvaro comes before Ana, so the name order treats Á as A. By code point Á would sort after
  // every unaccented letter.
  EXPECT_EQ(dm.Direccio.value(QStringLiteral("NOMBRE")).toString(), QString::fromUtf8("Álvaro"));
  ASSERT_TRUE(dm.Direccio.setFilter(QStringLiteral("modo=1")));
  EXPECT_EQ(dm.Direccio.recordCount(), 1);
  // No first() is needed here: the only visible row is the current one.
  EXPECT_EQ(dm.Direccio.value(QStringLiteral("NOMBRE")).toString(), QStringLiteral("Web de mates"));

  // Cash book: the amount is price times quantity.
  ASSERT_TRUE(dm.caja.open());
  struct Line {
    double cantidad;
    double precio;
    double importe;
  };
  // A negative price is allowed and gives a negative amount: 3 × −2.5 = −7.5. Only that row passes
  // the Precio<0 filter below.
  const Line lines[] = {{3, -2.5, -7.5}, {2, 10, 20}};
  for (const Line& l : lines) {
    dm.caja.append();
    dm.caja.setValue(QStringLiteral("CANTIDAD"), l.cantidad);
    dm.caja.setValue(QStringLiteral("PRECIO"), l.precio);
    dm.caja.post();
    // IMPORTE is not set by the test. It is read after post as quantity times price.
    EXPECT_DOUBLE_EQ(dm.caja.value(QStringLiteral("IMPORTE")).toDouble(), l.importe);
  }
  ASSERT_TRUE(dm.caja.setFilter(QStringLiteral("Precio<0")));
  ASSERT_TRUE(dm.caja.setFiltered(true));
  EXPECT_EQ(dm.caja.recordCount(), 1);

  // Tasks: newest first; an empty HECHO is not pending.
  ASSERT_TRUE(dm.Tareas.open());
  struct Task {
    QDate fecha;
    QVariant hecho;
    const char* tarea;
  };
  // Tasks are appended out of date order, so the checks below show the view sorts them rather than
  // keeping insertion order.
  const Task tasks[] = {{QDate(2024, 1, 5), QStringLiteral("No"), "vieja"},
                        {QDate(2024, 3, 1), QVariant(), "sin marcar"},
                        {QDate(2024, 2, 1), QString::fromUtf8("Sí"), "hecha"}};
  for (const Task& t : tasks) {
    dm.Tareas.append();
    dm.Tareas.setValue(QStringLiteral("FECHA"), t.fecha);
    dm.Tareas.setValue(QStringLiteral("HECHO"), t.hecho);
    dm.Tareas.setValue(QStringLiteral("TAREA"), QString::fromUtf8(t.tarea));
    dm.Tareas.post();
  }
  dm.Tareas.first();
  // The task dated 2024-03-01 is the newest, so it comes first.
  EXPECT_EQ(dm.Tareas.value(QStringLiteral("TAREA")).toString(), QStringLiteral("sin marcar"));
  // setFiltered with no setFilter turns on the table's own starting filter. The task with no HECHO
  // value does not match 'No', which leaves only "vieja".
  ASSERT_TRUE(dm.Tareas.setFiltered(true));  // "Hecho='No'"
  EXPECT_EQ(dm.Tareas.recordCount(), 1);
  EXPECT_EQ(dm.Tareas.value(QStringLiteral("TAREA")).toString(), QStringLiteral("vieja"));

  // Closing writes what changed and leaves the notes, never opened, alone.
  const QByteArray notes = readAll(path(QStringLiteral("NOTAS.XML")));
  const QByteArray rates = readAll(path(QStringLiteral("Cambios.xml")));
  ASSERT_TRUE(dm.cambios.open());
  QStringList errors;
  // On failure closeAll returns false and fills errors. The join puts one error per line in the
  // failure message.
  ASSERT_TRUE(dm.closeAll(&errors)) << errors.join(u'\n').toStdString();
  EXPECT_EQ(readAll(path(QStringLiteral("NOTAS.XML"))), notes);
  EXPECT_EQ(readAll(path(QStringLiteral("Cambios.xml"))), rates);  // opened, unchanged: not written

  // A second module over the same folder reads back what closeAll wrote: three addresses, two cash
  // rows, and the newest task first.
  DataModule1 again(dir_.path());
  ASSERT_TRUE(again.Direccio.open());
  EXPECT_EQ(again.Direccio.recordCount(), 3);
  ASSERT_TRUE(again.caja.open());
  EXPECT_EQ(again.caja.recordCount(), 2);
  EXPECT_DOUBLE_EQ(again.caja.value(QStringLiteral("IMPORTE")).toDouble(), -7.5);
  ASSERT_TRUE(again.Tareas.open());
  EXPECT_EQ(again.Tareas.value(QStringLiteral("FECHA")).toDate(), QDate(2024, 3, 1));
}

TEST_F(Organizer, LongNotesAreKeptWhole) {
  // A line break followed by a 1000-character line checks that neither the break nor the length
  // cuts TEXTO short.
  const QString body = QStringLiteral("Primera línea\n") + QString(1000, u'n');
  {
    DataModule1 dm(dir_.path());
    ASSERT_TRUE(dm.Notas.open());
    dm.Notas.edit();  // the notes page puts the current note into edit state; on no notes it starts one
    dm.Notas.setValue(QStringLiteral("TITULO"), QStringLiteral("Aviso"));
    dm.Notas.setValue(QStringLiteral("TEXTO"), body);
  }  // the module's end posts and writes the pending note
  DataModule1 dm(dir_.path());
  ASSERT_TRUE(dm.Notas.open());
  // Exactly one note: edit() on the empty table started a new note instead of failing.
  ASSERT_EQ(dm.Notas.recordCount(), 1);
  EXPECT_EQ(dm.Notas.value(QStringLiteral("TEXTO")).toString(), body);
}

TEST_F(Organizer, ReportsOpeningAndWritingFailures) {
  // The task file is removed before the module is built, so opening Tareas has no file to read.
  ASSERT_TRUE(QFile::remove(path(QStringLiteral("TAREAS.xml"))));
  DataModule1 dm(dir_.path());
  QString error;
  EXPECT_FALSE(dm.Tareas.open(&error));
  EXPECT_EQ(error, QStringLiteral("Missing data provider or data packet"));

  QStringList failed;
  // The module calls onWriteFailed for each table whose write fails, passing the table's name and
  // a message.
  dm.onWriteFailed = [&](const QString& table, const QString&) { failed << table; };
  ASSERT_TRUE(dm.caja.open());
  dm.caja.append();
  dm.caja.setValue(QStringLiteral("CONCEPTO"), QStringLiteral("pan"));
  dm.caja.post();
  // The cash file's place is taken by a folder before the write.
  ASSERT_TRUE(QFile::remove(path(QStringLiteral("caja.xml"))));
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("caja.xml")));
  QStringList errors;
  EXPECT_FALSE(dm.closeAll(&errors));
  // Only caja was changed, so only caja is written and only caja fails. The closeAll error carries
  // the table name as a prefix.
  EXPECT_EQ(failed, QStringList{QStringLiteral("caja")});
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith(QStringLiteral("caja: ")));
  EXPECT_TRUE(dm.caja.isOpen());  // kept, so nothing typed is lost yet
  // failed is declared after dm, so it is destroyed first. Clearing the callback keeps the
  // destructor's retry, which fails again while the folder is there, from writing into a destroyed
  // list.
  dm.onWriteFailed = nullptr;     // the module's end tries once more
}

}  // namespace
}  // namespace numira::organizer
