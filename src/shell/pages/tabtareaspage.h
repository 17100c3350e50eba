#pragma once

#include "shell/pages/organizerparts.h"
#include "shell/pages/page.h"

class QLabel;

namespace numira::widgets {
class TableGrid;
}

namespace numira::shell {

using widgets::TableGrid;

// The page "Tareas": the task list `DBGrid4` over the data module's `Tareas`
// (newest first), its tool strip with the pending-only toggle `filtrar`, and
// the status bar `StatusTareas` with the count.
class TabTareasPage : public Page {
  Q_OBJECT

public:
  explicit TabTareasPage(const OrganizerBinding& binding, QWidget* parent = nullptr);

  // The page is shown: the table opens and the count is shown.
  void TabTareasShow();
  TableGrid* grid() const { return DBGrid4; }
  // The report of the print and export keys: the visible tasks.
  organizer::Report report() const;

protected:
  void build() override;
  void showEvent(QShowEvent* event) override;

private:
  void key(const QString& k);
  void refreshCount();

  const OrganizerBinding& binding_;
  QLabel* Titutareas = nullptr;
  RecordStrip* strip_ = nullptr;
  TableGrid* DBGrid4 = nullptr;
  StatusPanels* StatusTareas = nullptr;
  bool bound_ = false;
};

}  // namespace numira::shell
