/*
 * Solves right and general triangles, turning the legs, ratios and angles the page reads into
 * lists of control writes. Each handler runs its steps through `run`, which turns a thrown
 * `base::MathFault` into the outcome's error text and keeps the writes pushed before it.
 * solveRightTriangle computes the four ratios, then feeds each one, as its field shows it at five
 * decimals, back through ratioToAngle, which appends angleFollowUp. missingLeg computes one leg
 * and then calls solveRightTriangle, and TriangleState carries the sine row's angle so the later
 * rows' summaries show it.
 */
#include "geom/triangles.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "base/faults.h"
#include "base/mask.h"

namespace numira::geom {

namespace {

constexpr double kPi = std::numbers::pi;
// What the tangent and cotangent fields show for a leg of 0.
constexpr double kVertical = 9999999999;

// The control names of one ratio row, in the order of the initialisers in `names`.
struct RowNames {
  const char* ratio;
  const char* angle;
  const char* angleRadians;
  const char* angleB;
  const char* angleBRadians;
  double defaultRatio;  // read when the ratio field holds no number
};

// Indexes the table by the enum's value, so the rows must stay in the order Sine, Cosine, Tangent,
// Cotangent of `Ratio`.
const RowNames& names(Ratio row) {
  static const RowNames rows[] = {
      {"senc", "arcsenc", "arcsencrad", "angb1", "arcsenbrad", 0},
      {"cosc", "arccosc", "arccoscrad", "angb2", "arccosbrad", 0.1},
      {"tanc", "arctanc", "arctancrad", "angb3", "arctanbrad", 10000},
      {"cotanc", "arcotanc", "arcotancrad", "angb4", "arcotanbrad", 1000000},
  };
  return rows[static_cast<int>(row)];
}

double round(double x, int decimals) { return rounded(x, decimals); }

double degreesOf(double radians) { return radians * 180 / kPi; }
double radiansOf(double degrees) { return degrees * kPi / 180; }

// A field's text as a number: the notation's separator, an empty text 0,
// nothing when the text is not a number.
std::optional<double> typed(const std::string& text, base::Notation notation) {
  // Trimmed first, so a text of blanks counts as empty and reads 0.
  QString t = QString::fromStdString(text).trimmed();
  if (t.isEmpty()) return 0.0;
  // With a separator other than the point, a point makes the text not a number, and the separator
  // becomes a point for the C-locale parse: with ',' the text "0,5" reads 0.5 while "0.5" reads
  // nothing.
  if (notation.decimal != '.') {
    if (t.contains(u'.')) return std::nullopt;
    t.replace(QChar::fromLatin1(notation.decimal), u'.');
  }
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  // A text that parses to an infinity or NaN is also not a number.
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The value a field of `decimals` plain decimals reads back after showing x.
double shown(double x, int decimals, base::Notation notation) {
  // A round trip through the shown text: 0.7071068 at five decimals shows "0.70711" and reads back
  // 0.70711; a text that fails to read gives 0.
  return typed(shownText(x, decimals, notation.decimal), notation).value_or(0);
}

std::string fill(const std::string& pattern, const std::string& value) { return fillIn(pattern, value); }

void append(Writes& to, Writes from) {
  for (Write& w : from) to.push_back(std::move(w));
}

// Runs a handler's steps; a fault keeps the writes done before it and names
// itself in the outcome.
template <class Steps>
Outcome run(const AngleContext& context, Steps steps) {
  // Only MathFault is caught, and any other exception leaves the handler; the steps push straight
  // into `outcome`, so writes made before a throw stay in the result.
  Outcome outcome;
  try {
    steps(outcome);
  } catch (const base::MathFault& fault) {
    outcome.error = faultText(context, fault);
  }
  return outcome;
}

}  // namespace

std::string faultText(const AngleContext& context, const std::exception& fault) {
  // Each of the three MathFault kinds gets the module's text for it; any other exception, or a
  // kind outside the switch, shows its what() text.
  if (const auto* math = dynamic_cast<const base::MathFault*>(&fault)) {
    switch (math->fault()) {
      case base::Fault::DivisionByZero: return lookupText(context.texts, "ang_divcero", "División por cero");
      case base::Fault::InvalidOperation: return lookupText(context.texts, "ang_invalida", "Operación no válida");
      case base::Fault::Overflow: return lookupText(context.texts, "ang_desborde", "Desbordamiento de la coma flotante");
    }
  }
  return fault.what();
}

Writes similarTriangle(double a, double b, double h, double ratio) {
  // All three sides are scaled by one ratio, so the angles are kept: a ratio of 2 turns 3, 4, 5
  // into 6, 8, 10.
  return {numberWrite("aTales", finite(a * ratio)), numberWrite("bTales", finite(b * ratio)),
          numberWrite("hTales", finite(h * ratio))};
}

Writes angleFollowUp(const AngleContext& context, Ratio row, double angleC, const TriangleState& state) {
  const RowNames& r = names(row);
  Writes w;
  // Angle C in whole degrees is both the end of the first pie and the start of the second, so the
  // two pies meet there.
  const double end = round(finite(angleC), 0);
  w.push_back(numberWrite("Pie1.EndAngle", end));
  // The summary uses the sine row's angle from `state`, whichever row changed, while B and the
  // radians below use this row's angle.
  w.push_back(numberWrite("angc", state.arcsenc));
  w.push_back(numberWrite("angb", 90 - state.arcsenc));
  const std::string slope = lookupText(context.texts, "ang_pendiente", "Pendiente:%1 %");
  // The slopes are percentages, and each is written only when its divisor is not 0: legs a = 1 and
  // b = 2 give 200 % for b/a and 50 % for a/b.
  if (state.a != 0)
    w.push_back(textWrite("Pendiente", fill(slope, base::formatMask(finite(state.b / state.a * 100), "##0.#", context.notation))));
  if (state.b != 0)
    w.push_back(textWrite("Pendiente2", fill(slope, base::formatMask(finite(state.a / state.b * 100), "##0.#", context.notation))));
  w.push_back(numberWrite("Pie2.StartAngle", end));
  const double angleB = 90 - angleC;
  w.push_back(numberWrite(r.angleB, angleB));
  w.push_back(numberWrite(r.angleRadians, radiansOf(angleC)));
  w.push_back(numberWrite(r.angleBRadians, radiansOf(angleB)));
  return w;
}

Outcome ratioToAngle(const AngleContext& context, Ratio row, const std::string& ratioText, const TriangleState& state) {
  return run(context, [&](Outcome& o) {
    const RowNames& r = names(row);
    // A text that is not a number reads the row's default (0, 0.1, 10000 or 1000000), but an empty
    // text reads 0 through `typed`.
    const double x = typed(ratioText, context.notation).value_or(r.defaultRatio);
    double angle = 0;
    switch (row) {
      case Ratio::Sine:
      case Ratio::Cosine:
        // Outside [−1, 1] there is no angle, so the handler shows the range message and writes
        // nothing.
        if (x < -1 || x > 1) {
          o.message = lookupText(context.texts, "ang_rango", "El valor debe estar entre -1 y +1");
          return;
        }
        // Degrees at two decimals: a cosine of 0.5 gives 60 and, below, a secant of 2.
        angle = round(degreesOf(row == Ratio::Sine ? std::asin(x) : std::acos(x)), 2);
        o.writes.push_back(numberWrite(r.angle, angle));
        if (x != 0) o.writes.push_back(numberWrite(row == Ratio::Sine ? "cosecc" : "secc", 1 / x));
        break;
      case Ratio::Tangent:
        angle = round(degreesOf(std::atan(x)), 2);
        o.writes.push_back(numberWrite(r.angle, angle));
        break;
      case Ratio::Cotangent:
        // arccot z = 90° − arctan z, which also holds for z = 0.
        angle = round(90 - degreesOf(std::atan(x)), 2);
        o.writes.push_back(numberWrite(r.angle, angle));
        break;
    }
    TriangleState now = state;
    // Only the sine row refreshes the summary angle; the other rows keep the angle in `state` as
    // passed.
    if (row == Ratio::Sine) now.arcsenc = angle;
    append(o.writes, angleFollowUp(context, row, angle, now));
  });
}

Outcome angleToRatio(const AngleContext& context, Ratio row, double angleC) {
  return run(context, [&](Outcome& o) {
    const double c = radiansOf(finite(angleC));
    switch (row) {
      case Ratio::Sine: o.writes.push_back(numberWrite("senc", std::sin(c))); break;
      case Ratio::Cosine: o.writes.push_back(numberWrite("cosc", std::cos(c))); break;
      case Ratio::Tangent:
        // The test is on the degrees as given: the tangent of the double nearest π/2 is a large
        // finite number, so only an exact 90 shows "e".
        if (angleC == 90)
          o.writes.push_back(textWrite("tanc", "e"));
        else
          o.writes.push_back(numberWrite("tanc", finite(std::tan(c))));
        break;
      case Ratio::Cotangent: {
        const double t = std::tan(c);
        // A tangent of exactly 0, as at 0°, raises the division fault, which `run` turns into the
        // error text.
        if (t == 0) base::raise(base::Fault::DivisionByZero);
        o.writes.push_back(numberWrite("cotanc", finite(1 / t)));
        break;
      }
    }
  });
}

Outcome solveRightTriangle(const AngleContext& context, const std::string& legA, const std::string& legB, double ratio) {
  return run(context, [&](Outcome& o) {
    const std::optional<double> a = typed(legA, context.notation);
    const std::optional<double> b = typed(legB, context.notation);
    // The error names the first leg text that fails, legA before legB.
    if (!a || !b) {
      o.error = fill(lookupText(context.texts, "ang_nonumero", "«%1» no es un valor numérico válido"), !a ? legA : legB);
      return;
    }
    const double h = finite(std::hypot(*a, *b));
    // The hypotenuse is written before the check, so two legs of 0 leave `hip` at 0 along with the
    // message.
    o.writes.push_back(numberWrite("hip", h));
    if (!(h > 0)) {
      o.message = lookupText(context.texts, "ang_cateto", "El cateto no puede ser mayor que la hipotenusa");
      return;
    }
    // Angle C is opposite leg b, so sin = b/h, cos = a/h, tan = b/a and cot = a/b, and a zero
    // divisor shows kVertical; legs 3 and 4 give h = 5 and ratios 0.8, 0.6, 1.33333… and 0.75.
    const double ratios[] = {*b / h, *a / h, *a == 0 ? kVertical : finite(*b / *a), *b == 0 ? kVertical : finite(*a / *b)};
    const Ratio rows[] = {Ratio::Sine, Ratio::Cosine, Ratio::Tangent, Ratio::Cotangent};
    for (int i = 0; i < 4; ++i) o.writes.push_back(numberWrite(names(rows[i]).ratio, ratios[i]));
    append(o.writes, similarTriangle(*a, *b, h, ratio));

    // The angles come from the ratios as their fields show them (5 decimals).
    TriangleState state{*a, *b, 90};
    // The sine row runs first, and its `arcsenc` write is copied into `state` so the three later
    // rows' summaries show that angle and not the initial 90; for 3, 4, 5 the sine 0.8 gives
    // 53.13°.
    for (int i = 0; i < 4; ++i) {
      const double x = shown(ratios[i], 5, context.notation);
      // ratioToAngle has its own `run`, so its faults come back in `step.error` and not as
      // exceptions.
      Outcome step = ratioToAngle(context, rows[i], shownText(x, 5, context.notation.decimal), state);
      if (rows[i] == Ratio::Sine)
        for (const Write& w : step.writes)
          if (w.control == "arcsenc") state.arcsenc = w.number;
      append(o.writes, std::move(step.writes));
      // The first row that ends with a message or an error stops the loop, keeping its own writes
      // and those of the rows before it.
      if (!step.error.empty() || !step.message.empty()) {
        o.error = step.error;
        o.message = step.message;
        return;
      }
    }
  });
}

Outcome missingLeg(const AngleContext& context, bool missingA, double a, double b, double h, double ratio) {
  Outcome o = run(context, [&](Outcome& out) {
    // Only the other leg bounds the hypotenuse: the leg being computed is
    // replaced, so its old value does not matter.
    const double other = missingA ? b : a;
    // A hypotenuse equal to the other leg passes this check and gives a leg of 0.
    if (h < other) {
      out.message = lookupText(context.texts, "ang_hipotenusa",
                               "La hipotenusa h siempre debe ser mayor que los catetos (a ó b)");
      return;
    }
    // With h = 5 and the other leg 4, the missing leg is √(25 − 16) = 3.
    const double leg = finite(std::sqrt(h * h - other * other));
    out.writes.push_back(numberWrite(missingA ? "cata" : "catb", leg));
    // a and b are by-value parameters captured by reference, so the new leg reaches the solve
    // below.
    if (missingA)
      a = leg;
    else
      b = leg;
  });
  if (!o.message.empty() || !o.error.empty()) return o;
  // The new leg's change solves the triangle from the legs as shown.
  const char decimal = context.notation.decimal;
  // The legs go in as four-decimal texts, as their fields show them, and the solve's message and
  // error replace this step's empty ones.
  Outcome solved = solveRightTriangle(context, shownText(a, 4, decimal), shownText(b, 4, decimal), ratio);
  append(o.writes, std::move(solved.writes));
  o.message = solved.message;
  o.error = solved.error;
  return o;
}

Outcome generalTriangle(const AngleContext& context, double a, double b, double angleC) {
  return run(context, [&](Outcome& o) {
    const base::Notation n = context.notation;
    const double twoAbCos = finite(2 * a * b * std::cos(radiansOf(angleC)));
    const double sumSquares = finite(a * a + b * b);
    const double c2 = sumSquares - twoAbCos;
    // The equation shows 2ab·cos C at two decimals and c² at four; for a = 3, b = 4 and C = 90 the
    // cosine term is about 1e-15 and shows as 0, leaving c² = 25.
    o.writes.push_back(textWrite("Tcos", " = " + numberText(sumSquares, n) + "-" + numberText(round(twoAbCos, 2), n) +
                                             "=" + numberText(round(c2, 4), n)));
    // A negative c² gives no side: the handler ends with only the equation written and no message.
    if (c2 < 0) return;
    const double c = std::sqrt(c2);
    o.writes.push_back(numberWrite("Tc", c));
    if (c == 0) {
      o.error = lookupText(context.texts, "ang_ladocero", "El lado c es 0: no hay triángulo");
      return;
    }
    const double sine = std::sin(radiansOf(angleC));
    // Only a sine of exactly 0, as for C = 0, raises the division fault.
    if (sine == 0) base::raise(base::Fault::DivisionByZero);
    const double k = finite(c / sine);
    o.writes.push_back(textWrite("Tsen", " = " + numberText(round(k, 2), n)));
    // The angles by the law of cosines: the arcsine of the law of sines
    // cannot tell an obtuse angle from its supplement.
    auto angle = [&](double opposite, double side1, double side2) {
      // For sides 3, 4, 5: A comes from (16 + 25 − 9) / 40 = 0.8, which is 36.8699°, and B from (9
      // + 25 − 16) / 30 = 0.6, which is 53.1301°.
      const double cosine = finite((side1 * side1 + side2 * side2 - opposite * opposite) / (2 * side1 * side2));
      // Rounding can push a valid cosine just past ±1; up to 1e-12 beyond is clamped, and anything
      // further raises the invalid-operation fault.
      if (cosine < -1 - 1e-12 || cosine > 1 + 1e-12) base::raise(base::Fault::InvalidOperation);
      return round(degreesOf(std::acos(std::clamp(cosine, -1.0, 1.0))), 4);
    };
    const double angleA = angle(a, b, c);
    const double angleB = angle(b, a, c);
    o.writes.push_back(numberWrite("AA", angleA));
    o.writes.push_back(numberWrite("AB", angleB));
  });
}

}  // namespace numira::geom
