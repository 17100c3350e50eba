#pragma once

class QWidget;

namespace numira::modframe {
class ModuleWindow;
}

namespace numira::geom {

void buildPlane1Page(QWidget* sheet, modframe::ModuleWindow& window);
void buildPlane2Page(QWidget* sheet, modframe::ModuleWindow& window);

}  // namespace numira::geom
