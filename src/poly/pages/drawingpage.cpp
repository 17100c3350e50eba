/*
 * Creates the page's panel with modframe::makePanel, appends it to the sheet's layout and exposes
 * it through panel().
 */
#include "drawingpage.h"

#include <QFrame>
#include <QLayout>

#include "modframe/pagestyle.h"

namespace numira::poly {

DrawingPage::DrawingPage(QWidget* sheet, const QString& panelName) : QObject(sheet) {
  panel_ = modframe::makePanel(sheet, panelName);
  sheet->layout()->addWidget(panel_);
}

}  // namespace numira::poly
