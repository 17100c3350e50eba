// The organizer pages in the window, over a scratch data module, with the
// scripted services and a print preview that records what it is given.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "calc/calculator.h"
#include "organizer/organizertables.h"
#include "organizer/report.h"
#include "qtenvironment.h"
#include "shell/form1.h"
#include "shell/pagearea.h"
#include "shell/pages/organizerparts.h"
#include "shell/pages/tabdireccionespage.h"
#include "widgets/tablegrid.h"
#include "shell/pages/tabnotaspage.h"
#include "support/fakeprinting.h"
#include "support/fakeservices.h"

namespace numira::shell {
namespace {

// Initialised at namespace scope so the application object exists before the fixture builds its
// widgets.
const bool kQt = testing::useQApplication();

class OrganizerPagesTest : public ::testing::Test {
protected:
  // The four tables are created empty in the scratch folder, the data goes to the window before it
  // is shown, and reports go to the recording preview, so each test starts with no rows and
  // nothing printed.
  OrganizerPagesTest() {
    for (table::Table* t : {&data.Direccio, &data.Tareas, &data.Notas, &data.caja}) EXPECT_TRUE(t->createEmpty());
    form.setOrganizerData(data);
    form.organizerBinding().printing = &printing;
    form.organizerBinding().folder = dir.path();
    form.show();
    form.setView(View::Extended);
  }
  QWidget* show(const char* name) {
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QWidget* page = form.findChild<QWidget*>(QString::fromLatin1(name));
    pages->setCurrentWidget(page);
    return page;
  }
  // Presses the named tool button on the page; the ASSERT inside only leaves this helper, so the
  // calling test goes on after a missing button.
  void click(QWidget* page, const char* name) {
    auto* key = page->findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(key, nullptr) << name;
    key->click();
  }
  // Status panels are labels named bar_panel; a missing one reads "?" so the comparison fails with
  // a visible value.
  QString status(const char* bar, int panel) {
    auto* label = form.findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(bar)).arg(panel));
    return label == nullptr ? QStringLiteral("?") : label->text();
  }
  // Appends and posts one task row; FECHA, HECHO and TAREA are set between append and post.
  void task(const char* hecho, const char* tarea, QDate fecha) {
    ASSERT_TRUE(data.Tareas.append());
    data.Tareas.setValue(QStringLiteral("FECHA"), fecha);
    data.Tareas.setValue(QStringLiteral("HECHO"), QString::fromUtf8(hecho));
    data.Tareas.setValue(QStringLiteral("TAREA"), QString::fromUtf8(tarea));
    ASSERT_TRUE(data.Tareas.post());
  }
  void note(const char* titulo, const char* texto) {
    ASSERT_TRUE(data.Notas.append());
    data.Notas.setValue(QStringLiteral("TITULO"), QString::fromUtf8(titulo));
    data.Notas.setValue(QStringLiteral("TEXTO"), QString::fromUtf8(texto));
    ASSERT_TRUE(data.Notas.post());
  }
  void address(const char* nombre, int page, const char* web = "", const char* mail = "") {
    // The data module is told which address page is active before the row is appended; the address
    // test gets four rows on page 0 and one on page 1 this way.
    data.activeAddressPage = [page] { return page; };
    ASSERT_TRUE(data.Direccio.append());
    data.Direccio.setValue(QStringLiteral("NOMBRE"), QString::fromUtf8(nombre));
    data.Direccio.setValue(QStringLiteral("WEB"), QString::fromUtf8(web));
    data.Direccio.setValue(QStringLiteral("E_MAIL"), QString::fromUtf8(mail));
    ASSERT_TRUE(data.Direccio.post());
  }

  // Declaration order matters: the data module takes the folder's path, and the window takes the
  // calculator and services; the window is destroyed first, before the printing object it points
  // to.
  QTemporaryDir dir;
  organizer::DataModule1 data{dir.path()};
  testing::FakeServices services;
  testing::FakeReportPrinting printing;
  calc::Calculator calc{base::Notation::european(), services};
  TForm1 form{calc, services};
};

TEST_F(OrganizerPagesTest, TasksFilterPrintAndExport) {
  // One done task and two pending ones: the filter later leaves 2 of the 3.
  task("Sí", "Comprar pan", QDate(2026, 3, 1));
  task("No", "Llamar, \"urgente\"", QDate(2026, 3, 2));
  task("No", "Estudiar", QDate(2026, 3, 3));
  QWidget* page = show("TabTareas");
  EXPECT_EQ(status("StatusTareas", 1), QStringLiteral("Total registros: 3"));

  click(page, "filtrar");
  auto* filtrar = page->findChild<QToolButton*>(QStringLiteral("filtrar"));
  // With the filter on, the key's text offers the way back to all tasks.
  EXPECT_EQ(filtrar->text(), QStringLiteral("Todas"));
  EXPECT_EQ(status("StatusTareas", 1), QStringLiteral("Total registros: 2"));

  // Printing while filtered prints the pending tasks only.
  click(page, "Impri4");
  ASSERT_EQ(printing.previewed.size(), 1u);
  const organizer::Report& printed = printing.previewed[0];
  EXPECT_EQ(printed.layout, organizer::ReportLayout::List);
  // The title is compared with its trailing spaces.
  EXPECT_EQ(printed.title, QStringLiteral("Lista de Tareas   "));
  EXPECT_EQ(printed.headers, (QStringList{"Fecha", "Horario", "Tarea"}));
  EXPECT_EQ(printed.rows.size(), 2u);

  const QString txt = dir.filePath(QStringLiteral("tareas.txt"));
  const QString csv = dir.filePath(QStringLiteral("tareas.csv"));
  // The two queued answers are used in order: the first export writes the text file and the second
  // the CSV file.
  services.saveAnswers = {txt.toStdString(), csv.toStdString()};
  click(page, "Expo4");
  click(page, "Expo4");
  EXPECT_EQ(services.notices, (std::vector<std::string>{"Exportado a archivo: " + txt.toStdString(),
                                                        "Exportado a archivo: " + csv.toStdString()}));
  QFile text(txt), comma(csv);
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  ASSERT_TRUE(comma.open(QIODevice::ReadOnly));
  EXPECT_TRUE(text.readAll().contains("Estudiar"));
  const QByteArray commas = comma.readAll();
  // The CSV field holding a comma and quotes is wrapped in quotes with each inner quote doubled;
  // the done task is still filtered out of the export.
  EXPECT_TRUE(commas.contains("\"Llamar, \"\"urgente\"\"\""));
  EXPECT_FALSE(commas.contains("Comprar"));

  // A cancelled save writes nothing and says nothing.
  services.notices.clear();
  // Both queued save answers are used up, so this third export gets no path and counts as
  // cancelled.
  click(page, "Expo4");
  EXPECT_TRUE(services.notices.empty());

  // The queued yes answers the new-task question whose text is checked below.
  services.answers = {true};
  click(page, "nueva2");
  EXPECT_EQ(services.questions.back(), "¿Nueva Tarea?");
}

TEST_F(OrganizerPagesTest, CashTotalFiltersAndTheTitleOfItsReport) {
  data.caja.open();
  // Ten income rows of 1 × 0,1 and one expense of 2 × -3: all rows together total 1,0 - 6,0 =
  // -5,0.
  for (int k = 0; k < 10; ++k) {
    ASSERT_TRUE(data.caja.append());
    data.caja.setValue(QStringLiteral("CANTIDAD"), 1.0);
    data.caja.setValue(QStringLiteral("PRECIO"), 0.1);
    ASSERT_TRUE(data.caja.post());
  }
  ASSERT_TRUE(data.caja.append());
  data.caja.setValue(QStringLiteral("CONCEPTO"), QStringLiteral("Luz"));
  data.caja.setValue(QStringLiteral("CANTIDAD"), 2.0);
  data.caja.setValue(QStringLiteral("PRECIO"), -3.0);
  ASSERT_TRUE(data.caja.post());
  QWidget* page = show("TabCaja");
  // The total is shown through the calculator's display mask (one decimal
  // here).
  click(page, "Calcucaja");
  EXPECT_EQ(status("StatusBal", 1), QStringLiteral("-5,0"));
  click(page, "Filtrarcaja");  // income only: ten times 0,1
  EXPECT_EQ(status("StatusBal", 1), QStringLiteral("1,0"));
  // The two filters exclude each other; pressing the checked one again shows all rows.
  click(page, "Filtrarcaja2");  // expenses only: the other toggle goes up
  EXPECT_FALSE(page->findChild<QToolButton*>(QStringLiteral("Filtrarcaja"))->isChecked());
  EXPECT_EQ(status("StatusBal", 1), QStringLiteral("-6,0"));
  click(page, "Filtrarcaja2");
  EXPECT_EQ(status("StatusBal", 1), QStringLiteral("-5,0"));

  // Cancelling the title prints nothing.
  services.textAnswers = {std::nullopt, std::string("Caja de marzo")};
  click(page, "Impri5");
  EXPECT_TRUE(printing.previewed.empty());
  click(page, "Impri5");
  ASSERT_EQ(printing.previewed.size(), 1u);
  EXPECT_EQ(printing.previewed[0].layout, organizer::ReportLayout::Cash);
  EXPECT_EQ(printing.previewed[0].title, QStringLiteral("Caja de marzo"));
  EXPECT_EQ(printing.previewed[0].totalText, QStringLiteral("-5,0"));
  // All 11 rows are printed with the unfiltered total, since both filters are off again.
  EXPECT_EQ(printing.previewed[0].rows.size(), 11u);
  EXPECT_EQ(services.textQuestions[0], "Título del informe|Escriba el título del informe:|Lista Caja");
}

TEST_F(OrganizerPagesTest, NotesEditMailImportAndDelete) {
  note("Aviso", "Hola");
  // The second note holds a line break, an ampersand and a percent sign, which the mail link below
  // must encode.
  note("Compra", "Pan\nLeche & 100%");
  QWidget* page = show("Tabnotas");
  auto* notes = dynamic_cast<TabnotasPage*>(page);
  ASSERT_NE(notes, nullptr);
  // Its menu opens only when asked for.
  EXPECT_FALSE(page->findChild<QMenu*>(QStringLiteral("PopupMenunotas"))->isVisible());
  click(page, "primero3");
  EXPECT_EQ(notes->editor()->toPlainText(), QStringLiteral("Hola"));
  EXPECT_EQ(status("StatusNotas", 0), QString::fromUtf8("Nota Nº1: Aviso"));
  EXPECT_EQ(status("StatusNotas", 1), QStringLiteral("Total registros: 2"));

  // What is typed is kept when another note is chosen.
  notes->editor()->setPlainText(QStringLiteral("Hola a todos"));
  // The modified flag is set as typing would set it; moving away and back then shows the edit
  // stored in TEXTO.
  notes->editor()->document()->setModified(true);
  click(page, "siguiente3");
  click(page, "primero3");
  EXPECT_EQ(data.Notas.value(QStringLiteral("TEXTO")).toString(), QStringLiteral("Hola a todos"));

  click(page, "siguiente3");
  services.textAnswers = {std::string("ana@example.org")};
  click(page, "Mail2");
  ASSERT_EQ(services.addresses.size(), 1u);
  // Worked encoding: the line break becomes %0D%0A, spaces %20, & %26 and % %25; the subject is
  // the note's title.
  EXPECT_EQ(services.addresses[0], "mailto:ana@example.org?Subject=Compra&Body=Pan%0D%0ALeche%20%26%20100%25");

  // An import that cannot read its file keeps the note's text.
  services.answers = {true, true};
  services.openAnswers = {dir.filePath(QStringLiteral("missing.txt")).toStdString()};
  click(page, "Importar1");
  EXPECT_EQ(notes->editor()->toPlainText(), QStringLiteral("Pan\nLeche & 100%"));
  EXPECT_EQ(services.messages.size(), 1u);
  QFile file(dir.filePath(QStringLiteral("nota.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The accented line must come back unchanged in TEXTO after the import.
  file.write("Importado\nDos líneas");
  file.close();
  services.openAnswers = {file.fileName().toStdString()};
  click(page, "Importar1");
  EXPECT_EQ(data.Notas.value(QStringLiteral("TEXTO")).toString(), QString::fromUtf8("Importado\nDos líneas"));

  services.answers = {true};
  // The confirmation names the title in lower case; after yes one note is left.
  click(page, "borrar3");
  EXPECT_EQ(services.questions.back(), "¿Eliminar la entrada titulo compra ?");
  EXPECT_EQ(status("StatusNotas", 1), QStringLiteral("Total registros: 1"));

  // Printing shows the current note, Aviso, as a note report.
  click(page, "impri1");
  ASSERT_EQ(printing.previewed.size(), 1u);
  EXPECT_EQ(printing.previewed[0].layout, organizer::ReportLayout::Note);
  EXPECT_EQ(printing.previewed[0].title, QStringLiteral("Aviso"));
}

TEST_F(OrganizerPagesTest, AddressPagesSearchAndLinks) {
  address("Luis", 0, "", "luis@example.org");
  // Five entries: four on page 0 and Matemáticas on page 1, with the web and mail fields the link
  // checks use.
  address("Marta", 0, "example.org");
  address("Mario", 0, "/usr/bin/xterm");
  address("Ana", 0);
  address("Matemáticas", 1, "https://example.org/mates");
  QWidget* page = show("Tabdirecciones");
  auto* book = dynamic_cast<TabdireccionesPage*>(page);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(status("Statusdire", 0), QStringLiteral("Direcciones de correo"));
  EXPECT_EQ(status("Statusdire", 1), QStringLiteral("Total registros: 4"));
  // Typing Ma leaves Mario and Marta on page 0; Matemáticas stays hidden on the other page, and
  // Mario becomes current.
  QTest::keyClicks(page->findChild<QLineEdit*>(QStringLiteral("Buscadir")), QStringLiteral("Ma"));
  EXPECT_EQ(status("Statusdire", 1), QStringLiteral("Total registros: 2"));
  EXPECT_EQ(data.Direccio.value(QStringLiteral("NOMBRE")).toString(), QStringLiteral("Mario"));

  // A web field that is not a web address starts nothing.
  click(page, "botonweb");
  EXPECT_TRUE(services.addresses.empty());
  EXPECT_EQ(services.messages, std::vector<std::string>{"Error en la configuración del programa"});
  data.Direccio.next();
  click(page, "botonweb");
  EXPECT_EQ(services.addresses, std::vector<std::string>{"https://example.org"});
  // An empty mail field asks first; No stops.
  services.answers = {false};
  click(page, "mail");
  EXPECT_EQ(services.questions.back(), "Este nombre no tiene dirección. ¿Abrir todas formas?");
  EXPECT_EQ(services.addresses.size(), 1u);

  // The second page with the search cleared shows the web directory and its one entry.
  book->findChild<QTabWidget*>(QStringLiteral("Pagecontrol3"))->setCurrentIndex(1);
  page->findChild<QLineEdit*>(QStringLiteral("Buscadir"))->clear();
  EXPECT_EQ(status("Statusdire", 0), QStringLiteral("Directorio web"));
  EXPECT_EQ(status("Statusdire", 1), QStringLiteral("Total registros: 1"));
  const std::size_t questions = services.questions.size();
  // On the web page the mail key neither asks nor opens.
  click(page, "mail");  // the web page has no mail
  EXPECT_EQ(services.questions.size(), questions);
  EXPECT_EQ(services.addresses.size(), 1u);

  // A new entry made on the web page belongs to it.
  click(page, "nueva4");
  // The new entry takes MODO 1 from the page it was made on.
  EXPECT_EQ(data.Direccio.value(QStringLiteral("MODO")).toInt(), 1);
}

// A new entry in an empty book, made while its grid has the focus, is kept
// and can be typed into.
TEST_F(OrganizerPagesTest, NewAddressInAnEmptyBookFromTheFocusedGrid) {
  QWidget* page = show("Tabdirecciones");
  auto* grid = page->findChild<TableGrid*>(QStringLiteral("DBGrid2"));
  ASSERT_NE(grid, nullptr);
  grid->setFocus();
  click(page, "nueva4");
  // The new row is counted at once while still in Insert, on page 0.
  ASSERT_EQ(data.Direccio.recordCount(), 1);
  EXPECT_EQ(data.Direccio.state(), table::Table::State::Insert);
  EXPECT_EQ(data.Direccio.value(QStringLiteral("MODO")).toInt(), 0);
  // The first key opens the cell's editor; the rest is typed into it.
  QTest::keyClick(grid, 'A');
  auto* editor = grid->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("na"));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the cell's editor commits on the next pass
  // Return on the grid after the editor commits posts the row, leaving Insert for Browse.
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(data.Direccio.state(), table::Table::State::Browse);
  EXPECT_EQ(data.Direccio.value(QStringLiteral("NOMBRE")).toString(), QStringLiteral("Ana"));
  click(page, "nueva4");
  // A second new entry makes two, so the first was kept.
  EXPECT_EQ(data.Direccio.recordCount(), 2);
}

TEST_F(OrganizerPagesTest, DisplayValueAndHistoryPrintAsNotes) {
  // The display value after '=' titles the note report, and its text is empty.
  calc.operarClick('=');
  form.findChild<QAction*>(QStringLiteral("Imprimir1"))->trigger();
  ASSERT_EQ(printing.previewed.size(), 1u);
  EXPECT_EQ(printing.previewed[0].layout, organizer::ReportLayout::Note);
  EXPECT_EQ(printing.previewed[0].title, QString::fromStdString(calc.state().Pantae));
  EXPECT_TRUE(printing.previewed[0].text.isEmpty());
}

}  // namespace
}  // namespace numira::shell
