/*
 * Tests the graph computations without any widget: the texts, value table and pixel points of a
 * line, the axis offset for an intercept, single function values with their point state, how
 * skipped points are counted, pixel positions under frame offsets, and the formula labels and
 * captions. Each test builds a SolverContext through context(), calls lineGraph, functionGraph or
 * a helper, and reads texts by control name through textOf and table rows by x through rowAt.
 * Points that cannot be drawn keep their rows in the table, while the curve holds only the points
 * that fit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "poly/graphs.h"

using namespace numira::poly;

namespace {

SolverContext context() {
  SolverContext c;
  // A number mask with grouping and up to two optional decimals, so values such as -1.5 show no
  // trailing zeros.
  c.mask = "#,##0.##";
  return c;
}

std::string textOf(const Writes& writes, const std::string& control) {
  for (const Write& w : writes)
    if (w.control == control) return w.text;
  // A missing control yields a marker that names it, so a failed comparison shows which write was
  // absent instead of an empty text.
  return "<missing " + control + ">";
}

const TableRow& rowAt(const std::vector<TableRow>& table, int x) {
  for (const TableRow& r : table)
    if (r.x == x) return r;
  // Rows are matched by x, not by position; a missing x throws, which gtest reports as a failure
  // of the test.
  throw std::runtime_error("no row");
}

}  // namespace

TEST(LineGraph, TextsOfTheLine) {
  struct Case {
    const char* m;
    double mv;
    const char* n;
    double nv;
    const char* explicitText, *ascendente, *corte;
  };
  // Slope 1 gives 45°, and slope -2 gives -200.0 % with atan(-2) ≈ -63.4°; a zero slope gives no
  // angle at all.
  const Case cases[] = {
      // 45°: a 100 % slope (rise over run), not 50 %.
      {"1", 1, "0", 0, "y = 1x ", "Creciente: Pendiente ascendente de 100.0 %;  Ángulo: 45.0º",
       "Corta al eje ordenadas (vert.) en: y = 0;  Punto V: (0 , 0)"},
      {"0", 0, "3", 3, "y = 0x +3", "Paralela a eje X. Sin pendiente",
       "Corta al eje ordenadas (vert.) en: y = 3;  Punto V: (0 , 3)"},
      {"-2", -2, "-1.5", -1.5, "y = -2x -1.5", "Decreciente: Pendiente descendente de -200.0 %;  Ángulo: -63.4º",
       "Corta al eje ordenadas (vert.) en: y = -1.5;  Punto V: (0 , -1.5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.explicitText);
    // Slope and intercept are each passed as the typed text together with its value; the last
    // argument is the axis shift ejey.
    const LineGraph g = lineGraph(context(), {c.m, c.mv}, {c.n, c.nv}, 0);
    EXPECT_EQ(textOf(g.texts, "Labelexplicita"), c.explicitText);
    EXPECT_EQ(textOf(g.texts, "Staticgrafica"), std::string("Representación gráfica de: ") + c.explicitText);
    EXPECT_EQ(textOf(g.texts, "ascendente"), c.ascendente);
    EXPECT_EQ(textOf(g.texts, "Labelcorte"), c.corte);
  }
}

TEST(LineGraph, TableAndPixels) {
  const LineGraph g = lineGraph(context(), {"1", 1}, {"0", 0}, 0);
  ASSERT_EQ(g.table.size(), 46u);
  EXPECT_EQ(g.table.front().x, -5);
  EXPECT_EQ(g.table.front().text, "-5");
  EXPECT_EQ(g.table.back().x, 40);
  EXPECT_EQ(g.table.back().text, "40");
  // The axis at e + 100 with e = 35; 8 pixels per unit from x-pixel 12.
  EXPECT_EQ(g.drawing.axes[0].y1, 135);
  ASSERT_EQ(g.drawing.curve.size(), 47u);  // the start point, then x = -5 … 40
  // Point 1 is x = -5: 12 + 8·(-5) = -28 across and 135 + 8·5 = 175 down, since y = -5 lies below
  // the axis.
  EXPECT_EQ(g.drawing.curve[1].x, 12 - 40);
  EXPECT_EQ(g.drawing.curve[1].y, 135 + 40);
  EXPECT_EQ(g.drawing.width, kLineWidth);
}

TEST(LineGraph, AxisFollowsTheIntercept) {
  struct Case {
    double n;
    int ejey, e;
  };
  // For example {0, -3, 11}: 35 − 3·8 = 11; an intercept of 1e30 still gives a finite int offset.
  const Case cases[] = {{0, 0, 35}, {20, 0, 163}, {20, 5, 163}, {-20, 0, -157}, {-20, 2, 51}, {10, 0, 35}, {0, -3, 11}, {1e30, 0, 8000003}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(lineAxisOffset(c.n, c.ejey), c.e);
  }
}

TEST(LineGraph, HugeValuesStayInTheTableButAreNotDrawn) {
  const LineGraph g = lineGraph(context(), {"1e300", 1e300}, {"0", 0}, 0);
  // 1e300 · 40 is still a finite double, so the row keeps its value.
  EXPECT_TRUE(rowAt(g.table, 40).y.has_value());
  // Only the start point and x = 0 fit.
  EXPECT_EQ(g.drawing.curve.size(), 2u);
  // A huge intercept: every value is in the table, nothing is drawn.
  const LineGraph high = lineGraph(context(), {"1", 1}, {"1e200", 1e200}, 0);
  EXPECT_EQ(high.table.size(), 46u);
  EXPECT_TRUE(high.drawing.curve.empty());
}

TEST(FunctionGraph, Values) {
  struct Case {
    FunctionKind kind;
    double a, b;
    int x;
    std::optional<double> y;
    PointState state;
  };
  // Logaritmica 2, 2 at x = 5 gives 2·log10(2·5) = 2; with b = -2 the argument b·x is positive at
  // x = -5, giving the same value.
  const Case cases[] = {
      {FunctionKind::Exponencial, 2, 2, 1, 4, PointState::Drawn},
      {FunctionKind::Exponencial, 2, 2, -1, 0.25, PointState::Drawn},
      {FunctionKind::Logaritmica, 2, 2, 5, 2, PointState::Drawn},
      // The logarithm of a non-positive number is undefined, not 0.
      {FunctionKind::Logaritmica, 2, 2, 0, std::nullopt, PointState::Undefined},
      {FunctionKind::Logaritmica, 2, 2, -3, std::nullopt, PointState::Undefined},
      {FunctionKind::Logaritmica, 2, -2, -5, 2, PointState::Drawn},
      {FunctionKind::Radical, 3, 1, -8, -2, PointState::Drawn},
      {FunctionKind::Radical, 3, 1, 8, 2, PointState::Drawn},
      {FunctionKind::Radical, 2, 1, -4, std::nullopt, PointState::Undefined},
      {FunctionKind::Radical, 2, 1, 9, 3, PointState::Drawn},
      // The sign follows b·x: with b < 0 the even root lives at x < 0.
      {FunctionKind::Radical, 2, -1, -9, 3, PointState::Drawn},
      {FunctionKind::Radical, 2, -1, 9, std::nullopt, PointState::Undefined},
      {FunctionKind::Radical, 3, -1, 8, -2, PointState::Drawn},
      {FunctionKind::Radical, 0, 1, 4, std::nullopt, PointState::OutOfRange},
      {FunctionKind::Potencial, 2, 2, 3, 36, PointState::Drawn},
      {FunctionKind::Potencial, 1, -1, 0, std::nullopt, PointState::OutOfRange},
      {FunctionKind::Potencial, 1, 0.5, -4, std::nullopt, PointState::OutOfRange},
      {FunctionKind::Parabola, 1, -5, 2, 0, PointState::Drawn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " a=" << c.a << " b=" << c.b << " x=" << c.x);
    PointState state{};
    const std::optional<double> y = functionValue(c.kind, c.a, c.b, 6, c.x, &state);
    // Undefined and OutOfRange both return no value; only the state tells them apart, and
    // functionGraph counts the two separately.
    EXPECT_EQ(state, c.state);
    ASSERT_EQ(y.has_value(), c.y.has_value());
    if (y) {
      // Results of powers and logarithms are not exact in floating point, so they are compared
      // within 1e-9.
      EXPECT_NEAR(*y, *c.y, 1e-9);
    }
  }
}

TEST(FunctionGraph, SkippedPointsAreCountedAndTheLineJoinsTheRest) {
  struct Case {
    const char* name;
    FunctionKind kind;
    double a, b;
    int outOfRange, undefinedPoints;
    std::size_t drawn;
  };
  const Case cases[] = {
      {"power b -1", FunctionKind::Potencial, 1, -1, 1, 0, 60},
      {"radical a 0", FunctionKind::Radical, 0, 1, 61, 0, 0},
      {"log a 2 b 2", FunctionKind::Logaritmica, 2, 2, 0, 31, 30},
      {"square root", FunctionKind::Radical, 2, 1, 0, 30, 31},
      // 2^(2·30) is finite but far beyond any pixel.
      {"exponential", FunctionKind::Exponencial, 2, 2, 23, 0, 38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FunctionGraph g = functionGraph(context(), c.kind, c.a, c.b, 0, 0, 0);
    // Each function table has 61 rows, x = -30 … 30, and the three counts add up to 61 in every
    // case: the log has 31 undefined rows (x = -30 … 0) and 30 drawn points; unlike the line's
    // curve, this one has no start point.
    EXPECT_EQ(g.table.size(), 61u);
    EXPECT_EQ(g.outOfRange, c.outOfRange);
    EXPECT_EQ(g.undefinedPoints, c.undefinedPoints);
    EXPECT_EQ(g.drawing.curve.size(), c.drawn);
  }
}

TEST(FunctionGraph, PixelsAndTable) {
  // Power with b = -1: x = -1 and x = 1 are neighbours in the curve.
  const FunctionGraph g = functionGraph(context(), FunctionKind::Potencial, 1, -1, 0, 0, 0);
  // With b = -1, x = 0 is out of range and the curve skips it, so index 29 is x = -1 and index 30
  // is x = 1, each 4 pixels from the vertical axis at 100.
  EXPECT_EQ(rowAt(g.table, 0).text, "Fuera de rango");
  EXPECT_EQ(g.drawing.curve[29].x, 100 - 4);
  EXPECT_EQ(g.drawing.curve[30].x, 100 + 4);
  // Frame offsets: h = 8·ejex2, v = 8·ejey2 - 25.
  const FunctionGraph p = functionGraph(context(), FunctionKind::Parabola, 1, 0, 0, 10, 10);
  // With ejex2 = ejey2 = 10 the horizontal axis is at 100 + 80 − 25 = 155 and the vertical one at
  // 100 + 80 = 180; the parabola's point at x = 0 (index 30) lies on their crossing.
  EXPECT_EQ(p.drawing.axes[0].y1, 80 - 25 + 100);
  EXPECT_EQ(p.drawing.axes[1].x1, 180);
  EXPECT_EQ(p.drawing.curve[30].x, 180);
  EXPECT_EQ(p.drawing.curve[30].y, 155);
  EXPECT_EQ(rowAt(p.table, 1).text, "1");
  // A value too big for a pixel keeps its row.
  const FunctionGraph e = functionGraph(context(), FunctionKind::Exponencial, 2, 2, 0, 0, 0);
  // x = 30 is counted out of range for this exponential, yet its row keeps both a value and a
  // text.
  EXPECT_TRUE(rowAt(e.table, 30).y.has_value());
  EXPECT_FALSE(rowAt(e.table, 30).text.empty());
}

TEST(FunctionGraph, FormulaLabelsAndCaptions) {
  const Writes w = formulaLabels("3", "-2");
  EXPECT_EQ(textOf(w, "lop1"), "3");
  EXPECT_EQ(textOf(w, "Lop1b"), "-2x");
  EXPECT_EQ(textOf(w, "Lop2"), "3 log -2x");
  EXPECT_EQ(textOf(w, "Lop3"), "3x");
  EXPECT_EQ(textOf(w, "Lop3b"), "-2");
  EXPECT_EQ(textOf(w, "Lop4"), "3");
  EXPECT_EQ(textOf(w, "Lop4b"), "-2x");
  EXPECT_EQ(zoomCaption(context(), FunctionKind::Exponencial), "Exponencial  1c=2");
  EXPECT_EQ(zoomCaption(context(), FunctionKind::Radical), "Función Radical");
  // A count of zero gives an empty notice; any other count is written into the notice.
  EXPECT_EQ(outOfRangeNotice(context(), 0), "");
  EXPECT_EQ(outOfRangeNotice(context(), 61), "Fuera de rango: 61 puntos no se dibujan");
}
