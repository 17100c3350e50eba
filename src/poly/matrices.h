#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/notation.h"

// Matrices and determinants of polinomio, without widgets: the determinant
// of order 1 to 4 with its expansion as text, the ways of filling the
// matrices A and B, and the operations of the page "Matrices". The page and
// `numira-cli matrix` both show what these functions return.
namespace numira::poly {

inline constexpr int kMaxOrder = 4;

// The texts of a grid's 4 × 4 area, row by row; cells beyond the order are
// kept but never read.
using Cells = std::array<std::array<std::string, kMaxOrder>, kMaxOrder>;
using Square = std::array<std::array<double, kMaxOrder>, kMaxOrder>;

// Whether an order is one the grids take.
bool validOrder(int n);

// A cell as a number: the notation's decimal separator, 0 for a text that
// is not a number.
double cellValue(const std::string& text, base::Notation notation);
Square valuesOf(const Cells& cells, base::Notation notation);
// Every cell "0".
Cells zeroCells();

// The fixed wording of the results, Spanish built in; the page replaces each
// with its translation. "%1" stands for the number inserted.
struct MatrixWords {
  std::string result = "Resultado:";
  std::string sum = "Resultado (A) + (B):";
  std::string difference = "Resultado (A) - (B):";
  std::string product = "Resultado (A) * (B):";
  std::string square = "Resultado (A) * (A) = (A)²:";
  std::string inverse = "Resultado: Inversa de (A)";
  std::string noInverse = "Resultado: (A) no tiene inversa";
  std::string gauss = "Posicion Gauss triangular superior";
  std::string fullRank = "Rango %1 = nº de incognitas o columnas (Sistema Determinable)";
  std::string lowerRank = "Rango menor al orden de la matriz (%1) Sistema Indeterminable";
  std::string rank = "Rango %1";
  std::string arrow = "-->";
  std::string adjugate = "(1/%1)·Adj";
};

// The determinant's value and `labeldet`: Sarrus for order 3, the expansion
// along the first row for order 4. Any other order: 0 and an empty text.
struct Determinant {
  double value = 0;
  std::string labeldet;
};
Determinant determinant(const Square& m, int n, base::Notation notation);

// The items of `RadioA` and `Radiob`, in their order.
enum class FillA { User, Random, Identity, Zero };
enum class FillB { User, Transpose, Upper, Lower, Diagonal, Symmetric };

// A filled over the order; `random` answers a whole number from 0 to 8.
Cells fillA(Cells a, int n, FillA how, const std::function<int()>& random);
// B filled from A's texts over the order; its other cells are kept.
Cells fillB(const Cells& a, Cells b, int n, FillB how);

// The buttons of `suma_matClick`, in their order.
enum class Operation { Sum, Difference, Product, Square, Inverse, Rank };

// What an operation writes, in the order the page writes it.
struct MatrixOutcome {
  std::string Flecha_resultado;
  std::string Resultado;
  std::optional<Cells> mat2;        // the square overwrites B with A
  // The inverse and the rank show A and its determinant on the determinant
  // tab, at the matrices' order.
  std::optional<Cells> det;
  Determinant determinant;
  std::vector<std::string> messages;  // information boxes, in order
  Cells mat3;                         // the result grid
  int rank = -1;                      // the rank found (-1: not asked)
};

// `suma_matClick` at order n (1 to 4) over the texts of A and B.
MatrixOutcome operate(Operation op, const Cells& a, const Cells& b, int n, base::Notation notation,
                      const MatrixWords& words = {});

// The rank of A's leading n × n block, by elimination.
int rankOf(const Square& m, int n);
// A's rows after forward elimination (row swaps when a pivot is 0), each
// cell rounded to 4 decimals: an upper triangular form with A's rank.
Square echelon(const Square& m, int n);

}  // namespace numira::poly
