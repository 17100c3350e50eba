/*
 * Pure geometry for the view changes: it maps stored view numbers to views, computes each view's
 * window size from the panel metrics, and moves a window back inside the screen's work area. It
 * keeps no state.
 */
#include "views.h"

#include <cmath>

namespace numira::shell {

namespace {
// std::nearbyint rounds in the current floating-point rounding mode, which by default is to
// nearest with ties to even.
int roundEven(double x) { return static_cast<int>(std::nearbyint(x)); }
}  // namespace

View viewFromNumber(int number) {
  switch (number) {
    case 2: return View::Extended;
    case 3: return View::Compact;
    case 4: return View::Iconized;
    default: return View::Standard;
  }
}

QSize viewSize(View view, const ViewMetrics& m, QSize current) {
  switch (view) {
    case View::Standard: return {m.panel1Width + 1, roundEven(m.displaysHeight * 4.6)};
    case View::Extended: return {roundEven(m.displaysWidth * 2.85), roundEven(m.displaysHeight * 4.6)};
    case View::Compact: return {m.panel1Width + 1, m.compactStripHeight + 11};
    case View::Iconized: break;
  }
  return current;
}

QPoint pushIntoWorkArea(QRect window, QRect workArea, bool alsoLeft) {
  QPoint topLeft = window.topLeft();
  // Example: a work area with top 0 and height 1040 and a window of height 300 give lowest 740. A
  // top edge at 800 moves up to 740; one at 100 stays. Nothing here moves a window down or right.
  const int lowest = workArea.top() + workArea.height() - window.height();
  if (topLeft.y() >= lowest) topLeft.setY(lowest);
  if (alsoLeft) {
    const int rightmost = workArea.left() + workArea.width() - window.width();
    if (topLeft.x() >= rightmost) topLeft.setX(rightmost);
  }
  return topLeft;
}

}  // namespace numira::shell
