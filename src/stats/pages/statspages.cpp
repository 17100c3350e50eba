#include "statspages.h"

#include "stats/pages/conceptspage.h"
#include "stats/pages/discretepage.h"
#include "stats/pages/groupedpage.h"
#include "stats/pages/pairspage.h"
#include "stats/pages/listpage.h"
#include "stats/pages/listresultspage.h"
#include "stats/pages/statsmodule.h"
#include "stats/pages/tablepage.h"

namespace numira::stats {

namespace {

const TablePageDef kTablePages[] = {
    {"TabSheet5", "panel_tabla5", nullptr, "Infor1", "Conceptos: matemática financiera", true},
    {"TabSheet15", "Panel_Tabla6", nullptr, nullptr, nullptr, false},
};


}  // namespace

modframe::PageFactory pageFactory() {
  modframe::PageFactory pages;
  for (const TablePageDef& def : kTablePages) {
    pages.add(QString::fromLatin1(def.page),
              [&def](QWidget* sheet, modframe::ModuleWindow& window) { new TablePage(sheet, window, def); });
  }
  addDiscretePages(pages);
  addGroupedPages(pages);
  addPairsPages(pages);
  pages.add(QStringLiteral("TabSheet2"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new ListPage(sheet, window); });
  for (const char* page : {"TabSheet6", "TabSheet7", "TabSheet8"}) {
    pages.add(QString::fromLatin1(page),
              [](QWidget* sheet, modframe::ModuleWindow& window) { new ListResultsPage(sheet, window); });
  }
  // The data tables open with the window, before any page is built.
  pages.onCreate([](modframe::ModuleWindow& window) { StatsModule::of(window); });
  pages.add(QStringLiteral("TabSheet4"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new ConceptsPage(sheet, window); });
  return pages;
}

}  // namespace numira::stats
