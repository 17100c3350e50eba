/*
 * Converts table contents to and from a versioned XML document and reads or writes that document
 * as a file. parseTableXml walks a root "table" element: one "fields" element, which must come
 * before any "rows", and then rows of "col" elements matched to fields by name, each text turned
 * into the field's type by readValue. tableXml writes the same layout back, leaves out empty
 * values, and switches to base64 for text that XML cannot carry. readTableFile tells a missing
 * file apart from an unreadable or invalid one, and writeTableFile passes the finished bytes to an
 * atomic writer.
 */
#include "tablefile.h"

#include <QDate>
#include <QFile>
#include "base/savefile.h"
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <limits>

namespace numira::table {

namespace {

constexpr auto kRoot = "table";
constexpr auto kFormatVersion = "1";

// Characters an XML 1.0 document can carry. A carriage return can, but only
// as a character reference, since readers turn a bare one into a line feed.
bool xmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Checks one UTF-16 unit at a time. A lone surrogate, or a high surrogate with no low one after
// it, makes the text unwritable, and so does a control character such as U+0001.
bool writableAsXml(const QString& text) {
  for (qsizetype k = 0; k < text.size(); ++k) {
    const QChar c = text[k];
    if (c.isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
      ++k;  // a pair is a character beyond U+FFFF, always allowed
      continue;
    }
    if (c.isSurrogate() || !xmlChar(c.unicode())) return false;
  }
  return true;
}

// Writes each carriage return as the reference &#13; and the runs between them as plain
// characters. For example, "a\rb" is written as a, &#13;, b, so a reader gets the carriage return
// back instead of a line feed.
void writeText(QXmlStreamWriter& xml, const QString& text) {
  qsizetype start = 0;
  for (qsizetype k = 0; k < text.size(); ++k) {
    if (text[k] == u'\r') {
      if (k > start) xml.writeCharacters(text.mid(start, k - start));
      xml.writeEntityReference(QStringLiteral("#13"));
      start = k + 1;
    }
  }
  if (start < text.size()) xml.writeCharacters(text.mid(start));
}

// A float is written in the shortest form that reads back as the same double, so 0.1 is written as
// "0.1". A date is written as yyyy-MM-dd, the only pattern readValue accepts for dates.
QString valueText(FieldType type, const QVariant& v) {
  switch (type) {
    case FieldType::Text: return v.toString();
    case FieldType::Integer:
    case FieldType::SmallInt: return QString::number(v.toInt());
    case FieldType::Float: return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case FieldType::Date: return v.toDate().toString(Qt::ISODate);
  }
  return {};
}

bool readValue(const FieldDef& field, const QString& text, QVariant& out, QString& why) {
  // An empty text reads as an empty field whatever the type. An empty text written from a valid
  // but empty string therefore comes back as an empty field.
  if (text.isEmpty()) {
    out = QVariant();
    return true;
  }
  bool ok = false;
  switch (field.type) {
    case FieldType::Text:
      out = text;
      return true;
    case FieldType::Integer: {
      const int v = text.toInt(&ok);
      if (!ok) break;
      out = v;
      return true;
    }
    case FieldType::SmallInt: {
      // The value is checked against the short range, so "40000" fails, but it is stored as an
      // int, matching what the table holds for SmallInt.
      const short v = text.toShort(&ok);
      if (!ok) break;
      out = static_cast<int>(v);
      return true;
    }
    case FieldType::Float: {
      const double v = text.toDouble(&ok);
      // A number that does not parse, or that parses to a value that is not finite, is refused.
      if (!ok || !std::isfinite(v)) break;
      out = v;
      return true;
    }
    case FieldType::Date: {
      const QDate v = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
      if (!v.isValid()) break;
      out = v;
      return true;
    }
  }
  why = QStringLiteral("\"%1\" is not a %2 value").arg(text, fieldTypeName(field.type));
  return false;
}

}  // namespace

QString fieldTypeName(FieldType type) {
  switch (type) {
    case FieldType::Text: return QStringLiteral("text");
    case FieldType::Integer: return QStringLiteral("integer");
    case FieldType::SmallInt: return QStringLiteral("smallint");
    case FieldType::Float: return QStringLiteral("float");
    case FieldType::Date: return QStringLiteral("date");
  }
  return {};
}

bool fieldTypeFromName(const QString& name, FieldType& type) {
  for (FieldType t : {FieldType::Text, FieldType::Integer, FieldType::SmallInt, FieldType::Float, FieldType::Date}) {
    if (name == fieldTypeName(t)) {
      type = t;
      return true;
    }
  }
  return false;
}

// The result is built in a local and moved into out only at the end, so out is left as it was when
// parsing fails.
bool parseTableXml(const QByteArray& bytes, TableFileData& out, QString* error) {
  QXmlStreamReader xml(bytes);
  TableFileData data;
  QString why;

  // Prefixes the reader's current line number and always yields false, so each check can return
  // its result directly.
  auto fail = [&](const QString& what) {
    if (error) *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(what);
    return false;
  };
  // readNextStartElement returns false both at the end tag of the current element and on an error.
  // That is why the loops below check hasError after they end.
  auto nextElement = [&]() -> bool {  // next start element inside the current one
    return xml.readNextStartElement();
  };

  if (!nextElement()) return fail(xml.hasError() ? xml.errorString() : QStringLiteral("no table document"));
  if (xml.name() != QLatin1String(kRoot)) return fail(QStringLiteral("the document is not a table"));
  // Only version "1" is accepted. A missing version attribute compares as empty and fails here.
  if (const auto version = xml.attributes().value(QLatin1String("version")); version != QLatin1String(kFormatVersion)) {
    return fail(QStringLiteral("unknown table format version \"%1\"").arg(version));
  }

  bool sawFields = false;
  while (nextElement()) {
    if (xml.name() == u"fields" && !sawFields) {
      sawFields = true;
      while (nextElement()) {
        if (xml.name() != u"field") return fail(QStringLiteral("unexpected element <%1>").arg(xml.name()));
        const QXmlStreamAttributes a = xml.attributes();
        FieldDef field;
        field.name = a.value(QLatin1String("name")).toString();
        if (field.name.isEmpty()) return fail(QStringLiteral("a field without a name"));
        // Names are compared without regard to case, the same way col names are matched to fields
        // below. So "Name" and "NAME" count as the same field.
        for (const FieldDef& other : data.fields) {
          if (other.name.compare(field.name, Qt::CaseInsensitive) == 0) {
            return fail(QStringLiteral("the field %1 is described twice").arg(field.name));
          }
        }
        if (!fieldTypeFromName(a.value(QLatin1String("type")).toString(), field.type)) {
          return fail(QStringLiteral("the field %1 has an unknown type \"%2\"").arg(field.name, a.value(QLatin1String("type"))));
        }
        // The size attribute is optional; a field without it keeps size 0.
        if (a.hasAttribute(QLatin1String("size"))) {
          bool ok = false;
          field.size = a.value(QLatin1String("size")).toInt(&ok);
          if (!ok || field.size < 0) return fail(QStringLiteral("the field %1 has a bad size").arg(field.name));
        }
        field.label = a.value(QLatin1String("label")).toString();
        data.fields.push_back(field);
        // Anything inside a field element is ignored. Skipping to its end tag lets the next call
        // read the following sibling.
        xml.skipCurrentElement();
      }
    } else if (xml.name() == u"rows" && sawFields) {
      while (nextElement()) {
        if (xml.name() != u"row") return fail(QStringLiteral("unexpected element <%1>").arg(xml.name()));
        // Each row gets one slot per field. A field with no col stays an invalid QVariant, which
        // is how empty values that tableXml omitted come back.
        std::vector<QVariant> row(data.fields.size());
        std::vector<bool> seen(data.fields.size(), false);
        while (nextElement()) {
          if (xml.name() != u"col") return fail(QStringLiteral("unexpected element <%1>").arg(xml.name()));
          const QString name = xml.attributes().value(QLatin1String("name")).toString();
          const bool base64 = xml.attributes().value(QLatin1String("encoding")) == u"base64";
          std::size_t k = 0;
          while (k < data.fields.size() && data.fields[k].name.compare(name, Qt::CaseInsensitive) != 0) ++k;
          if (k == data.fields.size()) return fail(QStringLiteral("a value for the unknown field \"%1\"").arg(name));
          if (seen[k]) return fail(QStringLiteral("two values for the field %1 in one row").arg(name));
          seen[k] = true;
          // Reads up to the col's end tag, so the next nextElement continues with the following
          // col.
          QString text = xml.readElementText();
          if (xml.hasError()) return fail(xml.errorString());
          if (base64) {
            // With abort-on-error decoding, bad base64 gives an empty result instead of partly
            // decoded bytes.
            const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) return fail(QStringLiteral("the value of %1 is not valid base64").arg(name));
            text = QString::fromUtf8(*decoded);
          }
          if (!readValue(data.fields[k], text, row[k], why)) return fail(data.fields[k].name + QStringLiteral(": ") + why);
        }
        // The col loop also stops on an error. Breaking here drops the partial row, and the error
        // is reported once at the check after the loops.
        if (xml.hasError()) break;
        data.rows.push_back(std::move(row));
      }
    } else {
      return fail(QStringLiteral("unexpected element <%1>").arg(xml.name()));
    }
    if (xml.hasError()) break;
  }
  if (!xml.hasError()) {
    // Nothing but blanks and comments may follow the root element.
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement() || (xml.isCharacters() && !xml.isWhitespace())) {
        return fail(QStringLiteral("text after the end of the table"));
      }
    }
  }
  if (xml.hasError()) return fail(xml.errorString());
  // Rows are only accepted after fields, so this catches a root element with no children.
  if (!sawFields) return fail(QStringLiteral("the table has no field descriptions"));
  out = std::move(data);
  return true;
}

bool tableXml(const TableFileData& data, QByteArray& out, QString* error) {
  out.clear();
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(1);
  xml.writeStartDocument();
  xml.writeStartElement(QLatin1String(kRoot));
  xml.writeAttribute(QStringLiteral("version"), QLatin1String(kFormatVersion));
  xml.writeStartElement(QStringLiteral("fields"));
  for (const FieldDef& field : data.fields) {
    xml.writeEmptyElement(QStringLiteral("field"));
    xml.writeAttribute(QStringLiteral("name"), field.name);
    xml.writeAttribute(QStringLiteral("type"), fieldTypeName(field.type));
    // The size is kept only for text fields; the declared size of any other type is not written.
    if (field.type == FieldType::Text) xml.writeAttribute(QStringLiteral("size"), QString::number(field.size));
    if (!field.label.isEmpty()) xml.writeAttribute(QStringLiteral("label"), field.label);
  }
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("rows"));
  for (const auto& row : data.rows) {
    xml.writeStartElement(QStringLiteral("row"));
    // Both bounds are checked, so a row shorter than the field list writes only the values it has.
    for (std::size_t k = 0; k < data.fields.size() && k < row.size(); ++k) {
      // Empty values produce no col element at all.
      if (!row[k].isValid()) continue;
      const QString text = valueText(data.fields[k].type, row[k]);
      xml.writeStartElement(QStringLiteral("col"));
      xml.writeAttribute(QStringLiteral("name"), data.fields[k].name);
      if (writableAsXml(text)) {
        writeText(xml, text);
      } else {
        // Control characters have no place in XML text; such a value is kept
        // as base64 of its UTF-8 bytes rather than lost.
        xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        xml.writeCharacters(QString::fromLatin1(text.toUtf8().toBase64()));
      }
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  if (xml.hasError()) {
    if (error) *error = QStringLiteral("the table could not be written as XML");
    return false;
  }
  return true;
}

// Missing means only that the path does not exist. That case gets the fixed message the table
// expects, while open and read failures give Unreadable and parse failures give Invalid.
TableFileResult readTableFile(const QString& path, TableFileData& out, QString* error) {
  QFile file(path);
  if (!file.exists()) {
    if (error) *error = QStringLiteral("Missing data provider or data packet");
    return TableFileResult::Missing;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = path + QStringLiteral(": ") + file.errorString();
    return TableFileResult::Unreadable;
  }
  const QByteArray bytes = file.readAll();
  // readAll does not report failure itself; the device error is checked afterwards so that a short
  // read is not parsed as a whole file.
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = path + QStringLiteral(": ") + file.errorString();
    return TableFileResult::Unreadable;
  }
  QString why;
  if (!parseTableXml(bytes, out, &why)) {
    if (error) *error = path + QStringLiteral(", ") + why;
    return TableFileResult::Invalid;
  }
  return TableFileResult::Loaded;
}

bool writeTableFile(const QString& path, const TableFileData& data, QString* error) {
  QByteArray bytes;
  // The XML is built completely in memory first, so a failure to build it never touches the file
  // on disk.
  if (!tableXml(data, bytes, error)) return false;
  QString why;
  if (base::writeFileAtomically(path, bytes, &why)) return true;
  if (error) *error = path + QStringLiteral(": ") + why;
  return false;
}

}  // namespace numira::table
