#include "poly/pages/complexpage.h"

#include "poly/pages/drawingpage.h"

namespace numira::poly {

void addComplexPage(modframe::PageFactory& pages) {
  pages.add(QStringLiteral("TabSheet13"),
            [](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, QStringLiteral("Panel6")); });
}

}  // namespace numira::poly
