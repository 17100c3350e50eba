#pragma once

#include <string>

#include "geom/angles.h"
#include "geom/writes.h"

// Right and general triangles: the handlers of the page "Trigonometría" as
// functions from the fields they read to what they write. Angle C lies
// between leg a and the hypotenuse, opposite leg b; B = 90° − C.
namespace numira::geom {

// The four rows of ratios: each has a ratio field, an angle C field in
// degrees and radians, and the angle B in degrees and radians.
enum class Ratio { Sine, Cosine, Tangent, Cotangent };

// The message a fault that stopped a handler shows.
std::string faultText(const AngleContext& context, const std::exception& fault);

// What the ratio rows read besides their own field: the legs as their
// fields hold them, and the sine row's angle, which the summary shows.
struct TriangleState {
  double a = 1;
  double b = 1;
  double arcsenc = 90;
};

// `rcsencChange`: the triangle from the legs as typed (`cata`, `catb`
// texts), the similar triangle by the ratio r and the four angles.
Outcome solveRightTriangle(const AngleContext& context, const std::string& legA, const std::string& legB, double ratio);

// `calcataClick`: the leg a (`missingA`) or b from the hypotenuse and the
// other leg, then the triangle again from the new legs.
Outcome missingLeg(const AngleContext& context, bool missingA, double a, double b, double h, double ratio);

// "->": the angle C of a ratio as its field shows it (a text that is not a
// number reads the row's default), then the angle follow-up.
Outcome ratioToAngle(const AngleContext& context, Ratio row, const std::string& ratioText, const TriangleState& state);

// The follow-up of a change of a row's angle C: the pies, the summary, the
// slopes and the row's B and radians fields. The pies are written as
// "Pie1.EndAngle" and "Pie2.StartAngle".
Writes angleFollowUp(const AngleContext& context, Ratio row, double angleC, const TriangleState& state);

// "<-": the ratio of the row's angle C (the tangent of exactly 90° reads "e").
Outcome angleToRatio(const AngleContext& context, Ratio row, double angleC);

// `RTalesChange`: the sides of the similar triangle.
Writes similarTriangle(double a, double b, double h, double ratio);

// `TaChange`: the side c opposite C by the law of cosines, k = c / sin C by
// the law of sines, and the angles A and B by the law of cosines, so obtuse
// angles come out. A side c of 0 is no triangle.
Outcome generalTriangle(const AngleContext& context, double a, double b, double angleC);

}  // namespace numira::geom
