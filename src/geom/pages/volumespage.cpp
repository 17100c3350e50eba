#include "geom/pages/volumespage.h"

#include "geom/pages/geommodule.h"

namespace numira::geom {

void buildVolumesPage(QWidget* sheet, modframe::ModuleWindow& window) { GeomModule::of(window).adopt(sheet); }

}  // namespace numira::geom
