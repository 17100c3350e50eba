#include "stats/pages/discretepage.h"

#include "stats/pages/tablepage.h"

namespace numira::stats {

namespace {

const TablePageDef kPage = {"TabSheet1", "Panel_tabla2", "Panel8", nullptr, nullptr, false};
const ResultPageDef kShape = {"TabSheet13", "Infor2", "Conceptos: medidas de forma"};

}  // namespace

void addDiscretePages(modframe::PageFactory& pages) {
  pages.add(QString::fromLatin1(kPage.page),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new TablePage(sheet, window, kPage); });
  pages.add(QString::fromLatin1(kShape.page),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new ResultPage(sheet, window, kShape); });
}

}  // namespace numira::stats
