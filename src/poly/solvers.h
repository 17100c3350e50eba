#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/notation.h"

// The equation solvers of polinomio, without widgets: the first-degree
// equation and the straight line, the complete and incomplete quadratics,
// the biquadratic, and linear systems of two and three equations. Each
// solver is one handler of the page "Ecuaciones y funciones": it takes the
// fields it reads and answers with the writes it makes, in order, so the
// page and numira-cli show the same texts.
namespace numira::poly {

// A coefficient as its field holds it: the text shown (written "as typed"
// into the worked steps) and the value it reads (0 for a text that is not a
// number).
struct Coef {
  std::string typed;
  double value = 0;
};

// One output of a handler: a text (labels, and result fields used as text),
// a number (input fields the handler fills), an up-down's position, or a
// picture shown or hidden (number 1 or 0).
struct Write {
  enum class Kind { Text, Number, Position, Visible };
  std::string control;  // the control's objectName
  Kind kind = Kind::Text;
  std::string text;
  double number = 0;
};
using Writes = std::vector<Write>;

// The translated text of a key of the module's page texts, the built-in
// Spanish text when there is none. "%1", "%2" stand for the numbers.
using TextLookup = std::function<std::string(const std::string& key, const std::string& builtIn)>;

// How the solvers write: polinomio's display mask, the notation, the texts.
struct SolverContext {
  std::string mask = "#,##0.##";
  base::Notation notation = base::Notation::american();
  TextLookup texts;  // empty: the built-in texts
};

// The straight line's slope up-down runs over tenths within this range.
inline constexpr int kSlopeLimit = 1000;

// The forms of the line the page shows as captions.
inline constexpr const char* kImplicitForm = " Ax + By + C = 0";
inline constexpr const char* kExplicitForm = " y = mx + n";

// calcular1Click: a·x + b = 0 with a = `Pendiente`, b = `Desfase`; the
// implicit caption is written back when the explicit form is chosen.
Writes firstDegree(const SolverContext& context, const Coef& a, const Coef& b, bool explicitChosen);
// arChange: A·x + B·y + C = 0 turned into slope and intercept.
Writes implicitToExplicit(const SolverContext& context, const Coef& A, const Coef& B, const Coef& C);
// calcugrado2Click: a·x² + b·x + c = 0.
Writes quadratic(const SolverContext& context, const Coef& a, const Coef& b, const Coef& c);
// editia1Change: a·x² + b·x = 0; fills the complete solver's fields.
Writes incompleteNoC(const SolverContext& context, const Coef& a, const Coef& b);
// Editi4Change: a·x² + c = 0; nothing at all when a = 0.
Writes incompleteNoB(const SolverContext& context, const Coef& a, const Coef& c);
// bicua_aChange: a·x⁴ + b·x² + c = 0.
Writes biquadratic(const SolverContext& context, const Coef& a, const Coef& b, const Coef& c);
// a1Change: A·x + B·y = C, D·x + E·y = F, in the order A … F.
Writes system2(const SolverContext& context, const std::array<Coef, 6>& k);
// a21Change: Ai·x + Bi·y + Ci·z = Di by Cramer's rule, in the order
// A1 B1 C1 D1 A2 … D3.
Writes system3(const SolverContext& context, const std::array<Coef, 12>& k);

// The text of `Infor2`.
std::string geometryNotice(const SolverContext& context);

// The number of decimals a display mask shows ("#,##0.##" shows 2).
int maskDecimals(const std::string& mask);

}  // namespace numira::poly
