#pragma once

#include <cstdint>
#include <vector>

// The compiled form of an expression: a flat list of operations whose
// arguments are already resolved to storage cells. Running it parses nothing.
namespace numira::expr {

enum class OpKind : std::uint8_t {
  Variable = 0,
  Literal = 1,
  Negate = 2,
  Add = 3,
  Subtract = 4,
  Multiply = 5,
  Divide = 6,
  Mod = 7,
  Div = 8,
  IntPower = 9,
  RealPower = 10,
  Square = 11,
  Cube = 12,
  Fourth = 13,
  Function1 = 14,
  Function2 = 15,
};

enum class Function : std::uint8_t {
  None,
  Tan, Sin, Cos, Sinh, Cosh, Arctan, Exp, Ln, Sqrt, Abs, Heav, Sign, Zero, Ph, Rnd,
  Max, Min,
};

struct Operation {
  const double* a = nullptr;  // first argument cell
  const double* b = nullptr;  // second argument cell (two-operand kinds)
  double* result = nullptr;   // fresh cell read by the consumer
  OpKind kind = OpKind::Add;
  Function function = Function::None;
};

struct Program {
  std::vector<Operation> ops;
  std::vector<double> cells;     // literal cells and result cells
  const double* result = nullptr;  // null: nothing compiled, the value is 0

  void clear() {
    ops.clear();
    cells.clear();
    result = nullptr;
  }
};

// Runs the list in order and returns the last result. Arithmetic faults raise
// base::MathFault; the list stays intact for the next run.
long double run(const Program& program);

}  // namespace numira::expr
