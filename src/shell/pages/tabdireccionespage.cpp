/*
 * The "Direcciones" page shows one address table, `Direccio`, through two grids on two tabs:
 * "Correo" (nine columns) and "Web" (three). `build` creates the widgets. Showing the page or
 * switching tabs goes through `showAddressPage`, which has `organizer::showAddressPage` filter the
 * table, binds both grids the first time, applies the search text and refreshes the status bar.
 * The strip's keys arrive in `key` by object name and act on the table's current record. The mail
 * and web keys open that record's address, and print and export build a report from the grid on
 * show.
 */
#include "tabdireccionespage.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/services.h"
#include "organizer/links.h"
#include "organizer/organizertables.h"
#include "organizer/report.h"
#include "shell/pages/subpages.h"
#include "widgets/tablegrid.h"
#include "widgets/guard.h"
#include "widgets/tabbar.h"

namespace numira::shell {

namespace {

using organizer::AddressPage;

// Maps each field name to the column title the grids show; `report` reads the titles back through
// `columnTitle`.
const QHash<QString, QString> kTitles = {
    {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},       {QStringLiteral("TELEFONO"), QString::fromUtf8("Teléfono")},
    {QStringLiteral("MOVIL"), QString::fromUtf8("Móvil")},      {QStringLiteral("E_MAIL"), QStringLiteral("E-Mail")},
    {QStringLiteral("WEB"), QStringLiteral("Web")},             {QStringLiteral("MESSENGER"), QStringLiteral("Messenger")},
    {QStringLiteral("FAX"), QStringLiteral("Fax/Otros")},       {QStringLiteral("DIRECCION"), QString::fromUtf8("Dirección")},
    {QStringLiteral("TIPO"), QStringLiteral("Tipo")}};
// The order here is the order of the nine widths given to `DBGrid2` in `showAddressPage`: `NOMBRE`
// gets 18 characters, `TELEFONO` 12, and so on.
const QStringList kCorreoColumns = {QStringLiteral("NOMBRE"), QStringLiteral("TELEFONO"), QStringLiteral("MOVIL"),
                                    QStringLiteral("E_MAIL"), QStringLiteral("WEB"),      QStringLiteral("MESSENGER"),
                                    QStringLiteral("FAX"),    QStringLiteral("DIRECCION"), QStringLiteral("TIPO")};
const QStringList kWebColumns = {QStringLiteral("NOMBRE"), QStringLiteral("TIPO"), QStringLiteral("WEB")};

}  // namespace

TabdireccionesPage::TabdireccionesPage(const OrganizerBinding& binding, QWidget* parent)
    : Page("Tabdirecciones", QStringLiteral("Direcciones"), parent), binding_(binding) {}

void TabdireccionesPage::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  using widgets::Glyph;
  // Each entry is an object name, a caption, a tooltip and a glyph; `key` compares the object
  // name, so renaming an entry here also needs a change there.
  strip_ = new RecordStrip(this, {{"primero4", "", "Primero", Glyph::FirstRecord},
                                  {"anterior4", "", "Anterior", Glyph::PriorRecord},
                                  {"Siguiente4", "", "Siguiente", Glyph::NextRecord},
                                  {"ultimo4", "", "Último", Glyph::LastRecord},
                                  {"nueva4", "Nueva", "Insertar (Ins)", Glyph::InsertRecord},
                                  {"borrar4", "", "Eliminar (Ctrl+Supr)", Glyph::DeleteRecord},
                                  {"botonweb", "", "Ir a la web", Glyph::Web},
                                  {"mail", "", "Enviar correo", Glyph::Mail},
                                  {"impri3", "", "Imprimir", Glyph::PrintPage},
                                  {"expo3", "", "Exportar a archivo", Glyph::Export}});
  strip_->onKey = [this](const QString& name) { key(name); };
  Labelbuscaweb = named(new QLabel(QStringLiteral("Buscar Nombre:"), strip_), "Labelbuscaweb");
  Buscadir = named(new QLineEdit(strip_), "Buscadir", "Buscar nombre");
  Buscadir->setMaximumWidth(140);
  strip_->row()->addWidget(Labelbuscaweb);
  strip_->row()->addWidget(Buscadir);
  addNumericBox(Buscadir, true);
  // Each keystroke searches again; `guarded` wraps the handler so a failure in it does not escape
  // the signal.
  connect(Buscadir, &QLineEdit::textChanged, this, [this](const QString& text) {
    widgets::guarded("BuscadirChange", [this, text] { BuscadirChange(text); });
  });
  layout->addWidget(strip_);

  auto* pages = new QWidget(this);
  // Index 0 is "Correo" and index 1 is "Web"; `activePage` and the tab handler below both depend
  // on this order.
  addSubPages(pages, "Pagecontrol3", "TabBar3", {{"Tabtelef", "Correo"}, {"tabweb", "Web"}}, Pagecontrol3, TabBar3);
  // Fills `DBGrid2` for sheet 0 and `DBGrid3` for sheet 1, in the order of `addSubPages`.
  const std::pair<TableGrid**, const char*> grids[] = {{&DBGrid2, "DBGrid2"}, {&DBGrid3, "DBGrid3"}};
  for (int k = 0; k < 2; ++k) {
    QWidget* sheet = Pagecontrol3->widget(k);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    TableGrid* grid = named(new TableGrid(sheet), grids[k].second);
    // Sorting by a column's title fires `onSorted`, which relabels the search field and searches
    // again within the new order.
    grid->setSortByTitle(true);
    grid->setPostOnEnter(true);
    // The `TIPO` column offers these two choices in its editor.
    grid->setChoices(QStringLiteral("TIPO"), {QString::fromUtf8("1 - Útil"), QStringLiteral("2 - Personal")});
    grid->onSorted = [this](const QString& field) { sorted(field); };
    sheetLayout->addWidget(grid);
    *grids[k].first = grid;
  }
  connect(Pagecontrol3, &QTabWidget::currentChanged, this, [this](int index) {
    widgets::guarded(index == 0 ? "TabtelefShow" : "tabwebShow",
                     [this, index] { showAddressPage(index == 0 ? AddressPage::Correo : AddressPage::Web); });
  });
  layout->addWidget(pages, 1);
  Statusdire = new StatusPanels(this, "Statusdire");
  layout->addWidget(Statusdire);
  // A new address belongs to the page it was created on.
  if (binding_.data != nullptr) binding_.data->activeAddressPage = [this] { return Pagecontrol3->currentIndex(); };
}

// Index 1 maps to Web. Every other index maps to Correo, including the case where `Pagecontrol3`
// does not exist yet.
AddressPage TabdireccionesPage::activePage() const {
  return Pagecontrol3 != nullptr && Pagecontrol3->currentIndex() == 1 ? AddressPage::Web : AddressPage::Correo;
}

void TabdireccionesPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  widgets::guarded("TabtelefShow", [this] { showAddressPage(activePage()); });
}

void TabdireccionesPage::showAddressPage(AddressPage page) {
  // Before `build` has run, the grids are null and nothing is shown.
  if (binding_.data == nullptr || DBGrid2 == nullptr) return;
  table::Table& direccio = binding_.data->Direccio;
  // Set again on each show, so the callback points at this page's tab control.
  binding_.data->activeAddressPage = [this] { return Pagecontrol3->currentIndex(); };
  QString error;
  // The filter comes first; if it fails, the grids are neither bound nor refreshed.
  if (!organizer::showAddressPage(direccio, page, &error)) {
    binding_.services->message(error.toStdString());
    return;
  }
  // Binding happens only once, on the first successful show; later shows reuse both grids.
  if (!bound_) {
    bound_ = true;
    DBGrid2->bind(direccio, kCorreoColumns, kTitles);
    DBGrid3->bind(direccio, kWebColumns, kTitles);
    DBGrid2->setColumnChars({18, 12, 12, 20, 18, 12, 12, 26, 12});
    DBGrid3->setColumnChars({20, 10, 30});
    for (TableGrid* grid : {DBGrid2, DBGrid3}) grid->onCurrentChanged = [this] { refreshCount(); };
  }
  // The search keeps to the text typed, on the page shown.
  organizer::searchFrom(direccio, Buscadir->text());
  // Panel 0 holds the page title, and `report` reuses that title as the report heading.
  Statusdire->setText(0, organizer::addressPageTitle(page));
  refreshCount();
  grid(page)->setFocus();
}

void TabdireccionesPage::refreshCount() {
  // Panel 1 holds the record count, which changes after a search, a move, an insert or a delete.
  if (binding_.data != nullptr) Statusdire->setText(1, organizer::countText(binding_.data->Direccio.recordCount()));
}

void TabdireccionesPage::BuscadirChange(const QString& text) {
  if (binding_.data == nullptr) return;
  organizer::searchFrom(binding_.data->Direccio, text);
  refreshCount();
}

// The search caption follows the sort field, so the same typed text is matched against the newly
// sorted field.
void TabdireccionesPage::sorted(const QString& field) {
  Labelbuscaweb->setText(organizer::searchCaption(field));
  BuscadirChange(Buscadir->text());
}

void TabdireccionesPage::mailwebClick(bool mail) {
  if (binding_.data == nullptr) return;
  // Mail goes to the mail contacts only.
  if (mail && activePage() == AddressPage::Web) return;
  table::Table& direccio = binding_.data->Direccio;
  // A closed or empty table has no current record to take an address from.
  if (!direccio.isOpen() || direccio.isEmpty()) return;
  base::Services& services = *binding_.services;
  // Reads `E_MAIL` for mail and `WEB` for the web key, with blanks trimmed.
  const QString value = direccio.value(mail ? QStringLiteral("E_MAIL") : QStringLiteral("WEB")).toString().trimmed();
  // An empty address still goes on to `mailUrl`/`webUrl` if the user says yes to the question.
  if (value.isEmpty() &&
      !services.askYesNo(QString::fromUtf8("Este nombre no tiene dirección. ¿Abrir todas formas?").toStdString())) {
    return;
  }
  // The field is only ever a web address or a mail address: anything else is
  // refused, and nothing is started.
  const std::optional<QString> address = mail ? organizer::mailUrl(value) : organizer::webUrl(value);
  // A value that can't be made into a URL and a desktop that refuses the URL both produce the same
  // message.
  if (!address || !services.openUrl(address->toStdString())) {
    services.message(QString::fromUtf8("Error en la configuración del programa").toStdString());
  }
}

organizer::Report TabdireccionesPage::report() const {
  const bool correo = activePage() == AddressPage::Correo;
  TableGrid* grid = correo ? DBGrid2 : DBGrid3;
  // The printed Correo list has three columns: name, phone and address.
  const QStringList fields = correo ? QStringList{QStringLiteral("NOMBRE"), QStringLiteral("TELEFONO"), QStringLiteral("DIRECCION")}
                                    : kWebColumns;
  QStringList headers;
  for (const QString& field : fields) headers << grid->columnTitle(field);
  // The heading is the title that `showAddressPage` put in status panel 0.
  return organizer::listReport(binding_.data->Direccio, Statusdire->text(0), fields, headers);
}

// Every key is compared in turn without `else`; a name matches at most one branch.
void TabdireccionesPage::key(const QString& k) {
  if (binding_.data == nullptr) return;
  table::Table& direccio = binding_.data->Direccio;
  base::Services& services = *binding_.services;
  if (!direccio.isOpen()) return;
  // Typing after a key of the strip goes to the grid, not the calculator.
  grid(activePage())->setFocus();
  // The navigation keys only move the table's cursor. The grid's `onCurrentChanged` then refreshes
  // the count.
  if (k == QLatin1String("primero4")) direccio.first();
  if (k == QLatin1String("anterior4")) direccio.prior();
  if (k == QLatin1String("Siguiente4")) direccio.next();
  if (k == QLatin1String("ultimo4")) direccio.last();
  if (k == QLatin1String("nueva4")) direccio.append();
  // Deleting asks first, naming the record by its `NOMBRE`; an empty table skips this branch.
  if (k == QLatin1String("borrar4") && !direccio.isEmpty()) {
    const QString hint = hintOf(binding_, "Borrarmoneda", QStringLiteral("Eliminar la entrada"));
    const QString question = organizer::deleteAddressQuestion(hint, direccio.value(QStringLiteral("NOMBRE")).toString());
    if (services.askYesNo(question.toStdString())) direccio.remove();
  }
  if (k == QLatin1String("botonweb")) mailwebClick(false);
  if (k == QLatin1String("mail")) mailwebClick(true);
  if (k == QLatin1String("impri3")) previewReport(binding_, report());
  if (k == QLatin1String("expo3")) {
    exportReport(binding_, report(), strip_->key("expo3")->toolTip(), Pagecontrol3->tabText(Pagecontrol3->currentIndex()));
  }
  // Runs after any key, including one that matched no branch.
  refreshCount();
}

}  // namespace numira::shell
