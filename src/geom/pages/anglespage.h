#pragma once

#include "geom/writes.h"

class QWidget;

namespace numira::modframe {
class ModuleWindow;
}

namespace numira::geom {

// The page "Ángulos": angle units with the unit circle and the arc, the
// degrees-minutes-seconds operations and the regular polygons.
void buildAnglesPage(QWidget* sheet, modframe::ModuleWindow& window);

// Shows a handler's outcome under `root`: the pies' angles (written as
// "Pie3.EndAngle", "Pie2.StartAngle"), then the module's writes and box.
void showAngleOutcome(QWidget* root, modframe::ModuleWindow& window, const Outcome& outcome);

}  // namespace numira::geom
