/*
 * Fills the volumes page with one row per solid figure, through the shared figure-row builder.
 */
#include "geom/pages/volumespage.h"

#include "geom/figures.h"
#include "geom/pages/areaspage.h"
#include "geom/pages/geommodule.h"

namespace numira::geom {

void buildVolumesPage(QWidget* sheet, modframe::ModuleWindow& window) {
  buildFigureRows(sheet, window, solidFigures(), Selector::Volumes);
}

}  // namespace numira::geom
