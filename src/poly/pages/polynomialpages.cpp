#include "poly/pages/polynomialpages.h"

#include "poly/pages/drawingpage.h"

namespace numira::poly {

void addPolynomialPages(modframe::PageFactory& pages) {
  pages.add(QStringLiteral("TabSheet7"),
            [](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, QStringLiteral("Panel7")); });
  pages.add(QStringLiteral("TabSheet8"),
            [](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, QStringLiteral("Panel8")); });
}

}  // namespace numira::poly
