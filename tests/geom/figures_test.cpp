// The figures model of geometria: every row forward and reverse, the guards
// of the reverse buttons, the faults, and the regular-polygon table.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "geom/figures.h"

namespace {

using numira::geom::figureOutcome;
using numira::geom::findFigure;
using numira::geom::Outcome;
using numira::geom::Write;
using numira::geom::Writes;

constexpr double kPi = 3.14159265358979323846;

// Keeps one number per control, and a later write overwrites an earlier one, so order() is what
// checks the sequence and any repeats.
std::map<std::string, double> numbers(const Writes& writes) {
  std::map<std::string, double> out;
  for (const Write& w : writes) out[w.control] = w.number;
  return out;
}

std::vector<std::string> order(const Writes& writes) {
  std::vector<std::string> out;
  for (const Write& w : writes) out.push_back(w.control);
  return out;
}

// One call to figureOutcome. With typed empty the forward formulas run on dims. Otherwise the
// reverse button runs with typed as the area or volume, and the first expected write is the
// dimension it solved.
struct Case {
  const char* figure;
  bool solid;
  std::vector<double> dims;
  std::optional<double> typed;                  // the reverse button with this area/volume
  std::vector<std::pair<const char*, double>> expected;  // in the order written
};

// Rectangle {4, 2} reversed with 20 gives rb = 20/4 = 5 and perimeter 2(4 + 5) = 18. With the
// first side 0, rb is written as 0 with no error. The triangle {6, 4} has legs √(3² + 4²) = 5, so
// its perimeter is 6 + 5 + 5 = 16.
TEST(Figures, EveryRowForwardAndReverse) {
  const double pi = kPi;
  // The corona takes diameters: {2, 1} gives π(4 − 1)/4 = 3π/4 and perimeter π(2 + 1) = 3π. The
  // ellipse {9, 2} reversed with 6π gives e1 = 6π/(2π) = 3 and perimeter 2π√((9 + 4)/2). A polygon
  // with apothem 0 cannot solve its side, so "pol1" is skipped and the perimeter 5·6 = 30 uses the
  // kept side.
  const Case cases[] = {
      // Plane figures.
      {"cuadrado", false, {3}, {}, {{"s0", 9}, {"p0", 12}}},
      {"cuadrado", false, {3}, 16, {{"ca", 4}, {"s0", 16}, {"p0", 16}}},
      {"rectangulo", false, {4, 2}, {}, {{"s1", 8}, {"p1", 12}}},
      {"rectangulo", false, {4, 2}, 20, {{"rb", 5}, {"s1", 20}, {"p1", 18}}},
      {"rectangulo", false, {0, 2}, 20, {{"rb", 0}, {"s1", 20}, {"p1", 0}}},
      {"triangulo", false, {6, 4}, {}, {{"s4", 12}, {"p4", 16}}},
      {"triangulo", false, {6, 1}, 12, {{"t2", 4}, {"s4", 12}, {"p4", 16}}},
      {"triangulo", false, {0, 1}, 12, {{"t2", 0}, {"s4", 12}, {"p4", 0}}},
      {"rombo", false, {6, 8}, {}, {{"s5", 24}, {"p5", 20}}},
      {"rombo", false, {1, 8}, 24, {{"ro1", 6}, {"s5", 24}, {"p5", 20}}},
      {"sector", false, {1, 360}, {}, {{"s2", pi}, {"p2", 2 * pi}}},
      {"sector", false, {1, 90}, {}, {{"s2", pi / 4}, {"p2", pi / 2}}},
      {"sector", false, {7, 360}, pi * 4, {{"ecr", 2}, {"s2", pi * 4}, {"p2", 4 * pi}}},
      {"sector", false, {7, 0}, 5, {{"ecr", 0}, {"s2", 5}, {"p2", 0}}},
      {"corona", false, {2, 0}, {}, {{"s3", pi}, {"p3", 2 * pi}}},
      {"corona", false, {2, 1}, {}, {{"s3", 3 * pi / 4}, {"p3", 3 * pi}}},
      {"corona", false, {9, 0}, pi, {{"ecd", 2}, {"s3", pi}, {"p3", 2 * pi}}},
      {"elipse", false, {1, 1}, {}, {{"s6", pi}, {"p6", 2 * pi}}},
      {"elipse", false, {9, 2}, 6 * pi, {{"e1", 3}, {"s6", 6 * pi}, {"p6", 2 * pi * std::sqrt(6.5)}}},
      {"elipse", false, {9, 0}, 6, {{"e1", 0}, {"s6", 6}, {"p6", 0}}},
      {"trapezoide", false, {2, 8, 4}, {}, {{"s7", 20}, {"p7", 20}}},
      {"trapezoide", false, {2, 8, 1}, 20, {{"tra3", 4}, {"s7", 20}, {"p7", 20}}},
      // b1 + b2 = 0: the height keeps its value and is not written.
      {"trapezoide", false, {2, -2, 3}, 20, {{"s7", 20}, {"p7", 2 * std::sqrt(13.0)}}},
      {"poligono", false, {2, 1.5, 6}, {}, {{"s8", 9}, {"p8", 12}}},
      {"poligono", false, {5, 1.5, 6}, 9, {{"pol1", 2}, {"s8", 9}, {"p8", 12}}},
      {"poligono", false, {5, 0, 6}, 9, {{"s8", 9}, {"p8", 30}}},
      // Solids.
      {"cubo", true, {2}, {}, {{"v0", 8}, {"al0", 16}, {"a0", 24}}},
      {"cubo", true, {1}, 27, {{"Cu1", 3}, {"v0", 27}, {"al0", 36}, {"a0", 54}}},
      {"prismarect", true, {2, 3, 4}, {}, {{"v1", 24}, {"al1", 40}, {"a1", 52}}},
      {"prismarect", true, {9, 3, 4}, 24, {{"Pri1", 2}, {"v1", 24}, {"al1", 40}, {"a1", 52}}},
      {"prismarect", true, {9, 0, 4}, 24, {{"v1", 24}, {"al1", 72}, {"a1", 72}}},
      {"prismatriang", true, {4, 6, 10}, {}, {{"v3", 120}, {"al3", 160}, {"a3", 184}}},
      {"prismatriang", true, {1, 6, 10}, 120, {{"prit1", 4}, {"v3", 120}, {"al3", 160}, {"a3", 184}}},
      {"prismatriang", true, {1, 0, 10}, 120, {{"prit1", 0}, {"v3", 120}, {"al3", 0}, {"a3", 0}}},
      {"cilindro", true, {1, 2}, {}, {{"v2", 2 * pi}, {"al2", 4 * pi}, {"a2", 6 * pi}}},
      {"cilindro", true, {1, 9}, 2 * pi, {{"cil2", 2}, {"v2", 2 * pi}, {"al2", 4 * pi}, {"a2", 6 * pi}}},
      {"cilindro", true, {0, 9}, 5, {{"cil2", 0}, {"v2", 5}, {"al2", 0}, {"a2", 0}}},
      {"cono", true, {3, 4}, {}, {{"v4", 12 * pi}, {"al4", 15 * pi}, {"a4", 24 * pi}}},
      {"cono", true, {3, 1}, 12 * pi, {{"co_a", 4}, {"v4", 12 * pi}, {"al4", 15 * pi}, {"a4", 24 * pi}}},
      {"cono", true, {0, 4}, 5, {{"v4", 5}, {"al4", 0}, {"a4", 0}}},
      {"piramide", true, {6, 6, 4}, {}, {{"v5", 48}, {"al5", 60}, {"a5", 96}}},
      {"piramide", true, {1, 6, 4}, 48, {{"pia", 6}, {"v5", 48}, {"al5", 60}, {"a5", 96}}},
      {"piramide", true, {1, 0, 4}, 48, {{"pia", 0}, {"v5", 48}, {"al5", 0}, {"a5", 0}}},
      {"esfera", true, {1}, {}, {{"v6", 4 * pi / 3}, {"a6", 4 * pi}}},
      {"esfera", true, {5}, 36 * pi, {{"esr", 3}, {"v6", 36 * pi}, {"a6", 36 * pi}}},
      {"casquete", true, {2, 1}, {}, {{"v7", 5 * pi / 3}, {"a7", 4 * pi}}},
      {"casquete", true, {9, 1}, 5 * pi / 3, {{"ca1", 2}, {"v7", 5 * pi / 3}, {"a7", 4 * pi}}},
      {"troncocono", true, {1, 4, 4}, {}, {{"vco", 28 * pi}, {"slco", 25 * pi}, {"sco", 42 * pi}}},
      {"troncocono", true, {1, 4, 9}, 28 * pi, {{"hco", 4}, {"vco", 28 * pi}, {"slco", 25 * pi}, {"sco", 42 * pi}}},
      {"cunaesferica", true, {3, 90}, {}, {{"vcu", 9 * pi}, {"scu", 9 * pi}}},
      {"cunaesferica", true, {1, 90}, 9 * pi, {{"rcu", 3}, {"vcu", 9 * pi}, {"scu", 9 * pi}}},
      {"cunaesferica", true, {2, 0}, 5, {{"vcu", 5}, {"scu", 0}}},
      {"toroide", true, {1, 2}, {}, {{"vt", 4 * pi * pi}, {"st", 8 * pi * pi}}},
      {"toroide", true, {5, 2}, 4 * pi * pi, {{"r1t", 1}, {"vt", 4 * pi * pi}, {"st", 8 * pi * pi}}},
      {"toroide", true, {1, 0}, 5, {{"vt", 5}, {"st", 0}}},
  };
  // Solids work the same way: the cone {3, 4} has slant 5, so lateral π·3·5 = 15π and total 15π +
  // 9π = 24π. The frustum {1, 4, 4} has slant √(3² + 4²) = 5 and lateral π(1 + 4)·5 = 25π.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.figure) + (c.typed ? " reverse" : " forward"));
    const auto* figure = findFigure(c.figure, c.solid);
    ASSERT_NE(figure, nullptr);
    const Outcome outcome = figureOutcome(*figure, c.dims, c.typed);
    EXPECT_TRUE(outcome.error.empty()) << outcome.error;
    std::vector<std::string> expectedOrder;
    for (const auto& [control, value] : c.expected) expectedOrder.push_back(control);
    // Comparing the full control list also catches an extra write or a missing one, such as the
    // trapezoid height when b1 + b2 = 0.
    EXPECT_EQ(order(outcome.writes), expectedOrder);
    const auto got = numbers(outcome.writes);
    for (const auto& [control, value] : c.expected) {
      SCOPED_TRACE(control);
      ASSERT_TRUE(got.count(control));
      // The tolerance is 1e-9 relative to the value, with 1e-9 absolute as the floor. For 28π ≈ 88
      // that allows about 8.8e-8, and for 0 it allows 1e-9.
      EXPECT_NEAR(got.at(control), value, 1e-9 * std::max(1.0, std::abs(value)));
    }
  }
}

TEST(Figures, TheSphereGoesBackFromItsRoundedVolume) {
  // 4.19 is what the field shows for r = 1 at two decimals.
  const Outcome outcome = figureOutcome(*findFigure("esfera", true), {5}, 4.19);
  EXPECT_NEAR(numbers(outcome.writes).at("esr"), 1.0, 1e-3);
}

// Reverse operations without a solution name the fault and write nothing,
// so every field keeps its value.
TEST(Figures, AReverseWithoutSolutionReportsAndWritesNothing) {
  struct Fault {
    const char* figure;
    bool solid;
    std::vector<double> dims;
    double typed;
    const char* key;
  };
  // A negative area or volume needs the root of a negative. The sector with angle -90 and area 3
  // gives r² = 3·360/(π·−90) < 0. The cap {2, 0} solves R = (3V/(πh²) + h)/3 with h = 0, and the
  // frustum with both radii 0 has a zero denominator.
  const Fault faults[] = {
      {"cuadrado", false, {3}, -16, "fig_raiznegativa"},
      {"sector", false, {1, 360}, -3, "fig_raiznegativa"},
      {"sector", false, {1, -90}, 3, "fig_raiznegativa"},
      {"corona", false, {2, 1}, -10, "fig_raiznegativa"},
      {"cubo", true, {3}, -27, "fig_raiznegativa"},
      {"esfera", true, {1}, -4, "fig_raiznegativa"},
      {"cunaesferica", true, {1, 90}, -9, "fig_raiznegativa"},
      {"toroide", true, {1, 2}, -5, "fig_raiznegativa"},
      {"casquete", true, {2, 0}, 5, "fig_divcero"},
      {"troncocono", true, {0, 0, 4}, 5, "fig_divcero"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.figure);
    std::string asked;
    // The texts callback records the key it was asked for and returns the built-in text. The test
    // can then name the chosen fault while the error keeps its default wording.
    const auto texts = [&asked](const std::string& key, const std::string& builtIn) {
      asked = key;
      return builtIn;
    };
    const Outcome outcome = figureOutcome(*findFigure(f.figure, f.solid), f.dims, f.typed, texts);
    EXPECT_TRUE(outcome.writes.empty());
    EXPECT_EQ(asked, f.key);
    EXPECT_EQ(outcome.error.rfind("Operación no válida", 0), 0u) << outcome.error;
  }
}

TEST(Figures, AResultOutOfRangeIsReportedNotWritten) {
  // Edge 1e200 gives volume 1e600 and area 1e400, both beyond double range. Each outcome carries
  // an error and has no writes.
  const Outcome cube = figureOutcome(*findFigure("cubo", true), {1e200}, {});
  EXPECT_TRUE(cube.writes.empty());
  EXPECT_FALSE(cube.error.empty());
  const Outcome square = figureOutcome(*findFigure("cuadrado", false), {1e200}, {});
  EXPECT_TRUE(square.writes.empty());
  EXPECT_FALSE(square.error.empty());
}

TEST(Figures, NegativeDimensionsFollowTheFormulas) {
  // Negative sides are not rejected: area −2·3 = −6 and perimeter 2(−2 + 3) = 2.
  const Outcome outcome = figureOutcome(*findFigure("rectangulo", false), {-2, 3}, {});
  EXPECT_EQ(numbers(outcome.writes).at("s1"), -6);
  EXPECT_EQ(numbers(outcome.writes).at("p1"), 2);
}

TEST(Figures, NamesAndFieldsMatchTheCommandLine) {
  // findFigure matches the name and the solid flag together, so "cubo" is found only among the
  // solids.
  EXPECT_EQ(findFigure("cubo", false), nullptr);
  EXPECT_EQ(findFigure("cuadrado", true), nullptr);
  EXPECT_EQ(numira::geom::planeFigures().size(), 9u);
  EXPECT_EQ(numira::geom::solidFigures().size(), 11u);
  // For each figure the dims, labels and label tags run in parallel, and reverseDim must index
  // into dims.
  for (const auto* list : {&numira::geom::planeFigures(), &numira::geom::solidFigures()}) {
    for (const auto& f : *list) {
      SCOPED_TRACE(f.name);
      EXPECT_EQ(f.dims.size(), f.dimLabels.size());
      EXPECT_EQ(f.dims.size(), f.dimLabelTags.size());
      EXPECT_LT(static_cast<std::size_t>(f.reverseDim), f.dims.size());
      EXPECT_EQ(f.others.size(), f.otherLabels.size());
    }
  }
}

// For n sides: central 360/n, interior 180 − central, diagonals from a vertex n − 3, total n(n −
// 3)/2, triangles n − 2, sum (n − 2)·180. For 16 that gives 22.5, 157.5, 13, 104, 14 and 2520.
TEST(Polygon, TableOfRegularPolygons) {
  struct Row {
    double n;
    double central, lateral, fromVertex, total, triangles, sum;
    const char* name;
  };
  const Row rows[] = {
      {3, 120, 60, 0, 0, 1, 180, "Triángulo"},
      {5, 72, 108, 2, 5, 3, 540, "Pentágono"},
      {6, 60, 120, 3, 9, 4, 720, "Hexágono"},
      {15, 24, 156, 12, 90, 13, 2340, "Pentadecágono..."},
      {16, 22.5, 157.5, 13, 104, 14, 2520, ""},
      {20, 18, 162, 17, 170, 18, 3240, "Icoságono"},
      {100, 3.6, 176.4, 97, 4850, 98, 17640, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    const Writes writes = numira::geom::polygonWrites(r.n);
    const auto got = numbers(writes);
    EXPECT_DOUBLE_EQ(got.at("Poliangulos"), r.central);
    EXPECT_DOUBLE_EQ(got.at("Poliangulos2"), r.lateral);
    EXPECT_EQ(got.at("Diagonales1"), r.fromVertex);
    EXPECT_EQ(got.at("Diagonales2"), r.total);
    EXPECT_EQ(got.at("Triangulos"), r.triangles);
    EXPECT_EQ(got.at("Suma_angulos"), r.sum);
    // The name is written last, as text, to "tipo". Counts without a name, such as 16 or 100, get
    // an empty name.
    ASSERT_EQ(writes.back().control, "tipo");
    EXPECT_EQ(writes.back().text, r.name);
  }
  EXPECT_EQ(numira::geom::polygonName(8), "Octógono");
  EXPECT_EQ(numira::geom::polygonName(21), "");
  // One side produces no writes at all, so the row of fields is left unchanged.
  EXPECT_TRUE(numira::geom::polygonWrites(1).empty());
}

}  // namespace
