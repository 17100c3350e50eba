/*
 * Turns a filter text into terms in parse, ties each term to a field and a typed value in bind,
 * and tests one record's values against every term in matches. The calls must run in that order.
 * parse fills fieldName, op and literal. bind sets field, type and value. matches indexes the
 * record's values by field, so it needs a successful bind against the same field list the values
 * follow. A record passes only when every term holds, so a filter with no terms lets every record
 * through.
 */
#include "tablefilter.h"

#include <QDate>

namespace numira::table {

namespace {

// The position counts from 1, so a failure at index 0 reads "position 1".
QString where(const QString& text, qsizetype pos) {
  return QStringLiteral("filter \"%1\", position %2: ").arg(text).arg(pos + 1);
}

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Tries each form on the trimmed text and returns the first valid date, so the year-first form
// wins; "d/M/yyyy" takes the one-digit days and months that "dd/MM/yyyy" rejects.
std::optional<QDate> readDate(const QString& text) {
  for (const QString& form : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy")}) {
    const QDate date = QDate::fromString(text.trimmed(), form);
    if (date.isValid()) return date;
  }
  return std::nullopt;
}

}  // namespace

std::optional<TableFilter> TableFilter::parse(const QString& text, QString* error) {
  TableFilter filter;
  const qsizetype n = text.size();
  qsizetype i = 0;
  auto skipBlanks = [&] {
    while (i < n && text[i].isSpace()) ++i;
  };
  // The message points at i as it stands when fail is called, so callers rewind i to the start of
  // the bad token first.
  auto fail = [&](const QString& what) {
    if (error) *error = where(text, i) + what;
    return std::nullopt;
  };

  skipBlanks();
  // A blank text gives a filter with no terms.
  if (i == n) return filter;
  for (;;) {
    Term term;
    // Field name, bare or in brackets.
    skipBlanks();
    // A bracketed name runs to the next "]" and is trimmed, so it may hold spaces; "[ ]" ends up
    // empty and fails below.
    if (i < n && text[i] == u'[') {
      const qsizetype close = text.indexOf(u']', i + 1);
      if (close < 0) return fail(QStringLiteral("missing \"]\""));
      term.fieldName = text.mid(i + 1, close - i - 1).trimmed();
      i = close + 1;
    } else if (i < n && isNameStart(text[i])) {
      const qsizetype start = i;
      while (i < n && isNameChar(text[i])) ++i;
      term.fieldName = text.mid(start, i - start);
    }
    // Also reached when neither form applies, e.g. a text that starts with a digit or a quote.
    if (term.fieldName.isEmpty()) return fail(QStringLiteral("a field name was expected"));

    skipBlanks();
    const QStringView rest = QStringView(text).mid(i);
    // Two-character operators are tried before their one-character prefixes, so "<=" is not read
    // as "<" followed by a value starting with "=".
    if (rest.startsWith(u"<=")) term.op = Op::Le, i += 2;
    else if (rest.startsWith(u">=")) term.op = Op::Ge, i += 2;
    else if (rest.startsWith(u"<>") || rest.startsWith(u"!=")) term.op = Op::Ne, i += 2;
    else if (rest.startsWith(u'=')) term.op = Op::Eq, i += 1;
    else if (rest.startsWith(u'<')) term.op = Op::Lt, i += 1;
    else if (rest.startsWith(u'>')) term.op = Op::Gt, i += 1;
    else return fail(QStringLiteral("a comparison (=, <>, <, <=, >, >=) was expected"));

    skipBlanks();
    // Inside quotes a doubled quote stands for one, so 'it''s' gives the literal it's; a closing
    // quote ends the literal.
    if (i < n && text[i] == u'\'') {
      ++i;
      bool closed = false;
      while (i < n) {
        if (text[i] == u'\'') {
          if (i + 1 < n && text[i + 1] == u'\'') {
            term.literal += u'\'';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        term.literal += text[i++];
      }
      if (!closed) return fail(QStringLiteral("the quoted text is not closed"));
      term.quoted = true;
    } else {
      // Unquoted values take a sign, digits and dots, then an optional exponent, e.g. "-1.5e3". A
      // date therefore has to be quoted, because the unquoted span stops at its first "-" or "/".
      const qsizetype start = i;
      if (i < n && (text[i] == u'-' || text[i] == u'+')) ++i;
      while (i < n && (text[i].isDigit() || text[i] == u'.')) ++i;
      if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'-' || text[i] == u'+')) ++i;
        while (i < n && text[i].isDigit()) ++i;
      }
      term.literal = text.mid(start, i - start);
      bool ok = false;
      // The text is only checked here and kept as written; bind reads it again as the field's
      // type, and a text field keeps it as text.
      term.literal.toDouble(&ok);
      if (!ok) {
        i = start;
        return fail(QStringLiteral("a quoted text or a number was expected"));
      }
    }
    filter.terms_.push_back(std::move(term));

    skipBlanks();
    if (i == n) break;
    const qsizetype start = i;
    while (i < n && isNameChar(text[i])) ++i;
    // Terms join only on the word AND, in any case, followed by a blank. "AND" at the end of the
    // text or "ANDX" fails, with the position at the word's start.
    if (text.mid(start, i - start).compare(u"AND", Qt::CaseInsensitive) != 0 || i == n || !text[i].isSpace()) {
      i = start;
      return fail(QStringLiteral("\"AND\" or the end was expected"));
    }
  }
  return filter;
}

// Each term takes the first field whose name matches without regard to case. The loop stops at the
// first term that fails and leaves earlier terms bound; field is reset per term, so binding again
// to another field list starts clean.
bool TableFilter::bind(const std::vector<FieldDef>& fields, QString* error) {
  for (Term& term : terms_) {
    term.field = -1;
    for (std::size_t k = 0; k < fields.size(); ++k) {
      if (fields[k].name.compare(term.fieldName, Qt::CaseInsensitive) == 0) {
        term.field = static_cast<int>(k);
        break;
      }
    }
    if (term.field < 0) {
      if (error) *error = QStringLiteral("filter: unknown field \"%1\"").arg(term.fieldName);
      return false;
    }
    // A quoted number still binds to a number field, because the literal is converted again here
    // by type.
    term.type = fields[static_cast<std::size_t>(term.field)].type;
    switch (term.type) {
      case FieldType::Text:
        term.value = term.literal;
        break;
      case FieldType::Integer:
      case FieldType::SmallInt:
      case FieldType::Float: {
        bool ok = false;
        const double v = term.literal.trimmed().toDouble(&ok);
        if (!ok) {
          if (error) *error = QStringLiteral("filter: \"%1\" is not a number for the field %2").arg(term.literal, term.fieldName);
          return false;
        }
        term.value = v;
        break;
      }
      case FieldType::Date: {
        const auto date = readDate(term.literal);
        if (!date) {
          if (error) *error = QStringLiteral("filter: \"%1\" is not a date for the field %2").arg(term.literal, term.fieldName);
          return false;
        }
        term.value = *date;
        break;
      }
    }
  }
  return true;
}

bool TableFilter::matches(const std::vector<QVariant>& values, const QCollator& collator) const {
  for (const Term& term : terms_) {
    const QVariant& v = values[static_cast<std::size_t>(term.field)];
    int cmp = 0;
    // An empty text field reads as "". "=" and "<>" compare exactly and with case, e.g. "abc"
    // against "ABC" gives cmp 1. The orderings go through the collator.
    if (term.type == FieldType::Text) {
      const QString s = v.isValid() ? v.toString() : QString();
      const QString lit = term.value.toString();
      if (term.op == Op::Eq || term.op == Op::Ne) {
        cmp = s == lit ? 0 : 1;
      } else {
        cmp = collator.compare(s, lit);
      }
    } else {
      // An empty number or date field fails every operator, "<>" included.
      if (!v.isValid()) return false;
      if (term.type == FieldType::Date) {
        const QDate a = v.toDate(), b = term.value.toDate();
        cmp = a < b ? -1 : (a > b ? 1 : 0);
      } else {
        const double a = v.toDouble(), b = term.value.toDouble();
        cmp = a < b ? -1 : (a > b ? 1 : 0);
      }
    }
    // Each operator reads the sign of cmp, so for text "=" and "<>" only cmp being 0 or 1 matters.
    bool ok = false;
    switch (term.op) {
      case Op::Eq: ok = cmp == 0; break;
      case Op::Ne: ok = cmp != 0; break;
      case Op::Lt: ok = cmp < 0; break;
      case Op::Le: ok = cmp <= 0; break;
      case Op::Gt: ok = cmp > 0; break;
      case Op::Ge: ok = cmp >= 0; break;
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace numira::table
