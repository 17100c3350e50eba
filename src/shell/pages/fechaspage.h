#pragma once

#include "shell/pages/datesbinding.h"
#include "shell/pages/page.h"

class QTabWidget;

namespace numira::widgets {
class TabBar;
}

namespace numira::shell {

class CalendarioPage;
class PlaningPage;

// The page "Fechas": its own pages "Calendario" (the date calculator) and
// "Planing" (the year planner) under the tab bar `TabBar2`.
class FechasPage : public Page {
  Q_OBJECT

public:
  explicit FechasPage(const DatesBinding& binding, QWidget* parent = nullptr);

  widgets::TabBar* tabBar() const { return TabBar2; }
  CalendarioPage* calendario() const { return calendario_; }
  PlaningPage* planing() const { return planing_; }

  // The tab is shown: the date calculator follows its calendar, the planner
  // its year and the legend's captions.
  void FechasShow();
  // At exit: the planner's year is saved when the page was ever built.
  void saveOnExit();
  // The planner's year saved now when the page was built, without a
  // notice; false with the reason.
  bool saveNow(QString* why);

protected:
  void build() override;
  void showEvent(QShowEvent* event) override;

private:
  const DatesBinding& binding_;
  QTabWidget* Pagecontrol2 = nullptr;
  widgets::TabBar* TabBar2 = nullptr;
  CalendarioPage* calendario_ = nullptr;
  PlaningPage* planing_ = nullptr;
};

}  // namespace numira::shell
