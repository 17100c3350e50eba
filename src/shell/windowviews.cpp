/*
 * Switches the main window between its four views and lays out its parts by hand. Each ...Click
 * shows or hides the fold panel and the page area, then calls finishView. finishView sets the
 * check marks and the view button, resizes the window from viewMetrics, runs layoutWindow and
 * pushes the window into the work area. The fold panel's Despliega toggles hide the keypad, move
 * the history box over the pages or open the scientific constants. vistaactual_ holds the last
 * view number other than iconized, and botonesClick reads it to decide whether to switch to the
 * extended view first.
 */
#include "windowviews.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "frame/titlestrip.h"
#include "shell/displaypanel.h"
#include "shell/foldpanel.h"
#include "shell/keypad.h"
#include "shell/pagearea.h"
#include "shell/pages/cientificapage.h"
#include "shell/sidepanel.h"
#include "shell/toolstrip.h"
#include "widgets/tabbar.h"

namespace numira::shell {

namespace {
// Fixed heights of the title strip and the tool strip, which layoutWindow stacks at the top of the
// window.
constexpr int kTitleHeight = 26;
constexpr int kToolBarHeight = 28;
}  // namespace

void WindowViews::layoutWindow() {
  const int width = p_.background->width();
  const int height = p_.background->height();
  p_.title->setGeometry(0, 0, width, kTitleHeight);
  p_.menus->setGeometry(0, kTitleHeight, width, kToolBarHeight);

  // The display panel's top is the status label and tool strip plus 8
  // (the top margin of the display strip).
  const int top = kTitleHeight + kToolBarHeight;
  // Folded means the keypad is hidden, which is what Despliega1Click does.
  const bool folded = !p_.keypad->isVisibleTo(p_.window);
  // The keypad reaches down to the bottom edge, or is cut there.
  const int columnHeight =
      folded ? p_.displays->height() : std::max(p_.calcColumn->sizeHint().height(), height - top);
  p_.calcColumn->setGeometry(0, top, folded ? width : Keypad::kWidth, columnHeight);

  // Folded keypad: the pages take the whole width below the display strip.
  int x = folded ? 0 : Keypad::kWidth;
  const int y = folded ? top + p_.displays->height() : top;
  if (p_.fold->isVisibleTo(p_.window)) {
    // Heights are clamped at zero, so a window shorter than the strips gives empty geometry rather
    // than negative.
    p_.fold->setGeometry(x, y, FoldPanel::kWidth, std::max(0, height - y));
    x += FoldPanel::kWidth;
  }
  p_.pages->setGeometry(x, y, std::max(0, width - x), std::max(0, height - y));
  QWidget* memobox = p_.side->memobox();
  // The history box follows the page control only while Despliega2Click has moved it onto the page
  // area.
  if (memobox->parentWidget() == p_.pages) memobox->setGeometry(p_.pages->pageControl()->geometry());
}

ViewMetrics WindowViews::viewMetrics() const {
  ViewMetrics metrics;
  metrics.panel1Width = p_.keypad->width();
  metrics.displaysWidth = p_.displays->displays()->width();
  metrics.displaysHeight = p_.displays->displays()->height();
  // Title strip, tool strip and display strip: the compact view shows the
  // displays and nothing below them.
  metrics.compactStripHeight = p_.title->height() + p_.menus->height() + p_.displays->height();
  return metrics;
}

void WindowViews::setView(View view) {
  switch (view) {
    case View::Standard: Estandard1Click(); break;
    case View::Extended: Extendida1Click(); break;
    case View::Compact: Compacta1Click(); break;
    case View::Iconized: Minimizada1Click(); break;
  }
}

View WindowViews::checkedView() const {
  for (int number = 1; number <= 4; ++number) {
    // Returns the first checked entry; with none checked, the standard view is assumed.
    if (p_.menus->viewMenu[number - 1]->isChecked()) return viewFromNumber(number);
  }
  return View::Standard;
}

void WindowViews::Estandard1Click() {
  p_.fold->hide();
  p_.pages->show();
  finishView(View::Standard);
}

void WindowViews::Extendida1Click() {
  p_.pages->tabBar()->show();
  p_.pages->pageControl()->show();
  p_.pages->show();
  p_.fold->show();
  finishView(View::Extended);
}

void WindowViews::Compacta1Click() {
  p_.pages->hide();
  p_.fold->hide();
  finishView(View::Compact);
  if (setStatus) setStatus(QString::fromUtf8("Use el Bloque Numérico"));
}

void WindowViews::Minimizada1Click() { finishView(View::Iconized); }

// What every view does: the check marks, the button, the size and the
// place on the screen.
void WindowViews::finishView(View view) {
  const int number = static_cast<int>(view);
  // Both viewMenu and the button group ids are indexed by the view number, so the enum values 1-4
  // must stay in step with them.
  p_.menus->viewMenu[number - 1]->setChecked(true);
  p_.viewButtons->button(number)->setChecked(true);
  QWidget* window = p_.window;
  if (view == View::Iconized) {
    // Iconizing leaves vistaactual_, the size and the layout as they were.
    window->showMinimized();
    return;
  }
  // A minimized window is restored before the new size is applied.
  if (window->isMinimized()) window->showNormal();
  vistaactual_ = number;
  window->resize(viewSize(view, viewMetrics(), window->size()));
  layoutWindow();
  if (const QScreen* screen = window->screen()) {
    window->move(pushIntoWorkArea(window->geometry(), screen->availableGeometry(), view == View::Extended));
  }
}

bool WindowViews::stayOnTop() const { return p_.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

bool WindowViews::setStayOnTop(bool on) {
  // If stayOnTopAllowed declines, the check mark goes back to the current state and false is
  // returned. Without the callback, turning the flag on is always allowed.
  if (on && stayOnTopAllowed && !stayOnTopAllowed()) {
    p_.menus->Siemprevisible2->setChecked(stayOnTop());
    return false;
  }
  QWidget* window = p_.window;
  if (on != stayOnTop()) {
    // Changing the flag takes the window down; it comes back where it was.
    const bool shown = window->isVisible();
    const bool minimized = window->isMinimized();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) minimized ? window->showMinimized() : window->show();
  }
  p_.menus->Siemprevisible2->setChecked(on);
  return true;
}

void WindowViews::cierralista() {
  p_.side->cierralista();
  // Closing the list also folds back the history box if it is spread over the pages.
  if (p_.fold->Despliega2->isChecked()) {
    p_.fold->Despliega2->setChecked(false);
    Despliega2Click();
  }
}

void WindowViews::Despliega1Click() {
  const bool down = p_.fold->Despliega1->isChecked();
  p_.keypad->setVisible(!down);
  p_.pages->tabBar()->setPageShown(0, !down);
  if (down) {
    cierralista();
    // Page 0 is hidden together with the keypad, so a current page 0 moves to page 1.
    if (p_.pages->pageControl()->currentIndex() == 0) p_.pages->tabBar()->setCurrentIndex(1);
  }
  layoutWindow();
}

void WindowViews::Despliega2Click() {
  QWidget* memobox = p_.side->memobox();
  if (p_.fold->Despliega2->isChecked()) {
    Extendida1Click();
    // The history box leaves the keypad panel and covers the page area.
    memobox->setParent(p_.pages);
    memobox->setGeometry(p_.pages->pageControl()->geometry());
    memobox->show();
    memobox->raise();
    p_.side->arrange();
  } else if (memobox->parentWidget() == p_.pages) {
    p_.side->takeBackHistory();
  }
}

void WindowViews::Despliega3Click() { p_.pages->cientifica()->setConstantsOpen(p_.fold->Despliega3->isChecked()); }

void WindowViews::botonesClick(QAbstractButton* button) {
  // Switches to the extended view unless pages are already showing in it (vistaactual_ equal to
  // 2).
  if (!p_.pages->pageControl()->isVisibleTo(p_.window) || !p_.pages->isVisibleTo(p_.window) || vistaactual_ != 2)
    Extendida1Click();
  cierralista();
  // A button that is not in sectionTabs opens page 0.
  p_.pages->tabBar()->setCurrentIndex(p_.menus->sectionTabs.value(button, 0));
}

void WindowViews::SpeedButtonSIClick() {
  // Finds the section button named bunidades and opens its page, as if that button had been
  // clicked.
  for (auto it = p_.menus->sectionTabs.cbegin(); it != p_.menus->sectionTabs.cend(); ++it) {
    if (it.key()->objectName() == QLatin1String("bunidades")) botonesClick(it.key());
  }
}

}  // namespace numira::shell
