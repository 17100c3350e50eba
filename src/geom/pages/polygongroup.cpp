#include "geom/pages/polygongroup.h"

#include <QGroupBox>

namespace numira::geom {

QGroupBox* addPolygonGroup(QWidget* parent, modframe::ModuleWindow&) {
  auto* box = new QGroupBox(parent);
  box->setObjectName(QStringLiteral("GroupPoligonos"));
  return box;
}

}  // namespace numira::geom
