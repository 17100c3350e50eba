#pragma once

#include "shell/pages/page.h"

class QTabWidget;

namespace numira::widgets {
class TabBar;
}

namespace numira::shell {

// The page "Fechas": its own pages "Calendario" and "Planing" under the tab bar `TabBar2`.
class FechasPage : public Page {
  Q_OBJECT

public:
  explicit FechasPage(QWidget* parent = nullptr);

  widgets::TabBar* tabBar() const { return TabBar2; }

protected:
  void build() override;

private:
  QTabWidget* Pagecontrol2 = nullptr;
  widgets::TabBar* TabBar2 = nullptr;
};

}  // namespace numira::shell
