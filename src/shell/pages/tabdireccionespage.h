#pragma once

#include "shell/pages/page.h"

class QTabWidget;

namespace numira::widgets {
class TabBar;
}

namespace numira::shell {

// The page "Direcciones": its own pages "Correo" and "Web" under the tab bar `TabBar3`.
class TabdireccionesPage : public Page {
  Q_OBJECT

public:
  explicit TabdireccionesPage(QWidget* parent = nullptr);

  widgets::TabBar* tabBar() const { return TabBar3; }

protected:
  void build() override;

private:
  QTabWidget* Pagecontrol3 = nullptr;
  widgets::TabBar* TabBar3 = nullptr;
};

}  // namespace numira::shell
