/*
 * Holds the statistics state of one window. The constructor opens the data tables and sends every
 * open or save failure to the window's message service. It forwards each posted change to the
 * onPosted slot of that table and keeps the rounding of the calculated columns in step with the
 * window's precision selector. StatsModule::of returns the module found among the window's
 * children, creating it on the first call. exportTableGrid asks for a path, writes the grid's
 * fields and reports the outcome.
 */
#include "stats/pages/statsmodule.h"

#include <QRandomGenerator>
#include <QStandardPaths>

#include "base/services.h"
#include "modframe/modulewindow.h"
#include "stats/gridexport.h"
#include "widgets/tablegrid.h"
#include "widgets/guard.h"

namespace numira::stats {

void ListResults::set(const OneVarResult& result, const QString& medianText) {
  result_ = result;
  median_ = medianText;
  emit changed();
}

StatsModule::StatsModule(modframe::ModuleWindow& window)
    : QObject(&window), window_(window), data_(window.dataFolder()), listResults_(this) {
  setObjectName(QStringLiteral("StatsModule"));
  base::Services& services = window.services();
  const TextLookup lookup = texts();
  data_.onSaveFailed = [&services](const QString& message) { services.message(message.toStdString()); };
  // A change is passed to the slot at the table's index; an empty slot drops the notice.
  data_.onPosted = [this](DataTable which) {
    if (auto& posted = onPosted[static_cast<int>(which)]) posted(which);
  };
  for (const QString& failure : data_.open()) services.message(failure.toStdString());
  // The calculated columns round to the precision in force, and follow it
  // when the selector changes.
  const auto applyPrecision = [this](int decimals) {
    data_.discreteContext().decimals = decimals;
    data_.groupedContext().decimals = decimals;
    data_.pairsContext().decimals = decimals;
    // Setting the contexts alone would leave the stored columns at the old rounding, so each of
    // the three tables recalculates its rows.
    for (DataTable which : {DataTable::Discrete, DataTable::Grouped, DataTable::Pairs}) data_.table(which).recalculate();
  };
  // Applied once here so the tables match the current precision before any change signal arrives.
  applyPrecision(window.precisionDecimals());
  connect(&window, &modframe::ModuleWindow::precisionChanged, this, [applyPrecision](int decimals) {
    widgets::guarded("deci1Change", [&] { applyPrecision(decimals); });
  });
  // The rows are written after every change; closing writes what an edit
  // left pending and reports a write that fails.
  connect(&window, &modframe::ModuleWindow::closing, this, [this, &services] {
    for (const QString& failure : data_.writeBackAll()) services.message(failure.toStdString());
  });
}

StatsModule& StatsModule::of(modframe::ModuleWindow& window) {
  // Only direct children are searched. The constructor sets this name and makes the window the
  // parent, so every later call returns the same module.
  auto* module = window.findChild<StatsModule*>(QStringLiteral("StatsModule"), Qt::FindDirectChildrenOnly);
  return module != nullptr ? *module : *new StatsModule(window);
}

TextLookup StatsModule::texts() const {
  modframe::ModuleWindow* window = &window_;
  // The lookup keeps a pointer to the window, so it is only usable while the window lives.
  return [window](const QString& key, const QString& builtIn) { return window->text(key, builtIn); };
}

double StatsModule::draw() { return QRandomGenerator::global()->generateDouble(); }

void exportTableGrid(modframe::ModuleWindow& window, const TextLookup& texts, table::Table& table,
                     const widgets::TableGrid& grid, const QStringList& fields) {
  base::Services& services = window.services();
  const auto path = services.askSaveFile(
      lookup(texts, QStringLiteral("exportar"), QString::fromUtf8(kGridExportTitle)).toStdString(),
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(), kGridExportName,
      gridExportFilter().toStdString());
  // An empty path means the dialog was cancelled: nothing is written and no message is shown.
  if (!path) return;
  QStringList titles;
  // Titles are collected in field order, so the nth title heads the nth field in the export.
  for (const QString& field : fields) titles << grid.columnTitle(field);
  services.message(exportGrid(table, fields, titles, QString::fromStdString(*path), texts).toStdString());
}

}  // namespace numira::stats
