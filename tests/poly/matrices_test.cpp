// The matrix model: determinants of every order with their expansion texts,
// the fillings of A and B, and the operations with their captions, the
// inverse's factor and the rank found by elimination.
#include <gtest/gtest.h>

#include "base/faults.h"
#include "poly/matrices.h"

namespace {

using namespace numira::poly;
using numira::base::Notation;

// Cells from rows of texts; the rest of the 4 × 4 area holds "0".
Cells cells(std::initializer_list<std::initializer_list<const char*>> rows) {
  // Starts from the all-"0" area, so rows and cells that are not given keep "0"; callers pass at
  // most four rows of at most four texts.
  Cells c = zeroCells();
  std::size_t i = 0;
  for (const auto& row : rows) {
    std::size_t j = 0;
    for (const char* cell : row) c[i][j++] = cell;
    ++i;
  }
  return c;
}

std::vector<std::string> rowsOf(const Cells& c, int n) {
  std::vector<std::string> rows;
  for (int i = 0; i < n; ++i) {
    std::string row;
    // Only the top-left n × n block is read, with cells joined by one blank, so cells beyond the
    // order are left out of every comparison.
    for (int j = 0; j < n; ++j) row += (j == 0 ? "" : " ") + c[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    rows.push_back(row);
  }
  return rows;
}

TEST(Matrices, DeterminantOfEachOrderAndItsText) {
  struct Case {
    const char* name;
    Cells m;
    int n;
    double value;
    const char* text;
  };
  // Order 2 reads a·d − b·c; order 3 gives the three Sarrus products minus the other three, e.g.
  // 1…9 yields 45 + 84 + 96 = 225 and 105 + 48 + 72 = 225; order 4 expands along the first row
  // with alternating signs, e.g. 1·5 − 2·(−9) + 0 − 1·7 = 16.
  const Case cases[] = {
      {"order 1", cells({{"-3.5"}}), 1, -3.5, "-3.5"},
      {"order 2", cells({{"1", "2"}, {"3", "4"}}), 2, -2, "1·4 - 2·3 = 4 - 6 = -2"},
      {"order 3 identity", cells({{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}), 3, 1, "1 - 0 = 1"},
      {"order 3 singular", cells({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}), 3, 0, "225 - 225 = 0"},
      {"order 3 Sarrus", cells({{"2", "-1", "0"}, {"1", "3", "2"}, {"0", "1", "4"}}), 3, 24, "24 - 0 = 24"},
      {"order 4 first row 1 0 0 0, identity below", cells({{"1", "0", "0", "0"}, {"0", "1", "0", "0"}, {"0", "0", "1", "0"}, {"0", "0", "0", "1"}}),
       4, 1, "1·|1| -0·|0| +0·|0| -0·|0| = 1"},
      {"order 4 full", cells({{"1", "2", "0", "1"}, {"0", "1", "3", "0"}, {"2", "0", "1", "1"}, {"1", "1", "0", "2"}}), 4, 16,
       "1·|5| -2·|-9| +0·|-3| -1·|7| = 16"},
      {"decimals that cancel are 0", cells({{"0.1", "0.2"}, {"0.3", "0.6"}}), 2, 0, "0.1·0.6 - 0.2·0.3 = 0.06 - 0.06 = 0"},
      {"order 3 decimals that cancel", cells({{"0.1", "0.2", "0.3"}, {"0.4", "0.5", "0.6"}, {"0.7", "0.8", "0.9"}}), 3, 0,
       "0.225 - 0.225 = 0"},
      {"texts that are not numbers read 0", cells({{"x", "2"}, {"", "4"}}), 2, 0, "0·4 - 2·0 = 0 - 0 = 0"},
      {"order 0: nothing", cells({{"1"}}), 0, 0, ""},
      {"order 5: nothing", cells({{"1"}}), 5, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cells are read to numbers with the same notation that later formats the text.
    const Determinant d = determinant(valuesOf(c.m, Notation::american()), c.n, Notation::american());
    // EXPECT_DOUBLE_EQ allows only 4 ULPs, which near 0 means an exact zero, so the decimal cases
    // must leave no rounding residue in the value.
    EXPECT_DOUBLE_EQ(d.value, c.value);
    EXPECT_EQ(d.labeldet, c.text);
  }
}

TEST(Matrices, CellsReadAndWriteWithTheNotationsSeparator) {
  const Notation eu = Notation::european();
  EXPECT_EQ(cellValue("1,5", eu), 1.5);
  EXPECT_EQ(cellValue("1.5", eu), 0);  // a grouping mark alone is not a number here
  // Blanks around the number are ignored.
  EXPECT_EQ(cellValue(" -2 ", eu), -2);
  const Determinant d = determinant(valuesOf(cells({{"0,5", "1"}, {"1", "3"}}), eu), 2, eu);
  // The notation also sets the decimal mark in every number of the text: 0,5·3 = 1,5, minus 1·1.
  EXPECT_EQ(d.labeldet, "0,5·3 - 1·1 = 1,5 - 1 = 0,5");
}

TEST(Matrices, FillingAAndB) {
  const Cells a = cells({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
  struct Case {
    FillB how;
    std::vector<std::string> rows;
  };
  // Transpose, Upper, Lower and Diagonal take A's cells on their side and put "0" elsewhere;
  // Symmetric mirrors A's upper triangle below the diagonal.
  const Case cases[] = {
      {FillB::Transpose, {"1 4 7", "2 5 8", "3 6 9"}}, {FillB::Upper, {"1 2 3", "0 5 6", "0 0 9"}},
      {FillB::Lower, {"1 0 0", "4 5 0", "7 8 9"}},     {FillB::Diagonal, {"1 0 0", "0 5 0", "0 0 9"}},
      {FillB::Symmetric, {"1 2 3", "2 5 6", "3 6 9"}}, {FillB::User, {"x 0 0", "0 0 0", "0 0 0"}},
  };
  Cells b = zeroCells();
  // "x" is not a number, yet it survives User, which leaves B as it is; "kept" lies beyond the
  // order and shows that no mode writes past it.
  b[0][0] = "x";
  b[3][3] = "kept";
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.how));
    const Cells filled = fillB(a, b, 3, c.how);
    EXPECT_EQ(rowsOf(filled, 3), c.rows);
    EXPECT_EQ(filled[3][3], "kept");  // beyond the order
  }

  // A generator that the non-random fillings are not expected to call.
  const auto never = [] { return 99; };
  // Identity at order 2 writes only the 2 × 2 block, so 3, 6 and the last row of A stay.
  EXPECT_EQ(rowsOf(fillA(a, 2, FillA::Identity, never), 3), (std::vector<std::string>{"1 0 3", "0 1 6", "7 8 9"}));
  EXPECT_EQ(rowsOf(fillA(a, 2, FillA::Zero, never), 2), (std::vector<std::string>{"0 0", "0 0"}));
  EXPECT_EQ(rowsOf(fillA(a, 3, FillA::User, never), 3), rowsOf(a, 3));
  int next = 0;
  // The generator is called once per cell, row by row; its fourth value, 9, shows as 8.
  const Cells random = fillA(a, 2, FillA::Random, [&next] { return next++ * 3; });
  EXPECT_EQ(rowsOf(random, 2), (std::vector<std::string>{"0 3", "6 8"}));  // kept within 0-8
}

TEST(Matrices, SumDifferenceProductAndSquare) {
  const Cells a = cells({{"1", "2"}, {"3", "4"}});
  const Cells b = cells({{"0", "1"}, {"1", "0.5"}});
  const Notation n = Notation::american();
  struct Case {
    Operation op;
    const char* caption;
    std::vector<std::string> rows;
  };
  // Product: row 1 of A times B gives 1·0 + 2·1 = 2 and 1·1 + 2·0.5 = 2; square: 1·1 + 2·3 = 7.
  const Case cases[] = {
      {Operation::Sum, "Resultado (A) + (B):", {"1 3", "4 4.5"}},
      {Operation::Difference, "Resultado (A) - (B):", {"1 1", "2 3.5"}},
      {Operation::Product, "Resultado (A) * (B):", {"2 2", "4 5"}},
      {Operation::Square, "Resultado (A) * (A) = (A)²:", {"7 10", "15 22"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const MatrixOutcome out = operate(c.op, a, b, 2, n);
    EXPECT_EQ(out.Flecha_resultado, "-->");
    EXPECT_EQ(out.Resultado, c.caption);
    EXPECT_EQ(rowsOf(out.mat3, 2), c.rows);
    // Only the square returns a new B.
    EXPECT_EQ(out.mat2.has_value(), c.op == Operation::Square);
    EXPECT_FALSE(out.det.has_value());
    EXPECT_TRUE(out.messages.empty());
  }
  // The square overwrites B with A.
  EXPECT_EQ(rowsOf(*operate(Operation::Square, a, b, 2, n).mat2, 2), rowsOf(a, 2));
  // Products beyond the range of numbers are a fault, not "INF" in a cell.
  EXPECT_THROW(operate(Operation::Product, cells({{"1e300"}}), cells({{"1e300"}}), 1, n), numira::base::MathFault);
}

TEST(Matrices, InverseShowsTheTransposeAndTheFactor) {
  const Notation n = Notation::american();
  const MatrixOutcome twice = operate(Operation::Inverse, cells({{"2", "0", "0"}, {"0", "2", "0"}, {"0", "0", "2"}}), zeroCells(), 3, n);
  // The factor is 1 over the determinant, 2·2·2 = 8.
  EXPECT_EQ(twice.Flecha_resultado, "(1/8)·Adj");
  EXPECT_EQ(twice.Resultado, "Resultado: Inversa de (A)");
  // mat3 shows A transposed; for this diagonal A that is A itself, while the 2 × 2 case below
  // shows it as "1 3", "2 4".
  EXPECT_EQ(rowsOf(twice.mat3, 3), (std::vector<std::string>{"2 0 0", "0 2 0", "0 0 2"}));
  ASSERT_TRUE(twice.det.has_value());
  // det carries A for the determinant tab, with "0" beyond the order.
  EXPECT_EQ((*twice.det)[3][3], "0");
  EXPECT_EQ(twice.determinant.labeldet, "8 - 0 = 8");

  const MatrixOutcome general = operate(Operation::Inverse, cells({{"1", "2"}, {"3", "4"}}), zeroCells(), 2, n);
  // The determinant 1·4 − 2·3 = -2 is written in the factor with its sign.
  EXPECT_EQ(general.Flecha_resultado, "(1/-2)·Adj");
  EXPECT_EQ(rowsOf(general.mat3, 2), (std::vector<std::string>{"1 3", "2 4"}));

  const MatrixOutcome singular = operate(Operation::Inverse, cells({{"1", "2"}, {"2", "4"}}), zeroCells(), 2, n);
  // A zero determinant gives the plain arrow, the no-inverse caption and a zero result.
  EXPECT_EQ(singular.Flecha_resultado, "-->");
  EXPECT_EQ(singular.Resultado, "Resultado: (A) no tiene inversa");
  EXPECT_EQ(rowsOf(singular.mat3, 2), (std::vector<std::string>{"0 0", "0 0"}));
}

TEST(Matrices, RankByEliminationAtEveryOrder) {
  struct Case {
    const char* name;
    Cells a;
    int n;
    int rank;
    std::vector<std::string> messages;
    std::vector<std::string> gauss;
  };
  // Full rank gives one message; a lower rank gives the lower-than-order message with the order in
  // brackets, then the rank. In the last-row-0 case, row 3 minus 2·row 1 is 0 -4 1 1, and adding
  // 4·row 2 gives 0 0 5 1; for [3 1; 1 1], 1 − 1/3 is shown as 0.6667.
  const std::string lower4 = "Rango menor al orden de la matriz (4) Sistema Indeterminable";
  const Case cases[] = {
      {"identity 4", cells({{"1", "0", "0", "0"}, {"0", "1", "0", "0"}, {"0", "0", "1", "0"}, {"0", "0", "0", "1"}}), 4, 4,
       {"Rango 4 = nº de incognitas o columnas (Sistema Determinable)"}, {"1 0 0 0", "0 1 0 0", "0 0 1 0", "0 0 0 1"}},
      {"last row 0, leading minor not 0", cells({{"1", "2", "0", "1"}, {"0", "1", "1", "0"}, {"2", "0", "1", "3"}, {"0", "0", "0", "0"}}),
       4, 3, {lower4, "Rango 3"}, {"1 2 0 1", "0 1 1 0", "0 0 5 1", "0 0 0 0"}},
      // The leading minors of order 3 and 2 are 0, yet the rank is 3.
      {"rank 3 with singular leading minors", cells({{"1", "1", "0", "0"}, {"1", "1", "0", "0"}, {"0", "0", "1", "0"}, {"0", "1", "0", "1"}}),
       4, 3, {lower4, "Rango 3"}, {"1 1 0 0", "0 1 0 1", "0 0 1 0", "0 0 0 0"}},
      {"rank 1 of order 4", cells({{"1", "2", "3", "4"}, {"2", "4", "6", "8"}, {"3", "6", "9", "12"}, {"-1", "-2", "-3", "-4"}}),
       4, 1, {lower4, "Rango 1"}, {"1 2 3 4", "0 0 0 0", "0 0 0 0", "0 0 0 0"}},
      {"zero of order 1", cells({{"0"}}), 1, 0,
       {"Rango menor al orden de la matriz (1) Sistema Indeterminable", "Rango 0"}, {"0"}},
      {"order 1", cells({{"-5"}}), 1, 1, {"Rango 1 = nº de incognitas o columnas (Sistema Determinable)"}, {"-5"}},
      {"order 2, thirds rounded to 4 decimals", cells({{"3", "1"}, {"1", "1"}}), 2, 2,
       {"Rango 2 = nº de incognitas o columnas (Sistema Determinable)"}, {"3 1", "0 0.6667"}},
      {"order 3, a zero pivot swaps rows", cells({{"0", "1", "2"}, {"1", "0", "1"}, {"1", "1", "3"}}), 3, 2,
       {"Rango menor al orden de la matriz (3) Sistema Indeterminable", "Rango 2"}, {"1 0 1", "0 1 2", "0 0 0"}},
      {"decimals that cancel", cells({{"0.1", "0.2"}, {"0.3", "0.6"}}), 2, 1,
       {"Rango menor al orden de la matriz (2) Sistema Indeterminable", "Rango 1"}, {"0.1 0.2", "0 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MatrixOutcome out = operate(Operation::Rank, c.a, zeroCells(), c.n, Notation::american());
    EXPECT_EQ(out.rank, c.rank);
    // The caption is the same whatever the rank.
    EXPECT_EQ(out.Resultado, "Posicion Gauss triangular superior");
    EXPECT_EQ(out.messages, c.messages);
    EXPECT_EQ(rowsOf(out.mat3, c.n), c.gauss);
    ASSERT_TRUE(out.det.has_value());
    EXPECT_EQ(rowsOf(*out.det, c.n), rowsOf(c.a, c.n));  // A on the determinant tab, at its own order
  }
}

TEST(Matrices, OrdersOutsideOneToFourDoNothing) {
  // -1 and 0 lie below the range 1-4 and 5 lies above it.
  for (int n : {-1, 0, 5}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(validOrder(n));
    // With an invalid order, operate returns without messages or a determinant.
    const MatrixOutcome out = operate(Operation::Rank, zeroCells(), zeroCells(), n, Notation::american());
    EXPECT_TRUE(out.messages.empty());
    EXPECT_FALSE(out.det.has_value());
    EXPECT_EQ(rankOf(Square{}, n), 0);
  }
}

}  // namespace
