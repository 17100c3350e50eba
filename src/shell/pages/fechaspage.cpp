/*
 * Holds the date pages. build() makes two sub-pages under the tab control Pagecontrol2, puts a
 * CalendarioPage and a PlaningPage into them and forwards the planner's legend changes to the
 * binding. Showing the page or switching tabs runs FechasShow, which copies captions from the
 * calendar into the tab and the planner. Saving reaches the planner only when the page was built.
 */
#include "fechaspage.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/pages/calendariopage.h"
#include "shell/pages/planingpage.h"
#include "shell/pages/subpages.h"
#include "widgets/guard.h"
#include "widgets/tabbar.h"

namespace numira::shell {

FechasPage::FechasPage(const DatesBinding& binding, QWidget* parent)
    : Page("Fechas", QStringLiteral("Fechas"), parent), binding_(binding) {}

void FechasPage::build() {
  addSubPages(this, "Pagecontrol2", "TabBar2", {{"TabSheet1", "Calendario"}, {"TabPlaning", "Planing"}}, Pagecontrol2,
              TabBar2);
  // Sheet 0 is the calendar and sheet 1 the planner, in the order given to addSubPages.
  QWidget* calendarSheet = Pagecontrol2->widget(0);
  QWidget* plannerSheet = Pagecontrol2->widget(1);
  calendario_ = new CalendarioPage(*binding_.services, *binding_.clock, calendarSheet);
  planing_ = new PlaningPage(*binding_.services, *binding_.clock, binding_.folder, binding_.legendLabels, plannerSheet);
  planing_->onLegendChanged = [this](const std::array<QString, 5>& labels) {
    if (binding_.legendChanged) binding_.legendChanged(labels);
  };
  // Each sheet gets a layout without margins, so its page fills it.
  for (auto [sheet, content] : {std::pair<QWidget*, QWidget*>{calendarSheet, calendario_}, {plannerSheet, planing_}}) {
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
  }
  connect(Pagecontrol2, &QTabWidget::currentChanged, this,
          [this] { widgets::guarded("FechasShow", [this] { FechasShow(); }); });
}

void FechasPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  widgets::guarded("FechasShow", [this] { FechasShow(); });
}

void FechasPage::FechasShow() {
  // Before build() there is no planner, and calendario_ is made just before planing_, so this one
  // check also covers calendario_.
  if (!planing_) return;
  // The calendar's tab is named after its facts group.
  if (auto* facts = calendario_->findChild<QGroupBox*>(QStringLiteral("GroupBox9"))) {
    // The tab text is set, and the tab bar's captions refreshed, only when the group's title
    // differs from it.
    if (Pagecontrol2->tabText(0) != facts->title()) {
      Pagecontrol2->setTabText(0, facts->title());
      TabBar2->refreshCaptions();
    }
  }
  // The legend's marks take the captions of "Hoy" and of the notes' title.
  if (auto* hoy = calendario_->findChild<QPushButton*>(QStringLiteral("Botonhoy")))
    planing_->setProperty("captionHoy", hoy->text());
  planing_->refreshTitles();
  calendario_->refreshToday();
}

// A page that was never built has nothing to save, and that counts as success.
bool FechasPage::saveNow(QString* why) { return planing_ == nullptr || planing_->save(why); }

void FechasPage::saveOnExit() {
  if (planing_) planing_->GuardaranoClick();
}

}  // namespace numira::shell
