#include "statspages.h"

#include "stats/pages/conceptspage.h"
#include "stats/pages/listpage.h"
#include "stats/pages/listresultspage.h"
#include "stats/pages/statsmodule.h"
#include "stats/pages/tablepage.h"

namespace numira::stats {

namespace {

const TablePageDef kTablePages[] = {
    {"TabSheet1", "Panel_tabla2", "Panel8", nullptr, nullptr, false},
    {"TabSheet3", "Panel_tabla3", "Panel11", nullptr, nullptr, false},
    {"bidimensional", "Panel_Tabla4", nullptr, "Infor3", "Conceptos: distribución bidimensional", false},
    {"TabSheet5", "panel_tabla5", nullptr, "Infor1", "Conceptos: matemática financiera", true},
    {"TabSheet15", "Panel_Tabla6", nullptr, nullptr, nullptr, false},
};

const ResultPageDef kResultPages[] = {
    {"TabSheet13", "Infor2", "Conceptos: medidas de forma"},
};

}  // namespace

modframe::PageFactory pageFactory() {
  modframe::PageFactory pages;
  for (const TablePageDef& def : kTablePages) {
    pages.add(QString::fromLatin1(def.page),
              [&def](QWidget* sheet, modframe::ModuleWindow& window) { new TablePage(sheet, window, def); });
  }
  for (const ResultPageDef& def : kResultPages) {
    pages.add(QString::fromLatin1(def.page),
              [&def](QWidget* sheet, modframe::ModuleWindow& window) { new ResultPage(sheet, window, def); });
  }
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
