#pragma once

#include <optional>
#include <string_view>

#include "notation.h"

namespace numira::base {

// Reads a number written with the notation's decimal separator and no
// grouping: optional blanks, optional sign, digits with at most one
// separator, optional exponent (E or e, optional sign, digits). Anything else,
// an empty text, or a value beyond the double range gives nothing.
std::optional<double> readPlain(std::string_view text, Notation notation);

// As readPlain, but also accepts the notation's grouping separator between
// digits of the integer part (1.234,5 in European notation): how a display's
// text is read as its value.
std::optional<double> readDisplay(std::string_view text, Notation notation);

}  // namespace numira::base
