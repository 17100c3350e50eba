// The space model of geometria: vectors and their products, the line and
// the plane through points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geom/space.h"

namespace {

using numira::base::Notation;
using namespace numira::geom;

// A vector as three fields with 2 decimals show it.
Vector3 fields(double x, double y, double z, Notation notation = Notation::american()) {
  // Each component carries its value and the text two decimals show in the given notation. Points
  // built in different notations can therefore be mixed, as in the European test further down.
  auto field = [notation](double v) { return ShownValue{v, shownText(v, 2, notation.decimal)}; };
  return {field(x), field(y), field(z)};
}

// Every text written to a control, in order (grids: one per row).
std::vector<std::string> texts(const Outcome& o, const std::string& control) {
  // Only Text writes count, and a grid gives one entry per row in write order.
  std::vector<std::string> out;
  for (const Write& w : o.writes)
    if (w.control == control && w.kind == Write::Kind::Text) out.push_back(w.text);
  return out;
}
std::string text(const Outcome& o, const std::string& control) {
  const auto all = texts(o, control);
  return all.empty() ? "<none>" : all.back();
}
// The number written to a control, as a 4-decimal result field shows it.
std::string shownNumber(const Outcome& o, const std::string& control) {
  // Formats the last Number write at 4 decimals, so √6.3125 ≈ 2.51247 reads "2.5125" and 5 reads
  // "5".
  std::string last = "<none>";
  for (const Write& w : o.writes)
    if (w.control == control && w.kind == Write::Kind::Number) last = shownText(w.number, 4);
  return last;
}
// The last visible or enabled flag written to a control: "1", "0" or "-".
std::string flag(const Outcome& o, const std::string& control, Write::Kind kind) {
  // "-" means never written, which keeps a control left alone apart from one that was set false.
  std::string last = "-";
  for (const Write& w : o.writes)
    if (w.control == control && w.kind == kind) last = w.flag ? "1" : "0";
  return last;
}

const SpaceContext kAmerican{Notation::american(), {}};

// 3.125 is an exact binary tie, so it goes to the even 3.12, 3.375 to 3.38, and 0.0625 to 0.062.
// 3.135 gives 3.13 rather than the even 3.14, so it too is held just below the half.
TEST(SpaceRounding, HalvesGoToTheEvenNeighbourOfTheExactValue) {
  struct Case {
    double x;
    int decimals;
    double expected;
  };
  const Case cases[] = {
      {3.125, 2, 3.12},   {-3.125, 2, -3.12}, {3.375, 2, 3.38},   {2.5, 0, 2},      {3.5, 0, 4},
      {2.675, 2, 2.67},  // held as 2.67499…: below the half
      {3.135, 2, 3.13},   {0.70710678, 3, 0.707}, {0.0625, 3, 0.062}, {32.83291, 2, 32.83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " to " + std::to_string(c.decimals));
    EXPECT_DOUBLE_EQ(roundEvenTo(c.x, c.decimals), c.expected);
  }
}

// For u = (1, 0, 0) and v = (1, 1, 0) the angle comes from the cosine already rounded to 0.707:
// acos(0.707) ≈ 0.7856 rad ≈ 45.009º, not 45. For (1, 2, 3) and (4, 5, 6), √77 ≈ 8.77496 shows as
// 8.775, and 32/32.83 ≈ 0.975.
TEST(SpaceVectors, ScalarProductTexts) {
  struct Case {
    Vector3 u, v;
    const char *escalar, *escalar2, *escalar3, *escalar4;
  };
  const Case cases[] = {
      // the start values: u is the zero vector, so there is no angle
      {fields(0, 0, 0), fields(1, 1, 1), "(u) · (v) = 0 + 0 + 0 = 0", "|u| · |v| = 0 · 1.7321 = 0",
       "cos (u^v) = - ", "Ángulo u^v = - "},
      {fields(1, 0, 0), fields(1, 1, 0), "(u) · (v) = 1 + 0 + 0 = 1", "|u| · |v| = 1 · 1.4142 = 1.41",
       "cos (u^v) = (u) · (v) / |u| · |v| = 0.707", "Ángulo u^v = 0.786 rad.  ó  45.009º"},
      {fields(1, 2, 3), fields(4, 5, 6), "(u) · (v) = 4 + 10 + 18 = 32", "|u| · |v| = 3.7417 · 8.775 = 32.83",
       "cos (u^v) = (u) · (v) / |u| · |v| = 0.975", "Ángulo u^v = 0.224 rad.  ó  12.839º"},
      // a product of moduli of exactly 3.125 rounds to the even 3.12
      {fields(2.5, 0, 0), fields(1.25, 0, 0), "(u) · (v) = 3.125 + 0 + 0 = 3.125", "|u| · |v| = 2.5 · 1.25 = 3.12",
       "cos (u^v) = (u) · (v) / |u| · |v| = 1", "Ángulo u^v = 0 rad.  ó  0º"},
      // opposite vectors: the cosine -1 and a straight angle
      {fields(0, -2, 0), fields(0, 3, 0), "(u) · (v) = 0 + -6 + 0 = -6", "|u| · |v| = 2 · 3 = 6",
       "cos (u^v) = (u) · (v) / |u| · |v| = -1", "Ángulo u^v = 3.142 rad.  ó  180º"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.escalar);
    // The third vector is passed each time, but no scalar text expected here depends on it.
    const Outcome o = vectorProducts(kAmerican, c.u, c.v, fields(1, 1, 1), Product::Scalar);
    EXPECT_EQ(text(o, "escalar"), c.escalar);
    EXPECT_EQ(text(o, "Escalar2"), c.escalar2);
    EXPECT_EQ(text(o, "Escalar3"), c.escalar3);
    EXPECT_EQ(text(o, "Escalar4"), c.escalar4);
    EXPECT_TRUE(o.error.empty());
  }
}

TEST(SpaceVectors, CartesianTextsAndModuliUseTheFieldsAsShown) {
  const SpaceContext european{Notation::european(), {}};
  // The Cartesian texts reuse each field's shown text ("1,5", "0,25"). The scalar sums 1.5·1 +
  // (−2)·1 + 0.25·1 = −0.25. The moduli product 2.5125·1.7321 ≈ 4.352 shows as "4,35".
  const Outcome o = vectorProducts(european, fields(1.5, -2, 0.25, Notation::european()), fields(1, 1, 1),
                                   fields(3, 4, 0), Product::Scalar);
  EXPECT_EQ(text(o, "ucarte"), "1,5i+-2j+0,25k");
  EXPECT_EQ(text(o, "vcarte"), "1i+1j+1k");
  EXPECT_EQ(text(o, "wcarte"), "3i+4j+0k");
  EXPECT_EQ(shownNumber(o, "umod"), "2.5125");
  EXPECT_EQ(shownNumber(o, "wmod"), "5");
  EXPECT_EQ(text(o, "escalar"), "(u) · (v) = 1,5 + -2 + 0,25 = -0,25");
  EXPECT_EQ(text(o, "Escalar2"), "|u| · |v| = 2,5125 · 1,7321 = 4,35");
}

TEST(SpaceVectors, VectorAndMixedProductsWriteTheDeterminants) {
  // (1, 2, 3) × (4, 5, 6) = (2·6 − 3·5, 3·4 − 1·6, 1·5 − 2·4) = (−3, 6, −3), with modulus √54 ≈
  // 7.3485.
  const Outcome vector = vectorProducts(kAmerican, fields(1, 2, 3), fields(4, 5, 6), fields(1, 1, 1), Product::Vector);
  EXPECT_EQ(texts(vector, "det"), (std::vector<std::string>{"i | j | k", "1 | 2 | 3", "4 | 5 | 6"}));
  EXPECT_EQ(texts(vector, "deti"), (std::vector<std::string>{"2 | 3", "5 | 6"}));
  EXPECT_EQ(texts(vector, "detj"), (std::vector<std::string>{"1 | 3", "4 | 6"}));
  EXPECT_EQ(texts(vector, "detk"), (std::vector<std::string>{"1 | 2", "4 | 5"}));
  // A negative component follows the "+" as it is.
  EXPECT_EQ(text(vector, "resulvecto"), "-3i + 6j + -3k");
  EXPECT_EQ(shownNumber(vector, "modvectorial"), "7.3485");
  EXPECT_EQ(text(vector, "Labelmixto"), "<none>");

  const Outcome mixed = vectorProducts(kAmerican, fields(1, 2, 3), fields(4, 5, 6), fields(1, 1, 1), Product::Mixed);
  EXPECT_EQ(text(mixed, "resulvecto"), "-3i + 6j + -3k");
  // The mixed product is w · (u × v) = −3 + 6 − 3 = 0. For the unit x and y axes, (0, 0, 1)·(0, 0,
  // 2) = 2.
  EXPECT_EQ(text(mixed, "Labelmixto"), "(1i+1j+1k) · (-3i + 6j + -3k) =0");
  const Outcome volume = vectorProducts(kAmerican, fields(1, 0, 0), fields(0, 1, 0), fields(0, 0, 2), Product::Mixed);
  EXPECT_EQ(text(volume, "Labelmixto"), "(0i+0j+2k) · (0i + 0j + 1k) =2");
}

TEST(SpaceVectors, EachChoiceSetsItsLayout) {
  struct Case {
    Product product;
    double page;
    const char *tapa, *panelmixto, *wEnabled;
  };
  // The mixed product uncovers w and enables its results; the other
  // choices cover w again and leave its results as they are.
  const Case cases[] = {{Product::Scalar, 0, "1", "-", "-"},
                        {Product::Vector, 1, "1", "0", "-"},
                        {Product::Mixed, 1, "0", "1", "1"}};
  // The scalar choice sends the product pages to index 0, and the vector and mixed choices send
  // them to index 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.product));
    const Outcome o = vectorProducts(kAmerican, fields(1, 2, 3), fields(4, 5, 6), fields(1, 1, 1), c.product);
    double page = -1;
    for (const Write& w : o.writes)
      if (w.control == kProductPages) page = w.number;
    EXPECT_EQ(page, c.page);
    EXPECT_EQ(flag(o, "tapa", Write::Kind::Visible), c.tapa);
    EXPECT_EQ(flag(o, "panelmixto", Write::Kind::Visible), c.panelmixto);
    EXPECT_EQ(flag(o, "wcarte", Write::Kind::Enabled), c.wEnabled);
    EXPECT_EQ(flag(o, "wmod", Write::Kind::Enabled), c.wEnabled);
  }
}

TEST(SpaceVectors, AResultBeyondTheDoubleRangeStopsWithAnError) {
  // 1e200·1e200 overflows. The outcome stops after the Cartesian text of u is written once and
  // before "escalar", and no non-finite number is written.
  const Outcome o = vectorProducts(kAmerican, fields(1e200, 0, 0), fields(1e200, 0, 0), fields(1, 1, 1),
                                   Product::Scalar);
  EXPECT_EQ(o.error, "Resultado fuera de rango");
  EXPECT_EQ(texts(o, "ucarte").size(), 1u);
  EXPECT_EQ(text(o, "escalar"), "<none>");
  for (const Write& w : o.writes) {
    if (w.kind == Write::Kind::Number) {
      EXPECT_TRUE(std::isfinite(w.number)) << w.control;
    }
  }

  // Here the cross product (1e300, −1e300, 0) is finite, but its squares are not, and the error is
  // still reported.
  const Outcome big = vectorProducts(kAmerican, fields(1e300, 1e300, 0), fields(1, 1, 1), fields(1, 1, 1),
                                     Product::Vector);
  EXPECT_EQ(big.error, "Resultado fuera de rango");
}

TEST(SpaceLines, TheLineThroughTwoPoints) {
  // Direction AB = (1, 2, 3) with length √14 ≈ 3.7417. The plane's determinant is not written, and
  // the "x2" input is disabled for a line.
  const Outcome o = lineOrPlane(kAmerican, fields(0, 0, 0), fields(1, 2, 3), fields(1, 1, 1), Figure::Line);
  EXPECT_EQ(text(o, "Labelecua"), "Ecuación vectorial de la recta:");
  EXPECT_EQ(text(o, "Vectorab"), "1 , 2 , 3");
  EXPECT_EQ(shownNumber(o, "distanciaab"), "3.7417");
  EXPECT_EQ(text(o, "vectorac"), "1 , 1 , 1");
  EXPECT_EQ(text(o, "vecto3D"), "(x , y , z) = (0 , 0 , 0) + k ( 1 , 2 , 3 )");
  EXPECT_EQ(text(o, "para3d1"), "x = 0 + 1·k");
  EXPECT_EQ(text(o, "para3d3"), "z = 0 + 3·k");
  EXPECT_EQ(text(o, "Extra"), "(x -0) / 1= (y-0) / 2= (z-0) / 3");
  EXPECT_EQ(text(o, "detepla3"), "<none>");
  EXPECT_TRUE(texts(o, "DETP").empty());
  EXPECT_EQ(flag(o, "PanelC", Write::Kind::Visible), "1");
  EXPECT_EQ(flag(o, "Panelc3", Write::Kind::Visible), "0");
  EXPECT_EQ(flag(o, "x2", Write::Kind::Enabled), "0");

  // A zero component is written as a division by 0; nothing is computed from it.
  const Outcome flat = lineOrPlane(kAmerican, fields(1.5, -1, 0), fields(1.5, 2, 0), fields(1, 1, 1), Figure::Line);
  // For A(1.5, −1, 0) the y part reads "y--1", because A's shown text follows the minus as it
  // stands.
  EXPECT_EQ(text(flat, "Extra"), "(x -1.5) / 0= (y--1) / 3= (z-0) / 0");
  EXPECT_TRUE(flat.error.empty());
}

TEST(SpaceLines, ThePlaneThroughThreePoints) {
  struct Case {
    Vector3 a, b, c;
    const char* detepla3;
  };
  // The normal is AB × AC, and the y term is "-" followed by the 2×2 minor of the x and z
  // components. For AB = (0, 0, 1), AC = (1, 0, 0) that minor is 0·0 − 1·1 = −1, giving "--1y".
  // For A(1, 2, 3), AB = (1, 1, 2), AC = (−1, 2, −2): normal (−6, 0, 3), d = −(−6 + 9) = −3.
  const Case cases[] = {
      {fields(0, 0, 0), fields(1, 0, 0), fields(0, 0, 1), "0x -1y +0z +0=0"},
      {fields(1, 1, 1), fields(2, 1, 1), fields(1, 1, 2), "0x -1y +0z +1=0"},
      // the fixed signs are kept before a negative term
      {fields(0, 0, 0), fields(0, 0, 1), fields(1, 0, 0), "0x --1y +0z +0=0"},
      {fields(1, 2, 3), fields(2, 3, 5), fields(0, 4, 1), "-6x -0y +3z +-3=0"},
      // collinear or repeated points span no plane
      {fields(0, 0, 0), fields(1, 1, 1), fields(2, 2, 2), "sin solución"},
      {fields(1, 1, 1), fields(1, 1, 1), fields(3, 0, 2), "sin solución"},
  };
  // Every plane case writes three determinant rows and no continuous form, even when there is no
  // solution.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detepla3);
    const Outcome o = lineOrPlane(kAmerican, c.a, c.b, c.c, Figure::Plane);
    EXPECT_EQ(text(o, "detepla3"), c.detepla3);
    EXPECT_EQ(texts(o, "DETP").size(), 3u);
    EXPECT_EQ(text(o, "Extra"), "<none>");
  }

  const Outcome o = lineOrPlane(kAmerican, fields(0, 0, 0), fields(1, 0, 0), fields(0, 0, 1), Figure::Plane);
  EXPECT_EQ(text(o, "Labelecua"), "Ecuación vectorial del plano:");
  EXPECT_EQ(text(o, "vecto3D"), "(x , y , z) = (0 , 0 , 0) + k ( 1 , 0 , 0 ) + t ( 0 , 0 , 1 )");
  EXPECT_EQ(text(o, "para3d1"), "x = 0 +  1·k +  0·t");
  EXPECT_EQ(text(o, "para3d3"), "z = 0 +  0·k +  1·t");
  EXPECT_EQ(texts(o, "DETP"), (std::vector<std::string>{"x - 0 | 1 | 0", "y - 0 | 0 | 0", "z - 0 | 0 | 1"}));
  EXPECT_EQ(flag(o, "PanelC", Write::Kind::Visible), "0");
  EXPECT_EQ(flag(o, "Labelplano1", Write::Kind::Visible), "1");
  EXPECT_EQ(flag(o, "z2", Write::Kind::Enabled), "1");

  // The collinear case still writes the determinant and the other texts.
  const Outcome line = lineOrPlane(kAmerican, fields(0, 0, 0), fields(1, 1, 1), fields(2, 2, 2), Figure::Plane);
  EXPECT_EQ(texts(line, "DETP"), (std::vector<std::string>{"x - 0 | 1 | 2", "y - 0 | 1 | 2", "z - 0 | 1 | 2"}));
  EXPECT_EQ(text(line, "para3d2"), "y = 0 +  1·k +  2·t");
}

TEST(SpaceLines, VectorsUseTheMaskAndPointsTheShownText) {
  const SpaceContext european{Notation::european(), {}};
  // B is built in American notation, so the vector B − A = (1234.57, −2000, 1) is formatted fresh.
  // "Vectorab" uses the grouped mask, "1.234,57", while the determinant and parametric texts show
  // "1234,57" without grouping.
  const Outcome o = lineOrPlane(european, fields(0.5, 0, 0, Notation::european()), fields(1235.07, -2000, 1),
                                fields(1, 1, 1), Figure::Plane);
  EXPECT_EQ(text(o, "Vectorab"), "1.234,57 , -2.000 , 1");
  EXPECT_EQ(text(o, "vectorac"), "0,5 , 1 , 1");
  EXPECT_EQ(texts(o, "DETP").front(), "x - 0,5 | 1234,57 | 0,5");
  EXPECT_EQ(text(o, "para3d1"), "x = 0,5 +  1234,57·k +  0,5·t");
}

TEST(SpaceLines, WithNeitherChoiceOnlyTheVectorsAreWritten) {
  // With neither choice, only the two vectors and their lengths are written, in that order: |(1,
  // 2, 2)| = 3 and |(0, 3, 4)| = 5.
  const Outcome o = lineOrPlane(kAmerican, fields(0, 0, 0), fields(1, 2, 2), fields(0, 3, 4), Figure::None);
  std::vector<std::string> written;
  for (const Write& w : o.writes) written.push_back(w.control);
  EXPECT_EQ(written, (std::vector<std::string>{"Vectorab", "distanciaab", "vectorac", "distanciaac"}));
  EXPECT_EQ(shownNumber(o, "distanciaab"), "3");
  EXPECT_EQ(shownNumber(o, "distanciaac"), "5");
}

}  // namespace
