#include "polypages.h"

#include "poly/pages/complexpage.h"
#include "poly/pages/drawingpage.h"
#include "poly/pages/fractionpages.h"
#include "poly/pages/matrixpages.h"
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
    {"funciones", "Panel12"},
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
  addFractionPages(pages);
  addMatrixPages(pages);
  addComplexPage(pages);
  addEquationPages(pages);
  return pages;
}

}  // namespace numira::poly
