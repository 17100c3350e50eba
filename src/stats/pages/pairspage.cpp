#include "stats/pages/pairspage.h"

#include "stats/pages/tablepage.h"

namespace numira::stats {

namespace {

const TablePageDef kPage = {"bidimensional", "Panel_Tabla4", nullptr, "Infor3", "Conceptos: distribución bidimensional", false};

}  // namespace

void addPairsPages(modframe::PageFactory& pages) {
  pages.add(QString::fromLatin1(kPage.page),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new TablePage(sheet, window, kPage); });
}

}  // namespace numira::stats
