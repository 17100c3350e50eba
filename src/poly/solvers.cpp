/*
 * Turns the equation page's field values into a list of writes per control. Each public solver
 * builds an Out over the SolverContext, records texts, numbers, up-down positions and picture
 * visibility, and returns them with take(). Every number passes through finite() before it is
 * formatted or stored, so a NaN or infinite result becomes a fault instead of a text. Page texts
 * come through T, which asks the context's lookup and fills "%1", "%2". The solvers that divide by
 * a discriminant or determinant first snap values under a relative noise threshold to zero.
 */
#include "poly/solvers.h"

#include <cmath>
#include <initializer_list>

#include "base/faults.h"
#include "base/mask.h"
#include "base/numberform.h"
#include "base/rounding.h"
#include "poly/polymasks.h"

namespace numira::poly {

namespace {

// Every number a solver writes passes here: a result beyond the double
// range is a fault, never "INF" on screen. -0 is written as 0.
double finite(double x) {
  // A NaN is reported as InvalidOperation and an infinity as Overflow.
  if (!std::isfinite(x)) base::raise(std::isnan(x) ? base::Fault::InvalidOperation : base::Fault::Overflow);
  // Adding 0.0 turns -0.0 into +0.0 under IEEE default rounding and leaves every other value
  // unchanged.
  return x + 0.0;
}

// A value computed as a difference of products counts as zero when it is
// below the rounding noise of those products: 0.1·0.6 − 0.2·0.3 is a
// degenerate system, not one with a solution near 10^16.
bool isZero(double value, double scale) { return std::fabs(value) <= 1e-12 * scale; }

// Collects a handler's writes; a later write of the same control replaces
// the earlier one in its place, as the last text is the one shown.
class Out {
public:
  // The context is held by reference, so it must outlive this Out; each solver keeps both on its
  // own stack.
  explicit Out(const SolverContext& context) : c_(context) {}

  void text(const std::string& control, const std::string& text) { put({control, Write::Kind::Text, text, 0}); }
  void number(const std::string& control, double value) { put({control, Write::Kind::Number, {}, finite(value)}); }
  void position(const std::string& control, int value) { put({control, Write::Kind::Position, {}, double(value)}); }
  void visible(const std::string& control, bool shown) { put({control, Write::Kind::Visible, {}, shown ? 1.0 : 0.0}); }
  // Because put replaces in place, there is at most one write per control and this returns its
  // latest text; an unwritten control gets a static empty string, so the returned reference never
  // dangles.
  const std::string& textOf(const std::string& control) const {
    for (const Write& w : writes_)
      if (w.control == control) return w.text;
    static const std::string none;
    return none;
  }

  // The display mask (M), the signed mask (S) and the general format (G).
  std::string M(double x) const { return masked(finite(x), c_.mask, c_.notation); }
  std::string S(double x) const { return signedText(finite(x), c_.mask, c_.notation); }
  std::string G(double x) const { return base::plainForm(finite(x), c_.notation); }
  // "+ 2", "- 2": the sign, a blank, then the masked number.
  std::string spacedSign(double x) const {
    return base::formatMask(finite(x), "\"+ \"" + c_.mask + ";\"- \"" + c_.mask, c_.notation);
  }

  // A page text with its numbers in place of "%1", "%2".
  std::string T(const std::string& key, const std::string& builtIn, std::initializer_list<std::string> args = {}) const {
    // An empty std::function means no translations, so the built-in Spanish text is used.
    std::string text = c_.texts ? c_.texts(key, builtIn) : builtIn;
    int n = 1;
    for (const std::string& arg : args) {
      const std::string mark = "%" + std::to_string(n++);
      // The search resumes after the inserted argument, so an argument that itself contains the
      // mark is not replaced again; "P(%1) : %2" with {"3", "0"} gives "P(3) : 0".
      for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
        text.replace(at, mark.size(), arg);
    }
    return text;
  }

  // Moves the list out and leaves the Out empty, so it is called once, as each solver's last step.
  Writes take() { return std::move(writes_); }

private:
  // A linear search by control name; a replaced write keeps the slot of the control's first write,
  // so the order follows first writes.
  void put(Write w) {
    for (Write& old : writes_)
      if (old.control == w.control) {
        old = std::move(w);
        return;
      }
    writes_.push_back(std::move(w));
  }

  const SolverContext& c_;
  Writes writes_;
};

// With the built-in text, "x" gives "x = sin solución".
std::string noSolution(const Out& o, const char* unknown) {
  return std::string(unknown) + " = " + o.T("ecusinsolucion", "sin solución");
}

// Sarrus' rule: three products along the diagonals minus three along the antidiagonals. The scale
// is the sum of the six products' absolute values, the size the zero test is relative to; the
// identity matrix gives 1 and scale 1.
double det3(const double m[3][3], double* scale) {
  const double p[6] = {m[0][0] * m[1][1] * m[2][2], m[0][1] * m[1][2] * m[2][0], m[0][2] * m[1][0] * m[2][1],
                       m[0][2] * m[1][1] * m[2][0], m[0][0] * m[1][2] * m[2][1], m[0][1] * m[1][0] * m[2][2]};
  if (scale != nullptr) {
    *scale = 0;
    for (double v : p) *scale += std::fabs(v);
  }
  return (p[0] + p[1] + p[2]) - (p[3] + p[4] + p[5]);
}

}  // namespace

// Counts the '#' and '0' right after the first '.', stopping at any other character: "#,##0.##"
// gives 2, "#,##0" gives 0.
int maskDecimals(const std::string& mask) {
  const std::size_t point = mask.find('.');
  if (point == std::string::npos) return 0;
  int n = 0;
  for (std::size_t i = point + 1; i < mask.size() && (mask[i] == '#' || mask[i] == '0'); ++i) ++n;
  return n;
}

Writes firstDegree(const SolverContext& context, const Coef& a, const Coef& b, bool explicitChosen) {
  Out o(context);
  o.number("Edita", a.value);
  o.number("Editb", b.value);
  // The coefficient a appears as typed; b goes through the signed mask, and the next steps show -b
  // in the general form.
  o.text("labelecu1", a.typed + "x  " + o.S(b.value) + " = 0");
  o.text("labelecu2", a.typed + "x = " + o.G(-b.value));
  o.text("labelecu3", "x = " + o.G(-b.value) + "/" + a.typed);
  // With a = 0 there is no root, and the line is horizontal.
  if (a.value != 0) {
    const double x = -b.value / a.value;
    o.text("labelecu4", "x = " + o.M(x));
    o.text("Labelcorte2", o.T("ecucorta", "Corta al eje abcisas (horiz.) en: %1;  Punto H: (%2 , 0)",
                              {o.textOf("labelecu4"), o.M(x)}));
    o.text("Labelecu5", b.value != 0 ? o.T("ecuafin", "Función afín: Recta que no pasa por el origen")
                                     : o.T("eculineal", "Función lineal: Recta que pasa por el origen"));
  } else {
    o.text("labelecu4", o.T("ecunosol", "x = Sin solución -> No es 1er grado"));
    o.text("Labelcorte2", o.T("ecunocorta", "Corte con eje abcisas (horiz.): No existe"));
    o.text("Labelecu5", o.T("ecuconstante", "Función constante: Recta paralela al eje x"));
  }
  if (explicitChosen) o.text("Labelimplicita", kImplicitForm);
  return o.take();
}

Writes implicitToExplicit(const SolverContext& context, const Coef& A, const Coef& B, const Coef& C) {
  Out o(context);
  o.text("Labelimplicita", A.typed + "x " + o.spacedSign(B.value) + "y " + o.spacedSign(C.value) + " = 0");
  if (B.value != 0) {
    const double m = finite(-A.value / B.value);
    const double n = finite(-C.value / B.value);
    // The slope in tenths, rounded half away from zero and clamped: m = 0.25 gives 2.5, then 3; m
    // = -150 gives -1500, clamped to -1000.
    const double steps = std::fmin(std::fmax(base::roundHalfAway(m * 10), -kSlopeLimit), kSlopeLimit);
    o.position("UpDownpendiente", static_cast<int>(steps));
    // The fields take the numbers as the display mask shows them.
    const int decimals = maskDecimals(context.mask);
    o.number("Pendiente", base::roundToDecimals(m, decimals));
    o.number("Desfase", base::roundToDecimals(n, decimals));
  } else {
    o.number("Pendiente", 0);
    o.number("Desfase", 0);
  }
  return o.take();
}

Writes quadratic(const SolverContext& context, const Coef& ca, const Coef& cb, const Coef& cc) {
  Out o(context);
  const double a = ca.value, b = cb.value, c = cc.value;
  // Shared by three labels; labelecugrado5 reads Labelecugrado3 back, so it keeps the trailing
  // blank.
  const std::string terms = ca.typed + "x²  " + o.S(b) + "x  " + o.S(c);
  o.text("Labelecugrado2", terms + "  =  0");
  o.text("Labelecugrado3", terms + " ");
  o.text("labelecugrado5", o.textOf("Labelecugrado3") + " = y");
  o.text("Labelcoefa", ca.typed);
  double D = finite(b * b - 4 * a * c);
  // The threshold is 1e-12 of b² + |4ac|: for a = 1, b = 2, c = 1 the scale is 8, so any |D| up to
  // 8e-12 counts as a double root.
  if (isZero(D, b * b + std::fabs(4 * a * c))) D = 0;
  o.text("Labeldiscri", o.G(D));
  o.text("Labelderivada",
         o.T("ecuderivada", "Derivada, (recta tangente): y' = %1", {o.G(2 * a) + "x " + o.S(b)}));
  if (a != 0) {
    const double xv = -b / (2 * a);
    const double yv = a * xv * xv + b * xv + c;
    o.text("Labelgraf3", o.T("ecuvertice", "Extremo o vértice en el punto (%1 , %2)", {o.M(xv), o.M(yv)}));
    o.text("Labelgraf4", o.T("ecucorteY", "La parábola corta al eje Y en el punto: (0 , %1)", {o.G(c)}));
    // For D = 0 both roots are equal; the texts use x2.
    if (D >= 0) {
      const double s = std::sqrt(D);
      const double x1 = (-b + s) / (2 * a), x2 = (-b - s) / (2 * a);
      o.text("Labelx1", "x1 = (" + o.G(-b) + "+" + o.M(s) + ")/" + o.G(2 * a) + " = " + o.M(-b + s) + "/" +
                            o.G(2 * a) + " = " + o.M(x1));
      o.text("Labelx2", "x2 = (" + o.G(-b) + "-" + o.M(s) + ")/" + o.G(2 * a) + "=  " + o.M(-b - s) + "/" +
                            o.G(2 * a) + " = " + o.M(x2));
      // Each factor shows the root with its sign flipped: a root at 2 gives a factor with -2 after
      // the x.
      o.text("Labelecugrado4", "(x " + o.S(-x1) + ")·(x " + o.S(-x2) + ") = 0");
      if (D == 0) {
        o.text("Labelgraf1", o.T("ecuraizdoble", "1 Raíz doble en x = %1", {o.M(x2)}));
        o.text("Labelgraf5", o.T("ecutocaX", "La parábola toca al eje X en el punto: (%1 , 0)", {o.M(x2)}));
      } else {
        o.text("Labelgraf1", o.T("ecudosraices", "Dos raíces o ceros en x1= %1 y en x2 = %2", {o.M(x1), o.M(x2)}));
        o.text("Labelgraf5",
               o.T("ecucorteX", "La parábola corta al eje X en los puntos: (%1 , 0) y  (%2 ,0)", {o.M(x1), o.M(x2)}));
      }
    } else {
      o.text("Labelgraf1", o.T("ecunoraices", "No tiene raíces reales"));
      o.text("Labelgraf5", o.T("ecunocorteX", "La parábola no corta al eje X"));
      // The real part is -b/2a and the imaginary part sqrt(|D|)/2a; for a < 0 the latter is
      // negative, so x1 shows the negative imaginary part.
      const double re = -b / (2 * a), im = std::sqrt(std::fabs(D)) / (2 * a);
      o.text("Labelx1", o.T("ecucomplejo1", "x1 = No es real -> Nº complejo:%1 + %2i", {o.M(re), o.M(im)}));
      o.text("Labelx2", o.T("ecucomplejo2", "x2 = No es real -> Nº complejo:%1 + %2i", {o.M(re), o.M(-im)}));
      o.text("Labelecugrado4", "(x - x1)·(x - x2) = 0");
    }
    // a is non-zero here, so the else branch is exactly a < 0; each branch shows one picture and
    // hides the other.
    if (a > 0) {
      o.text("Labelconca", o.T("ecuconcavidad1", "* Concavidad (a>0):"));
      o.text("Labelgraf2", o.T("ecuminimo", "Parábola cóncava (a>0). Su extremo es un mínimo en x = %1", {o.M(xv)}));
      o.visible("concava", true);
      o.visible("Convexa", false);
      o.text("Labelconcava", o.T("ecuconcava", "cóncava"));
    } else {
      o.text("Labelconca", o.T("ecuconcavidad2", "* Concavidad (a<0):"));
      o.text("Labelgraf2", o.T("ecumaximo", "Parábola cónvexa (a<0). Su extremo es un máximo en x = %1", {o.M(xv)}));
      o.visible("Convexa", true);
      o.visible("concava", false);
      o.text("Labelconcava", o.T("ecuconvexa", "convexa"));
    }
    // With b = 0 the vertex lies at x = 0, so the parabola is symmetric about the y-axis.
    o.text("LabelSimetrica", b != 0 ? o.T("ecuasimetrica", "asimétrica") : o.T("ecusimetrica", "simétrica v."));
    o.text("Labelsimetrica2", b != 0 ? o.T("ecuno", "No") : o.T("ecusi", "Sí"));
    o.text("labelzoom", " y = " + o.textOf("Labelecugrado3") + "  1c=2");
  } else {
    o.text("Labelx1", o.T("ecunoaplicable", "No aplicable"));
    o.text("Labelx2", o.T("ecunoaplicable", "No aplicable"));
    o.text("Labelgraf1", o.T("ecunoesgrado2", "Si coeficiente a = 0  -> No es aplicale 2º grado"));
    o.text("Labelgraf5", o.T("ecuvease1", "Véase ecuación de 1er grado"));
    // Written empty so the page clears what an earlier a ≠ 0 run left there.
    for (const char* emptied : {"Labelgraf2", "Labelgraf3", "Labelgraf4", "Labelconcava", "Labelecugrado3",
                                "labelecugrado5", "Labelderivada"})
      o.text(emptied, {});
    o.visible("concava", false);
    o.visible("Convexa", false);
    o.text("Labelecugrado4", "(x - x1)·(x - x2) = 0");
    o.text("Labelecugrado2", "a·x²  +  b·x  +  c  =  0");
  }
  // Written in both branches: the curve passes through the origin exactly when c = 0.
  o.text("Labelorigen", c != 0 ? o.T("ecuno", "No") : o.T("ecusi", "Sí"));
  return o.take();
}

Writes incompleteNoC(const SolverContext& context, const Coef& a, const Coef& b) {
  Out o(context);
  // With a = 0 the second root is shown as 0; a = 2, b = -6 gives 3.
  const double x2 = a.value != 0 ? -b.value / a.value : 0;
  o.text("Labeli1", "-> x2 = " + o.S(x2));
  o.number("Editc21", a.value);
  o.number("Editc22", b.value);
  // Copies the equation into the complete solver's fields with c = 0.
  o.number("Editc23", 0);
  return o.take();
}

Writes incompleteNoB(const SolverContext& context, const Coef& a, const Coef& c) {
  Out o(context);
  // a = 0 returns an empty list, so no field changes.
  if (a.value == 0) return o.take();
  const double t = finite(-c.value / a.value);
  // t = -c/a: a = 1, c = -9 gives t = 9, shown as "± 3".
  if (t >= 0)
    o.text("Labeli2", "-> x1 = " + base::formatMask(std::sqrt(t), "\"± \"##0.####", context.notation));
  else
    o.text("Labeli2", o.T("ecunoreal12", "-> x12 = No es número real"));
  o.number("Editc21", a.value);
  o.number("Editc22", 0);
  o.number("Editc23", c.value);
  return o.take();
}

Writes biquadratic(const SolverContext& context, const Coef& ca, const Coef& cb, const Coef& cc) {
  Out o(context);
  const double a = ca.value, b = cb.value, c = cc.value;
  // All eight are cleared first, so the early returns leave no stale roots.
  for (const char* cleared : {"Labelbicua1", "Labelbicua2", "Labelbicua3", "Labelbicua4", "Labelbicuax1",
                              "Labelbicuax2", "Labelbicuax3", "Labelbicuax4"})
    o.text(cleared, {});
  if (a == 0) {
    o.text("Labelbicua1", o.T("ecunoaplicable", "No aplicable"));
    o.text("Labelbicua2", o.T("ecunoaplicable", "No aplicable"));
    return o.take();
  }
  double D = finite(b * b - 4 * a * c);
  if (isZero(D, b * b + std::fabs(4 * a * c))) D = 0;
  if (D < 0) {
    o.text("Labelbicua1", o.T("ecunoraices", "No tiene raíces reales"));
    o.text("Labelbicua2", o.T("ecunoraices", "No tiene raíces reales"));
    return o.take();
  }
  // The roots of a·t² + b·t + c with t = x²: a = 1, b = -5, c = 4 gives D = 9, t1 = 4, t2 = 1, so
  // x = ±2 and ±1.
  const double t1 = finite((std::sqrt(D) - b) / (2 * a)), t2 = finite((-b - std::sqrt(D)) / (2 * a));
  o.text("Labelbicua1", "t1=" + o.S(t1) + " -> x1,x2 = raiz(" + o.S(t1) + ")  ->");
  o.text("Labelbicua2", "t2=" + o.S(t2) + " -> x3,x4 = raiz(" + o.S(t2) + ")  ->");
  const std::string noReal = o.T("ecunoreal", "No real");
  // Writes one pair of labels, ±sqrt(t), or "No real" for both when t is negative.
  const auto roots = [&](double t, const char* first, const char* second, const char* n1, const char* n2) {
    if (t >= 0) {
      o.text(first, std::string(n1) + "=" + o.S(std::sqrt(t)));
      o.text(second, std::string(n2) + "=" + o.S(-std::sqrt(t)));
    } else {
      o.text(first, std::string(n1) + "= " + noReal);
      o.text(second, std::string(n2) + "= " + noReal);
    }
  };
  roots(t1, "Labelbicuax1", "Labelbicuax2", "x1", "x2");
  roots(t2, "Labelbicuax3", "Labelbicuax4", "x3", "x4");
  return o.take();
}

Writes system2(const SolverContext& context, const std::array<Coef, 6>& k) {
  Out o(context);
  const double A = k[0].value, B = k[1].value, C = k[2].value, D = k[3].value, E = k[4].value, F = k[5].value;
  o.text("Labelsis1", k[0].typed + "x  " + o.S(B) + "y   = " + k[2].typed);
  o.text("Labelsis2", k[3].typed + "x  " + o.S(E) + "y   = " + k[5].typed);
  // For x + y = 3 and x - y = 1: det = 1·(-1) - 1·1 = -2, x = (3·(-1) - 1·1)/(-2) = 2, y = (1·1 -
  // 1·3)/(-2) = 1.
  const double det = finite(A * E - B * D);
  if (isZero(det, std::fabs(A * E) + std::fabs(B * D))) {
    o.text("Labelx", noSolution(o, "x"));
    o.text("Labely", noSolution(o, "y"));
  } else {
    o.text("Labelx", "x = " + o.M((C * E - B * F) / det));
    o.text("Labely", "y = " + o.M((A * F - D * C) / det));
  }
  return o.take();
}

Writes system3(const SolverContext& context, const std::array<Coef, 12>& k) {
  Out o(context);
  const char* const rows[] = {"Labelsis3", "Labelsis4", "Labelsis5"};
  const char* const moved[] = {"Labelsis6", "Labelsis7", "Labelsis8"};
  double m[3][3], d[3];
  for (int i = 0; i < 3; ++i) {
    // Each equation takes four consecutive entries, A B C D, so row i starts at 4i.
    const Coef* r = &k[static_cast<std::size_t>(4 * i)];
    for (int j = 0; j < 3; ++j) m[i][j] = r[j].value;
    d[i] = r[3].value;
    const std::string terms = r[0].typed + "x  " + o.S(r[1].value) + "y  " + o.S(r[2].value) + "z";
    o.text(rows[i], terms + "   = " + r[3].typed);
    // The second form moves the constant left with its sign flipped.
    o.text(moved[i], terms + "  " + o.S(-r[3].value) + " =  0");
  }
  double scale = 0;
  const double detA = finite(det3(m, &scale));
  // The determinant is compared with the scale of its six products; a zero determinant gives all
  // three unknowns "sin solución" and writes no step labels.
  if (isZero(detA, scale)) {
    o.text("labelx22", noSolution(o, "x"));
    o.text("labely22", noSolution(o, "y"));
    o.text("Labelz22", noSolution(o, "z"));
    return o.take();
  }
  // Cramer's rule: the column of each unknown replaced by the constants.
  double dets[3];
  for (int col = 0; col < 3; ++col) {
    double mc[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) mc[i][j] = j == col ? d[i] : m[i][j];
    dets[col] = finite(det3(mc, nullptr));
  }
  const char* const steps[] = {"labelx222", "labely222", "Labelz222"};
  const char* const results[] = {"labelx22", "labely22", "Labelz22"};
  const char* const names[] = {"x", "y", "z"};
  const char* const columns[] = {"Ax", "Ay", "Az"};
  for (int i = 0; i < 3; ++i)
    o.text(steps[i], std::string(names[i]) + " = | " + columns[i] + " | / | A | = " + o.M(dets[i]) + " / " + o.M(detA));
  for (int i = 0; i < 3; ++i) o.text(results[i], std::string(names[i]) + " = " + o.M(dets[i] / detA));
  return o.take();
}

std::string geometryNotice(const SolverContext& context) {
  Out o(context);
  // The Out is used only for its text lookup; no write is collected.
  return o.T("ecuinfor2", "En el módulo \"Geometría\" se calculan las ecuaciones vectorial y paramétricas");
}

}  // namespace numira::poly
