#pragma once

#include <QString>
#include <QStringList>

#include "stats/recordkeys.h"

namespace numira::table {
class Table;
}

namespace numira::stats {

// The export dialog's title, proposed name and filter list of "Exportar
// listado" (the grid first) and of "Exportar imágen" (the pictures first).
inline constexpr const char* kGridExportTitle = "Exportar archivo";
inline constexpr const char* kGridExportName = "Listado1";
QString gridExportFilter();

// What a chosen file's extension asks for.
enum class GridFormat { Spreadsheet, Rtf, Tabs, Picture, Unknown };
GridFormat gridFormatOf(const QString& path);

// Writes the table's visible rows and the given columns (fields with their
// titles, as the grid shows them) to `path` in the format its extension
// names, atomically. Returns the message to show: "Exportado a archivo: " +
// path; "Error de exportación" when the write failed (nothing is left at
// the path); "Ha cancelado la exportación" for a picture type;
// "Formato de exportación incompatible" for any other extension.
QString exportGrid(table::Table& table, const QStringList& fields, const QStringList& titles, const QString& path,
                   const TextLookup& texts = {});

}  // namespace numira::stats
