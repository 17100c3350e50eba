/*
 * Tests the organizer's view helpers on a DataModule1 whose address, task and cash tables start
 * empty. They cover switching address pages and searching from typed text, the pending-only and
 * income/expense filters, the texts built for questions, captions and status, and writeBackAll.
 * The fixture's helpers append address rows on a chosen page, and names() lists the visible rows
 * in view order.
 */
#include "organizer/organizerviews.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "organizer/organizertables.h"

namespace numira::organizer {
namespace {

// A data module over empty copies of the organizer's files.
class OrganizerViews : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Each table gets an empty file before any row is added. If one cannot be created the test
    // stops there.
    for (table::Table* t : {&dm_.Direccio, &dm_.Tareas, &dm_.caja}) ASSERT_TRUE(t->createEmpty());
  }
  // page_ only reaches MODO when a test has installed activeAddressPage to read it.
  void address(const char* name, int page) {
    page_ = page;
    ASSERT_TRUE(dm_.Direccio.append());
    dm_.Direccio.setValue(QStringLiteral("NOMBRE"), QString::fromUtf8(name));
    ASSERT_TRUE(dm_.Direccio.post());
  }
  QStringList names() {
    QStringList out;
    // Walking with first/next leaves the cursor past the last row.
    for (dm_.Direccio.first(); !dm_.Direccio.eof(); dm_.Direccio.next())
      out << dm_.Direccio.value(QStringLiteral("NOMBRE")).toString();
    return out;
  }
  QTemporaryDir dir_;
  // Members are built in declaration order, so dir_ already exists and its path is valid when the
  // module is built.
  DataModule1 dm_{dir_.path()};
  int page_ = 0;
};

TEST_F(OrganizerViews, AddressPagesAndTheSearchFromTheTypedText) {
  dm_.activeAddressPage = [this] { return page_; };
  for (const auto& [name, page] : std::initializer_list<std::pair<const char*, int>>{
           {"Luis", 0}, {"Marta", 0}, {"Mario", 0}, {"Ana", 0}, {"Matemáticas web", 1}, {"Zoe", 0}}) {
    address(name, page);
  }
  // The Correo page shows the page-0 entries sorted by name. The web entry is left out.
  ASSERT_TRUE(showAddressPage(dm_.Direccio, AddressPage::Correo));
  EXPECT_EQ(names(), (QStringList{"Ana", "Luis", "Mario", "Marta", "Zoe"}));
  // The search is not a filter. It drops the names before the first one at or after "Ma", so Ana
  // and Luis go and Zoe stays.
  searchFrom(dm_.Direccio, QStringLiteral("Ma"));
  EXPECT_EQ(names(), (QStringList{"Mario", "Marta", "Zoe"}));
  // Empty text shows all five entries of the current page again, still without the web entry.
  searchFrom(dm_.Direccio, QString());
  EXPECT_EQ(names().size(), 5);
  ASSERT_TRUE(showAddressPage(dm_.Direccio, AddressPage::Web));
  EXPECT_EQ(names(), QStringList{QString::fromUtf8("Matemáticas web")});
  EXPECT_EQ(addressPageTitle(AddressPage::Web), QStringLiteral("Directorio web"));
  // The caption is built from the field name in lower case.
  EXPECT_EQ(searchCaption(QStringLiteral("TELEFONO")), QStringLiteral("Buscar telefono:"));
}

TEST_F(OrganizerViews, PendingTasksAndCashFilters) {
  const std::pair<const char*, const char*> tasks[] = {{"Sí", "Comprar"}, {"No", "Llamar"}, {"", "Sin marcar"}};
  for (const auto& [hecho, tarea] : tasks) {
    ASSERT_TRUE(dm_.Tareas.append());
    dm_.Tareas.setValue(QStringLiteral("HECHO"), QString::fromUtf8(hecho));
    dm_.Tareas.setValue(QStringLiteral("TAREA"), QString::fromUtf8(tarea));
    ASSERT_TRUE(dm_.Tareas.post());
  }
  ASSERT_TRUE(showPendingOnly(dm_.Tareas, true));
  EXPECT_EQ(dm_.Tareas.recordCount(), 1);  // an unmarked task is not pending
  // pendingToggleTexts gives the button's caption and hint for each state of the pending-only
  // switch.
  EXPECT_EQ(pendingToggleTexts(true).caption, QStringLiteral("Todas"));
  ASSERT_TRUE(showPendingOnly(dm_.Tareas, false));
  EXPECT_EQ(dm_.Tareas.recordCount(), 3);
  EXPECT_EQ(pendingToggleTexts(false).hint, QStringLiteral("Ver pendientes"));

  for (double price : {10.0, -2.5, 4.0, -1.0}) {
    ASSERT_TRUE(dm_.caja.append());
    dm_.caja.setValue(QStringLiteral("CANTIDAD"), 1.0);
    dm_.caja.setValue(QStringLiteral("PRECIO"), price);
    ASSERT_TRUE(dm_.caja.post());
  }
  struct Case {
    bool income, expenses;
    int rows;
  };
  // With prices 10, −2.5, 4 and −1, income alone shows the two positive rows, expenses alone the
  // two negative ones, and neither shows all four. cashFilter gives the filter text, used here
  // only to label each case.
  for (const Case& c : {Case{true, false, 2}, Case{false, true, 2}, Case{false, false, 4}}) {
    SCOPED_TRACE(cashFilter(c.income, c.expenses).toStdString());
    ASSERT_TRUE(filterCash(dm_.caja, c.income, c.expenses));
    EXPECT_EQ(dm_.caja.recordCount(), c.rows);
  }
}

// The address, note and cash-row questions lower-case the item and end with " ?". The task
// questions keep the case and end with "?".
TEST(OrganizerViewTexts, QuestionsAndStatus) {
  const QString del = QStringLiteral("Eliminar la entrada");
  struct Case {
    QString got;
    const char* want;
  };
  const Case cases[] = {
      {deleteAddressQuestion(del, QStringLiteral("Ana PÉREZ")), "¿Eliminar la entrada ana pérez ?"},
      {newNoteQuestion(QStringLiteral("Nueva"), QStringLiteral("Titulo")), "¿Nueva Titulo?"},
      {deleteNoteQuestion(del, QStringLiteral("Titulo"), QStringLiteral("Compra")), "¿Eliminar la entrada titulo compra ?"},
      {newTaskQuestion(QStringLiteral("Nueva"), QStringLiteral("Tarea")), "¿Nueva Tarea?"},
      {deleteTaskQuestion(del, QStringLiteral("Tarea")), "¿Eliminar la entrada Tarea?"},
      {newCashRowQuestion(QString::fromUtf8("Añadir nueva entrada"), QStringLiteral("Concepto")),
       "¿Añadir nueva entrada concepto?"},
      {deleteCashRowQuestion(del, QStringLiteral("Luz")), "¿Eliminar la entrada luz ?"},
      {noteStatus(QStringLiteral("Nota"), 3, QStringLiteral("Aviso")), "Nota Nº3: Aviso"},
      {countText(12), "Total registros: 12"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, QString::fromUtf8(c.want));
}

// Before a power-off the open tables are written and stay open; a table
// that failed to load is reported, never written over.
TEST_F(OrganizerViews, WriteBackLeavesTablesOpen) {
  // writeBackAll writes changed open tables and, unlike closeAll, leaves them open.
  address("Ana", 0);
  QStringList errors;
  EXPECT_TRUE(dm_.writeBackAll(&errors));
  EXPECT_TRUE(dm_.Direccio.isOpen());
  EXPECT_TRUE(QFile::exists(dm_.Direccio.fileName()));
  ASSERT_TRUE(QFile::remove(dm_.Direccio.fileName()));
  // The file was removed and nothing changed since, so nothing is written and the file stays
  // missing.
  EXPECT_TRUE(dm_.writeBackAll(&errors));  // nothing changed since: nothing to write
  EXPECT_FALSE(QFile::exists(dm_.Direccio.fileName()));
  address("Luis", 0);
  // With the whole folder gone the next write fails. Its error is prefixed with the table name.
  ASSERT_TRUE(QDir(dir_.path()).removeRecursively());
  EXPECT_FALSE(dm_.writeBackAll(&errors));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Direccio: ")));
}

}  // namespace
}  // namespace numira::organizer
