#include "geom/pages/trigpage.h"

#include "geom/pages/geommodule.h"

namespace numira::geom {

void buildTrigPage(QWidget* sheet, modframe::ModuleWindow& window) { GeomModule::of(window).adopt(sheet); }

}  // namespace numira::geom
