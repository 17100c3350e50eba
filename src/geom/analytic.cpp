#include "geom/analytic.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/mask.h"
#include "base/numberform.h"

namespace numira::geom {

namespace {

constexpr double kLargeValue = 999999999;  // result fields switch to scientific above it
constexpr int kResultDecimals = 4;

// Minus zero is written as zero: the masks would give it a sign.
double unsigned0(double x) { return x == 0 ? 0.0 : x; }

// The page's number texts: M grouped with up to two decimals, S and S0
// signed, F4 up to four decimals, plain the shortest form.
std::string M(double x, base::Notation n) { return base::formatMask(unsigned0(x), "#,##0.##", n); }
std::string S(double x, base::Notation n) { return base::formatMask(unsigned0(x), "+#,##0.##;-#,##0.##", n); }
std::string S0(double x, base::Notation n) { return base::formatMask(unsigned0(x), "+0.##;-0.##", n); }
std::string F4(double x, base::Notation n) { return base::formatMask(unsigned0(x), "0.####", n); }
std::string plain(double x, base::Notation n) { return base::plainForm(unsigned0(x), n); }

std::string text(const AnalyticContext& c, const char* key, const char* builtIn) {
  return lookupText(c.texts, key, builtIn);
}
std::string unsolvedText(const AnalyticContext& c) { return text(c, "pla_sinsolucion", "sin solución"); }

bool allFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Every listed control reads "sin solución": what a handler writes when its
// numbers leave the range of doubles, so no NaN or infinity is shown.
Writes unsolved(const AnalyticContext& c, std::initializer_list<const char*> controls) {
  Writes writes;
  for (const char* control : controls) writes.push_back(textWrite(control, unsolvedText(c)));
  return writes;
}

// A value as a shown text reads back, in "." notation.
double readBack(const std::string& shown, base::Notation n) {
  QString text = QString::fromStdString(shown);
  text.remove(QChar::fromLatin1(n.grouping));
  text.replace(QChar::fromLatin1(n.decimal), u'.');
  return text.toDouble();
}

}  // namespace

Input inputOf(double value, int decimals, base::Notation notation) {
  return {value, shownText(value, decimals, notation.decimal)};
}

std::string resultShown(double value, base::Notation notation) {
  if (value > kLargeValue) {
    QString text = QString::number(value, 'E', kResultDecimals);
    text.replace(u'.', QChar::fromLatin1(notation.decimal));
    return text.toStdString();
  }
  return shownText(value, kResultDecimals, notation.decimal);
}

Writes twoPoints(const AnalyticContext& c, const Input& a1, const Input& a2, const Input& b1, const Input& b2) {
  const base::Notation n = c.notation;
  const double v1 = b1.value - a1.value;
  const double v2 = b2.value - a2.value;
  const double distance = std::hypot(v1, v2);
  const double midX = a1.value / 2 + b1.value / 2;
  const double midY = a2.value / 2 + b2.value / 2;
  const bool vertical = v1 == 0;
  const double m = vertical ? kVerticalSlope : v2 / v1;
  const double intercept = a2.value - a1.value * m;
  if (!allFinite({v1, v2, distance, midX, midY, m, intercept}))
    return unsolved(c, {"distancia", "medio", "pendiente1", "pendi2", "ordenada1", "afin", "vecto1", "para1", "Para2",
                        "continua1", "Interpola", "Explicita", "Explicita1", "General"});

  Writes w;
  w.push_back(numberWrite("distancia", distance));
  w.push_back(textWrite("medio", M(midX, n) + "  ,  " + M(midY, n)));

  // A and B the same point: no line passes through them alone.
  if (vertical && v2 == 0) {
    w.push_back(textWrite("pendiente1", "-"));
    w.push_back(textWrite("pendi2", ""));
    w.push_back(textWrite("ordenada1", "-"));
    w.push_back(textWrite("afin", ""));
    for (const char* control :
         {"vecto1", "para1", "Para2", "continua1", "Interpola", "Explicita", "Explicita1", "General"})
      w.push_back(textWrite(control, unsolvedText(c)));
    return w;
  }

  w.push_back(numberWrite("pendiente1", m));
  if (vertical)
    w.push_back(textWrite("pendi2", text(c, "pla_vertical", "Pendiente vertical")));
  else if (m == 0)
    w.push_back(textWrite("pendi2", text(c, "pla_horizontal", "Pendiente horizontal")));
  else if (m > 0)
    w.push_back(textWrite("pendi2", text(c, "pla_creciente", "Pendiente creciente")));
  else
    w.push_back(textWrite("pendi2", text(c, "pla_decreciente", "Pendiente decreciente")));

  // A vertical line meets the y axis nowhere (or everywhere) and is no
  // function of x: no intercept is shown rather than a2 - a1 times the mark.
  if (vertical) {
    w.push_back(textWrite("ordenada1", "-"));
    w.push_back(textWrite("afin", text(c, "pla_nofuncion", "No es una función")));
  } else {
    w.push_back(numberWrite("ordenada1", intercept));
    w.push_back(textWrite("afin", intercept == 0 ? text(c, "pla_lineal", "Función lineal")
                                                 : text(c, "pla_afin", "Función afín")));
  }

  const std::string sv1 = plain(v1, n), sv2 = plain(v2, n);
  w.push_back(textWrite("vecto1", a1.shown + " , " + a2.shown + " + t ( " + sv1 + " , " + sv2 + " )"));
  w.push_back(textWrite("para1", "x = " + a1.shown + " + " + sv1 + "·t"));
  w.push_back(textWrite("Para2", "y = " + a2.shown + " + " + sv2 + "·t"));
  w.push_back(textWrite("continua1", "(x - " + a1.shown + ") / " + sv1 + " = (y - " + a2.shown + ") / " + sv2));
  if (vertical) {
    // x = a1 is the whole equation: no slope form, no explicit y.
    w.push_back(textWrite("Interpola", "x = " + a1.shown));
    w.push_back(textWrite("Explicita", "-> x = " + a1.shown));
    w.push_back(textWrite("Explicita1", "-> x = " + a1.shown));
    w.push_back(textWrite("General", "x - " + a1.shown + " = 0"));
    return w;
  }
  const std::string sm = resultShown(m, n);
  // The point-slope form through A, the point whose coordinates it names.
  w.push_back(textWrite("Interpola", "y = " + a2.shown + " + " + sm + "(x - " + a1.shown + ")"));
  const std::string explicitForm = "-> y = " + M(v2 / v1, n) + "x  " + S(intercept, n);
  w.push_back(textWrite("Explicita", explicitForm));
  w.push_back(textWrite("Explicita1", explicitForm));
  w.push_back(textWrite("General", sm + "x - y " + S(intercept, n) + " = 0"));
  return w;
}

Writes pointToLine(const AnalyticContext& c, double A, double B, double C, double p1, double p2) {
  const base::Notation n = c.notation;
  const double f = std::hypot(A, B);
  const double value = A * p1 + B * p2 + C;
  if (f == 0 || !allFinite({f, value, value / f}))
    return {textWrite("Distanciapr1", ""), textWrite("Distanciapr", unsolvedText(c))};
  // A distance is never negative, whichever side of the line P lies on.
  const double numerator = std::fabs(value);
  return {textWrite("Distanciapr1", "d = " + M(numerator, n) + " / " + M(f, n)),
          textWrite("Distanciapr", M(numerator / f, n))};
}

Writes twoLines(const AnalyticContext& c, double A, double B, double C, double A2, double B2, double C2) {
  const base::Notation n = c.notation;
  const double g = std::hypot(A, B) * std::hypot(A2, B2);
  const double h = A * B2 - B * A2;
  if (!allFinite({A, B, C, A2, B2, C2, g, h, B * B2 + A * A2}))
    return unsolved(c, {"u", "v", "cosenofi", "fi", "pp1", "pp2", "interseccion"});

  Writes w;
  w.push_back(textWrite("u", "= (" + M(-B, n) + "," + M(A, n) + ")"));
  w.push_back(textWrite("v", "= (" + M(-B2, n) + "," + M(A2, n) + ")"));
  if (g > 0) {
    const std::string cosine = M((B * B2 + A * A2) / g, n);
    w.push_back(textWrite("cosenofi", cosine));
    // The angle comes from the cosine as shown, two decimals, so the page's
    // angle and cosine agree with each other.
    const double shown = std::clamp(readBack(cosine, n), -1.0, 1.0);
    w.push_back(textWrite("fi", M(std::acos(shown) * 180 / M_PI, n) + "°"));
  } else {
    w.push_back(textWrite("cosenofi", "0"));
    w.push_back(textWrite("fi", "0"));
  }
  const double x = h != 0 ? (-C * B2 + B * C2) / h : 0;
  const double y = h != 0 ? (-A * C2 + A2 * C) / h : 0;
  // Parallel and coincident lines have no single point in common.
  if (h == 0 || !allFinite({x, y})) {
    w.push_back(textWrite("pp1", "x = P1 = -"));
    w.push_back(textWrite("pp2", "y = P2 = -"));
    w.push_back(textWrite("interseccion", unsolvedText(c)));
    return w;
  }
  w.push_back(textWrite("pp1", "x = P1 = " + M(x, n)));
  w.push_back(textWrite("pp2", "y = P2 = " + M(y, n)));
  w.push_back(textWrite("interseccion", M(x, n) + "  ,  " + M(y, n)));
  return w;
}

Writes circle(const AnalyticContext& c, double px, double py, double a, double b) {
  const base::Notation n = c.notation;
  const double r = std::hypot(px - a, py - b);
  const double constant = a * a + b * b - r * r;
  Writes w{visibleWrite("kk", a == 0), visibleWrite("la", a != 0), visibleWrite("lb", a != 0)};
  if (!allFinite({r, constant, -2 * a, -2 * b})) {
    for (const char* control : {"radioc", "ecuac", "la", "lb"}) w.push_back(textWrite(control, unsolvedText(c)));
    return w;
  }
  w.push_back(numberWrite("radioc", r));
  w.push_back(textWrite("ecuac", "x²+y²" + S0(-2 * a, n) + "x" + S0(-2 * b, n) + "y" + S0(constant, n) + "=0"));
  w.push_back(textWrite("la", "=" + plain(-2 * a, n)));
  w.push_back(textWrite("lb", "=" + plain(-2 * b, n)));
  return w;
}

Writes ellipseHyperbola(const AnalyticContext& c, double a, double b) {
  const base::Notation n = c.notation;
  const double a2 = a * a, b2 = b * b;
  // The focal half-distance of the ellipse comes from the larger semi-axis,
  // whichever of the two fields holds it.
  const double c1 = std::sqrt(std::fabs(a2 - b2));
  const double c2 = std::sqrt(a2 + b2);
  const double major = std::max(std::fabs(a), std::fabs(b));
  if (!allFinite({a2, b2, c1, c2, 2 * c1, 2 * c2}))
    return unsolved(c, {"ecueli", "ecuhiper", "c1", "c2", "ff1", "ff2", "ex1", "ex2"});

  Writes w;
  w.push_back(textWrite("ecueli", "x ²/" + F4(a2, n) + " + y ² /" + F4(b2, n) + " = 1"));
  w.push_back(textWrite("ecuhiper", "x ²/" + F4(a2, n) + " - y ² /" + F4(b2, n) + " = 1"));
  w.push_back(numberWrite("c1", c1));
  w.push_back(numberWrite("c2", c2));
  w.push_back(numberWrite("ff1", 2 * c1));
  w.push_back(numberWrite("ff2", 2 * c2));
  // The ellipse's eccentricity divides by its larger semi-axis; the
  // hyperbola x²/a² - y²/b² = 1 always opens along x, so its eccentricity
  // divides by a. A semi-axis of 0 leaves no conic and no eccentricity.
  if (major > 0)
    w.push_back(numberWrite("ex1", c1 / major));
  else
    w.push_back(textWrite("ex1", ""));
  if (a != 0)
    w.push_back(numberWrite("ex2", c2 / std::fabs(a)));
  else
    w.push_back(textWrite("ex2", ""));
  return w;
}

Writes parabola(const AnalyticContext& c, double x0, double y0, double v1, double v2) {
  const base::Notation n = c.notation;
  const double t = 2 * (x0 - v1);
  const double p = t != 0 ? (y0 - v2) * (y0 - v2) / t : 0;
  // P level with V's x: no parabola of this family passes through it.
  if (t == 0 || !allFinite({t, p, 2 * p, v1 + p / 2})) return unsolved(c, {"parap", "paraecu", "paraF"});
  return {numberWrite("parap", p),
          textWrite("paraecu", "(y" + S0(-v2, n) + ")² = " + F4(2 * p, n) + "(x" + S0(-v1, n) + ")"),
          textWrite("paraF", F4(v1 + p / 2, n) + " , " + F4(v2, n))};
}

std::string lineNotice(const AnalyticContext& context) {
  return text(context, "pla_infor",
              "En el módulo \"Polinomios\" dispone de la ecuación de la recta y su representación.");
}

}  // namespace numira::geom
