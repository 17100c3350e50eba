/*
 * Declares the builder that fills a sheet with the trigonometry page.
 */
#pragma once

class QWidget;

namespace numira::modframe {
class ModuleWindow;
}

namespace numira::geom {

void buildTrigPage(QWidget* sheet, modframe::ModuleWindow& window);

}  // namespace numira::geom
