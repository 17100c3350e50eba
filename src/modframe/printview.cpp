/*
 * Prints a picture through Qt's printer dialog and restyles controls for the print view.
 * PrintViewState records each control's palette, fill and visibility as it changes them, and
 * restore puts them back once.
 */
#include "printview.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace numira::modframe {

bool QtPrintService::printImage(QWidget* parent, const QImage& image) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Imprimir/Print"));
  if (dialog.exec() != QDialog::Accepted) return false;
  QPainter painter(&printer);
  const QRect page = painter.viewport();
  QSize size = image.size();
  // Fits the page keeping proportions: an 800x600 image on a 4800x6000 viewport becomes 4800x3600.
  size.scale(page.size(), Qt::KeepAspectRatio);
  painter.setViewport(page.x(), page.y(), size.width(), size.height());
  painter.setWindow(image.rect());
  painter.drawImage(0, 0, image);
  return true;
}

PrintViewState::PrintViewState(const QList<QWidget*>& whiten, const QList<QWidget*>& hide) {
  for (QWidget* widget : whiten) {
    if (widget == nullptr) continue;
    painted_.append({widget, widget->palette(), widget->testAttribute(Qt::WA_SetPalette), widget->autoFillBackground()});
    QPalette white = widget->palette();
    white.setColor(QPalette::Window, Qt::white);
    widget->setPalette(white);
    widget->setAutoFillBackground(true);
  }
  for (QWidget* widget : hide) {
    // Only controls visible now are recorded, so restore does not show ones that were already
    // hidden.
    if (widget == nullptr || widget->isHidden()) continue;
    hidden_.append(widget);
    widget->hide();
  }
}

PrintViewState::~PrintViewState() { restore(); }

void PrintViewState::restore() {
  // A later call, such as the destructor's after an explicit restore, does nothing.
  if (restored_) return;
  restored_ = true;
  for (const Painted& p : std::as_const(painted_)) {
    // A control deleted meanwhile leaves a null pointer and is skipped.
    if (!p.widget) continue;
    // A widget that inherited its palette inherits it again.
    p.widget->setPalette(p.ownPalette ? p.palette : QPalette());
    if (!p.ownPalette) p.widget->setAttribute(Qt::WA_SetPalette, false);
    p.widget->setAutoFillBackground(p.autoFill);
  }
  for (const QPointer<QWidget>& widget : std::as_const(hidden_)) {
    if (widget) widget->show();
  }
}

}  // namespace numira::modframe
