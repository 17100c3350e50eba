#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <vector>

#include "table.h"

namespace numira::table {

// The contents of a table file: the stored fields and the rows, each row one
// value per field (an invalid QVariant for an empty field). The layout is
// described in docs/table-files.md.
struct TableFileData {
  std::vector<FieldDef> fields;
  std::vector<std::vector<QVariant>> rows;
};

enum class TableFileResult { Loaded, Missing, Unreadable, Invalid };

// Reads a table document; false with a message (naming the line) when it is
// not one.
bool parseTableXml(const QByteArray& bytes, TableFileData& out, QString* error = nullptr);
// Writes a table document; false with a message when a value cannot be written.
bool tableXml(const TableFileData& data, QByteArray& out, QString* error = nullptr);

TableFileResult readTableFile(const QString& path, TableFileData& out, QString* error = nullptr);
// Writes the file atomically: the old file stays whole until the new one is
// complete. False with a message on failure.
bool writeTableFile(const QString& path, const TableFileData& data, QString* error = nullptr);

// The type names of the file ("text", "integer", "smallint", "float", "date").
QString fieldTypeName(FieldType type);
bool fieldTypeFromName(const QString& name, FieldType& type);

}  // namespace numira::table
