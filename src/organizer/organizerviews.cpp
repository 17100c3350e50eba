/*
 * Holds the view rules of the organizer pages as free functions. Filter texts and captions are
 * built here, and the functions that take a table apply them by opening or filtering it, reporting
 * failures through the error argument. The question and status builders only join texts passed in
 * by the window with Spanish punctuation.
 */
#include "organizerviews.h"

#include "table/table.h"

namespace numira::organizer {

namespace {

const QString kAsk = QString::fromUtf8("¿");

}  // namespace

QString countText(int records) { return QStringLiteral("Total registros: ") + QString::number(records); }

QString addressFilter(AddressPage page) {
  // Any page other than Correo maps to modo=1, matching the MODO value stamped on new addresses.
  return page == AddressPage::Correo ? QStringLiteral("modo=0") : QStringLiteral("modo=1");
}

QString addressPageTitle(AddressPage page) {
  return page == AddressPage::Correo ? QStringLiteral("Direcciones de correo") : QStringLiteral("Directorio web");
}

bool showAddressPage(table::Table& direccio, AddressPage page, QString* error) {
  // The table is opened on first use, and the filter is switched on only after its text was
  // accepted.
  if (!direccio.isOpen() && !direccio.open(error)) return false;
  if (!direccio.setFilter(addressFilter(page), error)) return false;
  direccio.setFiltered(true);
  return true;
}

void searchFrom(table::Table& direccio, const QString& text) {
  if (!direccio.isOpen()) return;
  // An empty search text clears the range, so the whole filtered list shows again.
  if (text.isEmpty()) {
    direccio.cancelRange();
    return;
  }
  direccio.setRange(text, QVariant());
}

// "Nombre" gives "Buscar nombre:".
QString searchCaption(const QString& field) { return QStringLiteral("Buscar ") + field.toLower() + u':'; }

ToggleTexts pendingToggleTexts(bool down) {
  if (down) return {QStringLiteral("Todas"), QStringLiteral("Ver todas")};
  return {QStringLiteral("Pendientes"), QStringLiteral("Ver pendientes")};
}

bool showPendingOnly(table::Table& tareas, bool on, QString* error) {
  // Switching off leaves the stored filter text as it is and only disables it.
  if (on && !tareas.setFilter(kPendingFilter, error)) return false;
  tareas.setFiltered(on);
  return true;
}

QString cashFilter(bool income, bool expenses) {
  // Income wins when both are asked for, and neither gives an empty filter.
  if (income) return QStringLiteral("Precio>0");
  if (expenses) return QStringLiteral("Precio<0");
  return {};
}

bool filterCash(table::Table& caja, bool income, bool expenses, QString* error) {
  const QString filter = cashFilter(income, expenses);
  if (filter.isEmpty()) {
    caja.setFiltered(false);
    return true;
  }
  if (!caja.setFilter(filter, error)) return false;
  caja.setFiltered(true);
  return true;
}

QString deleteAddressQuestion(const QString& deleteHint, const QString& name) {
  // "Borrar" and "Casa" give "¿Borrar casa ?".
  return kAsk + deleteHint + u' ' + name.toLower() + QStringLiteral(" ?");
}

QString newNoteQuestion(const QString& newTaskCaption, const QString& titleColumn) {
  return kAsk + newTaskCaption + u' ' + titleColumn + u'?';
}

QString deleteNoteQuestion(const QString& deleteHint, const QString& titleColumn, const QString& title) {
  return kAsk + deleteHint + u' ' + titleColumn.toLower() + u' ' + title.toLower() + QStringLiteral(" ?");
}

QString newTaskQuestion(const QString& newAddressCaption, const QString& taskColumn) {
  return kAsk + newAddressCaption + u' ' + taskColumn + u'?';
}

QString deleteTaskQuestion(const QString& deleteHint, const QString& taskColumn) {
  return kAsk + deleteHint + u' ' + taskColumn + u'?';
}

QString newCashRowQuestion(const QString& newHint, const QString& conceptColumn) {
  return kAsk + newHint + u' ' + conceptColumn.toLower() + u'?';
}

QString deleteCashRowQuestion(const QString& deleteHint, const QString& conceptText) {
  return kAsk + deleteHint + u' ' + conceptText.toLower() + QStringLiteral(" ?");
}

QString noteStatus(const QString& editorHint, int recordNumber, const QString& title) {
  // "Nota", 3 and "Lista" give "Nota Nº3: Lista".
  return editorHint + QString::fromUtf8(" Nº") + QString::number(recordNumber) + QStringLiteral(": ") + title;
}

}  // namespace numira::organizer
