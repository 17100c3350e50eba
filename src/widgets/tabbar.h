#pragma once

#include <QTabBar>

class QTabWidget;
class QStackedWidget;

namespace numira::widgets {

// A tab bar that stands for the tabs of a page control: one tab per page,
// the captions copied from the pages, and selecting a tab activates the page
// of the same index. The page control hides its own tabs, so the bar can be
// placed and dressed freely. Works over a QTabWidget (captions are its tab
// texts) or a QStackedWidget (captions are the pages' window titles).
class TabBar : public QTabBar {
  Q_OBJECT

public:
  explicit TabBar(QWidget* parent = nullptr);

  void mirror(QTabWidget* pages);
  void mirror(QStackedWidget* pages);

  // Copies the captions again (after a language change) and adds or
  // removes tabs so there is one per page.
  void refreshCaptions();

  // Hides or shows the tab of a page together with the page's own tab.
  void setPageShown(int index, bool shown);

signals:
  // A tab was selected by the user or in code; the page is already active.
  void tabSelected(int index);

private:
  int pageCount() const;
  QString pageCaption(int index) const;
  void setCurrentPage(int index);
  void followPage(int index);

  QTabWidget* tabs_ = nullptr;
  QStackedWidget* stack_ = nullptr;
};

}  // namespace numira::widgets
