/*
 * Declares the builders of two space pages, each filling a sheet for a module window.
 */
#pragma once

class QWidget;

namespace numira::modframe {
class ModuleWindow;
}

namespace numira::geom {

void buildSpace1Page(QWidget* sheet, modframe::ModuleWindow& window);
void buildSpace2Page(QWidget* sheet, modframe::ModuleWindow& window);

}  // namespace numira::geom
