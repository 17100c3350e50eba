/*
 * Declares the conics page builder, which fills a sheet for a module window.
 */
#pragma once

class QWidget;

namespace numira::modframe {
class ModuleWindow;
}

namespace numira::geom {

void buildConicsPage(QWidget* sheet, modframe::ModuleWindow& window);

}  // namespace numira::geom
