/*
 * Wraps the base mask formatter, building each signed mask from the display mask by putting quoted
 * literals before a positive section and a negative section joined by a semicolon.
 */
#include "poly/polymasks.h"

#include "base/mask.h"

namespace numira::poly {

std::string masked(double value, const std::string& mask, base::Notation notation) {
  return base::formatMask(value, mask, notation);
}

std::string signedText(double value, const std::string& mask, base::Notation notation) {
  return base::formatMask(value, "\"+\"" + mask + ";\"-\"" + mask, notation);
}

std::string spacedSigned(double value, const std::string& mask, base::Notation notation) {
  return base::formatMask(value, "\" + \"" + mask + ";\" -\"" + mask, notation);
}

// The positive section carries no literal, so a leading term shows no plus sign.
std::string firstTerm(double value, const std::string& mask, base::Notation notation) {
  return base::formatMask(value, mask + ";\" -\"" + mask, notation);
}

}  // namespace numira::poly
