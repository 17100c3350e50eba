/*
 * Turns the coefficients of a straight line, or of a parabola or basic function, into drawing data
 * in reference pixels, value tables, and the label texts of the line tab. Every visible text goes
 * through lookup, so a context without a texts callback gets the built-in Spanish strings; each
 * placeholder is filled by replacing its first occurrence only. Both graph builders sample whole x
 * values, put every sample in the table, and add a point to the curve only when it is finite and
 * within kPixelLimit. functionGraph relies on functionValue's PointState to count domain gaps
 * apart from values that cannot be computed.
 */
#include "poly/graphs.h"

#include <algorithm>
#include <cmath>

#include "base/mask.h"
#include "base/numberform.h"
#include "poly/polymasks.h"

namespace numira::poly {

namespace {

// With no texts callback set, the built-in text is used as it stands.
std::string lookup(const SolverContext& context, const std::string& key, const std::string& builtIn) {
  return context.texts ? context.texts(key, builtIn) : builtIn;
}

// Only the first "%1" is replaced; a text without it comes back unchanged.
std::string replaceArg(std::string text, const std::string& value) {
  const auto at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, value);
  return text;
}

// NaN and infinity fail isfinite, so such points never reach a curve, and neither does any
// coordinate beyond kPixelLimit in magnitude.
bool fits(double px, double py) { return std::isfinite(px) && std::isfinite(py) && std::abs(px) <= kPixelLimit && std::abs(py) <= kPixelLimit; }

// The tight sign mask: "+2", "-2".
std::string tight(double v, const SolverContext& c) { return signedText(v, c.mask, c.notation); }
// The spaced sign mask: "+ 2", "- 2".
std::string spaced(double v, const SolverContext& c) {
  // A two-section pattern, positive then negative, each prefixed by a quoted sign and space taken
  // as literal text.
  return base::formatMask(v, "\"+ \"" + c.mask + ";\"- \"" + c.mask, c.notation);
}

}  // namespace

// Example: n = 12 gives 8·12 + 3 = 99 whatever ejey is, and n = -12 gives -93 only when ejey is 0;
// otherwise ejey = 2 gives 2·8 + 35 = 51. Clamping before the cast keeps a huge n from overflowing
// int, since 8·1e6 still fits.
int lineAxisOffset(double n, int ejey) {
  // A line far above or below the axis moves the axis so that it stays in view.
  // Held to a range whole numbers can take; such an axis is out of view anyway.
  if (n > 10 || (n < -10 && ejey == 0)) return 8 * static_cast<int>(std::clamp(std::round(n), -1e6, 1e6)) + 3;
  return ejey * 8 + 35;
}

LineGraph lineGraph(const SolverContext& context, const Coef& m, const Coef& n, int ejey) {
  LineGraph g;
  // A non-finite coefficient is drawn and computed as 0, while the labels still show m.typed as
  // typed.
  const double mv = std::isfinite(m.value) ? m.value : 0, nv = std::isfinite(n.value) ? n.value : 0;
  Writes& w = g.texts;
  auto put = [&w](const char* control, std::string text) { w.push_back({control, Write::Kind::Text, std::move(text), 0}); };

  // With n = 0 the text ends after "x " with no constant; otherwise the tight mask joins the sign
  // to the number, e.g. "y = 2x +3".
  const std::string explicitText = "y = " + m.typed + "x " + (nv == 0 ? std::string() : tight(nv, context));
  put("Labelexplicita", explicitText);
  put("Staticgrafica", replaceArg(lookup(context, "graf_representacion", "Representación gráfica de: %1"), explicitText));
  put("Label1grado0", m.typed);
  put("Labelpendi", m.typed);
  put("Label1grado", nv == 0 ? "  y = " + m.typed + " x " : "  y = " + m.typed + " x " + spaced(nv, context) + "  ");
  put("Label1grado2", "x " + spaced(nv, context) + " = 0");
  put("Labelexpli", explicitText);
  put("ordenada", masked(nv, context.mask, context.notation));
  const std::string general = base::plainForm(nv, context.notation);
  {
    // Both placeholders get the same plain form of n, because the line cuts the vertical axis at
    // the point (0, n).
    std::string t = lookup(context, "graf_corte", "Corta al eje ordenadas (vert.) en: y = %1;  Punto V: (0 , %2)");
    for (const char* ph : {"%1", "%2"}) {
      const auto at = t.find(ph);
      if (at != std::string::npos) t.replace(at, 2, general);
    }
    put("Labelcorte", t);
  }
  if (mv == 0) {
    put("ascendente", lookup(context, "graf_paralela", "Paralela a eje X. Sin pendiente"));
  } else {
    // The slope percentage is rise over run: 100·m, so 45° is a 100 % slope.
    const double angle = std::atan(mv) * 180.0 / M_PI;
    const double percent = 100.0 * mv;
    std::string t = mv > 0 ? lookup(context, "graf_creciente", "Creciente: Pendiente ascendente de %1 %;  Ángulo: %2º")
                           : lookup(context, "graf_decreciente", "Decreciente: Pendiente descendente de %1 %;  Ángulo: %2º");
    const std::string p = base::formatMask(percent, "##0.0", context.notation);
    const std::string a = base::formatMask(angle, "##0.0", context.notation);
    for (const auto& [ph, v] : {std::pair{"%1", p}, std::pair{"%2", a}}) {
      const auto at = t.find(ph);
      if (at != std::string::npos) t.replace(at, 2, v);
    }
    put("ascendente", t);
  }

  Drawing& d = g.drawing;
  d.width = kLineWidth;
  d.height = kLineHeight;
  // The x axis lies at e + 100, and its "-> x" label sits 7 pixels above it at the right end.
  const int e = lineAxisOffset(nv, ejey);
  const double axisY = e + 100;
  d.axes.push_back({0, axisY, 300, axisY});
  d.labels.push_back({300, double(e + 93), "-> x"});
  // The y axis is the vertical at pixel 12, so px = 12 + 8·x puts x = 0 on it at 8 pixels per
  // unit.
  d.axes.push_back({12, 0, 12, 500});
  d.labels.push_back({2, 1, "y"});
  // 81 ticks, 8 pixels apart, from 40 units below to 40 units above the x axis.
  for (int k = -40; k <= 40; ++k) d.axes.push_back({10, axisY + 8 * k, 14, axisY + 8 * k});
  // The curve begins at the y intercept, truncated rather than rounded, before the sampled points.
  if (fits(12, axisY - std::trunc(8 * nv))) d.curve.push_back({12, axisY - std::trunc(8 * nv)});
  // 46 rows for x = -5 … 40. A non-finite y leaves the row's value empty with the out-of-range
  // text, and a finite point that does not fit still gets its row.
  for (int x = -5; x <= 40; ++x) {
    const double y = nv + mv * x;
    TableRow row{x, std::nullopt, {}};
    if (std::isfinite(y)) {
      row.y = y;
      row.text = masked(y, context.mask, context.notation);
      const double px = 12 + 8 * x, py = axisY - std::round(8 * y);
      if (fits(px, py)) d.curve.push_back({px, py});
    } else {
      row.text = lookup(context, "graf_fuera", "Fuera de rango");
    }
    g.table.push_back(std::move(row));
  }
  return g;
}

// state may be null. Domain gaps report Undefined; any other missing value reports OutOfRange
// through result, which is also the only path that reports Drawn.
std::optional<double> functionValue(FunctionKind kind, double a, double b, double c, int x, PointState* state) {
  auto result = [state](double y) -> std::optional<double> {
    if (!std::isfinite(y)) {
      if (state) *state = PointState::OutOfRange;
      return std::nullopt;
    }
    if (state) *state = PointState::Drawn;
    return y;
  };
  auto undefined = [state]() -> std::optional<double> {
    if (state) *state = PointState::Undefined;
    return std::nullopt;
  };
  const double bx = b * x;
  switch (kind) {
    case FunctionKind::Parabola:
      return result(a * x * x + b * x + c);
    case FunctionKind::Exponencial:
      // With a negative base and a fractional exponent, pow yields NaN, which counts as
      // OutOfRange, not Undefined.
      return result(std::pow(a, bx));
    case FunctionKind::Logaritmica:
      // The logarithm needs b·x > 0; for example x = 0 is always undefined here.
      if (bx <= 0) return undefined();
      return result(a * std::log10(bx));
    case FunctionKind::Potencial:
      return result(std::pow(a * x, b));
    case FunctionKind::Radical: {
      // The a-th root; an index 0 has no root at all.
      if (a == 0 || !std::isfinite(a)) return result(NAN);
      // Example: a = 3 and b·x = -8 give root 2 and, with an odd index, -2. With a = 2 and b·x =
      // -4 the point is undefined.
      const double root = std::pow(std::abs(bx), 1.0 / a);
      // The sign follows b·x, the number under the root.
      if (bx >= 0) return result(root);
      // A non-integer index such as 2.5 leaves a nonzero remainder, so it is treated like an odd
      // one and gives the negative root.
      const bool even = std::fmod(std::abs(a), 2.0) == 0;
      if (even) return undefined();
      return result(-root);
    }
  }
  // Reached only for a value outside the enumerators listed.
  return result(NAN);
}

FunctionGraph functionGraph(const SolverContext& context, FunctionKind kind, double a, double b, double c, int ejex2,
                            int ejey2) {
  FunctionGraph g;
  Drawing& d = g.drawing;
  d.width = kSharedWidth;
  d.height = kSharedHeight;
  // Each ejex2 or ejey2 unit moves the origin by 8 pixels; the origin sits at (h + 100, v + 100),
  // starting 25 pixels up, and the curve uses 4 pixels per unit.
  const double h = ejex2 * 8.0, v = ejey2 * 8.0 - 25;
  d.axes.push_back({0, v + 100, h + 500, v + 100});
  d.axes.push_back({h + 100, 0, h + 100, 500});
  // 61 samples for x = -30 … 30. outOfRange counts both non-finite values and finite ones that do
  // not fit, and undefined rows keep an empty text.
  for (int x = -30; x <= 30; ++x) {
    PointState state = PointState::Drawn;
    const std::optional<double> y = functionValue(kind, a, b, c, x, &state);
    TableRow row{x, y, {}};
    if (y) {
      row.text = masked(*y, context.mask, context.notation);
      const double px = h + 100 + 4 * x, py = v + 100 - std::round(4 * *y);
      if (fits(px, py))
        d.curve.push_back({px, py});
      else
        ++g.outOfRange;
    } else if (state == PointState::Undefined) {
      ++g.undefinedPoints;
    } else {
      row.text = lookup(context, "graf_fuera", "Fuera de rango");
      ++g.outOfRange;
    }
    g.table.push_back(std::move(row));
  }
  return g;
}

// Plain concatenation, so the labels show a and b exactly as typed.
Writes formulaLabels(const std::string& a, const std::string& b) {
  return {{"lop1", Write::Kind::Text, a, 0},
          {"Lop1b", Write::Kind::Text, b + "x", 0},
          {"Lop2", Write::Kind::Text, a + " log " + b + "x", 0},
          {"Lop3", Write::Kind::Text, a + "x", 0},
          {"Lop3b", Write::Kind::Text, b, 0},
          {"Lop4", Write::Kind::Text, a, 0},
          {"Lop4b", Write::Kind::Text, b + "x", 0}};
}

// Parabola has no zoom caption and yields an empty string.
std::string zoomCaption(const SolverContext& context, FunctionKind kind) {
  switch (kind) {
    case FunctionKind::Exponencial:
      return lookup(context, "graf_exponencial", "Exponencial") + "  1c=2";
    case FunctionKind::Logaritmica:
      return lookup(context, "graf_logaritmica", "Logarítmica") + "  1c=2";
    case FunctionKind::Potencial:
      return replaceArg(lookup(context, "graf_funcion", "Función %1"), lookup(context, "graf_potencial", "Potencial"));
    case FunctionKind::Radical:
      return replaceArg(lookup(context, "graf_funcion", "Función %1"), lookup(context, "graf_radical", "Radical"));
    case FunctionKind::Parabola:
      break;
  }
  return {};
}

// A zero or negative count yields an empty notice, so the caller can show the result without
// checking.
std::string outOfRangeNotice(const SolverContext& context, int count) {
  if (count <= 0) return {};
  return replaceArg(lookup(context, "graf_fuerapuntos", "Fuera de rango: %1 puntos no se dibujan"),
                    std::to_string(count));
}

}  // namespace numira::poly
