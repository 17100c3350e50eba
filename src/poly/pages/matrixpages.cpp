#include "poly/pages/matrixpages.h"

#include "poly/pages/drawingpage.h"

namespace numira::poly {

void addMatrixPages(modframe::PageFactory& pages) {
  pages.add(QStringLiteral("TabSheet4"),
            [](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, QStringLiteral("Panel4")); });
  pages.add(QStringLiteral("TabSheet11"),
            [](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, QStringLiteral("Panel5")); });
}

}  // namespace numira::poly
