#include "poly/pages/equationpages.h"

#include "poly/pages/drawingpage.h"

namespace numira::poly {

void addEquationPages(modframe::PageFactory& pages) {
  pages.add(QStringLiteral("recta"),
            [](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, QStringLiteral("Panel9")); });
  pages.add(QStringLiteral("grado2"),
            [](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, QStringLiteral("Panel10")); });
  pages.add(QStringLiteral("sistemas"),
            [](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, QStringLiteral("Panel11")); });
}

}  // namespace numira::poly
