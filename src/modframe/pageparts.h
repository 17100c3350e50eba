#pragma once

#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace numira::widgets {
class NumericEdit;
class UpDown;
}  // namespace numira::widgets

// Small pieces the module pages build from: labels translated by tag,
// labels whose text the page writes, whole-number fields with their arrows.
namespace numira::modframe::parts {

// A label translated by its tag (key "l" + tag of the module's section).
QLabel* label(QWidget* parent, const QString& name, int tag, const QString& text);
// A label whose text the page writes (its text is data, not a caption).
QLabel* pageLabel(QWidget* parent, const QString& name, const QString& text = {});

// A written text that may outgrow its place: it wraps at blanks and never
// widens the window.
QLabel* flowing(QLabel* label, bool wrap = true);

// A group box named `name` with `title`, holding a grid.
// How roomy a group's grid is; the pages differ only in this.
struct GroupSpacing {
  int margin = 6;       // left and right; top and bottom are two less
  int horizontal = 6;
  int vertical = 2;
};
QGroupBox* group(QWidget* parent, const QString& name, const QString& title, QGridLayout** grid,
                 GroupSpacing spacing = {});

// An input field (tag 0) with up-down arrows in [minimum, maximum] beside it;
// an arrow steps the field's own value, so a typed value goes on from where
// it is. The arrows are named "UpDown" + the field's name.
widgets::NumericEdit* steppedInput(QWidget* parent, const QString& name, int minimum, int maximum, double start,
                                   widgets::UpDown** arrowsOut = nullptr);

// A field of plain numbers with `tag` and `decimals` (trailing zeros
// dropped) and up-down arrows in [minimum, maximum] beside it; an arrow
// steps the field's value by one from where it stands, clamped to the range.
widgets::NumericEdit* steppedField(QWidget* parent, const QString& name, int tag, int decimals, int minimum,
                                   int maximum, double start, widgets::UpDown** arrowsOut = nullptr);

// The number a field's text stands for, 0 for a text that is not one: how
// the handlers read a field "as typed".
double typedValue(const widgets::NumericEdit* edit);

}  // namespace numira::modframe::parts
