#pragma once

#include <array>
#include <string>

#include "base/notation.h"
#include "geom/writes.h"

// Vectors in space, and the line or plane through points: the handlers of
// the pages "3D-I" and "3D-II" as functions from the fields they read to the
// controls they write, so the pages, the tests and numira-cli agree.
namespace numira::geom {

// A field as a handler reads it: the number it stands for and the text it
// shows at that moment (written into the equations as it is shown).
struct ShownValue {
  double value = 0;
  std::string shown;
};
using Vector3 = std::array<ShownValue, 3>;

// How the space handlers write: the notation of the run and the module's
// texts (empty: the built-in Spanish texts).
struct SpaceContext {
  base::Notation notation = base::Notation::american();
  TextLookup texts;
};

// The decimals the result fields (moduli, distances) show.
inline constexpr int kSpaceResultDecimals = 4;

// The inner page control of "3D-I" is written as a Number write of this
// name: the index of the page to show (0 the scalar product, 1 the vector
// and mixed products). It is layout, not an output.
inline constexpr const char* kProductPages = "Page1";

enum class Product { Scalar, Vector, Mixed };

// `RadioescalarClick`: u, v, w written with i, j, k, their moduli, and the
// chosen product. A result that leaves the double range stops the handler
// with `error` set.
Outcome vectorProducts(const SpaceContext& context, const Vector3& u, const Vector3& v, const Vector3& w,
                       Product product);

// Which equation "3D-II" writes; None is the state with neither choice
// made, which writes AB and AC only.
enum class Figure { None, Line, Plane };

// `RadiorectaClick` with `Distacia3dClick`: the layout for the choice, the
// vectors AB and AC with their moduli, and the equations of the line
// through A and B or of the plane through A, B and C.
Outcome lineOrPlane(const SpaceContext& context, const Vector3& a, const Vector3& b, const Vector3& c, Figure figure);

// x rounded to `decimals` (0..3) decimals, halves to the even neighbour,
// judged on the exact binary value scaled by 10^decimals (3.125 gives 3.12 at
// two decimals; 2.675, held as 2.67499…, gives 2.67).
double roundEvenTo(double x, int decimals);

// The grid writes (`det`, `deti`, `detj`, `detk`, `DETP`) carry one row
// each, cells joined by this separator.
inline constexpr const char* kCellSeparator = " | ";

}  // namespace numira::geom
