/*
 * Runs one matrix operation from the command line and prints the result as key/tab lines. It
 * checks the subcommand, scans the options through modulecli, and reads the order and then N*N
 * cells per grid into 4 × 4 cell grids. Next it calls poly for the determinant, a B filling or an
 * operation, and prints each result grid row by row. Usage problems return status 2 through
 * modulecli::usage, and a MathFault raised by poly prints its name with status 1.
 */
#include "cli/matrixcommand.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/faults.h"
#include "cli/modulecli.h"
#include "poly/matrices.h"

namespace numira::cli {

const char* const kMatrixUsage =
    "  numira-cli matrix det   [--notation E|A] [--deci 2|3|4|6|8] N CELLS...   N from 1 to 4, N*N cells row by row\n"
    "  numira-cli matrix sum|sub|mul [options] N A... B...                      A and B, N*N cells each\n"
    "  numira-cli matrix sq|inv|rank [options] N A...\n"
    "  numira-cli matrix fillb transpose|upper|lower|diag|sym [options] N A...  B filled from A\n";

namespace {

using modulecli::put;

// A grid's rows within the order, cells joined by " | ".
void putGrid(std::ostream& out, const std::string& key, const poly::Cells& cells, int n) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    std::string row;
    // Only the top-left n × n part is printed: a row of "1" and "2" becomes "1 | 2".
    for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) row += (j == 0 ? "" : " | ") + cells[i][j];
    put(out, key, row);
  }
}

// N*N operands from `first` as a grid's cells, typed with the notation's
// separator; the rest of the 4 × 4 area holds "0".
poly::Cells cellsOf(const std::vector<std::string>& operands, std::size_t first, int n, base::Notation notation) {
  poly::Cells cells = poly::zeroCells();
  for (std::size_t k = 0; k < static_cast<std::size_t>(n * n); ++k) {
    std::string text = operands[first + k];
    // Operands are typed with '.', which is swapped for the notation's decimal separator, as a
    // user would type it in the cell.
    std::replace(text.begin(), text.end(), '.', notation.decimal);
    // Cells go row by row: for n = 3, operand k = 5 lands in row 1, column 2.
    cells[k / static_cast<std::size_t>(n)][k % static_cast<std::size_t>(n)] = text;
  }
  return cells;
}

const std::pair<const char*, poly::Operation> kOperations[] = {
    {"sum", poly::Operation::Sum},     {"sub", poly::Operation::Difference}, {"mul", poly::Operation::Product},
    {"sq", poly::Operation::Square},   {"inv", poly::Operation::Inverse},    {"rank", poly::Operation::Rank},
};
const std::pair<const char*, poly::FillB> kFillings[] = {
    {"transpose", poly::FillB::Transpose}, {"upper", poly::FillB::Upper}, {"lower", poly::FillB::Lower},
    {"diag", poly::FillB::Diagonal},       {"sym", poly::FillB::Symmetric},
};

void putOutcome(std::ostream& out, const poly::MatrixOutcome& r, int n) {
  put(out, "flecha_resultado", r.Flecha_resultado);
  // mat2 and the determinant grid are printed only when the outcome holds them; mat3 is always
  // printed.
  if (r.mat2) putGrid(out, "mat2", *r.mat2, n);
  if (r.det) {
    put(out, "orden_det", std::to_string(n));
    putGrid(out, "det", *r.det, n);
    put(out, "labeldet", r.determinant.labeldet);
  }
  put(out, "resultado", r.Resultado);
  for (const std::string& message : r.messages) put(out, "message", message);
  putGrid(out, "mat3", r.mat3, n);
}

}  // namespace

int matrixCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return modulecli::usage(err, "matrix needs a subcommand", kMatrixUsage);
  const std::string& sub = args[1];
  const bool filling = sub == "fillb";
  std::optional<poly::Operation> op;
  // No break is needed, since the names are distinct.
  for (const auto& [name, value] : kOperations)
    if (sub == name) op = value;
  if (sub != "det" && !filling && !op) return modulecli::usage(err, "unknown matrix subcommand " + sub, kMatrixUsage);

  modulecli::Options options;
  std::vector<std::string> operands;
  // The precision selector offers 2, 3, 4, 6 and 8, and the matrix subcommands take no flags.
  if (const std::string problem = modulecli::scan(args, 2, {2, 3, 4, 6, 8}, {}, options, operands); !problem.empty())
    return modulecli::usage(err, problem, kMatrixUsage);
  // fillb names its filling first, then the order and the cells.
  std::optional<poly::FillB> how;
  if (filling) {
    if (operands.empty()) return modulecli::usage(err, "matrix fillb needs a filling", kMatrixUsage);
    for (const auto& [name, value] : kFillings)
      if (operands[0] == name) how = value;
    if (!how) return modulecli::usage(err, "unknown filling " + operands[0], kMatrixUsage);
    // Dropping the filling word puts the order at operands[0] for every subcommand.
    operands.erase(operands.begin());
  }
  if (operands.empty()) return modulecli::usage(err, "matrix " + sub + " needs the order N", kMatrixUsage);
  const double order = modulecli::value(operands[0]);
  // The order must be a number, whole and valid for poly: "2.5" and "x" are rejected, "2" is
  // accepted.
  if (!modulecli::isNumber(operands[0]) || std::trunc(order) != order || !poly::validOrder(static_cast<int>(order)))
    return modulecli::usage(err, "the order is a whole number from 1 to 4: " + operands[0], kMatrixUsage);
  const int n = static_cast<int>(order);
  const std::size_t cells = static_cast<std::size_t>(n * n);
  const bool two = op == poly::Operation::Sum || op == poly::Operation::Difference || op == poly::Operation::Product;
  // Counts the order plus the cells: sum of order 2 needs 1 + 4·2 = 9 operands, and det of order 3
  // needs 10.
  const std::size_t wanted = 1 + cells * (two ? 2 : 1);
  if (operands.size() != wanted)
    return modulecli::usage(err, "matrix " + sub + " of order " + operands[0] + " takes " + std::to_string(wanted - 1) +
                                     " cells", kMatrixUsage);

  const base::Notation notation = options.notation;
  const poly::Cells a = cellsOf(operands, 1, n, notation);
  try {
    if (sub == "det") {
      put(out, "labeldet", poly::determinant(poly::valuesOf(a, notation), n, notation).labeldet);
    } else if (filling) {
      // B is filled from A into a zero grid and printed as mat2.
      putGrid(out, "mat2", poly::fillB(a, poly::zeroCells(), n, *how), n);
    } else {
      // B's cells follow right after A's; one-matrix operations get a zero B.
      const poly::Cells b = two ? cellsOf(operands, 1 + cells, n, notation) : poly::zeroCells();
      putOutcome(out, poly::operate(*op, a, b, n, notation), n);
    }
  } catch (const base::MathFault& fault) {
    // Faults print as "error: name" on out with status 1, so poly's output before the fault stays
    // printed.
    return modulecli::failure(out, std::string(base::faultName(fault.fault())));
  }
  return 0;
}

}  // namespace numira::cli
