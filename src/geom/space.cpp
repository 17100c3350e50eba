/*
 * Computes 3D vector products and line or plane equations, returned as an Outcome of ordered
 * writes to named controls. Each handler builds a Writer on its context and writes texts, numbers,
 * visibility and enabled states as it goes. When a modulus, product or component is not finite, it
 * stops with Writer::fail and keeps the earlier writes. The plain, masked and shown forms take
 * their number notation from the context. roundEvenTo rounds halves to even and is applied to the
 * product of the moduli, the cosine and the angle.
 */
#include "geom/space.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "base/mask.h"
#include "base/numberform.h"

namespace numira::geom {

namespace {

// 180/π, the degrees in one radian.
constexpr double kDegreesPerRadian = 57.295779513082320877;
// Format for the AB and AC component texts written through masked.
constexpr const char* kMask = "#,##0.##";

struct Xyz {
  double x = 0, y = 0, z = 0;
};

// Takes only the numeric values; the shown texts stay in the Vector3 for cartesian and the
// equation texts.
Xyz valuesOf(const Vector3& v) { return {v[0].value, v[1].value, v[2].value}; }
Xyz minus(const Xyz& a, const Xyz& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Xyz cross(const Xyz& u, const Xyz& v) { return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}; }
double dot(const Xyz& u, const Xyz& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
double modulus(const Xyz& u) { return std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z); }

// False at the first NaN or infinity. An overflowing sum or product shows up here as infinity, and
// the handlers then call fail.
bool allFinite(std::initializer_list<double> values) {
  for (double x : values)
    if (!std::isfinite(x)) return false;
  return true;
}
bool allFinite(const Xyz& v) { return allFinite({v.x, v.y, v.z}); }

// Writes the handlers make, with the run's number forms at hand.
class Writer {
public:
  // Holds a reference to the context, so it must not outlive it; each handler keeps its Writer on
  // its own stack.
  explicit Writer(const SpaceContext& context) : context_(context) {}

  // The shortest decimal text; a negative zero is written "0".
  std::string plain(double x) const { return base::plainForm(x + 0.0, context_.notation); }
  // Adds 0.0 as plain does, so a negative zero prints without a sign, and then formats with kMask.
  std::string masked(double x) const { return base::formatMask(x + 0.0, kMask, context_.notation); }
  // Rounds to kSpaceResultDecimals and uses the notation's decimal separator.
  std::string shown(double x) const { return shownText(x, kSpaceResultDecimals, context_.notation.decimal); }
  std::string text(const std::string& key, const std::string& builtIn) const {
    return lookupText(context_.texts, key, builtIn);
  }

  void setText(const char* control, std::string text) { outcome_.writes.push_back(textWrite(control, std::move(text))); }
  void setNumber(const char* control, double number) { outcome_.writes.push_back(numberWrite(control, number)); }
  void show(const char* control, bool visible) { outcome_.writes.push_back(visibleWrite(control, visible)); }
  void enable(const char* control, bool enabled) { outcome_.writes.push_back(enabledWrite(control, enabled)); }
  // Joins the cells with kCellSeparator: {"i","j","k"} becomes "i", separator, "j", separator,
  // "k". Each call is a separate write to the grid, in call order.
  void row(const char* grid, std::initializer_list<std::string> cells) {
    std::string joined;
    for (const std::string& cell : cells) joined += (joined.empty() ? "" : kCellSeparator) + cell;
    setText(grid, joined);
  }

  // Stops the handler: the writes so far stay, the fault is named.
  Outcome fail() {
    outcome_.error = text("spa_desborde", "Resultado fuera de rango");
    return done();
  }
  // Moves the outcome out, so it is the last call made on a Writer.
  Outcome done() { return std::move(outcome_); }

private:
  const SpaceContext& context_;
  Outcome outcome_;
};

// "2i+3j+1k" from the shown texts of a vector's fields.
std::string cartesian(const Vector3& v) { return v[0].shown + "i+" + v[1].shown + "j+" + v[2].shown + "k"; }

// %1, %2, … of a text replaced in order.
std::string fill(std::string text, const std::vector<std::string>& values) {
  // Going from the last value to the first replaces "%10" before "%1" could match its first two
  // characters.
  for (std::size_t i = values.size(); i-- > 0;) {
    const std::string mark = "%" + std::to_string(i + 1);
    // The search resumes past the inserted value, so a value that contains its own mark is not
    // replaced again.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size())) {
      text.replace(at, mark.size(), values[i]);
    }
  }
  return text;
}

}  // namespace

double roundEvenTo(double x, int decimals) {
  // NaN and infinities are returned unchanged.
  if (!std::isfinite(x)) return x;
  // A double times 10, 100 or 1000 fits the 64-bit mantissa of the extended
  // type exactly, so a half is judged on the value itself.
  const long double scale = std::pow(10.0L, decimals);
  const long double scaled = static_cast<long double>(x) * scale;
  const long double below = std::floor(scaled);
  const long double rest = scaled - below;
  long double whole = below;
  // Example with 2 decimals: 0.125 scales to 12.5, and 12 is even, so the result is 0.12. 0.375
  // scales to 37.5, and 37 is odd, so it becomes 0.38. -0.125 floors to -13, which is odd, so the
  // result is -0.12.
  if (rest > 0.5L || (rest == 0.5L && std::fmod(below, 2.0L) != 0)) whole = below + 1;
  return static_cast<double>(whole / scale);
}

Outcome vectorProducts(const SpaceContext& context, const Vector3& u, const Vector3& v, const Vector3& w,
                       Product product) {
  Writer out(context);
  const Xyz a = valuesOf(u), b = valuesOf(v), c = valuesOf(w);
  // Written before any check, so these texts stay even when a later step fails.
  out.setText("ucarte", cartesian(u));
  out.setText("vcarte", cartesian(v));
  out.setText("wcarte", cartesian(w));

  const double ma = modulus(a), mb = modulus(b), mc = modulus(c);
  if (!allFinite({ma, mb, mc})) return out.fail();
  out.setNumber("umod", ma);
  out.setNumber("vmod", mb);
  out.setNumber("wmod", mc);
  out.show("tapa", true);

  if (product == Product::Scalar) {
    // Page 0 of kProductPages holds the scalar product; every other product uses page 1.
    out.setNumber(kProductPages, 0);
    const double products[3] = {a.x * b.x, a.y * b.y, a.z * b.z};
    const double scalar = dot(a, b);
    const double moduli = ma * mb;
    if (!allFinite({products[0], products[1], products[2], scalar, moduli})) return out.fail();
    out.setText("escalar", "(u) · (v) = " + out.plain(products[0]) + " + " + out.plain(products[1]) + " + " +
                               out.plain(products[2]) + " = " + out.plain(scalar));
    out.setText("Escalar2",
                "|u| · |v| = " + out.shown(ma) + " · " + out.shown(mb) + " = " + out.plain(roundEvenTo(moduli, 2)));
    if (moduli != 0) {
      // The angle comes from the cosine as shown, rounded to 3 decimals.
      const double cosine = roundEvenTo(scalar / moduli, 3);
      if (!allFinite({cosine})) return out.fail();
      // The clamp keeps the argument of acos within -1 to 1, so it never yields NaN.
      const double angle = std::acos(std::fmax(-1.0, std::fmin(1.0, cosine)));
      out.setText("Escalar3", "cos (u^v) = (u) · (v) / |u| · |v| = " + out.plain(cosine));
      // Example: u=(1,0,0) and v=(1,1,0) give a cosine of 0.707, which gives 0.786 rad and about
      // 45.009º rather than exactly 45º.
      out.setText("Escalar4", fill(out.text("spa_angulo", "Ángulo u^v = %1 rad.  ó  %2º"),
                                   {out.plain(roundEvenTo(angle, 3)), out.plain(roundEvenTo(angle * kDegreesPerRadian, 3))}));
    } else {
      // No angle between a zero vector and another: both lines say so, and
      // no angle of an earlier calculation stays on screen.
      out.setText("Escalar3", "cos (u^v) = - ");
      out.setText("Escalar4", out.text("spa_angulonulo", "Ángulo u^v = -") + " ");
    }
    return out.done();
  }

  // Every non-Scalar product goes on from here; the mixed panel stays hidden unless the Mixed
  // branch shows it.
  out.setNumber(kProductPages, 1);
  out.show("panelmixto", false);
  // The full determinant takes three rows; deti, detj and detk each take the 2×2 minor for their
  // component.
  out.row("det", {"i", "j", "k"});
  out.row("det", {out.plain(a.x), out.plain(a.y), out.plain(a.z)});
  out.row("det", {out.plain(b.x), out.plain(b.y), out.plain(b.z)});
  out.row("deti", {out.plain(a.y), out.plain(a.z)});
  out.row("deti", {out.plain(b.y), out.plain(b.z)});
  out.row("detj", {out.plain(a.x), out.plain(a.z)});
  out.row("detj", {out.plain(b.x), out.plain(b.z)});
  out.row("detk", {out.plain(a.x), out.plain(a.y)});
  out.row("detk", {out.plain(b.x), out.plain(b.y)});
  const Xyz n = cross(a, b);
  const double mn = modulus(n);
  if (!allFinite(n) || !allFinite({mn})) return out.fail();
  // A negative component is written after the "+" as it is: "+ -3k".
  const std::string resulvecto = out.plain(n.x) + "i + " + out.plain(n.y) + "j + " + out.plain(n.z) + "k";
  out.setText("resulvecto", resulvecto);
  out.setNumber("modvectorial", mn);

  if (product == Product::Mixed) {
    // The triple product (u×v)·w. For example, u=(1,0,0), v=(0,1,0) and w=(0,0,2) give n=(0,0,1)
    // and a result of 2.
    const double mixed = dot(n, c);
    if (!allFinite({mixed})) return out.fail();
    out.show("panelmixto", true);
    out.show("tapa", false);
    out.enable("wcarte", true);
    out.enable("wmod", true);
    out.setText("Labelmixto", "(" + cartesian(w) + ") · (" + resulvecto + ") =" + out.plain(mixed));
  }
  return out.done();
}

// Toggles controls for a plane or a line, then derives u=B−A and v=C−A. Any other figure only gets
// the AB and AC writes.
Outcome lineOrPlane(const SpaceContext& context, const Vector3& a, const Vector3& b, const Vector3& c, Figure figure) {
  Writer out(context);
  if (figure == Figure::Plane) {
    out.show("PanelC", false);
    for (const char* field : {"x2", "y2", "z2"}) out.enable(field, true);
    for (const char* panel : {"Panelc2", "Panelc3", "Labelplano1"}) out.show(panel, true);
    out.setText("Labelecua", out.text("spa_vectorialplano", "Ecuación vectorial del plano:"));
  } else if (figure == Figure::Line) {
    for (const char* field : {"x2", "y2", "z2"}) out.enable(field, false);
    out.show("PanelC", true);
    for (const char* panel : {"Panelc2", "Panelc3", "Labelplano1"}) out.show(panel, false);
    out.setText("Labelecua", out.text("spa_vectorialrecta", "Ecuación vectorial de la recta:"));
  }

  const Xyz pa = valuesOf(a);
  // v is computed and checked for a line too, so a non-finite C also fails a line.
  const Xyz u = minus(valuesOf(b), pa), v = minus(valuesOf(c), pa);
  const double mu = modulus(u), mv = modulus(v);
  if (!allFinite(u) || !allFinite(v) || !allFinite({mu, mv})) return out.fail();
  out.setText("Vectorab", out.masked(u.x) + " , " + out.masked(u.y) + " , " + out.masked(u.z));
  out.setNumber("distanciaab", mu);
  out.setText("vectorac", out.masked(v.x) + " , " + out.masked(v.y) + " , " + out.masked(v.z));
  out.setNumber("distanciaac", mv);

  // The point A appears in every equation as its shown texts, not as reformatted values.
  const std::string& sx0 = a[0].shown;
  const std::string& sy0 = a[1].shown;
  const std::string& sz0 = a[2].shown;
  const std::string point = "(x , y , z) = (" + sx0 + " , " + sy0 + " , " + sz0 + ") + k ( " + out.plain(u.x) +
                            " , " + out.plain(u.y) + " , " + out.plain(u.z) + " )";

  if (figure == Figure::Plane) {
    out.setText("vecto3D",
                point + " + t ( " + out.plain(v.x) + " , " + out.plain(v.y) + " , " + out.plain(v.z) + " )");
    out.setText("para3d1", "x = " + sx0 + " +  " + out.plain(u.x) + "·k +  " + out.plain(v.x) + "·t");
    out.setText("para3d2", "y = " + sy0 + " +  " + out.plain(u.y) + "·k +  " + out.plain(v.y) + "·t");
    out.setText("para3d3", "z = " + sz0 + " +  " + out.plain(u.z) + "·k +  " + out.plain(v.z) + "·t");
    out.row("DETP", {"x - " + sx0, out.plain(u.x), out.plain(v.x)});
    out.row("DETP", {"y - " + sy0, out.plain(u.y), out.plain(v.y)});
    out.row("DETP", {"z - " + sz0, out.plain(u.z), out.plain(v.z)});
    const Xyz n = cross(u, v);
    // d is −A·n. Example: A=(1,0,0), B=(2,1,0) and C=(1,1,1) give u=(1,1,0), v=(0,1,1), n=(1,−1,1)
    // and d=−1, so the text reads "1x -1y +1z +-1=0".
    const double d = -pa.x * n.x - pa.y * n.y - pa.z * n.z;
    if (!allFinite(n) || !allFinite({d})) return out.fail();
    if (n.x == 0 && n.y == 0 && n.z == 0) {
      // A, B and C on one line (or repeated) span no plane.
      out.setText("detepla3", out.text("spa_sinsolucion", "sin solución"));
    } else {
      // The signs between the terms are fixed; a negative term follows them
      // as it is ("x --1y").
      out.setText("detepla3", out.plain(n.x) + "x -" + out.plain(-n.y) + "y +" + out.plain(n.z) + "z +" +
                                  out.plain(d) + "=0");
    }
  } else if (figure == Figure::Line) {
    out.setText("vecto3D", point);
    out.setText("para3d1", "x = " + sx0 + " + " + out.plain(u.x) + "·k");
    out.setText("para3d2", "y = " + sy0 + " + " + out.plain(u.y) + "·k");
    out.setText("para3d3", "z = " + sz0 + " + " + out.plain(u.z) + "·k");
    // The components are only printed, so a zero component appears as "/ 0" in the text without
    // causing a fault.
    out.setText("Extra", "(x -" + sx0 + ") / " + out.plain(u.x) + "= (y-" + sy0 + ") / " + out.plain(u.y) +
                             "= (z-" + sz0 + ") / " + out.plain(u.z));
  }
  return out.done();
}

}  // namespace numira::geom
