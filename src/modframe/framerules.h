#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "modframe/moduleinfo.h"

namespace numira::modframe {

// The built-in text the status label shows beside the module title when no
// control under the mouse has a hint (the language files may replace it).
QString statusNotice();

// What the status label `Estado` shows: the module title, " - ", and the
// hint of the control under the mouse (the notice when empty).
QString statusText(const QString& title, const QString& hint, const QString& notice = statusNotice());

// A result above 999999999 is shown in scientific notation, any other in
// fixed-point notation.
bool showsScientific(double value);

// After a width drag the window keeps its width, unless it ended narrower
// than 100 pixels: then it is 810 wide again.
int widthAfterDrag(int width);

// What a change of the precision selector asks of the window.
struct PrecisionChange {
  int decimals = 0;         // decimals for the edits it touches
  bool scientific = false;  // `polinomio` with a typed text: scientific display instead
};

// The precision selector `deci1` of `estadistica` and `polinomio`: a list
// of "2", "3", "4", "6", "8" that can also be typed into. A text that is not
// a whole number from 0 to 15 is refused: nothing changes and the selector
// keeps its last valid text, so no calculation ever reads a broken
// precision.
class PrecisionSelector {
public:
  explicit PrecisionSelector(Module module);

  static const QStringList& items();
  static std::optional<int> parsePrecision(const QString& text);
  // The display mask of `polinomio` for a list text, nothing for others.
  static std::optional<QString> maskFor(const QString& text);

  // The selector's text changed; `selectedIndex` is the list entry the text
  // is (-1 when typed). Returns what to apply, or nothing when refused.
  std::optional<PrecisionChange> change(const QString& text, int selectedIndex);

  QString lastValidText() const { return lastValid_; }
  // The decimals last applied (the initial text's until the first change).
  int decimals() const { return decimals_; }
  // The display mask `polinomio` turns its results into text with.
  QString mask() const { return mask_; }

private:
  Module module_;
  QString lastValid_;
  int decimals_;
  QString mask_ = QStringLiteral("#,##0.##");
};

}  // namespace numira::modframe
