#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

#include "modframe/pagefactory.h"
#include "stats/grouped.h"
#include "stats/recordkeys.h"

class QGroupBox;
class QLabel;
class QSplitter;
class QToolButton;
class QWidget;

namespace numira::modframe {
class ModuleWindow;
}
namespace numira::widgets {
class TableGrid;
}

namespace numira::stats {

class ChartPanel;
class RecordBar;
class StatsModule;
class TablePage;

// Adds the builders of the page `TabSheet3` and of its result pages.
void addGroupedPages(modframe::PageFactory& pages);

// The last results of the grouped table, shared by its page (which
// calculates) and the three result pages (which show them, however late
// they are built). A child of the window, made by the first who asks.
class GroupedResults : public QObject {
  Q_OBJECT

public:
  using QObject::QObject;
  static GroupedResults& of(modframe::ModuleWindow& window);

  const std::optional<GroupedResult>& result() const { return result_; }
  void set(const GroupedResult& result);

signals:
  void changed();

private:
  std::optional<GroupedResult> result_;
};

// The page "Tabla frecuencias - Contínua" (`TabSheet3`): the classes
// `Table3` in the grid `DBGrid2` with its status bar `StatusBar3`, the
// histogram `DBChart3` beside it, the record keys, `Calcula3` and the mode
// filter `botonmoda2` in `Panel11`.
class GroupedPage : public QObject {
  Q_OBJECT

public:
  GroupedPage(QWidget* sheet, modframe::ModuleWindow& window);

  // Handlers, named as the form's events.
  void Calcula3Click();
  void botonmoda2Click(bool down);
  void primero4Click(RecordKey key);
  void Excel3Click();
  void Table3LsChange();

  widgets::TableGrid* grid() const { return DBGrid2_; }
  ChartPanel* chart() const { return chart_; }
  QString status() const;

private:
  bool calculate();
  void showStatus(const QString& text);
  void currentChanged();
  void rowChanged(int row);
  void noteLimits();
  void chartOnly(bool on);

  modframe::ModuleWindow& window_;
  StatsModule& module_;
  TablePage* page_ = nullptr;
  QSplitter* split_ = nullptr;
  QGroupBox* gridBox_ = nullptr;
  widgets::TableGrid* DBGrid2_ = nullptr;
  QLabel* StatusBar3_ = nullptr;
  ChartPanel* chart_ = nullptr;
  RecordBar* records_ = nullptr;
  QToolButton* Calcula3_ = nullptr;
  QToolButton* botonmoda2_ = nullptr;
  // The upper limit of the current row as last seen, to tell a change of
  // `Ls` from a change of another field.
  quint64 notedRecord_ = 0;
  QVariant notedLs_;
};

// One of the three result pages of the grouped table: "Medidas posición"
// (`TabSheet10`), "Medidas dispersión" (`TabSheet11`) and "M. de forma"
// (`Mforma`). Each field is a result edit (tag 1) beside its label; an
// undefined result is an empty field.
class GroupedResultsPage : public QObject {
  Q_OBJECT

public:
  GroupedResultsPage(QWidget* sheet, modframe::ModuleWindow& window);

private:
  void show();

  modframe::ModuleWindow& window_;
  QWidget* sheet_;
  GroupedResults& results_;
};

}  // namespace numira::stats
