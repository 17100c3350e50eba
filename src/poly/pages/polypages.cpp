#include "polypages.h"

#include "poly/pages/drawingpage.h"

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
    {"TabSheet13", "Panel6"}, {"TabSheet7", "Panel7"}, {"TabSheet8", "Panel8"},   {"recta", "Panel9"},
    {"grado2", "Panel10"},   {"sistemas", "Panel11"},  {"funciones", "Panel12"},
};

}  // namespace

modframe::PageFactory pageFactory() {
  modframe::PageFactory pages;
  for (const DrawingPageDef& def : kDrawingPages) {
    const QString panel = QString::fromLatin1(def.panel);
    pages.add(QString::fromLatin1(def.page),
              [panel](QWidget* sheet, modframe::ModuleWindow&) { new DrawingPage(sheet, panel); });
  }
  return pages;
}

}  // namespace numira::poly
