/*
 * Maps a chosen file's extension to an export format, then writes the table's grid through
 * organizer's report export. It returns the message to show for each outcome.
 */
#include "stats/gridexport.h"

#include <QFileInfo>

#include "organizer/report.h"

namespace numira::stats {

// Description and pattern alternate, separated by "|", with the grid formats before the picture
// ones.
QString gridExportFilter() {
  return QStringLiteral(
      "Hoja de cálculo Excel (xlsx)|*.xlsx|Documento de Word (rtf)|*.rtf|Texto con tabuladores (txt)|*.txt|"
      "Imágen PNG (png)|*.png|Imágen BMP (bmp)|*.bmp");
}

// The suffix is lowercased, so "DATA.XLSX" counts as a spreadsheet. .doc also maps to RTF, and
// .tab and .tsv to tab-separated text; a missing or other suffix gives Unknown.
GridFormat gridFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"xlsx") return GridFormat::Spreadsheet;
  if (suffix == u"rtf" || suffix == u"doc") return GridFormat::Rtf;
  if (suffix == u"txt" || suffix == u"tab" || suffix == u"tsv") return GridFormat::Tabs;
  if (suffix == u"png" || suffix == u"bmp") return GridFormat::Picture;
  return GridFormat::Unknown;
}

QString exportGrid(table::Table& table, const QStringList& fields, const QStringList& titles, const QString& path,
                   const TextLookup& texts) {
  organizer::ExportType type = organizer::ExportType::Spreadsheet;
  switch (gridFormatOf(path)) {
    case GridFormat::Spreadsheet: type = organizer::ExportType::Spreadsheet; break;
    case GridFormat::Rtf: type = organizer::ExportType::RichText; break;
    case GridFormat::Tabs: type = organizer::ExportType::Tabs; break;
    // Picture and unknown suffixes return before any report is built, so nothing is written to
    // path.
    case GridFormat::Picture:
      return lookup(texts, QStringLiteral("expcancelada"), QStringLiteral("Ha cancelado la exportación"));
    case GridFormat::Unknown:
      return lookup(texts, QStringLiteral("expincompatible"), QStringLiteral("Formato de exportación incompatible"));
  }
  const organizer::Report report = organizer::listReport(table, QString(), fields, titles);
  // The report is built only once the type is known; a false return from exportReport yields the
  // error text instead of the path.
  if (!organizer::exportReport(report, type, path))
    return lookup(texts, QStringLiteral("experror"), QStringLiteral("Error de exportación"));
  return lookup(texts, QStringLiteral("exportado"), QStringLiteral("Exportado a archivo: %1")).arg(path);
}

}  // namespace numira::stats
