#include "geom/pages/areaspage.h"

#include "geom/pages/geommodule.h"

namespace numira::geom {

void buildAreasPage(QWidget* sheet, modframe::ModuleWindow& window) { GeomModule::of(window).adopt(sheet); }

}  // namespace numira::geom
