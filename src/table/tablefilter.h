#pragma once

#include <QCollator>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "table.h"

namespace numira::table {

// A table filter text read into conditions: "FIELD op value" joined by AND,
// op one of = <> != < <= > >=, value a 'quoted text' (a quote inside doubled)
// or a number written with ".". Field names compare without regard to case,
// so "Hecho='No'" filters the field HECHO.
//
// Text fields compare equal only when the texts are exactly equal (an empty
// field reads as ""), and order by the collator. Number and date fields
// compare by value, and an empty one matches no condition.
class TableFilter {
public:
  // Reads the text; an empty text lets every record through. Nothing on a
  // text that does not follow the form, with a message saying where.
  static std::optional<TableFilter> parse(const QString& text, QString* error = nullptr);

  // Resolves the field names and reads the values as the fields' types.
  bool bind(const std::vector<FieldDef>& fields, QString* error = nullptr);

  bool matches(const std::vector<QVariant>& values, const QCollator& collator) const;

private:
  enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
  struct Term {
    QString fieldName;
    Op op = Op::Eq;
    QString literal;
    bool quoted = false;
    int field = -1;
    FieldType type = FieldType::Text;
    QVariant value;
  };
  std::vector<Term> terms_;
};

}  // namespace numira::table
