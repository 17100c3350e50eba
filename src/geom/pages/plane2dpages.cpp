#include "geom/pages/plane2dpages.h"

#include "geom/pages/geommodule.h"

namespace numira::geom {

void buildPlane1Page(QWidget* sheet, modframe::ModuleWindow& window) { GeomModule::of(window).adopt(sheet); }
void buildPlane2Page(QWidget* sheet, modframe::ModuleWindow& window) { GeomModule::of(window).adopt(sheet); }

}  // namespace numira::geom
