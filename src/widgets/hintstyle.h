#pragma once

class QApplication;
class QPoint;
class QWidget;

namespace numira::widgets {

// How long the pointer rests before a hint appears, and how long it stays.
constexpr int kHintDelayMs = 200;
constexpr int kHintShownMs = 5000;

// Gives the application its hint timing and the light blue hint windows
// (RGB 239, 244, 250). Installing twice changes nothing.
void installHintStyle(QApplication& app);

// Shows the hint of `widget` at the pointer for kHintShownMs; false when
// the widget has none.
bool showHint(QWidget* widget, const QPoint& globalPos);

}  // namespace numira::widgets
