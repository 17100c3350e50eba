/*
 * Builds the report the organizer exports from one table view and writes it to a file. Options are
 * scanned into ExportOptions, and the table word picks one of the data module's three tables. That
 * table is opened from the chosen folder and filtered as its view is, then turned into a Report
 * that organizer::exportReport writes in the requested type. A NotationScope keeps the requested
 * notation current from before the data module is built until the command returns. Usage problems
 * go to err with status 2; runtime failures go to out as "error:" lines with status 1.
 */
#include "exportcommand.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <ostream>

#include "base/mask.h"
#include "base/notation.h"
#include "cli/options.h"
#include "organizer/organizertables.h"
#include "organizer/report.h"

namespace numira::cli {

const char* const kExportUsage =
    "  export TABLE --type rtf|txt|xlsx|csv [--pending] [--page correo|web]\n"
    "         [--folder DIR] [--notation E|A] OUTPUT\n"
    "      Writes the report the organizer exports from a view of TABLE\n"
    "      (tareas, direcciones or caja) to OUTPUT, and prints the file and\n"
    "      the number of rows. --pending keeps the tasks not done; --page\n"
    "      chooses the addresses' page, correo (default) or web. The tables\n"
    "      are read from DIR, by default the program folder; numbers are\n"
    "      written in the notation (default A), the cash total through the\n"
    "      calculator's display mask.\n";

namespace {

using organizer::ExportType;
using organizer::Report;

struct ExportOptions {
  std::optional<ExportType> type;
  bool pending = false;
  std::optional<int> page;  // 0 correo, 1 web
  std::optional<QString> folder;
  // Defaults to A, as the usage text says; --notation replaces it through takeNotation.
  base::Notation notation = base::Notation::american();
  std::vector<std::string> operands;
};

// Usage problems go to err, followed by the whole export usage text, with exit status 2.
int usage(std::ostream& err, const std::string& problem) {
  err << "numira-cli: " << problem << "\n"
      << "usage:\n"
      << kExportUsage;
  return 2;
}

// Runtime failures, such as a missing folder or a table that does not open, are written to out
// rather than err, with status 1.
int failure(std::ostream& out, const std::string& message) {
  out << "error: " << message << "\n";
  return 1;
}

// The match is case-sensitive, so "RTF" gives nullopt, and take turns that into a usage problem.
std::optional<ExportType> typeNamed(const std::string& name) {
  if (name == "rtf") return ExportType::RichText;
  if (name == "txt") return ExportType::PlainText;
  if (name == "xlsx") return ExportType::Spreadsheet;
  if (name == "csv") return ExportType::Csv;
  return std::nullopt;
}

// The notation in force while the report is built, as numira's run sets it,
// and the previous one back afterwards.
class NotationScope {
public:
  // Saves the notation in force before installing the new one, so the destructor can restore it on
  // every return path, early failures included.
  explicit NotationScope(base::Notation notation) : previous_(base::Notation::current()) {
    base::Notation::setCurrent(notation);
  }
  ~NotationScope() { base::Notation::setCurrent(previous_); }
  // Not copyable: a copy would restore previous_ a second time when it is destroyed.
  NotationScope(const NotationScope&) = delete;
  NotationScope& operator=(const NotationScope&) = delete;

private:
  base::Notation previous_;
};

}  // namespace

int exportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const std::function<QString()>& programFolder) {
  ExportOptions options;
  // Tells scanOptions whether a name is a bare flag, takes a value, or is unknown; any name not
  // listed here is Unknown.
  const auto use = [](const std::string& name) {
    if (name == "--pending") return OptionUse::Flag;
    if (name == "--type" || name == "--page" || name == "--folder" || name == "--notation") return OptionUse::Value;
    return OptionUse::Unknown;
  };
  // Stores one option. A non-empty return is the problem text, which scanOptions reports and which
  // becomes a usage error; an unknown --type also leaves options.type empty.
  const auto take = [&options](const std::string& name, const std::string& value) -> std::string {
    if (name == "--pending") {
      options.pending = true;
    } else if (name == "--type") {
      options.type = typeNamed(value);
      if (!options.type) return "unknown type " + value + " (rtf, txt, xlsx or csv)";
    } else if (name == "--page") {
      if (value == "correo") {
        options.page = 0;
      } else if (value == "web") {
        options.page = 1;
      } else {
        return "unknown page " + value + " (correo or web)";
      }
    } else if (name == "--folder") {
      options.folder = QString::fromStdString(value);
    } else if (name == "--notation") {
      return takeNotation(value, options.notation);
    }
    return {};
  };
  // Scanning starts at index 1 to skip the command word; the remaining words collect in operands,
  // so operands[0] is TABLE and operands[1] is OUTPUT.
  if (const std::string problem = scanOptions(args, 1, use, take, options.operands); !problem.empty())
    return usage(err, problem);
  if (options.operands.size() != 2) return usage(err, "export takes TABLE and OUTPUT");
  if (!options.type) return usage(err, "export needs --type");
  // The table word is compared in lower case, so "Tareas" and "CAJA" are accepted.
  const QString tableWord = QString::fromStdString(options.operands[0]).toLower();
  const bool tasks = tableWord == QLatin1String("tareas");
  const bool addresses = tableWord == QLatin1String("direcciones");
  const bool cash = tableWord == QLatin1String("caja");
  if (!tasks && !addresses && !cash)
    return usage(err, "unknown table " + options.operands[0] + " (tareas, direcciones or caja)");
  // An option for another table is a usage error rather than being ignored; for example, `export
  // caja --page web ...` stops here with status 2.
  if (options.pending && !tasks) return usage(err, "--pending applies to tareas");
  if (options.page && !addresses) return usage(err, "--page applies to direcciones");

  // programFolder is called only when --folder is absent.
  const QString base = options.folder ? *options.folder : programFolder();
  if (!QFileInfo(base).isDir()) return failure(out, "no such folder: " + base.toStdString());
  // Installed before the data module and the report are built, so every number formatted while
  // exporting uses the requested notation.
  const NotationScope notation(options.notation);
  organizer::DataModule1 data(base);
  // A reference into data, which lives until the end of this call, as table does.
  table::Table& table = tasks ? data.Tareas : addresses ? data.Direccio : data.caja;
  QString error;
  if (!table.open(&error)) return failure(out, table.fileName().toStdString() + ": " + error.toStdString());

  // The views' filters and texts, as the organizer's pages set them.
  Report report;
  if (tasks) {
    // The filter is switched on only with --pending; without it, the filter stays off.
    table.setFiltered(options.pending);  // the view's filter Hecho='No' is declared by the data module
    report = organizer::listReport(table, QStringLiteral("Lista de Tareas   "),
                                   {QStringLiteral("FECHA"), QStringLiteral("HORARIO"), QStringLiteral("TAREA")},
                                   {QStringLiteral("Fecha"), QStringLiteral("Horario"), QStringLiteral("Tarea")});
  } else if (addresses) {
    // With no --page the correo page (0) is used.
    const bool web = options.page.value_or(0) == 1;
    // The addresses view selects its rows by the modo expression, then switches filtering on; a
    // filter the table rejects is a runtime failure carrying the table's error text.
    if (!table.setFilter(web ? QStringLiteral("modo=1") : QStringLiteral("modo=0"), &error))
      return failure(out, error.toStdString());
    table.setFiltered(true);
    report = web ? organizer::listReport(table, QStringLiteral("Directorio web"),
                                         {QStringLiteral("NOMBRE"), QStringLiteral("TIPO"), QStringLiteral("WEB")},
                                         {QStringLiteral("Nombre"), QStringLiteral("Tipo"), QStringLiteral("Web")})
                 : organizer::listReport(
                       table, QStringLiteral("Direcciones de correo"),
                       {QStringLiteral("NOMBRE"), QStringLiteral("TELEFONO"), QStringLiteral("DIRECCION")},
                       {QStringLiteral("Nombre"), QStringLiteral("Teléfono"), QStringLiteral("Dirección")});
  } else {
    // Captured by value, so the total formatter uses the requested notation together with the
    // calculator's start mask.
    const base::Notation inForce = options.notation;
    report = organizer::cashReport(
        table, QString(),
        {QStringLiteral("Código"), QStringLiteral("Concepto"), QStringLiteral("Cant."), QStringLiteral("Precio"),
         QStringLiteral("Importe")},
        [inForce](double total) {
          return QString::fromStdString(base::formatMask(total, base::kCalculatorStartMask, inForce));
        });
  }

  const QString output = QString::fromStdString(options.operands[1]);
  if (!organizer::exportReport(report, *options.type, output, &error)) return failure(out, error.toStdString());
  // On success, two tab-separated lines give OUTPUT as typed and the number of rows in the built
  // report.
  out << "file\t" << options.operands[1] << "\n"
      << "rows\t" << report.rows.size() << "\n";
  return 0;
}

}  // namespace numira::cli
