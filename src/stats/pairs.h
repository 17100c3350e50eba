#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stats/statscontext.h"

namespace numira::table {
class Table;
}

// The two-variable table: marginal parameters of X and Y, covariance,
// correlation and the two regression lines. No widgets: the page, the
// command line and the tests share it.
namespace numira::stats {

// The table of pairs `Table4`: X and Y in entry order and the calculated
// columns, which read `context` (it must outlive the table).
void definePairsTable(table::Table& table, const PairsContext& context);

struct Pair {
  double x = 0;
  double y = 0;
};

// The calculated columns of one row. xy is not rounded; the others are
// rounded to the precision. The deviations need the means of a
// calculation and stay empty without them.
struct PairColumns {
  double xy = 0;
  double x2 = 0;
  double y2 = 0;
  std::optional<double> dx, dy, d2x, d2y, dxy;
};
PairColumns pairColumns(const Pair& pair, const std::optional<double>& meanX, const std::optional<double>& meanY,
                        int decimals);

// What one calculation gives. A result the data leave undefined is empty:
// r and R² when σx or σy is 0, the line of Y on X when σx is 0, the line of
// X on Y when σy is 0 (one row gives σx = σy = 0). Views show a result
// that is not finite (an overflow) as empty too.
struct PairsResult {
  int n = 0;
  double sumax = 0, sumay = 0, sumaxy = 0;  // Σx, Σy, Σxy
  double mediax = 0, mediay = 0;
  // Σ over the rounded deviation columns: ΣDx, ΣDy, Σ|D2x|, Σ|D2y|, ΣDx·Dy.
  double sumadesx = 0, sumadesy = 0, sumadesx2 = 0, sumadesy2 = 0, sumadesxy = 0;
  double desvx = 0, desvy = 0;  // σx, σy
  double covarianza = 0;        // Σxy / n − x̄ · ȳ
  std::optional<double> correlacion, determinacion;
  std::optional<double> rectab, rectaa;    // Y on X: slope, intercept
  std::optional<double> rectaxb, rectaxa;  // X on Y: slope, intercept
  // Each row's columns with the means of this calculation, in entry order.
  std::vector<PairColumns> rows;
};

// The calculation of the pairs in entry order; `decimals` is the precision
// the columns are rounded to. Working values are doubles, sums extended.
// Call with at least one pair.
PairsResult calculatePairs(std::span<const Pair> pairs, int decimals);

// A regression line as the page writes it: `lhs` + " =" + the slope as
// shown + `rhs` + " +" + the intercept as shown, literally, so that a
// negative intercept reads "x +-2.000"; empty when the line is undefined.
QString regressionLineText(char lhs, char rhs, const std::optional<QString>& shownSlope,
                           const std::optional<QString>& shownIntercept);

// The pairs of the table in entry order, an empty value read as 0.
std::vector<Pair> pairValues(table::Table& table);

// What the table's calculation left: the results, or the message when the
// table has no row.
struct PairsCalculation {
  std::optional<PairsResult> result;
  QString message;
};

// The calculation of `Table4` (`Calcular4Click` without its window):
// finishes the row being edited; refuses an empty table with kNoValues;
// otherwise computes the results, puts the new means and the precision into
// `context` so that the deviation columns follow them, and returns to the
// row that was current.
PairsCalculation calculatePairsTable(table::Table& table, PairsContext& context, int decimals);

}  // namespace numira::stats
