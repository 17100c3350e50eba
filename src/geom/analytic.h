#pragma once

#include <string>

#include "base/notation.h"
#include "geom/writes.h"

// Plane analytic geometry of geometria's pages "Geometría 2D" and
// "Cónicas": two points and their line, a point and a line, two lines, the
// circle, the ellipse and hyperbola, the parabola. Each handler is a
// function from the fields it reads to the controls it writes, so the
// page, the tests and numira-cli share one implementation.
namespace numira::geom {

// An input field as a handler reads it: its value and the text it shows
// (written into the equations as shown).
struct Input {
  double value = 0;
  std::string shown;
};

// An input holding `value` as a field of `decimals` decimals shows it.
Input inputOf(double value, int decimals, base::Notation notation);

struct AnalyticContext {
  base::Notation notation = base::Notation::american();
  TextLookup texts;  // empty: the built-in Spanish texts
};

// The mark the slope field holds for a vertical line.
inline constexpr double kVerticalSlope = 99999999999999999.0;

// The text a numeric result field (4 decimals, scientific above
// 999999999) shows for a value.
std::string resultShown(double value, base::Notation notation);

// calculadistClick: the points A = (a1, a2) and B = (b1, b2); distance,
// midpoint, slope, intercept and the equations of the line AB.
Writes twoPoints(const AnalyticContext& context, const Input& a1, const Input& a2, const Input& b1, const Input& b2);

// calculaprClick: the distance from P = (p1, p2) to Ax + By + C = 0.
Writes pointToLine(const AnalyticContext& context, double A, double B, double C, double p1, double p2);

// calcuinterClick: direction vectors, angle and intersection of
// Ax + By + C = 0 and A'x + B'y + C' = 0.
Writes twoLines(const AnalyticContext& context, double A, double B, double C, double A2, double B2, double C2);

// ccaChange: the circle with centre (a, b) through P = (px, py).
Writes circle(const AnalyticContext& context, double px, double py, double a, double b);

// eliaChange: the ellipse and the hyperbola with semi-axes a and b.
Writes ellipseHyperbola(const AnalyticContext& context, double a, double b);

// parapxChange: the parabola (y - v2)² = 2p(x - v1) through P = (x0, y0)
// with vertex V = (v1, v2).
Writes parabola(const AnalyticContext& context, double x0, double y0, double v1, double v2);

// Infor2Click: the information box's text.
std::string lineNotice(const AnalyticContext& context);

}  // namespace numira::geom
