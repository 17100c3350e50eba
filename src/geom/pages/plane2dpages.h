#pragma once

#include <QString>

#include <initializer_list>
#include <functional>

#include "geom/analytic.h"

class QGridLayout;
class QLabel;
class QWidget;

namespace numira::modframe {
class ModuleWindow;
}
namespace numira::widgets {
class NumericEdit;
}

namespace numira::geom {

// "2D-I": two points and the line through them (group gb4).
void buildPlane1Page(QWidget* sheet, modframe::ModuleWindow& window);
// "2D-II": a point and a line, two lines.
void buildPlane2Page(QWidget* sheet, modframe::ModuleWindow& window);

// The pieces the analytic pages ("2D-I", "2D-II", "Cónicas") share.
namespace analyticparts {

// An input of tag 5 (the decimals of `deci1`) with up-down arrows, placed
// at (row, column) of `grid`.
widgets::NumericEdit* input(QGridLayout* grid, int row, int column, const QString& name, const QString& hint,
                            double start, int limit);
// A numeric result: read-only, 4 decimals, trailing zeros dropped.
widgets::NumericEdit* result(QGridLayout* grid, int row, int column, const QString& name, const QString& hint = {});
// A text result (an equation): a sunken label the handler writes.
QLabel* equation(QGridLayout* grid, int row, int column, const QString& name, int columnSpan = 1);

// The handler's context: the notation in force and the module's texts.
AnalyticContext contextOf(modframe::ModuleWindow& window);
// An input as the handlers read it: value and shown text.
Input inputOf(const widgets::NumericEdit* edit);

// Runs `handler` (guarded, named `name`) now and on every change of the
// fields.
void recompute(const char* name, std::initializer_list<widgets::NumericEdit*> fields, QWidget* owner,
               const std::function<void()>& handler);

}  // namespace analyticparts

}  // namespace numira::geom
