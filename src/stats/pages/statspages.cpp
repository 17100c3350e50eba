#include "statspages.h"

#include "stats/pages/conceptspage.h"
#include "stats/pages/tablepage.h"

namespace numira::stats {

namespace {

const TablePageSpec kTablePages[] = {
    {"TabSheet2", "Panel_tabla1", "Panel6", nullptr, nullptr, false},
    {"TabSheet1", "Panel_tabla2", "Panel8", nullptr, nullptr, false},
    {"TabSheet3", "Panel_tabla3", "Panel11", nullptr, nullptr, false},
    {"bidimensional", "Panel_Tabla4", nullptr, "Infor3", "Conceptos: distribución bidimensional", false},
    {"TabSheet5", "panel_tabla5", nullptr, "Infor1", "Conceptos: matemática financiera", true},
    {"TabSheet15", "Panel_Tabla6", nullptr, nullptr, nullptr, false},
};

const ResultPageSpec kResultPages[] = {
    {"TabSheet13", "Infor2", "Conceptos: medidas de forma"},
};

}  // namespace

modframe::PageFactory pageFactory() {
  modframe::PageFactory pages;
  for (const TablePageSpec& spec : kTablePages) {
    pages.add(QString::fromLatin1(spec.page),
              [&spec](QWidget* sheet, modframe::ModuleWindow& window) { new TablePage(sheet, window, spec); });
  }
  for (const ResultPageSpec& spec : kResultPages) {
    pages.add(QString::fromLatin1(spec.page),
              [&spec](QWidget* sheet, modframe::ModuleWindow& window) { new ResultPage(sheet, window, spec); });
  }
  pages.add(QStringLiteral("TabSheet4"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new ConceptsPage(sheet, window); });
  return pages;
}

}  // namespace numira::stats
