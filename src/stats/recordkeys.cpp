/*
 * Turns one record key on one of the statistics data tables into table calls. It finishes any edit
 * in progress, then either moves the cursor or asks the user through the services and appends,
 * deletes, empties or refills the table. Each question is looked up by its key through the page's
 * text lookup and falls back to the built-in Spanish text. The random fill takes its numbers from
 * the caller's `draw`. The returned outcome tells the page whether to recalculate and whether to
 * show the row total, and the status-line texts use the same lookup.
 */
#include "stats/recordkeys.h"

#include <cmath>

#include "base/rounding.h"
#include "base/services.h"
#include "table/table.h"

namespace numira::stats {

// With no lookup function set, the built-in text comes back unchanged.
QString lookup(const TextLookup& texts, const QString& key, const QString& builtIn) {
  return texts ? texts(key, builtIn) : builtIn;
}

namespace {

// The question is read as UTF-8 so its "¿" and accented letters survive. The looked-up text goes
// to the services as a std::string, and their yes/no answer is returned as is.
bool ask(base::Services& services, const TextLookup& texts, const char* key, const char* question) {
  return services.askYesNo(lookup(texts, QString::fromLatin1(key), QString::fromUtf8(question)).toStdString());
}

// Unlike the table's own finishEdit, which drops an unmodified new row, this always posts. A row
// appended with no values set is therefore kept, and the key then acts on a stored row.
void finishEdit(table::Table& t) {
  if (t.state() == table::Table::State::Edit || t.state() == table::Table::State::Insert) t.post();
}

// A whole number from 0 to 10, as the random fill writes.
double drawTen(const std::function<double()>& draw) { return base::roundHalfEven(draw() * 10); }

// For the list it appends seven rows named "Dato 1" to "Dato 7", each with a random Valor. For the
// other table it appends ten rows with Valor 1 to 10 and a random Frec_Absol. Each row is posted
// on its own, so the table signals a post per row. For example, a draw of 0.34 gives 3.4, which
// rounds to 3.
void fill(table::Table& t, DataTable which, const std::function<double()>& draw) {
  const int rows = which == DataTable::List ? 7 : 10;
  for (int i = 1; i <= rows; ++i) {
    t.append();
    if (which == DataTable::List) {
      t.setValue(QStringLiteral("Nombre"), QStringLiteral("Dato %1").arg(i));
      t.setValue(QStringLiteral("Valor"), drawTen(draw));
    } else {
      t.setValue(QStringLiteral("Valor"), static_cast<double>(i));
      t.setValue(QStringLiteral("Frec_Absol"), drawTen(draw));
    }
    t.post();
  }
}

// Deletes the current row until none is left. After each deletion, remove leaves the cursor on a
// valid row or at -1 on an empty table.
void removeAll(table::Table& t) {
  t.first();
  while (!t.isEmpty()) t.remove();
}

}  // namespace

RecordOutcome recordKey(table::Table& t, DataTable which, RecordKey key, base::Services& services,
                        const std::function<double()>& draw, const TextLookup& texts) {
  RecordOutcome out;
  // A closed table does nothing, and the page gets an outcome with both flags false.
  if (!t.isOpen()) return out;
  finishEdit(t);
  switch (key) {
    case RecordKey::First: t.first(); break;
    case RecordKey::Prior: t.prior(); break;
    case RecordKey::Next: t.next(); break;
    case RecordKey::Last: t.last(); break;
    case RecordKey::New:
      // The grouped table appends at once; the others ask first.
      if (which == DataTable::Grouped || ask(services, texts, "nuevoreg", "¿Crear nuevo registro?")) {
        t.append();
        if (which == DataTable::Grouped) {
          // The grouped row starts with Li, Ls and FREC_ABSOL at 0 rather than empty.
          for (const char* f : {"Li", "Ls", "FREC_ABSOL"}) t.setValue(QString::fromLatin1(f), 0.0);
        }
        t.post();
      }
      break;
    case RecordKey::Delete:
      // On an empty table Delete asks nothing and removes nothing.
      if (!t.isEmpty() && ask(services, texts, "borrareg", "¿Confirma que desea eliminar este registro?")) t.remove();
      break;
    case RecordKey::DeleteAll:
      if (ask(services, texts, "borratodo", "¿Atención, Confirma que desea eliminar TODOS los registros?")) {
        removeAll(t);
        // Emptying ends with one new posted row. An inserted row is kept on post even if
        // untouched, so that row is stored.
        t.append();
        if (which == DataTable::Grouped) {
          for (const char* f : {"Li", "Ls", "FREC_ABSOL"}) t.setValue(QString::fromLatin1(f), 0.0);
        }
        t.post();
      }
      break;
    case RecordKey::RandomFill: {
      // Only the list and the discrete table have a random fill. On the others the key does
      // nothing but still reaches the showTotal line.
      if (which != DataTable::List && which != DataTable::Discrete) break;
      const bool yes = which == DataTable::List
                           ? ask(services, texts, "relleno", "¿Atención, Confirma que desea eliminar SOBREESCRIBIR los registros?")
                           : ask(services, texts, "relleno1", "¿Atención, Confirma que desea SOBREESCRIBIR los registros?");
      if (!yes) break;
      removeAll(t);
      fill(t, which, draw);
      t.first();
      out.calculate = true;
      break;
    }
  }
  // Set after every key on an open table, so it is true for every table but the discrete one.
  out.showTotal = which != DataTable::Discrete;
  return out;
}

QString totalText(int rows, const TextLookup& texts) {
  return lookup(texts, QStringLiteral("totalreg"), QStringLiteral("Total registros: %1")).arg(rows);
}

// Example: row 3 of 10 with no lookup gives "Registro 3 de 10".
QString recordText(int row, int rows, const TextLookup& texts) {
  return lookup(texts, QStringLiteral("registro"), QStringLiteral("Registro %1 de %2")).arg(row).arg(rows);
}

}  // namespace numira::stats
