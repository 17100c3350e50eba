#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

#include "organizer/report.h"

class QPainter;
class QPaintDevice;

namespace numira::shell {

// One thing drawn on a report page: a text in its box, or a rule along the
// top edge of its box (a box of no height).
struct ReportItem {
  enum class Kind { Text, Rule };
  Kind kind = Kind::Text;
  QRectF rect;
  QString text;
  bool bold = false;
  qreal scale = 1.0;  // the title band's text is larger than the page's font
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A laid-out page: what to draw and the font it was measured with.
struct ReportPage {
  QFont font;
  std::vector<ReportItem> items;
};

// Lays a report out on pages of `pageRect` (the printable area in the
// device's units), measuring texts with `font` on `device` (the printer, or
// an image in tests). Note: the title as a bold label on the first page,
// then the text wrapped to the width, line by line over as many pages as it
// needs. List and cash book: the title band on the first page, the column
// headings on every page, one row per record; the cash book's total only on
// the last page. An empty report still gives one page.
std::vector<ReportPage> layoutReport(const organizer::Report& report, const QRectF& pageRect, const QFont& font,
                                     QPaintDevice* device);

// Draws a laid-out page with the painter's device.
void paintReportPage(QPainter& painter, const ReportPage& page);

}  // namespace numira::shell
