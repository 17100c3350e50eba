#pragma once

#include <QString>
#include <optional>
#include <string>

#include "base/notation.h"
#include "table/table.h"

namespace numira::organizer {

// One row of the exchange table `cambios` as the dual display applies it.
struct ExchangeRow {
  QString descripcio;  // DESCRIPCIO
  QString simbolo2;    // SIMBOLO2, the euro-side symbol
  QString simbolo1;    // SIMBOLO1, the local symbol
  double valor = 0;    // VALOR, local units for one euro-side unit (an empty field reads 0)
};

// The fields of a row as its editor shows them ("Cambiar a:"); an empty
// field is an empty text.
struct ExchangeRowTexts {
  QString descripcio, simbolo2, simbolo1;
  QString valor;  // the factor in its plain form in the current notation
};

// The rules of the exchange table `cambios` without its widgets: which row
// is in use, the current row as texts for the editor and back, and when a
// row may be deleted or applied. The table is opened at first use. The
// class asks nothing itself: it gives the questions and notices, in
// base::Services' std::string, for the window to put to the user.
class ExchangeRows {
public:
  // How storing a typed factor ended.
  enum class Store { Stored, Unchanged, Refused };

  // The first row of the shipped table, which names no exchange.
  static const QString kPlaceholder;  // " Escoja valor"

  // Factors are read and written in `notation`.
  ExchangeRows(table::Table& cambios, base::Notation notation);

  // Opens the table unless it is open; false when it cannot be opened.
  bool open();

  // Makes current the row named by a stored description (the setting
  // `cambio`): the first at or after it in DESCRIPCIO order, or the last.
  // None when the table cannot be opened or holds no rows.
  std::optional<ExchangeRow> findRowInUse(const QString& description);

  // The current row's fields as the editor shows them; empty texts when the
  // table is closed or empty.
  ExchangeRowTexts currentTexts() const;
  int currentRow() const;  // -1 when closed or empty
  QString currentDescription() const;

  // Stores an editor text into a text field of the current row (empty
  // stores an empty field). A text equal to the field stores nothing. False
  // when nothing was stored.
  bool storeField(const QString& field, const QString& text);
  // Stores a typed factor into VALOR: a text read in the current notation
  // (grouping accepted), an empty text as an empty field. Unchanged when
  // the field already holds that value or the table is closed; Refused for
  // a text that does not read as a number.
  Store storeValor(const QString& text);

  // Adds an empty row before the current one, for the editor to fill.
  bool insertRow();
  // Why the current row may not be deleted (the table is empty or the row
  // is the placeholder); none when it may.
  std::optional<std::string> deleteRefusal() const;
  std::string deleteQuestion() const;  // "¿Eliminar <descripcio> ?"
  bool removeCurrent();
  static std::string addQuestion();  // "¿Añadir nueva entrada?"

  // Whether the editor's row may be applied: a factor that reads as a
  // number and a local symbol, both after trimming.
  static bool mayApply(const QString& valor, const QString& simbolo1, base::Notation notation);
  // The notice after applying a row, in the language of the setting
  // `idioma` (Spanish unless a text of that language is known).
  static std::string appliedNotice(const QString& idioma, const QString& descripcio);

private:
  bool hasRow() const { return table_.isOpen() && !table_.isEmpty(); }

  table::Table& table_;
  base::Notation notation_;
};

}  // namespace numira::organizer
