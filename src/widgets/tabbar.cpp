/*
 * Keeps a QTabBar in step with whichever QTabWidget or QStackedWidget mirror() was last given.
 * refreshCaptions rebuilds one tab per page. A tab chosen in the bar sets the page control's index
 * and emits tabSelected. A page changed elsewhere moves the bar through followPage with the bar's
 * signals blocked, so the page is not selected again.
 */
#include "tabbar.h"

#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>

namespace numira::widgets {

TabBar::TabBar(QWidget* parent) : QTabBar(parent) {
  setExpanding(false);
  setDrawBase(false);
  setUsesScrollButtons(true);
  setElideMode(Qt::ElideNone);
  connect(this, &QTabBar::currentChanged, this, [this](int index) {
    // A negative index (no tab left) selects no page.
    if (index < 0) return;
    setCurrentPage(index);
    emit tabSelected(index);
  });
}

void TabBar::mirror(QTabWidget* pages) {
  tabs_ = pages;
  stack_ = nullptr;
  // Only a QTabWidget has tabs of its own to hide.
  pages->tabBar()->hide();
  connect(pages, &QTabWidget::currentChanged, this, &TabBar::followPage);
  refreshCaptions();
}

void TabBar::mirror(QStackedWidget* pages) {
  stack_ = pages;
  tabs_ = nullptr;
  connect(pages, &QStackedWidget::currentChanged, this, &TabBar::followPage);
  refreshCaptions();
}

int TabBar::pageCount() const {
  if (tabs_ != nullptr) return tabs_->count();
  if (stack_ != nullptr) return stack_->count();
  return 0;
}

QString TabBar::pageCaption(int index) const {
  if (tabs_ != nullptr) return tabs_->tabText(index);
  if (stack_ != nullptr) return stack_->widget(index)->windowTitle();
  return {};
}

void TabBar::refreshCaptions() {
  // With signals blocked, rebuilding the tabs and restoring the current index neither switches
  // pages nor emits tabSelected.
  const QSignalBlocker blocker(this);
  const int pages = pageCount();
  while (count() > pages) removeTab(count() - 1);
  while (count() < pages) addTab(QString());
  for (int i = 0; i < pages; ++i) setTabText(i, pageCaption(i));
  // The bar takes the index of the page control it mirrors.
  if (tabs_ != nullptr) setCurrentIndex(tabs_->currentIndex());
  if (stack_ != nullptr) setCurrentIndex(stack_->currentIndex());
}

void TabBar::setPageShown(int index, bool shown) {
  if (index < 0 || index >= count()) return;
  setTabVisible(index, shown);
  // A QStackedWidget has no tabs, so only the bar's tab changes for it.
  if (tabs_ != nullptr) tabs_->setTabVisible(index, shown);
}

void TabBar::setCurrentPage(int index) {
  if (tabs_ != nullptr) tabs_->setCurrentIndex(index);
  if (stack_ != nullptr) stack_->setCurrentIndex(index);
}

// The page changed in code: the bar follows without selecting again.
void TabBar::followPage(int index) {
  // An index that is already current, or a negative one, leaves the bar as it is.
  if (index == currentIndex() || index < 0) return;
  const QSignalBlocker blocker(this);
  setCurrentIndex(index);
}

}  // namespace numira::widgets
