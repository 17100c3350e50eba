#include "geom/pages/anglespage.h"

#include "geom/pages/geommodule.h"

namespace numira::geom {

void buildAnglesPage(QWidget* sheet, modframe::ModuleWindow& window) { GeomModule::of(window).adopt(sheet); }

}  // namespace numira::geom
