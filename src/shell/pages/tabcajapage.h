#pragma once

#include "shell/pages/organizerparts.h"
#include "shell/pages/page.h"

namespace numira::widgets {
class TableGrid;
}

namespace numira::shell {

using widgets::TableGrid;

// The page "Caja": the cash book `DBGrid10` over the data module's `caja`,
// its tool strip with the total key `Calcucaja` and the income and expense
// toggles, and the status bar `StatusBal` with the total.
class TabCajaPage : public Page {
  Q_OBJECT

public:
  explicit TabCajaPage(const OrganizerBinding& binding, QWidget* parent = nullptr);

  void TabCajaShow();
  // "Calcular": the total of the visible rows into the status bar.
  void CalcucajaClick();
  TableGrid* grid() const { return DBGrid10; }
  // The cash report with the total; `title` heads it.
  organizer::Report report(const QString& title);

protected:
  void build() override;
  void showEvent(QShowEvent* event) override;

private:
  void key(const QString& k);
  void FiltrarcajaClick(QToolButton* pressed);

  const OrganizerBinding& binding_;
  RecordStrip* strip_ = nullptr;
  TableGrid* DBGrid10 = nullptr;
  StatusPanels* StatusBal = nullptr;
  bool bound_ = false;
};

}  // namespace numira::shell
