/*
 * Builds a page with its own tabs: a tab widget holding one empty, named sheet per SubPage, and a
 * fixed-height tab bar above it that mirrors those tabs.
 */
#include "subpages.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "widgets/tabbar.h"

namespace numira::shell {

namespace {
constexpr int kTabBarHeight = 25;
}

void addSubPages(QWidget* page, const char* controlName, const char* barName, std::initializer_list<SubPage> pages,
                 QTabWidget*& control, widgets::TabBar*& bar) {
  control = new QTabWidget(page);
  control->setObjectName(QString::fromLatin1(controlName));
  control->setProperty("tag", 0);
  // Sheets are added in the order given, so tab k is the k-th SubPage.
  for (const SubPage& sub : pages) {
    auto* sheet = new QWidget(control);
    sheet->setObjectName(QString::fromLatin1(sub.name));
    sheet->setProperty("tag", 0);
    control->addTab(sheet, QString::fromUtf8(sub.caption));
  }
  bar = new widgets::TabBar(page);
  bar->setObjectName(QString::fromLatin1(barName));
  bar->setProperty("tag", 0);
  bar->setFixedHeight(kTabBarHeight);
  // The bar mirrors the control once all tabs exist, and it starts on the first tab.
  bar->mirror(control);
  bar->setCurrentIndex(0);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(0);
  layout->addWidget(bar, 0, Qt::AlignLeft);
  layout->addWidget(control, 1);
}

}  // namespace numira::shell
