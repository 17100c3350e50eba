#pragma once

class QGroupBox;
class QWidget;

namespace numira::modframe {
class ModuleWindow;
}

namespace numira::geom {

// The group "Ángulos de polígonos regulares" of the page "Ángulos".
QGroupBox* addPolygonGroup(QWidget* parent, modframe::ModuleWindow& window);

}  // namespace numira::geom
