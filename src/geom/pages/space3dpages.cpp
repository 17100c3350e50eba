#include "geom/pages/space3dpages.h"

#include "geom/pages/geommodule.h"

namespace numira::geom {

void buildSpace1Page(QWidget* sheet, modframe::ModuleWindow& window) { GeomModule::of(window).adopt(sheet); }
void buildSpace2Page(QWidget* sheet, modframe::ModuleWindow& window) { GeomModule::of(window).adopt(sheet); }

}  // namespace numira::geom
