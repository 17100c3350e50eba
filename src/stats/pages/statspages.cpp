#include "statspages.h"

#include "stats/pages/conceptspage.h"
#include "stats/pages/tablepage.h"

namespace numira::stats {

namespace {

const TablePageDef kTablePages[] = {
    {"TabSheet2", "Panel_tabla1", "Panel6", nullptr, nullptr, false},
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
  pages.add(QStringLiteral("TabSheet4"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new ConceptsPage(sheet, window); });
  return pages;
}

}  // namespace numira::stats
