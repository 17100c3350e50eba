/*
 * Reads matrix grids of text into squares of doubles, where unreadable or non-finite cells count
 * as 0, computes on the top-left n × n block, and writes results back as general-form text.
 * Determinants up to order 4 use closed formulas: Sarrus's rule, and for order 4 an expansion
 * along the first row with Sarrus minors. Rank and echelon form come from forward elimination with
 * a tolerance relative to the largest entry. Near-cancelling sums are snapped to 0, and any
 * infinity or NaN headed for a cell is raised as an overflow fault instead. operate picks the path
 * for each Operation and fills the outcome's grids and captions from the given words.
 */
#include "poly/matrices.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/faults.h"
#include "base/numread.h"
#include "base/rounding.h"
#include "poly/polynomial.h"

namespace numira::poly {

namespace {

// A result the grids cannot show is a fault, never "INF" in a cell.
double checked(double v) {
  // Both infinity and NaN are reported as Fault::Overflow.
  if (!std::isfinite(v)) base::raise(base::Fault::Overflow);
  return v;
}

// A sum whose terms cancel but for rounding is 0: with decimals, 0.06 - 0.06
// must not leave -6.9E-18 and pass for a determinant that is not 0.
double cancelled(double sum, double largestTerm) {
  // Example: a sum of -6.9e-18 against a largest term of 0.0036 is below the threshold of 3.6e-15,
  // so it becomes 0. When the largest term is 0, only an exact 0 passes.
  return std::abs(sum) <= 1e-12 * std::abs(largestTerm) ? 0.0 : sum;
}

// Sarrus's rule over three rows and three columns of m.
struct Sarrus {
  double p = 0, q = 0;
  // p holds the three products along the main diagonals and q the three along the anti-diagonals;
  // the cancellation is judged against the larger of the two.
  double value() const { return cancelled(p - q, std::max(std::abs(p), std::abs(q))); }
};
// rows and cols choose which three rows and columns form the 3 × 3 block, so the order-4 case can
// reuse this for its minors.
Sarrus sarrus(const Square& m, std::array<int, 3> rows, std::array<int, 3> cols) {
  const auto at = [&](int i, int j) {
    return m[static_cast<std::size_t>(rows[static_cast<std::size_t>(i)])][static_cast<std::size_t>(cols[static_cast<std::size_t>(j)])];
  };
  Sarrus s;
  s.p = at(0, 0) * at(1, 1) * at(2, 2) + at(1, 0) * at(2, 1) * at(0, 2) + at(0, 1) * at(1, 2) * at(2, 0);
  s.q = at(2, 0) * at(1, 1) * at(0, 2) + at(0, 0) * at(2, 1) * at(1, 2) + at(1, 0) * at(0, 1) * at(2, 2);
  return s;
}

std::string filled(const std::string& pattern, const std::string& one) { return fill(pattern, one); }

// Cells outside n × n keep the "0" from zeroCells, and each shown value passes through checked.
Cells cellsOf(const Square& m, int n, base::Notation notation) {
  Cells c = zeroCells();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      c[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
          general(checked(m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]), notation);
  return c;
}

// How small a value counts as 0 in the elimination: relative to the largest
// entry, so that 0.1 + 0.2 - 0.3 does not pass for a pivot.
double tolerance(const Square& m, int n) {
  double largest = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) largest = std::max(largest, std::abs(m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]));
  // The floor of 1 makes a matrix of tiny entries use an absolute 1e-10; for example, a largest
  // entry of 500 gives 5e-8.
  return 1e-10 * std::max(largest, 1.0);
}

// Forward elimination in place; answers the number of pivots.
int eliminate(Square& m, int n) {
  const double eps = tolerance(m, n);
  int row = 0;
  // row counts the pivots found. A column with no pivot at or below row is zeroed there and
  // skipped, so the count returned is the rank.
  for (int col = 0; col < n && row < n; ++col) {
    int pivot = -1;
    // Takes the first row at or below row whose entry exceeds eps.
    for (int r = row; r < n; ++r)
      if (std::abs(m[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]) > eps) {
        pivot = r;
        break;
      }
    if (pivot < 0) {
      for (int r = row; r < n; ++r) m[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] = 0;
      continue;
    }
    std::swap(m[static_cast<std::size_t>(row)], m[static_cast<std::size_t>(pivot)]);
    const auto& p = m[static_cast<std::size_t>(row)];
    for (int r = row + 1; r < n; ++r) {
      auto& line = m[static_cast<std::size_t>(r)];
      const double factor = line[static_cast<std::size_t>(col)] / p[static_cast<std::size_t>(col)];
      for (int j = col; j < n; ++j) line[static_cast<std::size_t>(j)] = checked(line[static_cast<std::size_t>(j)] - factor * p[static_cast<std::size_t>(j)]);
      // Forcing the pivot column to exactly 0 removes the rounding residue of the subtraction.
      line[static_cast<std::size_t>(col)] = 0;
    }
    ++row;
  }
  return row;
}

}  // namespace

bool validOrder(int n) { return n >= 1 && n <= kMaxOrder; }

double cellValue(const std::string& text, base::Notation notation) {
  const std::optional<double> v = base::readPlain(text, notation);
  // A text that does not parse, or parses to infinity or NaN, counts as 0.
  return v && std::isfinite(*v) ? *v : 0;
}

Square valuesOf(const Cells& cells, base::Notation notation) {
  Square m{};
  // Reads the whole grid, not only n × n, so cells beyond the order still carry their values.
  for (std::size_t i = 0; i < cells.size(); ++i)
    for (std::size_t j = 0; j < cells[i].size(); ++j) m[i][j] = cellValue(cells[i][j], notation);
  return m;
}

Cells zeroCells() {
  Cells c;
  for (auto& row : c) row.fill("0");
  return c;
}

Determinant determinant(const Square& m, int n, base::Notation notation) {
  Determinant d;
  const auto g = [notation](double v) { return general(checked(v), notation); };
  switch (n) {
    case 1:
      d.value = m[0][0];
      d.labeldet = g(d.value);
      break;
    case 2: {
      // Example: [[1,2],[3,4]] gives p = 4 and q = 6, with the label "1·4 - 2·3 = 4 - 6 = -2".
      const double p = m[0][0] * m[1][1], q = m[0][1] * m[1][0];
      d.value = checked(cancelled(p - q, std::max(std::abs(p), std::abs(q))));
      d.labeldet = g(m[0][0]) + "·" + g(m[1][1]) + " - " + g(m[0][1]) + "·" + g(m[1][0]) + " = " + g(p) + " - " + g(q) +
                   " = " + g(d.value);
      break;
    }
    case 3: {
      const Sarrus s = sarrus(m, {0, 1, 2}, {0, 1, 2});
      d.value = checked(s.value());
      d.labeldet = g(s.p) + " - " + g(s.q) + " = " + g(d.value);
      break;
    }
    case 4: {
      // The minors of rows 1-3 without column j, each by Sarrus.
      std::array<double, 4> minor{};
      for (int j = 0; j < 4; ++j) {
        std::array<int, 3> cols{};
        for (int k = 0, c = 0; k < 4; ++k)
          if (k != j) cols[static_cast<std::size_t>(c++)] = k;
        minor[static_cast<std::size_t>(j)] = checked(sarrus(m, {1, 2, 3}, cols).value());
      }
      const std::array<double, 4> terms = {m[0][0] * minor[0], -m[0][1] * minor[1], m[0][2] * minor[2],
                                           -m[0][3] * minor[3]};
      double largest = 0;
      for (double term : terms) largest = std::max(largest, std::abs(term));
      d.value = checked(cancelled(terms[0] + terms[1] + terms[2] + terms[3], largest));
      d.labeldet = g(m[0][0]) + "·|" + g(minor[0]) + "| -" + g(m[0][1]) + "·|" + g(minor[1]) + "| +" + g(m[0][2]) +
                   "·|" + g(minor[2]) + "| -" + g(m[0][3]) + "·|" + g(minor[3]) + "| = " + g(d.value);
      break;
    }
    // Any other order leaves d as it was default-constructed.
    default:
      break;
  }
  return d;
}

Cells fillA(Cells a, int n, FillA how, const std::function<int()>& random) {
  // User mode or an invalid order returns a untouched. Only the n × n cells are rewritten, and
  // random() is clamped to 0 … 8 so each cell stays one digit.
  if (!validOrder(n) || how == FillA::User) return a;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      std::string& cell = a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      if (how == FillA::Random)
        cell = std::to_string(std::clamp(random(), 0, 8));
      else
        cell = how == FillA::Identity && i == j ? "1" : "0";
    }
  return a;
}

// Each mode derives B from A's cell texts: Transpose sets b[i][j] = a[j][i], and Symmetric mirrors
// A's upper triangle below the diagonal.
Cells fillB(const Cells& a, Cells b, int n, FillB how) {
  if (!validOrder(n) || how == FillB::User) return b;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
    for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) {
      std::string& cell = b[i][j];
      switch (how) {
        case FillB::Transpose: cell = a[j][i]; break;
        case FillB::Upper: cell = i <= j ? a[i][j] : "0"; break;
        case FillB::Lower: cell = i >= j ? a[i][j] : "0"; break;
        case FillB::Diagonal: cell = i == j ? a[i][j] : "0"; break;
        case FillB::Symmetric: cell = i <= j ? a[i][j] : a[j][i]; break;
        case FillB::User: break;
      }
    }
  return b;
}

int rankOf(const Square& m, int n) {
  if (!validOrder(n)) return 0;
  Square work = m;
  return eliminate(work, n);
}

Square echelon(const Square& m, int n) {
  Square work = m;
  if (!validOrder(n)) return work;
  eliminate(work, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double& v = work[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      v = base::roundToDecimals(v, 4) + 0.0;  // + 0.0: no "-0" in a cell
    }
  return work;
}

MatrixOutcome operate(Operation op, const Cells& a, const Cells& b, int n, base::Notation notation,
                      const MatrixWords& words) {
  MatrixOutcome out;
  // The arrow text is set before the order check, so even an invalid order returns it.
  out.Flecha_resultado = words.arrow;
  if (!validOrder(n)) return out;
  const Square A = valuesOf(a, notation);
  Square B = valuesOf(b, notation);
  Square R{};
  const auto upTo = static_cast<std::size_t>(n);
  // The product reads A and B by reference when it is called, which is why the square case assigns
  // B = A before calling it.
  const auto product = [&] {
    for (std::size_t i = 0; i < upTo; ++i)
      for (std::size_t j = 0; j < upTo; ++j) {
        double sum = 0;
        for (std::size_t k = 0; k < upTo; ++k) sum += A[i][k] * B[k][j];
        R[i][j] = sum;
      }
  };
  switch (op) {
    case Operation::Sum:
    case Operation::Difference:
      out.Resultado = op == Operation::Sum ? words.sum : words.difference;
      for (std::size_t i = 0; i < upTo; ++i)
        for (std::size_t j = 0; j < upTo; ++j) R[i][j] = op == Operation::Sum ? A[i][j] + B[i][j] : A[i][j] - B[i][j];
      break;
    case Operation::Product:
      out.Resultado = words.product;
      product();
      break;
    case Operation::Square: {
      out.Resultado = words.square;
      // mat2 shows A's n × n texts over a copy of b, so b's cells beyond the order stay as they
      // were.
      Cells copy = b;
      for (std::size_t i = 0; i < upTo; ++i)
        for (std::size_t j = 0; j < upTo; ++j) copy[i][j] = a[i][j];
      out.mat2 = copy;
      B = A;
      product();
      break;
    }
    case Operation::Inverse:
    case Operation::Rank: {
      // The determinant tab shows A (its 4 × 4 area zeroed first) and its
      // determinant at the matrices' order.
      Cells shown = zeroCells();
      for (std::size_t i = 0; i < upTo; ++i)
        for (std::size_t j = 0; j < upTo; ++j) shown[i][j] = a[i][j];
      out.det = shown;
      out.determinant = determinant(A, n, notation);
      if (op == Operation::Inverse) {
        // The exact comparison with 0 works for orders 2 to 4 because cancelled has already
        // snapped near-zero sums to 0.
        if (out.determinant.value != 0) {
          // A⁻¹ = (1/|A|)·Adj(Aᵗ): the grid shows the transpose, the arrow
          // the factor.
          out.Resultado = words.inverse;
          out.Flecha_resultado = filled(words.adjugate, general(out.determinant.value, notation));
          for (std::size_t i = 0; i < upTo; ++i)
            for (std::size_t j = 0; j < upTo; ++j) R[i][j] = A[j][i];
        } else {
          out.Resultado = words.noInverse;
        }
        break;
      }
      out.Resultado = words.gauss;
      // Full rank gives one message; a lower rank adds a second one stating the rank.
      out.rank = rankOf(A, n);
      const std::string order = std::to_string(n);
      if (out.rank == n) {
        out.messages.push_back(filled(words.fullRank, order));
      } else {
        out.messages.push_back(filled(words.lowerRank, order));
        out.messages.push_back(filled(words.rank, std::to_string(out.rank)));
      }
      R = echelon(A, n);
      break;
    }
  }
  // Every value of R passes through checked, and cells outside n × n show "0".
  out.mat3 = cellsOf(R, n, notation);
  return out;
}

}  // namespace numira::poly
