#pragma once

#include <QString>

namespace numira::table {
class Table;
}

namespace numira::organizer {

// The rules of the four organizer views that hold no widget: the status
// texts, the questions asked before inserting and deleting, the filters and
// the search. The captions they are built from are passed in, in the
// language in use.

// "Total registros: " and the number of visible records.
QString countText(int records);

// The two pages of the address book.
enum class AddressPage { Correo = 0, Web = 1 };
// The filter of a page ("modo=0", "modo=1") and its title in the status bar.
QString addressFilter(AddressPage page);
QString addressPageTitle(AddressPage page);
// Opens the address book if needed and shows the page's records only.
bool showAddressPage(table::Table& direccio, AddressPage page, QString* error = nullptr);
// The search: the records whose sort field is at or after `text` in sort
// order; an empty text shows every record of the page.
void searchFrom(table::Table& direccio, const QString& text);
// The search label after the grid was sorted by `field`.
QString searchCaption(const QString& field);

// The tasks' filter: pending tasks only.
inline const QString kPendingFilter = QStringLiteral("Hecho='No'");
struct ToggleTexts {
  QString caption;
  QString hint;
};
// The caption and hint of `filtrar` down (pending shown) or up.
ToggleTexts pendingToggleTexts(bool down);
bool showPendingOnly(table::Table& tareas, bool on, QString* error = nullptr);

// The cash book's filter for its two toggles ("Ver ingresos", "Ver gastos");
// empty when both are up.
QString cashFilter(bool income, bool expenses);
bool filterCash(table::Table& caja, bool income, bool expenses, QString* error = nullptr);

// The questions, each "¿" + captions + "?" as the views ask them.
// deleteHint: the hint of `Borrarmoneda`; newHint: the hint of `Nuevamoneda`.
QString deleteAddressQuestion(const QString& deleteHint, const QString& name);
QString newNoteQuestion(const QString& newTaskCaption, const QString& titleColumn);
QString deleteNoteQuestion(const QString& deleteHint, const QString& titleColumn, const QString& title);
QString newTaskQuestion(const QString& newAddressCaption, const QString& taskColumn);
QString deleteTaskQuestion(const QString& deleteHint, const QString& taskColumn);
QString newCashRowQuestion(const QString& newHint, const QString& conceptColumn);
QString deleteCashRowQuestion(const QString& deleteHint, const QString& conceptText);

// The notes' status: the editor's hint + " Nº" + record number + ": " + title.
QString noteStatus(const QString& editorHint, int recordNumber, const QString& title);

}  // namespace numira::organizer
