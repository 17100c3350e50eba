#pragma once

#include <vector>

class QWidget;

namespace numira::modframe {
class ModuleWindow;
}

namespace numira::geom {

struct Figure;
enum class Selector;

// "Áreas": the nine plane figures and the selectors `unis1`/`deci1`.
void buildAreasPage(QWidget* sheet, modframe::ModuleWindow& window);

// The rows of "Áreas" or "Volúmenes" in a grid of small boxes, each with
// its picture, dimension fields, buttons and results, and the page's
// selectors in the last box; shared by the two pages.
void buildFigureRows(QWidget* sheet, modframe::ModuleWindow& window, const std::vector<Figure>& figures,
                     Selector selector);

}  // namespace numira::geom
