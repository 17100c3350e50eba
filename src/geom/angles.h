#pragma once

#include <string>

#include "base/notation.h"
#include "geom/writes.h"

// Angle units, the description of an angle, degrees-minutes-seconds and the
// operations on them: the handlers of the page "Ángulos" as functions from
// the fields they read to what they write.
namespace numira::geom {

// What the angle handlers need besides the fields: the notation the texts
// use and the module's texts.
struct AngleContext {
  base::Notation notation = base::Notation::american();
  TextLookup texts;
};

// The units an angle can be typed in.
enum class AngleUnit { Degrees, Centesimal, Radians, Revolutions, PiRadians };

// A number as a label shows it: the shortest form, the notation's separator.
std::string numberText(double value, base::Notation notation);

// The checks and roundings the angle and triangle handlers share: a result
// that is not a finite number stops the handler as a fault (NaN an invalid
// operation, an infinity an overflow); rounding goes half away from zero
// and never leaves a "-0"; "%1" (or `mark`) in a text takes the value.
double finite(double x);
double rounded(double x, int decimals);
std::string fillIn(std::string pattern, const std::string& value, const char* mark = "%1");

// Degrees, minutes and seconds of a decimal angle, as the fields `grad`,
// `minu` and `segu` show them: whole degrees towards zero, whole minutes,
// seconds to one decimal. A minute or a second that rounds to 60 carries
// into the next unit, so neither ever reads 60.
struct Dms {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;
};
Dms toDms(double degrees);

// `gradosChange` for a field other than `radianes`: the class, the
// degrees-minutes-seconds, the arc (`radio` the radius), complement and
// supplement, cosine, sine, quadrant and slope of `degrees`. The pie's end
// angle is written as "Pie3.EndAngle".
Writes describeAngle(const AngleContext& context, double degrees, double radius);

// `gradosChange` for `radianes`: the factor of π before "radianes" and
// `pirads`.
Writes radiansReaction(const AngleContext& context, double radians);

// The conversion from a unit (the buttons, Enter and the arrows): the
// degrees, every other unit, the π factor and the description.
Writes convertAngle(const AngleContext& context, AngleUnit unit, double value, double radius);

// "Calcular": degrees, minutes and seconds to decimal degrees, then the
// description of the new angle.
Writes dmsToDecimal(const AngleContext& context, double degrees, double minutes, double seconds, double radius);

// `radioChange`: the arc cut by the angle on a circle of the radius.
Writes arcLength(double degrees, double radius);

// `gr1Change`: the sum or the difference of two angles in degrees, minutes
// and seconds with its carries (`acas` seconds to minutes, `acam` minutes
// to degrees) and the three decimal forms. `Signo` is written too.
struct DmsOperand {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;
};
Writes dmsOperation(const AngleContext& context, const DmsOperand& first, const DmsOperand& second, bool subtract);

}  // namespace numira::geom
