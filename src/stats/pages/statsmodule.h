#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

#include "stats/onevar.h"
#include "stats/recordkeys.h"
#include "stats/statsdata.h"

namespace numira::modframe {
class ModuleWindow;
}
namespace numira::widgets {
class TableGrid;
}

namespace numira::stats {

// The last results of the list, shared by the list page (which calculates)
// and its three result pages (which show them, however late they are built).
class ListResults : public QObject {
  Q_OBJECT

public:
  using QObject::QObject;
  const std::optional<OneVarResult>& result() const { return result_; }
  QString medianText() const { return median_; }
  void set(const OneVarResult& result, const QString& medianText);

signals:
  void changed();

private:
  std::optional<OneVarResult> result_;
  QString median_;
};

// What estadistica keeps while its window lives: the data tables in the
// window's data folder (opened at creation, each failure shown; every
// posted change written at once; written back when the window closes) and
// the list's results. A child of the window, found by the pages.
class StatsModule : public QObject {
  Q_OBJECT

public:
  explicit StatsModule(modframe::ModuleWindow& window);

  // The module of a window (created with it).
  static StatsModule& of(modframe::ModuleWindow& window);

  StatsData& data() { return data_; }
  ListResults& listResults() { return listResults_; }
  // The module's texts by key, in the window's language.
  TextLookup texts() const;
  // A number in [0, 1) for the random fills.
  static double draw();

  // A posted change of a table reached its file: its page refreshes.
  std::function<void(DataTable which)> onPosted[4];

private:
  modframe::ModuleWindow& window_;
  StatsData data_;
  ListResults listResults_;
};

// "Exportar listado" of a data table's page: asks for the file and writes
// the grid's `fields` under the titles the grid shows them with, then says
// how it went. Cancelling writes nothing and says nothing.
void exportTableGrid(modframe::ModuleWindow& window, const TextLookup& texts, table::Table& table,
                     const widgets::TableGrid& grid, const QStringList& fields);

}  // namespace numira::stats
