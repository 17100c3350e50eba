#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geom/writes.h"

// The figures of the pages "Áreas" and "Volúmenes" and the regular-polygon
// table of "Ángulos": each row's handler as a function from the dimensions
// (and, for the reverse button, the typed area or volume) to what it writes.
namespace numira::geom {

// One figure row: its name for numira-cli, the picture drawn beside it, the
// dimension fields in field order, the area/volume field and the fields
// recomputed after it.
struct Figure {
  const char* name;                  // numira-cli's FIGURE ("cuadrado", "cubo", …)
  const char* label;                 // the row's caption ("Cuadrado", "Cubo:")
  int labelTag;                      // its label tag
  bool solid;                        // a row of "Volúmenes"
  std::vector<const char*> dims;     // dimension fields, in field order
  std::vector<const char*> dimLabels;
  std::vector<int> dimLabelTags;
  const char* forwardButton;         // "-> S" / "-> V"
  const char* reverseButton;         // computes dims[reverseDim]
  const char* reverseCaption;
  const char* reverseHint;           // empty: none
  int reverseDim;
  const char* result;                // the area or volume field
  std::vector<const char*> others;   // perimeter or surfaces, always recomputed
  std::vector<const char*> otherLabels;
  std::vector<int> otherLabelTags;
};

const std::vector<Figure>& planeFigures();
const std::vector<Figure>& solidFigures();
// The figure of that numira-cli name among the plane figures or the solids,
// nullptr when there is none.
const Figure* findFigure(const std::string& name, bool solid);

// The module's π in extended precision.
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

// A figure's handler. `dims` are the dimension fields' values in field
// order. Without `typed` it is the forward button: the area or volume from
// the dimensions. With `typed` (the area or volume field's value) it is the
// reverse button: the dimension it names first, then the typed value and
// the others. A reverse operation without a solution (a root of a negative
// number, a division by zero no guard names) and a result out of range
// write nothing and name the fault in `error`, so the fields keep their
// values.
Outcome figureOutcome(const Figure& figure, const std::vector<double>& dims, std::optional<double> typed,
                      const TextLookup& texts = {});

// `PoliladosChange`: the angles, diagonals and triangles of a regular
// polygon of n sides and its name ("tipo"), for n rounded to a whole number.
Writes polygonWrites(double n, const TextLookup& texts = {});
// The polygon's name for n sides ("Pentágono"), empty when it has none.
std::string polygonName(int n, const TextLookup& texts = {});

}  // namespace numira::geom
