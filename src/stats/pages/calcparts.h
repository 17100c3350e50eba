#pragma once

#include <QString>

#include <optional>

#include "modframe/pageparts.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace numira::widgets {
class NumericEdit;
}

// Small pieces the calculator pages of estadistica share: labelled input
// and result fields in a grid, plain labels, and showing a result that may
// be undefined.
namespace numira::stats::parts {

// Labels translated by tag and labels the page writes, as every module
// page builds them.
using modframe::parts::label;
using modframe::parts::pageLabel;

// An input field (tag 0, two decimals, plain form) with its label in the
// next row of `grid`, at `column` (label) and column + 1 (field).
widgets::NumericEdit* input(QGridLayout* grid, int row, int column, const QString& name, int labelTag,
                            const QString& labelText, double start);
// A result field (tag 1, three decimals) with its label.
widgets::NumericEdit* result(QGridLayout* grid, int row, int column, const QString& name, int labelTag,
                             const QString& labelText, QLabel** labelOut = nullptr);

// A group box named `name` with `title`, holding a grid.
QGroupBox* group(QWidget* parent, const QString& name, const QString& title, QGridLayout** grid);

// Shows a result, or an empty field when it is undefined or not finite.
void show(widgets::NumericEdit* edit, const std::optional<double>& value);

}  // namespace numira::stats::parts
