#pragma once

#include <string>

#include "base/notation.h"

// The number texts of polinomio: the display mask the precision selector
// chose, and the three masks built from it for signed terms.
namespace numira::poly {

// M: the number in the display mask.
std::string masked(double value, const std::string& mask, base::Notation notation);
// The signed mask: "+2", "-2".
std::string signedText(double value, const std::string& mask, base::Notation notation);
// The spaced signed mask: " + 2", " -2".
std::string spacedSigned(double value, const std::string& mask, base::Notation notation);
// The first-term mask: "2", " -2".
std::string firstTerm(double value, const std::string& mask, base::Notation notation);

}  // namespace numira::poly
