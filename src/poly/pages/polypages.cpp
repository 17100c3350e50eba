#include "polypages.h"

#include "poly/pages/drawingpage.h"
#include "poly/pages/equationpages.h"
#include "poly/pages/polynomialpages.h"

namespace numira::poly {

namespace {

// The drawing panels are numbered across the main pages, then the
// sub-pages.
struct DrawingPageDef {
  const char* page;
  const char* panel;
};
const DrawingPageDef kDrawingPages[] = {
    {"TabSheet3", "Panel2"}, {"TabSheet6", "Panel3"},  {"TabSheet4", "Panel4"},   {"TabSheet11", "Panel5"},
    {"TabSheet13", "Panel6"}, {"funciones", "Panel12"},
};

}  // namespace

modframe::PageFactory pageFactory() {
  modframe::PageFactory pages;
  for (const DrawingPageDef& def : kDrawingPages) {
    const QString panel = QString::fromLatin1(def.panel);
    pages.add(QString::fromLatin1(def.page),
              [panel](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, panel); });
  }
  addPolynomialPages(pages);
  addEquationPages(pages);
  return pages;
}

}  // namespace numira::poly
