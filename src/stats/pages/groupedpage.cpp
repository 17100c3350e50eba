#include "stats/pages/groupedpage.h"

#include "stats/pages/tablepage.h"

namespace numira::stats {

namespace {

const TablePageDef kPage = {"TabSheet3", "Panel_tabla3", "Panel11", nullptr, nullptr, false};

}  // namespace

void addGroupedPages(modframe::PageFactory& pages) {
  pages.add(QString::fromLatin1(kPage.page),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new TablePage(sheet, window, kPage); });
}

}  // namespace numira::stats
