#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace numira::shell {

// The four views of the main window; the numbers are those stored in the
// settings (`vista`) and in `vistaactual`.
enum class View { Standard = 1, Extended = 2, Compact = 3, Iconized = 4 };

// Any number other than 1-4 starts the standard view.
View viewFromNumber(int number);

// The sizes of the parts the view sizes are computed from.
struct ViewMetrics {
  int panel1Width = 0;        // the keypad panel
  int displaysWidth = 0;      // the display panel
  int displaysHeight = 0;
  int compactStripHeight = 0; // title images, status label and tool strip together
};

// Window size of a view: standard keypad width + 1 by displays height x 4.6;
// extended displays width x 2.85 by the same height; compact keypad width + 1
// by the strip height + 11. Halves round to even. Iconized keeps the size.
QSize viewSize(View view, const ViewMetrics& metrics, QSize current);

// Pushes a window back into the work area after a view change: a top edge at
// or below the work area's bottom minus the window height moves up to it; the
// extended view does the same for the left edge.
QPoint pushIntoWorkArea(QRect window, QRect workArea, bool alsoLeft);

// The width handle: while dragging, a window at least this wide grows by the
// pointer's offset; released narrower, it returns to the extended view.
constexpr int kMinimumDraggedWidth = 620;

}  // namespace numira::shell
