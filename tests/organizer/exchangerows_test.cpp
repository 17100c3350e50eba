/*
 * Tests ExchangeRows on an in-memory `cambios` table of exchange rates. They cover finding the row
 * in use from a stored description, showing the current row as texts in a notation, and storing a
 * typed factor or field. They also cover refusing deletes, deciding whether a row may be applied,
 * and the applied notice per language. Each case builds a fresh table through cambios(), so no
 * edit or cursor move carries into the next case. SCOPED_TRACE names the input of a failing case.
 */
#include "organizer/exchangerows.h"

#include <gtest/gtest.h>

#include <QVariant>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace numira::organizer {
namespace {

using base::Notation;
using table::FieldDef;
using table::FieldType;
using table::Table;
using Store = ExchangeRows::Store;

// A row to append; an empty `valor` leaves VALOR unset, so tests can check how an empty factor is
// read, shown and overwritten.
struct Row {
  const char* descripcio;
  const char* simbolo1;
  std::optional<double> valor;
};

// The fields and orders of `cambios`, opened empty and filled with the rows
// given; the cursor ends on the first row in DESCRIPCIO order.
std::unique_ptr<Table> cambios(std::initializer_list<Row> rows) {
  auto t = std::make_unique<Table>(QStringLiteral("cambios"));
  auto field = [](const char* name, FieldType type) {
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    return f;
  };
  t->addField(field("DESCRIPCIO", FieldType::Text));
  t->addField(field("SIMBOLO1", FieldType::Text));
  t->addField(field("VALOR", FieldType::Float));
  t->addField(field("SIMBOLO2", FieldType::Text));
  t->addField(field("TIPO", FieldType::Text));
  t->addIndex({QStringLiteral("DESCRIPCIO"), QStringLiteral("DESCRIPCIO"), false});
  t->addIndex({QStringLiteral("tipo"), QStringLiteral("TIPO"), false});
  // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
  // void.
  EXPECT_TRUE(t->createEmpty());
  for (const Row& r : rows) {
    t->append();
    t->setValue(QStringLiteral("DESCRIPCIO"), QString::fromUtf8(r.descripcio));
    t->setValue(QStringLiteral("SIMBOLO1"), QString::fromUtf8(r.simbolo1));
    // Every row gets the same SIMBOLO2, which the tests check as the second symbol of any row.
    t->setValue(QStringLiteral("SIMBOLO2"), QStringLiteral("€"));
    // Without a value VALOR stays unset, and t->value() then returns an invalid QVariant.
    if (r.valor) t->setValue(QStringLiteral("VALOR"), *r.valor);
    t->post();
  }
  t->setIndexName(QStringLiteral("tipo"));  // the row in use orders by DESCRIPCIO itself
  t->first();
  return t;
}

const char* const kMarcos = "€ -> Alemania - Marcos";
const char* const kPesetas = "€ -> España - Pesetas";
const char* const kLiras = "€ -> Italia - Liras";

std::unique_ptr<Table> threeRates() {
  // Appended out of order on purpose. DESCRIPCIO order is Marcos (Alemania), Pesetas (España),
  // Liras (Italia), so a test cannot pass by landing on insertion order.
  return cambios({{kPesetas, "Pts", 166.386}, {kMarcos, "DM", 1.95583}, {kLiras, "Lit", 1936.27}});
}

TEST(ExchangeRows, TheRowInUseIsTheNearestAtOrAfterTheStoredDescription) {
  struct Case {
    const char* setting;
    const char* descripcio;
    const char* simbolo1;
    double valor;
  };
  // The setting need not match exactly. "€ -> Alemania" sorts just before the Marcos row and finds
  // it. "€ -> B" falls between Alemania and España and finds Pesetas. "€ -> Zambia" sorts after
  // every row and falls back to the last one.
  const Case cases[] = {
      {kMarcos, kMarcos, "DM", 1.95583},
      {"€ -> Alemania", kMarcos, "DM", 1.95583},
      {"€ -> B", kPesetas, "Pts", 166.386},
      {kLiras, kLiras, "Lit", 1936.27},
      {"€ -> Zambia", kLiras, "Lit", 1936.27},  // none after it: the last row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    auto t = threeRates();
    ExchangeRows rows(*t, Notation::european());
    const std::optional<ExchangeRow> row = rows.findRowInUse(QString::fromUtf8(c.setting));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->descripcio, QString::fromUtf8(c.descripcio));
    EXPECT_EQ(row->simbolo1, QString::fromUtf8(c.simbolo1));
    EXPECT_EQ(row->simbolo2, QStringLiteral("€"));
    EXPECT_DOUBLE_EQ(row->valor, c.valor);
    EXPECT_EQ(rows.currentDescription(), QString::fromUtf8(c.descripcio));
    EXPECT_EQ(t->indexName(), QStringLiteral("DESCRIPCIO"));
  }

  // An empty factor reads 0; an empty table gives no row.
  auto noFactor = cambios({{kMarcos, "DM", std::nullopt}});
  // The missing factor comes back as 0 rather than as no row.
  EXPECT_EQ(ExchangeRows(*noFactor, Notation::european()).findRowInUse(QString::fromUtf8(kMarcos))->valor, 0);
  auto empty = cambios({});
  EXPECT_FALSE(ExchangeRows(*empty, Notation::european()).findRowInUse(QString::fromUtf8(kMarcos)).has_value());
  // Never created with createEmpty(), so the table cannot be opened and findRowInUse returns
  // nothing.
  Table closed(QStringLiteral("cambios"));  // no file: cannot be opened
  EXPECT_FALSE(ExchangeRows(closed, Notation::european()).findRowInUse(QString::fromUtf8(kMarcos)).has_value());
}

TEST(ExchangeRows, TheEditorShowsTheCurrentRowAsTexts) {
  struct Case {
    Notation notation;
    const char* descripcio;
    const char* valor;
  };
  // The notation only picks the decimal mark; no grouping is shown, so 1936.27 reads "1936,27" or
  // "1936.27".
  const Case cases[] = {
      {Notation::european(), kLiras, "1936,27"},
      {Notation::american(), kLiras, "1936.27"},
      {Notation::european(), kMarcos, "1,95583"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.valor);
    auto t = threeRates();
    ExchangeRows rows(*t, c.notation);
    rows.findRowInUse(QString::fromUtf8(c.descripcio));
    const ExchangeRowTexts texts = rows.currentTexts();
    EXPECT_EQ(texts.descripcio, QString::fromUtf8(c.descripcio));
    EXPECT_EQ(texts.simbolo2, QStringLiteral("€"));
    EXPECT_EQ(texts.valor, QString::fromLatin1(c.valor));
    // currentRow() follows the table's own cursor.
    EXPECT_EQ(rows.currentRow(), t->currentRow());
  }
  auto noFactor = cambios({{kMarcos, "DM", std::nullopt}});
  // An unset VALOR shows as an empty text, not as "0".
  EXPECT_EQ(ExchangeRows(*noFactor, Notation::european()).currentTexts().valor, QString());
  auto empty = cambios({});
  ExchangeRows none(*empty, Notation::european());
  EXPECT_EQ(none.currentTexts().descripcio, QString());
  // With no rows there is no current row, which is reported as -1.
  EXPECT_EQ(none.currentRow(), -1);
}

TEST(ExchangeRows, ATypedFactorIsStoredUnchangedOrRefused) {
  struct Case {
    Notation notation;
    const char* typed;
    Store result;
    std::optional<double> stored;  // VALOR afterwards; none: empty
  };
  // Typed text is trimmed and parsed in the notation. A value that differs from the current
  // 1.95583 is Stored. An equal one is Unchanged. Unparsable text such as "1.5." is Refused and
  // leaves VALOR as it was. Empty or blank text is Stored as an empty field.
  const Case cases[] = {
      {Notation::european(), "2,5", Store::Stored, 2.5},
      {Notation::european(), " 1.936,27 ", Store::Stored, 1936.27},  // grouping accepted, blanks trimmed
      {Notation::american(), "1,936.27", Store::Stored, 1936.27},
      {Notation::american(), "2.5", Store::Stored, 2.5},
      {Notation::european(), "1,95583", Store::Unchanged, 1.95583},
      {Notation::american(), "1.95583", Store::Unchanged, 1.95583},
      {Notation::european(), "abc", Store::Refused, 1.95583},
      {Notation::european(), "1.5.", Store::Refused, 1.95583},
      {Notation::european(), "", Store::Stored, std::nullopt},
      {Notation::european(), "  ", Store::Stored, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto t = threeRates();
    ExchangeRows rows(*t, c.notation);
    rows.findRowInUse(QString::fromUtf8(kMarcos));
    EXPECT_EQ(rows.storeValor(QString::fromUtf8(c.typed)), c.result);
    const QVariant valor = t->value(QStringLiteral("VALOR"));
    EXPECT_EQ(valor.isValid(), c.stored.has_value());
    if (c.stored) {
      EXPECT_DOUBLE_EQ(valor.toDouble(), *c.stored);
    }
    // Only a Stored result may leave the table modified; Unchanged and Refused must not touch it.
    EXPECT_EQ(t->isModified(), c.result == Store::Stored);
  }

  // An empty factor typed again into an empty field stores nothing.
  auto noFactor = cambios({{kMarcos, "DM", std::nullopt}});
  ExchangeRows rows(*noFactor, Notation::european());
  // Clearing a field that is already empty counts as Unchanged, so nothing is written.
  EXPECT_EQ(rows.storeValor(QString()), Store::Unchanged);
  // A closed table stores nothing and refuses nothing.
  Table closed(QStringLiteral("cambios"));
  // A closed table yields Unchanged even for unparsable text, so no refusal is reported.
  EXPECT_EQ(ExchangeRows(closed, Notation::european()).storeValor(QStringLiteral("abc")), Store::Unchanged);
}

TEST(ExchangeRows, EditorTextsAreStoredWhenTheyDiffer) {
  auto t = threeRates();
  ExchangeRows rows(*t, Notation::european());
  rows.findRowInUse(QString::fromUtf8(kMarcos));
  // The same text as the field returns false and leaves the table unmodified.
  EXPECT_FALSE(rows.storeField(QStringLiteral("SIMBOLO1"), QStringLiteral("DM")));
  EXPECT_FALSE(t->isModified());
  EXPECT_TRUE(rows.storeField(QStringLiteral("SIMBOLO1"), QStringLiteral("DEM")));
  EXPECT_EQ(t->value(QStringLiteral("SIMBOLO1")).toString(), QStringLiteral("DEM"));
  // An empty text clears the field instead of storing an empty string.
  EXPECT_TRUE(rows.storeField(QStringLiteral("SIMBOLO1"), QString()));
  EXPECT_FALSE(t->value(QStringLiteral("SIMBOLO1")).isValid());  // empty stores an empty field
}

TEST(ExchangeRows, DeletingIsRefusedWithoutARealRow) {
  struct Case {
    const char* name;
    std::initializer_list<Row> rows;
    std::optional<std::string> refusal;
  };
  // A row whose description is the placeholder " Escoja valor", with its leading blank, is refused
  // like an empty table.
  const Case cases[] = {
      {"empty table", {}, "Escoja antes cambio a borrar"},
      {"the placeholder", {{" Escoja valor", "", std::nullopt}}, "Escoja antes cambio a borrar"},
      {"a rate", {{kMarcos, "DM", 1.95583}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = cambios(c.rows);
    ExchangeRows rows(*t, Notation::european());
    EXPECT_EQ(rows.deleteRefusal(), c.refusal);
  }
  auto t = cambios({{kMarcos, "DM", 1.95583}});
  ExchangeRows rows(*t, Notation::european());
  // The question embeds the current row's description.
  EXPECT_EQ(rows.deleteQuestion(), std::string("¿Eliminar ") + kMarcos + " ?");
  EXPECT_TRUE(rows.removeCurrent());
  EXPECT_TRUE(t->isEmpty());
  // The only row is gone, so a second remove fails.
  EXPECT_FALSE(rows.removeCurrent());
  EXPECT_EQ(ExchangeRows::addQuestion(), "¿Añadir nueva entrada?");
}

TEST(ExchangeRows, ARowMayBeAppliedWithAReadableFactorAndALocalSymbol) {
  struct Case {
    const char* valor;
    const char* simbolo1;
    Notation notation;
    bool may;
  };
  // Applying needs a factor that parses, blanks trimmed, in the notation, and a symbol that is not
  // blank; an empty factor is refused even with a symbol.
  const Case cases[] = {
      {"2,5", "Pr", Notation::european(), true},
      {" 1.936,27 ", "Lit", Notation::european(), true},
      {"1,936.27", "Lit", Notation::american(), true},
      {"", "XX", Notation::european(), false},
      {"2,5", "", Notation::european(), false},
      {"2,5", "  ", Notation::european(), false},
      {"abc", "XX", Notation::european(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.valor) + " / " + c.simbolo1);
    EXPECT_EQ(ExchangeRows::mayApply(QString::fromUtf8(c.valor), QString::fromUtf8(c.simbolo1), c.notation), c.may);
  }
}

TEST(ExchangeRows, TheAppliedNoticeFollowsTheLanguage) {
  struct Case {
    const char* idioma;
    std::string notice;
  };
  // "engl" gets English text; "cata" and an empty language fall back to the Spanish notice.
  const Case cases[] = {
      {"espa", std::string("Cambiado conversión display a: ") + kPesetas},
      {"engl", std::string("Changed display converter to: ") + kPesetas},
      {"cata", std::string("Cambiado conversión display a: ") + kPesetas},  // no text of its own
      {"", std::string("Cambiado conversión display a: ") + kPesetas},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idioma);
    EXPECT_EQ(ExchangeRows::appliedNotice(QString::fromLatin1(c.idioma), QString::fromUtf8(kPesetas)), c.notice);
  }
}

}  // namespace
}  // namespace numira::organizer
