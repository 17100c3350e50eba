#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "modframe/pagefactory.h"
#include "stats/discrete.h"
#include "stats/recordkeys.h"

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

// Adds the builders of the page `TabSheet1` and of its result pages.
void addDiscretePages(modframe::PageFactory& pages);

// The last calculation of the discrete table with the texts that follow it,
// shared by the table's page (which calculates) and its three result pages
// (which show it, however late they are built). A child of the module.
class DiscreteResults : public QObject {
  Q_OBJECT

public:
  static DiscreteResults& of(StatsModule& module);

  const std::optional<DiscreteResult>& result() const { return result_; }
  const DiscreteCaptions& captions() const { return captions_; }
  void set(const DiscreteResult& result, const DiscreteCaptions& captions);

signals:
  void changed();

private:
  using QObject::QObject;

  std::optional<DiscreteResult> result_;
  DiscreteCaptions captions_;
};

// The page "Tabla frecuencias - Discreta" (`TabSheet1`): the table `Table1`
// in the grid `DBGrid1` with its status line `StatusBar1`, the histogram
// `DBChart2` beside it, the record keys, `Calcular` and the mode filter
// `botonmoda` in `Panel8`.
class DiscretePage : public QObject {
  Q_OBJECT

public:
  DiscretePage(QWidget* sheet, modframe::ModuleWindow& window);

  // Handlers, named as the form's events.
  void CalcularClick();
  void botonmodaClick(bool down);
  void primero3Click(RecordKey key);
  void Excel2Click();

  widgets::TableGrid* grid() const { return DBGrid1_; }
  ChartPanel* chart() const { return chart_; }
  QString status() const;

private:
  // The calculation; false when it was refused.
  bool calculate();
  void showStatus(const QString& text);
  void currentChanged();
  void chartOnly(bool on);

  modframe::ModuleWindow& window_;
  StatsModule& module_;
  TablePage* page_ = nullptr;
  QSplitter* split_ = nullptr;
  QWidget* gridBox_ = nullptr;
  widgets::TableGrid* DBGrid1_ = nullptr;
  QLabel* StatusBar1_ = nullptr;
  ChartPanel* chart_ = nullptr;
  RecordBar* records_ = nullptr;
  QToolButton* Calcular_ = nullptr;
  QToolButton* botonmoda_ = nullptr;
};

// One of the discrete table's result pages: "Medidas posición"
// (`TabSheet9`), "Medidas dispersión" (`TabSheet12`) and "M. forma"
// (`TabSheet13`). Each field is a result edit (tag 1) beside its label; the
// page shows the last results whenever they change and when it is built, a
// result the data leave undefined as an empty field.
class DiscreteResultsPage : public QObject {
  Q_OBJECT

public:
  DiscreteResultsPage(QWidget* sheet, modframe::ModuleWindow& window);

private:
  void show();

  QWidget* sheet_;
  DiscreteResults& results_;
};

}  // namespace numira::stats
