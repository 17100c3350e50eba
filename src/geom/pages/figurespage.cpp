#include "geom/pages/figurespage.h"

#include <QLayout>
#include <QScrollArea>

#include "geom/pages/geommodule.h"

namespace numira::geom {

namespace {
const QColor kScrollBoxColour(0xd7, 0xd7, 0xd7);  // the formula sheets' background
}

void buildFiguresPage(QWidget* sheet, modframe::ModuleWindow& window) {
  sheet->setToolTip(QStringLiteral("Formularios"));
  auto* box = new QScrollArea(sheet);
  box->setObjectName(QStringLiteral("ScrollBox1"));
  box->setProperty("tag", 0);
  box->setAutoFillBackground(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, kScrollBoxColour);
  box->setPalette(palette);
  sheet->layout()->addWidget(box);
  GeomModule::of(window).adopt(sheet);
}

}  // namespace numira::geom
