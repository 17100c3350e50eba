#pragma once

#include <QObject>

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

// The page "Tabla valores" (`TabSheet2`): the list of named values `Table2`
// in the grid `DBGrid3` with its status bar `StatusBar2`, the chart
// `DBChart1` beside it, the record keys and `calcula2` in `Panel6`. The
// results go to the module's ListResults, which the three result pages show.
class ListPage : public QObject {
  Q_OBJECT

public:
  ListPage(QWidget* sheet, modframe::ModuleWindow& window);

  // Handlers, named as the form's events.
  void calcula2Click();
  void primero2Click(RecordKey key);
  void Excel1Click();

  widgets::TableGrid* grid() const { return DBGrid3_; }
  ChartPanel* chart() const { return chart_; }
  QString status() const;

private:
  void showStatus(const QString& text);
  void currentChanged();
  void chartOnly(bool on);

  modframe::ModuleWindow& window_;
  StatsModule& module_;
  TablePage* page_ = nullptr;
  QSplitter* split_ = nullptr;
  QGroupBox* gridBox_ = nullptr;
  widgets::TableGrid* DBGrid3_ = nullptr;
  QLabel* StatusBar2_ = nullptr;
  ChartPanel* chart_ = nullptr;
  RecordBar* records_ = nullptr;
  QToolButton* calcula2_ = nullptr;
};

}  // namespace numira::stats
