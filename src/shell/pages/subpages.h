#pragma once

#include <QString>
#include <initializer_list>

class QTabWidget;
class QWidget;

namespace numira::widgets {
class TabBar;
}

namespace numira::shell {

struct SubPage {
  const char* name;
  const char* caption;  // UTF-8
};

// A page with pages of its own: a page control and the tab bar that stands
// for its tabs, laid out on `page`.
void addSubPages(QWidget* page, const char* controlName, const char* barName, std::initializer_list<SubPage> pages,
                 QTabWidget*& control, widgets::TabBar*& bar);

}  // namespace numira::shell
