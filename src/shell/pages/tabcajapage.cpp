/*
 * Shows the organizer's cash table in a grid, with a strip of named keys above and a status bar
 * below. On the first show the table is opened if needed and bound to the grid with five columns
 * and their titles. Later shows only reopen it when it is closed. Strip keys are handled by name
 * in key: the total and the income or expense filters, then printing and export through a cash
 * report, and the remaining keys move, insert or delete rows after asking.
 */
#include "tabcajapage.h"

#include <QVBoxLayout>

#include "base/services.h"
#include "organizer/organizertables.h"
#include "organizer/organizerviews.h"
#include "organizer/report.h"
#include "widgets/tablegrid.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

// The cash table's fields shown in the grid, in column order; report takes one header from the
// grid for each of them.
const QStringList kColumns = {QStringLiteral("CODIGO"), QStringLiteral("CONCEPTO"), QStringLiteral("CANTIDAD"),
                              QStringLiteral("PRECIO"), QStringLiteral("IMPORTE")};

}  // namespace

TabCajaPage::TabCajaPage(const OrganizerBinding& binding, QWidget* parent)
    : Page("TabCaja", QStringLiteral("Caja"), parent), binding_(binding) {}

void TabCajaPage::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  using widgets::Glyph;
  strip_ = new RecordStrip(this, {{"Calcucaja", "Calcular", "Calcula total", Glyph::Calculator},
                                  {"Primero5", "", "Primero", Glyph::FirstRecord},
                                  {"Anterior5", "", "Anterior", Glyph::PriorRecord},
                                  {"Siguiente5", "", "Siguiente", Glyph::NextRecord},
                                  {"ultimo5", "", "Último", Glyph::LastRecord},
                                  {"Nueva5", "Nueva", "Insertar fila", Glyph::InsertRecord},
                                  {"Borrar5", "Borrar", "Eliminar fila", Glyph::DeleteRecord},
                                  {"Impri5", "", "Imprimir", Glyph::PrintPage},
                                  {"Expo5", "", "Exportar a archivo", Glyph::Export},
                                  {"Filtrarcaja", "Ver ingresos", "Ver sólo los ingresos", Glyph::Plus, true, true},
                                  {"Filtrarcaja2", "Ver gastos", "Ver sólo los gastos", Glyph::Minus, true}});
  // Each key's name is what key receives.
  strip_->onKey = [this](const QString& name) { key(name); };
  layout->addWidget(strip_);
  DBGrid10 = named(new TableGrid(this), "DBGrid10");
  layout->addWidget(DBGrid10, 1);
  StatusBal = new StatusPanels(this, "StatusBal");
  layout->addWidget(StatusBal);
}

void TabCajaPage::showEvent(QShowEvent* event) {
  // The base show runs first, then the table is opened and bound under guarded.
  Page::showEvent(event);
  widgets::guarded("TabCajaShow", [this] { TabCajaShow(); });
}

void TabCajaPage::TabCajaShow() {
  // Without data or a grid nothing is done.
  if (binding_.data == nullptr || DBGrid10 == nullptr) return;
  table::Table& caja = binding_.data->caja;
  QString error;
  // An open failure is shown as a message, and the binding below is still attempted.
  if (!caja.isOpen() && !caja.open(&error)) binding_.services->message(error.toStdString());
  // bound_ keeps the grid bound only on the first show.
  if (!bound_) {
    bound_ = true;
    DBGrid10->bind(caja, kColumns,
                   {{QStringLiteral("CODIGO"), QString::fromUtf8("Código")},
                    {QStringLiteral("CONCEPTO"), QStringLiteral("Concepto")},
                    {QStringLiteral("CANTIDAD"), QStringLiteral("Cant.")},
                    {QStringLiteral("PRECIO"), QStringLiteral("Precio")},
                    {QStringLiteral("IMPORTE"), QStringLiteral("Importe")}});
    // Widths in characters, one per kColumns entry in order.
    DBGrid10->setColumnChars({8, 26, 7, 10, 10});
  }
}

void TabCajaPage::CalcucajaClick() {
  if (binding_.data == nullptr) return;
  table::Table& caja = binding_.data->caja;
  if (!caja.isOpen()) return;
  // The table's total is shown in panel 1 of the status bar, through showTotal when set, else as a
  // plain number, e.g. 1250.5 as "1250.5".
  const double total = organizer::cashTotal(caja);
  StatusBal->setText(1, binding_.showTotal ? binding_.showTotal(total) : QString::number(total));
  // The walk over the rows ends after the last one.
  caja.last();
}

void TabCajaPage::FiltrarcajaClick(QToolButton* pressed) {
  // The two toggles are one group that may have both up.
  QToolButton* income = strip_->key("Filtrarcaja");
  QToolButton* expenses = strip_->key("Filtrarcaja2");
  // Checking one filter unchecks the other; unchecking the pressed one leaves both up, passed as
  // two false flags, and the total is then recomputed under the new filter.
  if (pressed->isChecked()) (pressed == income ? expenses : income)->setChecked(false);
  organizer::filterCash(binding_.data->caja, income->isChecked(), expenses->isChecked());
  CalcucajaClick();
}

organizer::Report TabCajaPage::report(const QString& title) {
  QStringList headers;
  for (int k = 0; k < kColumns.size(); ++k) headers << DBGrid10->columnTitle(k);
  // Headers are the grid's column titles; without showTotal, totals are plain numbers.
  const auto show = binding_.showTotal ? binding_.showTotal : [](double v) { return QString::number(v); };
  return organizer::cashReport(binding_.data->caja, title, headers, show);
}

void TabCajaPage::key(const QString& k) {
  // Calcucaja and the filters run even on a closed table, since CalcucajaClick checks for itself;
  // every other key needs the table open.
  if (binding_.data == nullptr) return;
  table::Table& caja = binding_.data->caja;
  base::Services& services = *binding_.services;
  if (k == QLatin1String("Calcucaja")) {
    CalcucajaClick();
    return;
  }
  if (k == QLatin1String("Filtrarcaja") || k == QLatin1String("Filtrarcaja2")) {
    FiltrarcajaClick(strip_->key(k));
    return;
  }
  if (!caja.isOpen()) return;
  if (k == QLatin1String("Impri5")) {
    // The title is asked first; cancelling prints nothing.
    const QString proposal = captionOf(binding_, "lista", QStringLiteral("Lista")) + u' ' + caption();
    const std::optional<std::string> title = services.askText(QString::fromUtf8("Título del informe").toStdString(),
                                                              QString::fromUtf8("Escriba el título del informe:").toStdString(),
                                                              proposal.toStdString(), false);
    if (!title) return;
    CalcucajaClick();
    previewReport(binding_, report(QString::fromStdString(*title)));
    return;
  }
  if (k == QLatin1String("Expo5")) {
    // Export uses an empty report title, the key's tooltip and the page caption.
    CalcucajaClick();
    exportReport(binding_, report(QString()), strip_->key("Expo5")->toolTip(), caption());
    return;
  }
  // Navigation and editing give the grid focus first, and at most one name below matches.
  DBGrid10->setFocus();
  if (k == QLatin1String("Primero5")) caja.first();
  if (k == QLatin1String("Anterior5")) caja.prior();
  if (k == QLatin1String("Siguiente5")) caja.next();
  if (k == QLatin1String("ultimo5")) caja.last();
  if (k == QLatin1String("Nueva5")) {
    const QString hint = hintOf(binding_, "Nuevamoneda", QString::fromUtf8("Añadir nueva entrada"));
    // A new row is inserted only after a yes; the question names the grid's second column title.
    if (services.askYesNo(organizer::newCashRowQuestion(hint, DBGrid10->columnTitle(1)).toStdString())) caja.insert();
  }
  // Deleting needs a non-empty table and a yes to a question quoting the current row's CONCEPTO.
  if (k == QLatin1String("Borrar5") && !caja.isEmpty()) {
    const QString hint = hintOf(binding_, "Borrarmoneda", QStringLiteral("Eliminar la entrada"));
    const QString conceptText = caja.value(QStringLiteral("CONCEPTO")).toString();
    if (services.askYesNo(organizer::deleteCashRowQuestion(hint, conceptText).toStdString())) caja.remove();
  }
}

}  // namespace numira::shell
