/*
 * Shows the Tareas table of the organizer binding in a grid, with a record strip above it and a
 * status bar with the count below it. The grid is bound to the table only on the first show. Every
 * show opens the table if it is closed, reports a failed open through the services' message, and
 * refreshes the count. Strip keys reach key() by name: the pending toggle filters the table, print
 * and export build a list report, and the other keys focus the grid, then move, append or delete
 * and refresh the count.
 */
#include "tabtareaspage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "base/services.h"
#include "organizer/organizertables.h"
#include "organizer/organizerviews.h"
#include "organizer/report.h"
#include "widgets/tablegrid.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

// The fields in grid column order; report() takes the titles of columns 0, 2 and 4, so reordering
// this list changes the report's headings.
const QStringList kColumns = {QStringLiteral("FECHA"), QStringLiteral("FRANJA"), QStringLiteral("HORARIO"),
                              QStringLiteral("HECHO"), QStringLiteral("TAREA")};

}  // namespace

TabTareasPage::TabTareasPage(const OrganizerBinding& binding, QWidget* parent)
    : Page("TabTareas", QStringLiteral("Tareas"), parent), binding_(binding) {}

void TabTareasPage::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  Titutareas = named(new QLabel(QStringLiteral("Lista de Tareas   "), this), "Titutareas");
  QFont bold = Titutareas->font();
  bold.setBold(true);
  Titutareas->setFont(bold);
  layout->addWidget(Titutareas);
  using widgets::Glyph;
  strip_ = new RecordStrip(this, {{"filtrar", "Pendientes", "Ver pendientes", Glyph::Notes, true},
                                  {"primero2", "", "Primero", Glyph::FirstRecord},
                                  {"anterior2", "", "Anterior", Glyph::PriorRecord},
                                  {"siguiente2", "", "Siguiente", Glyph::NextRecord},
                                  {"ultimo2", "", "Último", Glyph::LastRecord},
                                  {"nueva2", "Nueva", "Insertar (Ins)", Glyph::InsertRecord},
                                  {"borrar2", "", "Eliminar fila", Glyph::DeleteRecord},
                                  {"Impri4", "", "Imprimir", Glyph::PrintPage},
                                  {"Expo4", "", "Exportar a archivo", Glyph::Export}});
  strip_->onKey = [this](const QString& name) { key(name); };
  layout->addWidget(strip_);
  DBGrid4 = named(new TableGrid(this), "DBGrid4");
  DBGrid4->setSortByTitle(true);
  // FRANJA and HECHO cells offer fixed choices: AM or PM, and Sí or No.
  DBGrid4->setChoices(QStringLiteral("FRANJA"), {QStringLiteral("AM"), QStringLiteral("PM")});
  DBGrid4->setChoices(QStringLiteral("HECHO"), {QString::fromUtf8("Sí"), QStringLiteral("No")});
  layout->addWidget(DBGrid4, 1);
  StatusTareas = new StatusPanels(this, "StatusTareas");
  layout->addWidget(StatusTareas);
}

void TabTareasPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  widgets::guarded("TabTareasShow", [this] { TabTareasShow(); });
}

void TabTareasPage::TabTareasShow() {
  // Does nothing before build, while the grid pointer is still null, or when the binding has no
  // data module.
  if (binding_.data == nullptr || DBGrid4 == nullptr) return;
  table::Table& tareas = binding_.data->Tareas;
  QString error;
  // A failed open is only reported; the binding and the count below still run.
  if (!tareas.isOpen() && !tareas.open(&error)) binding_.services->message(error.toStdString());
  // bound_ stops the binding, the widths and the current-row hook from being set again on later
  // shows.
  if (!bound_) {
    bound_ = true;
    DBGrid4->bind(tareas, kColumns,
                  {{QStringLiteral("FECHA"), QStringLiteral("Fecha")},
                   {QStringLiteral("FRANJA"), QStringLiteral("Franja")},
                   {QStringLiteral("HORARIO"), QStringLiteral("Horario")},
                   {QStringLiteral("HECHO"), QStringLiteral("Hecho")},
                   {QStringLiteral("TAREA"), QStringLiteral("Tarea")}});
    // Widths in characters, one per entry of kColumns: FECHA 10, FRANJA 7, HORARIO 10, HECHO 6,
    // TAREA 40.
    DBGrid4->setColumnChars({10, 7, 10, 6, 40});
    DBGrid4->onCurrentChanged = [this] { refreshCount(); };
  }
  refreshCount();
}

void TabTareasPage::refreshCount() {
  // Panel 1 of the status bar holds the count text of the table's record count.
  if (binding_.data != nullptr) StatusTareas->setText(1, organizer::countText(binding_.data->Tareas.recordCount()));
}

organizer::Report TabTareasPage::report() const {
  // Fecha, Horario and Tarea: the grid's first, third and fifth columns.
  return organizer::listReport(binding_.data->Tareas, Titutareas->text(),
                               {QStringLiteral("FECHA"), QStringLiteral("HORARIO"), QStringLiteral("TAREA")},
                               {DBGrid4->columnTitle(0), DBGrid4->columnTitle(2), DBGrid4->columnTitle(4)});
}

void TabTareasPage::key(const QString& k) {
  if (binding_.data == nullptr) return;
  table::Table& tareas = binding_.data->Tareas;
  base::Services& services = *binding_.services;
  // The toggle's checked state after the click decides: checked shows only pending tasks, and the
  // caption and hint switch to the texts for that state.
  if (k == QLatin1String("filtrar")) {
    QToolButton* filtrar = strip_->key("filtrar");
    const bool down = filtrar->isChecked();
    organizer::showPendingOnly(tareas, down);
    const organizer::ToggleTexts texts = organizer::pendingToggleTexts(down);
    filtrar->setText(texts.caption);
    filtrar->setToolTip(texts.hint);
  } else if (k == QLatin1String("Impri4")) {
    previewReport(binding_, report());
    // Print and export return at once and skip the count refresh at the end.
    return;
  } else if (k == QLatin1String("Expo4")) {
    exportReport(binding_, report(), strip_->key("Expo4")->toolTip(), caption());
    return;
  } else {
    DBGrid4->setFocus();
    // The grid takes the focus even when the table is closed; moving and editing need it open.
    if (!tareas.isOpen()) return;
    if (k == QLatin1String("primero2")) tareas.first();
    if (k == QLatin1String("anterior2")) tareas.prior();
    if (k == QLatin1String("siguiente2")) tareas.next();
    if (k == QLatin1String("ultimo2")) tareas.last();
    if (k == QLatin1String("nueva2")) {
      // "¿" + the caption of the address strip's new key + the fifth
      // column's title.
      const QString newCaption = captionOf(binding_, "nueva4", QStringLiteral("Nueva"));
      if (services.askYesNo(organizer::newTaskQuestion(newCaption, DBGrid4->columnTitle(4)).toStdString())) {
        tareas.append();
      }
    }
    // Deleting is asked only when the table holds a record; the question uses the hint of the key
    // Borrarmoneda, with "Eliminar la entrada" as the default given to hintOf.
    if (k == QLatin1String("borrar2") && !tareas.isEmpty()) {
      const QString hint = hintOf(binding_, "Borrarmoneda", QStringLiteral("Eliminar la entrada"));
      if (services.askYesNo(organizer::deleteTaskQuestion(hint, DBGrid4->columnTitle(4)).toStdString())) tareas.remove();
    }
  }
  refreshCount();
}

}  // namespace numira::shell
