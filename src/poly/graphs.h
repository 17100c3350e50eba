#pragma once

#include <optional>
#include <string>
#include <vector>

#include "poly/solvers.h"

// The graphs of polinomio without widgets: the straight line of the
// first-degree tab, the parabola of the quadratic tab and the four basic
// functions. Each drawing is data in pixels of a reference paint box
// (y growing downwards); the graph widget maps it to its own size.
namespace numira::poly {

struct GraphSegment {
  double x1, y1, x2, y2;
};
struct GraphLabel {
  double x, y;  // top-left corner of the text
  std::string text;
};
struct GraphPoint {
  double x, y;
};

// One drawing: axes (with their ticks), axis labels, and the curve as one
// polyline. Points that do not fit the drawing are left out of the curve.
struct Drawing {
  int width = 0;  // the reference size the pixels describe
  int height = 0;
  std::vector<GraphSegment> axes;
  std::vector<GraphLabel> labels;
  std::vector<GraphPoint> curve;
  bool empty() const { return axes.empty() && curve.empty(); }
};

// One row of a value table: x, the value (none where it is undefined or
// cannot be computed) and the text shown.
struct TableRow {
  int x = 0;
  std::optional<double> y;
  std::string text;
};

// The reference sizes of the two paint boxes.
inline constexpr int kLineWidth = 342, kLineHeight = 265;
inline constexpr int kSharedWidth = 211, kSharedHeight = 170;

// A pixel coordinate beyond this is no place to draw: the point is out of
// range (its value still goes in the table).
inline constexpr double kPixelLimit = 100000;

struct LineGraph {
  Drawing drawing;
  std::vector<TableRow> table;  // x = -5 … 40
  Writes texts;                 // the line's labels by control name
};

// dibujarClick: y = m·x + n with the x axis shifted by `ejey` (units of 8
// pixels).
LineGraph lineGraph(const SolverContext& context, const Coef& m, const Coef& n, int ejey);

// The x axis height offset e of the line graph.
int lineAxisOffset(double n, int ejey);

enum class FunctionKind { Parabola, Exponencial, Logaritmica, Potencial, Radical };

// Why a point has no value: outside the function's domain (the logarithm of
// a non-positive number, an even root of a negative one) or not computable.
enum class PointState { Drawn, Undefined, OutOfRange };

struct FunctionGraph {
  Drawing drawing;
  std::vector<TableRow> table;  // x = -30 … 30
  int outOfRange = 0;           // points not computable or not fitting
  int undefinedPoints = 0;      // points outside the domain
};

// The value at x; empty with `state` telling why there is none.
std::optional<double> functionValue(FunctionKind kind, double a, double b, double c, int x, PointState* state);

// dibuja_parabola: the parabola a·x² + b·x + c (kind Parabola) or a basic
// function of a and b, framed by `ejex2` and `ejey2` (units of 8 pixels).
FunctionGraph functionGraph(const SolverContext& context, FunctionKind kind, double a, double b, double c, int ejex2,
                            int ejey2);

// The row of the value list selected after drawing (x = 1).
inline constexpr int kSelectedRow = 31;

// fun1Change: the formula labels `lop1` … `Lop4b` from the texts of a and b.
Writes formulaLabels(const std::string& a, const std::string& b);

// Representar1Click: the caption of `labelzoom` for a function type.
std::string zoomCaption(const SolverContext& context, FunctionKind kind);

// The notice for a drawing with points out of range (empty when none).
std::string outOfRangeNotice(const SolverContext& context, int count);

}  // namespace numira::poly
