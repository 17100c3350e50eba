#include "poly/pages/fractionpages.h"

#include "poly/pages/drawingpage.h"

namespace numira::poly {

void addFractionPages(modframe::PageFactory& pages) {
  pages.add(QStringLiteral("TabSheet3"),
            [](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, QStringLiteral("Panel2")); });
  pages.add(QStringLiteral("TabSheet6"),
            [](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, QStringLiteral("Panel3")); });
}

}  // namespace numira::poly
