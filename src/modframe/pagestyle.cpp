/*
 * Supplies the two fixed colours of module windows and builds sunken panels, marked with kind
 * "panel" and a tag.
 */
#include "pagestyle.h"

#include <QFrame>
#include <QPalette>

namespace numira::modframe {

QColor panelColour() { return {0xe6, 0xec, 0xf4}; }
QColor pageColour() { return {0xf6, 0xf8, 0xfb}; }

QFrame* makePanel(QWidget* parent, const QString& name, int tag) {
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setProperty("tag", tag);
  f->setProperty("kind", QStringLiteral("panel"));
  f->setFrameShape(QFrame::StyledPanel);
  f->setFrameShadow(QFrame::Sunken);
  // Without auto-fill the frame would not paint the palette's Window colour behind itself.
  f->setAutoFillBackground(true);
  QPalette palette = f->palette();
  palette.setColor(QPalette::Window, panelColour());
  f->setPalette(palette);
  return f;
}

}  // namespace numira::modframe
