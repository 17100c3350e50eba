#include "geom/pages/conicspage.h"

#include "geom/pages/geommodule.h"

namespace numira::geom {

void buildConicsPage(QWidget* sheet, modframe::ModuleWindow& window) { GeomModule::of(window).adopt(sheet); }

}  // namespace numira::geom
