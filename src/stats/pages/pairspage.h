#pragma once

#include <QObject>

#include <optional>

#include "modframe/pagefactory.h"
#include "stats/pairs.h"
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

// Adds the builders of the page `bidimensional` and of its result pages.
void addPairsPages(modframe::PageFactory& pages);

// The last results of the pairs, shared by the page (which calculates) and
// its two result pages (which show them, however late they are built). A
// child of the window, found by its name.
class PairsResults : public QObject {
  Q_OBJECT

public:
  static PairsResults& of(modframe::ModuleWindow& window);

  const std::optional<PairsResult>& result() const { return result_; }
  void set(const PairsResult& result);

signals:
  void changed();

private:
  using QObject::QObject;
  std::optional<PairsResult> result_;
};

// The page "Distribución bidimensional" (`bidimensional`): the pairs
// `Table4` in the grid `DBGrid4` with its status line `StatusBar4` and the
// record keys and `Calcular4` under it, the scatter chart `DBChart4`
// beside it. The results go to PairsResults, which the pages "Parámetros
// marginales" and "Parámetros correlación" show.
class PairsPage : public QObject {
  Q_OBJECT

public:
  PairsPage(QWidget* sheet, modframe::ModuleWindow& window);

  // Handlers, named as the form's events.
  void Calcular4Click();
  void Primero5Click(RecordKey key);
  void Excel4Click();

  widgets::TableGrid* grid() const { return DBGrid4_; }
  ChartPanel* chart() const { return chart_; }
  QString status() const;

private:
  void showStatus(const QString& text);
  void currentChanged();
  void chartOnly(bool on);

  modframe::ModuleWindow& window_;
  StatsModule& module_;
  QSplitter* split_ = nullptr;
  QGroupBox* gridBox_ = nullptr;
  widgets::TableGrid* DBGrid4_ = nullptr;
  QLabel* StatusBar4_ = nullptr;
  ChartPanel* chart_ = nullptr;
  RecordBar* records_ = nullptr;
  QToolButton* Calcular4_ = nullptr;
};

// One of the two result pages, `TabSheet17` and `TabSheet18`: each field a
// result edit under its label in the Part's groups. The page shows the last
// results whenever they change and when it is built; a result the data
// leave undefined is an empty field, and an undefined line an empty text.
class PairsResultsPage : public QObject {
  Q_OBJECT

public:
  PairsResultsPage(QWidget* sheet, modframe::ModuleWindow& window);

private:
  void show();
  void showLines();

  QWidget* sheet_;
  PairsResults& results_;
};

}  // namespace numira::stats
