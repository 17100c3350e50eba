/*
 * Pure geometry for window dragging: edge snapping of a moved window and the width a grip drag
 * yields.
 */
#include "dragrules.h"

#include <algorithm>
#include <cstdlib>

namespace numira::frame {

QPoint snapToEdges(const QRect& window, const QRect& screen, int distance) {
  QPoint corner = window.topLeft();
  // Left and top win over right and bottom. Example: with a screen spanning 0..1919 and a 400-wide
  // window at x 1515 (right 1914), x becomes 1520.
  if (std::abs(window.left() - screen.left()) <= distance) corner.setX(screen.left());
  else if (std::abs(window.right() - screen.right()) <= distance) corner.setX(screen.right() - window.width() + 1);
  if (std::abs(window.top() - screen.top()) <= distance) corner.setY(screen.top());
  else if (std::abs(window.bottom() - screen.bottom()) <= distance) corner.setY(screen.bottom() - window.height() + 1);
  return corner;
}

int draggedWidth(int width, int offset, int minimum) {
  if (width < minimum) return width;
  // Example: width 300 with offset -50 gives 250; width 10 with offset -20 gives 1.
  return std::max(1, width + offset);
}

}  // namespace numira::frame
