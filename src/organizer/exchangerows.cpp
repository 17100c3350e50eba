/*
 * Wraps the exchange table `cambios` behind row-level rules: reads and writes go straight to the
 * shared table's current row. Each reader first checks that the table is open and not empty, and
 * gives empty texts or -1 otherwise. findRowInUse moves the cursor, so the other readers then see
 * the row it picked. Factors pass through base's display reading and plain form in the notation
 * given at construction, and the static helpers build the texts the window shows.
 */
#include "exchangerows.h"

#include <QVariant>

#include "base/numberform.h"
#include "base/numread.h"

namespace numira::organizer {

namespace {

const QString kDescripcio = QStringLiteral("DESCRIPCIO");
const QString kValor = QStringLiteral("VALOR");

// The notice after "Aplicar" by language code; any other language reads it
// in Spanish.
struct AppliedLead {
  const char* idioma;
  const char* lead;
};
// A code is looked up by exact match, and a code not listed keeps the Spanish lead.
const AppliedLead kAppliedLeads[] = {
    {"engl", "Changed display converter to: "},
};
const char* const kAppliedLeadSpanish = "Cambiado conversión display a: ";

std::optional<double> readFactor(const QString& text, base::Notation notation) {
  return base::readDisplay(text.toStdString(), notation);
}

}  // namespace

const QString ExchangeRows::kPlaceholder = QStringLiteral(" Escoja valor");

ExchangeRows::ExchangeRows(table::Table& cambios, base::Notation notation) : table_(cambios), notation_(notation) {}

bool ExchangeRows::open() { return table_.isOpen() || table_.open(); }

std::optional<ExchangeRow> ExchangeRows::findRowInUse(const QString& description) {
  if (!open()) return std::nullopt;
  // The case-insensitive comparison avoids resetting an index whose name is already set in another
  // case.
  if (table_.indexName().compare(kDescripcio, Qt::CaseInsensitive) != 0) table_.setIndexName(kDescripcio);
  table_.findNearest(description);  // posts a pending edit first
  // The empty check comes after the search, so a table with no rows gives none rather than a blank
  // row.
  if (table_.isEmpty()) return std::nullopt;
  ExchangeRow row;
  row.descripcio = table_.value(kDescripcio).toString();
  row.simbolo2 = table_.value(QStringLiteral("SIMBOLO2")).toString();
  row.simbolo1 = table_.value(QStringLiteral("SIMBOLO1")).toString();
  row.valor = table_.value(kValor).toDouble();  // empty reads 0: nothing is derived
  return row;
}

ExchangeRowTexts ExchangeRows::currentTexts() const {
  ExchangeRowTexts texts;
  if (!hasRow()) return texts;
  texts.descripcio = table_.value(kDescripcio).toString();
  texts.simbolo2 = table_.value(QStringLiteral("SIMBOLO2")).toString();
  texts.simbolo1 = table_.value(QStringLiteral("SIMBOLO1")).toString();
  const QVariant valor = table_.value(kValor);
  // An empty VALOR leaves the text empty instead of showing 0.
  if (valor.isValid()) texts.valor = QString::fromStdString(base::plainForm(valor.toDouble(), notation_));
  return texts;
}

int ExchangeRows::currentRow() const { return hasRow() ? table_.currentRow() : -1; }

QString ExchangeRows::currentDescription() const { return hasRow() ? table_.value(kDescripcio).toString() : QString(); }

bool ExchangeRows::storeField(const QString& field, const QString& text) {
  if (!table_.isOpen()) return false;
  // On an empty table there is no field to compare, so the text goes to setValue without a check.
  if (!table_.isEmpty() && table_.value(field).toString() == text) return false;
  return table_.setValue(field, text.isEmpty() ? QVariant() : QVariant(text));
}

ExchangeRows::Store ExchangeRows::storeValor(const QString& text) {
  if (!table_.isOpen()) return Store::Unchanged;
  const QString trimmed = text.trimmed();
  QVariant value;
  if (!trimmed.isEmpty()) {
    const std::optional<double> v = readFactor(trimmed, notation_);
    if (!v) return Store::Refused;
    value = *v;
  }
  const QVariant old = table_.isEmpty() ? QVariant() : table_.value(kValor);
  // Two empty values, or two values holding the same number, count as unchanged: a stored 1.5 and
  // a typed text that reads as 1.5 store nothing.
  if (old.isValid() == value.isValid() && (!old.isValid() || old.toDouble() == value.toDouble())) {
    return Store::Unchanged;
  }
  table_.setValue(kValor, value);
  return Store::Stored;
}

bool ExchangeRows::insertRow() { return open() && table_.insert(); }

std::optional<std::string> ExchangeRows::deleteRefusal() const {
  // The placeholder row cannot be deleted, and the comparison includes its leading space.
  if (!table_.isOpen() || table_.isEmpty() || table_.value(kDescripcio).toString() == kPlaceholder) {
    return "Escoja antes cambio a borrar";
  }
  return std::nullopt;
}

std::string ExchangeRows::deleteQuestion() const {
  return "¿Eliminar " + currentDescription().toStdString() + " ?";
}

bool ExchangeRows::removeCurrent() { return hasRow() && table_.remove(); }

std::string ExchangeRows::addQuestion() { return "¿Añadir nueva entrada?"; }

bool ExchangeRows::mayApply(const QString& valor, const QString& simbolo1, base::Notation notation) {
  // A factor that does not read as a number counts as missing.
  const QString factor = valor.trimmed();
  // A factor made only of spaces, or a blank local symbol, refuses the row.
  return !factor.isEmpty() && !simbolo1.trimmed().isEmpty() && readFactor(factor, notation).has_value();
}

std::string ExchangeRows::appliedNotice(const QString& idioma, const QString& descripcio) {
  std::string lead = kAppliedLeadSpanish;
  for (const AppliedLead& l : kAppliedLeads) {
    if (idioma == QLatin1String(l.idioma)) lead = l.lead;
  }
  return lead + descripcio.toStdString();
}

}  // namespace numira::organizer
