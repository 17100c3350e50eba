/*
 * Handlers for the angle page. Each one checks its results with finite, rounds them, and returns
 * the field writes in a fixed order. convertAngle first turns any unit into decimal degrees, then
 * adds the writes of radiansReaction and then those of describeAngle. dmsToDecimal also ends in
 * describeAngle. dmsOperation stands alone and works on the three parts without converting them.
 * The finite, rounded and fillIn helpers defined here are the shared versions the header declares.
 */
#include "geom/angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/faults.h"
#include "base/numberform.h"
#include "base/rounding.h"

namespace numira::geom {

namespace {

// Used for every degree–radian conversion: radians = degrees × π / 180.
constexpr double kPi = std::numbers::pi;

// Looks up `key` in the context's texts; `builtIn` is the fallback handed to lookupText.
std::string text(const AngleContext& context, const char* key, const char* builtIn) {
  return lookupText(context.texts, key, builtIn);
}

// Replaces only the first occurrence of the mark, so a text with several marks needs one call per
// mark.
std::string fill(std::string pattern, const std::string& value, const char* mark = "%1") {
  return fillIn(std::move(pattern), value, mark);
}

// A short local name that keeps the no-"-0" rule of rounded.
double round(double x, int decimals) { return rounded(x, decimals); }

}  // namespace

// NaN is tested first because isfinite is also false for NaN. Swapping the two tests would report
// a NaN as an overflow.
double finite(double x) {
  if (std::isnan(x)) base::raise(base::Fault::InvalidOperation);
  if (!std::isfinite(x)) base::raise(base::Fault::Overflow);
  return x;
}

// The test `r == 0` is also true for -0.0, so both zeros come back as +0.
double rounded(double x, int decimals) {
  const double r = base::roundToDecimals(x, decimals);
  return r == 0 ? 0.0 : r;  // no "-0" on screen
}

// If the mark is absent, the pattern comes back unchanged. The replaced length is the mark's
// length, not always two characters.
std::string fillIn(std::string pattern, const std::string& value, const char* mark) {
  if (const auto at = pattern.find(mark); at != std::string::npos) pattern.replace(at, std::string(mark).size(), value);
  return pattern;
}

// Maps -0 to +0 before formatting so a label never shows "-0".
std::string numberText(double value, base::Notation notation) { return base::plainForm(value == 0 ? 0.0 : value, notation); }

// Example: 10.509° gives 10 degrees and 30.54 minutes. The minutes round to 31, leaving seconds of
// (30.54 − 31) × 60 = −27.6. The borrow below turns that into 32.4″ and 30′.
Dms toDms(double degrees) {
  Dms dms;
  dms.degrees = std::trunc(degrees);
  const double minutes = (degrees - dms.degrees) * 60;
  dms.minutes = round(minutes, 0);
  dms.seconds = round((minutes - dms.minutes) * 60, 1);
  // Negative seconds arise when the whole minutes were rounded up rather than truncated. One
  // minute is borrowed back.
  if (dms.seconds < 0) {
    dms.seconds += 60;
    dms.minutes -= 1;
  }
  // A value a hair under the next unit rounds to 60 seconds or minutes;
  // those carry, so 10.99999° reads 11° 0′ 0″ and never 10° 60′.
  if (dms.seconds >= 60) {
    // This is rounded again so the subtraction leaves no floating-point residue in the one-decimal
    // seconds.
    dms.seconds = round(dms.seconds - 60, 1);
    dms.minutes += 1;
  }
  if (dms.minutes >= 60) {
    dms.minutes -= 60;
    dms.degrees += 1;
  } else if (dms.minutes <= -60) {
    dms.minutes += 60;
    dms.degrees -= 1;
  }
  // -0 compares equal to 0, so this assignment turns a negative zero into +0.
  if (dms.minutes == 0) dms.minutes = 0;
  return dms;
}

// Arc = radius × angle in radians. Example: 90° on radius 2 gives π ≈ 3.1416.
Writes arcLength(double degrees, double radius) { return {numberWrite("arco", finite(radius * degrees * kPi / 180))}; }

Writes describeAngle(const AngleContext& context, double degrees, double radius) {
  const base::Notation n = context.notation;
  Writes w;
  const double d = finite(degrees);
  // The pie's end angle takes whole degrees only.
  w.push_back(numberWrite("Pie3.EndAngle", round(d, 0)));

  const double cosine = std::cos(d * kPi / 180);
  const double sine = std::sin(d * kPi / 180);
  // The class is chosen on the cosine rounded to 4 decimals. That way, 90° and 270°, whose
  // computed cosines are about 1e-16 rather than 0, count as right angles. Only a cosine that
  // rounds to exactly −1 counts as straight. Any other non-positive cosine, as at 120° or 250°,
  // falls through to obtuse.
  const double c4 = round(cosine, 4);
  const char* key = "ang_obtuso";
  const char* builtIn = "%1º. Ángulo obtuso (> 90º)";
  if (c4 > 0) {
    key = "ang_agudo";
    builtIn = "%1º. Ángulo agudo (< 90º)";
  } else if (c4 == 0) {
    key = "ang_recto";
    builtIn = "%1º. Ángulo recto (90º)";
  } else if (c4 == -1) {
    key = "ang_llano";
    builtIn = "%1º. Ángulo llano (180º)";
  }
  w.push_back(textWrite("obtuso", fill(text(context, key, builtIn), numberText(round(d, 3), n))));

  const Dms dms = toDms(d);
  w.push_back(numberWrite("grad", dms.degrees));
  w.push_back(numberWrite("minu", dms.minutes));
  w.push_back(numberWrite("segu", dms.seconds));
  // The three fill calls replace %1, %2 and %3 in turn, each with the matching part of toDms.
  std::string gms = text(context, "ang_gms", "%1 grados  %2 minutos  %3 segundos");
  gms = fill(fill(fill(gms, numberText(dms.degrees, n)), numberText(dms.minutes, n), "%2"), numberText(dms.seconds, n),
             "%3");
  w.push_back(textWrite("gradossex2", gms));

  for (Write& arc : arcLength(d, radius)) w.push_back(std::move(arc));

  // The complement and the supplement come from the exact cosine: its
  // four-decimal form would make 1° a complement of 88.85°.
  const double a = std::fabs(std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / kPi);
  w.push_back(textWrite("comple", numberText(round(90 - a, 2), n) + " º"));
  w.push_back(textWrite("suple", numberText(round(180 - a, 2), n) + " º"));

  const std::string cos2 = numberText(round(cosine, 2), n);
  const std::string sin2 = numberText(round(sine, 2), n);
  w.push_back(textWrite("Labelcoseno", cos2));
  w.push_back(textWrite("LabelCoseno2", cos2));
  w.push_back(textWrite("Labelseno", sin2));
  w.push_back(textWrite("Labelseno2", sin2));

  // A zero cosine or sine counts as positive. So 90° reads quadrant 1, and 180° (sine ≈ 1.2e-16)
  // reads quadrant 2.
  const char* quadrant = cosine >= 0 ? (sine >= 0 ? "1" : "4") : (sine >= 0 ? "2" : "3");
  w.push_back(textWrite("Cuadrante", quadrant));

  // A vertical direction has no slope: the labels keep their text.
  if (round(cosine, 2) != 0) {
    // Example: 45° gives tangent 1 and "100 %".
    const double tangent = finite(sine / cosine);
    w.push_back(textWrite("Pendi", numberText(round(tangent, 2), n)));
    w.push_back(textWrite("Pendiciento", numberText(round(tangent * 100, 2), n) + " %"));
  }
  return w;
}

Writes radiansReaction(const AngleContext& context, double radians) {
  // The ratio to π is rounded to 2 decimals, and only the listed exact fractions get a fraction
  // text. For q = 1 the factor is empty, so π alone stands before "radianes". For 2π the text is
  // "2".
  const double q = round(finite(radians) / kPi, 2);
  std::string factor;
  if (q == 0.5)
    factor = "1/2";
  else if (q == 0.25)
    factor = "1/4";
  else if (q == 0.75)
    factor = "3/4";
  else if (q == 1)
    factor = "";
  else if (q == 1.5)
    factor = "3/2";
  else
    factor = numberText(q, context.notation);
  // `pirads` keeps 4 decimals, while the factor text used only 2.
  return {textWrite("gradosrad", factor), numberWrite("pirads", round(radians / kPi, 4))};
}

// Every unit is first turned into degrees. Example: 50 centesimal degrees give 50 × 90 / 100 =
// 45°, and 0.25 revolutions give 90°.
Writes convertAngle(const AngleContext& context, AngleUnit unit, double value, double radius) {
  Writes w;
  double d = value;
  switch (unit) {
    case AngleUnit::Degrees: break;
    case AngleUnit::Centesimal: d = value * 90 / 100; break;
    case AngleUnit::Radians: d = value * 180 / kPi; break;
    case AngleUnit::Revolutions: d = value * 360; break;
    case AngleUnit::PiRadians: d = value * 180; break;
  }
  d = finite(d);
  // A value typed in degrees is not written back, so the field being edited keeps its own text.
  if (unit != AngleUnit::Degrees) w.push_back(numberWrite("gradossex", d));
  const double radians = finite(d * kPi / 180);
  w.push_back(numberWrite("gradoscen", finite(d * 100 / 90)));
  w.push_back(numberWrite("radianes", radians));
  // Revolutions are the only converted unit that is rounded (to 2 decimals). Centesimal degrees
  // and radians are written unrounded.
  w.push_back(numberWrite("revoluciones", round(d / 360, 2)));
  for (Write& r : radiansReaction(context, radians)) w.push_back(std::move(r));
  for (Write& r : describeAngle(context, d, radius)) w.push_back(std::move(r));
  return w;
}

Writes dmsToDecimal(const AngleContext& context, double degrees, double minutes, double seconds, double radius) {
  // Example: 10° 30′ 36″ gives 10 + 0.5 + 0.01 = 10.51.
  const double d = finite(degrees + minutes / 60 + seconds / 3600);
  Writes w{numberWrite("gradossex", d)};
  for (Write& r : describeAngle(context, d, radius)) w.push_back(std::move(r));
  return w;
}

// Works part by part, with carries between seconds, minutes and degrees. Nothing passes through
// decimal degrees except the three `inco` results.
Writes dmsOperation(const AngleContext& context, const DmsOperand& first, const DmsOperand& second, bool subtract) {
  const base::Notation n = context.notation;
  double carrySeconds = 0;
  double carryMinutes = 0;
  double seconds = 0;
  double minutes = 0;
  double degrees = 0;
  if (!subtract) {
    seconds = first.seconds + second.seconds;
    // Example: 50″ + 30″ = 80″, so the carry is trunc(80/60) = 1 and 20″ remain.
    if (seconds >= 60) {
      carrySeconds = std::trunc(seconds / 60);
      seconds -= carrySeconds * 60;
    }
    minutes = first.minutes + second.minutes + carrySeconds;
    if (minutes >= 60) {
      carryMinutes = std::trunc(minutes / 60);
      minutes -= carryMinutes * 60;
    }
    degrees = first.degrees + second.degrees + carryMinutes;
  } else {
    // A borrow takes as many whole units as the shortfall needs (floor
    // division), so -60″ borrows one minute and -90″ two.
    seconds = first.seconds - second.seconds;
    if (seconds < 0) {
      // The borrow is negative, so `acas` and `acam` show a negative count when subtracting. For
      // example, 10″ − 40″ gives a borrow of −1 and leaves 30″.
      carrySeconds = std::floor(seconds / 60);
      seconds -= carrySeconds * 60;
    }
    minutes = first.minutes - second.minutes + carrySeconds;
    if (minutes < 0) {
      carryMinutes = std::floor(minutes / 60);
      minutes -= carryMinutes * 60;
    }
    // The degrees get no further normalisation. They end negative when the second angle is the
    // larger.
    degrees = first.degrees - second.degrees + carryMinutes;
  }
  // Each decimal form is checked and then rounded to 3 decimals.
  auto decimal = [](double g, double m, double s) { return round(finite(g + m / 60 + s / 3600), 3); };
  return {
      textWrite("Signo", subtract ? "-" : "+"),
      textWrite("acas", numberText(carrySeconds, n)),
      textWrite("acam", numberText(carryMinutes, n)),
      numberWrite("se3", finite(seconds)),
      numberWrite("mi3", finite(minutes)),
      numberWrite("gr3", finite(degrees)),
      numberWrite("inco1", decimal(first.degrees, first.minutes, first.seconds)),
      numberWrite("inco2", decimal(second.degrees, second.minutes, second.seconds)),
      numberWrite("inco3", decimal(degrees, minutes, seconds)),
  };
}

}  // namespace numira::geom
